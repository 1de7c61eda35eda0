#include "documents/voucher/rules/VirmanKurallari.h"

#include "core/numbering/Numaralama.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"

namespace kf {

QString VirmanAciklamasi(int borcluId, const QString& borcluAdi, int alacakliId, const QString& alacakliAdi)
{
    const QString metin = QStringLiteral("VİRMAN: ") + (borcluId > 0 ? borcluAdi : QString()) + QStringLiteral(" -> ") +
                          (alacakliId > 0 ? alacakliAdi : QString());
    return metin.left(100);
}

std::vector<VirmanHatasi> VirmanKontrolleri(int borcluId, int alacakliId, Money tutar)
{
    std::vector<VirmanHatasi> h;
    if (borcluId <= 0)
        h.push_back({QStringLiteral("HATA: Çıkış yapılacak firma seçimi yapılmamış! Kayıt yapılamaz."),
                     QStringLiteral("SpeedButtonCikis")});
    if (alacakliId <= 0)
        h.push_back({QStringLiteral("HATA: Giriş yapılacak firma seçimi yapılmamış! Kayıt yapılamaz."),
                     QStringLiteral("SpeedButtonGiris")});
    if (tutar == Money())
        h.push_back({QStringLiteral("HATA: Virman tutarı girilmemiş! Kayıt yapılamaz."), QStringLiteral("FTVTUTAR")});
    return h;
}

void VirmanKaydet(Connection& c, Dataset& virman, const VirmanKayitGirdisi& g)
{
    auto kaydet = [&](const QString&, int no) {
        if (!virman.isEditing())
            virman.edit();
        if (g.yeni)
            virman.field(QStringLiteral("FTVSIRANO")).setInteger(no);
        virman.field(QStringLiteral("FTVGUNCELLEYEN")).setString(g.kullanici);
        virman.field(QStringLiteral("FTVGUNCELLEMEZAMANI")).setDateTime(g.simdi);
        virman.post();
    };
    if (g.yeni) {
        VirmanNoAlKaydet(c, kaydet);
    } else {
        Transaction t(c, true);
        kaydet(QString(), 0);
        t.commit();
    }
    virman.edit();
}

} // namespace kf
