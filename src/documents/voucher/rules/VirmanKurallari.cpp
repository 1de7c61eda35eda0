#include "documents/voucher/rules/VirmanKurallari.h"

#include "platform/Dataset.h"
#include "platform/DocumentWrite.h"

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

const NumaraHavuzu kVirmanHavuzu{.ad = "Virman",
                                 .baskaBelgede = "başka bir virmanda",
                                 .tablo = "FTVIRMAN",
                                 .noKolonu = "FTVSIRANO",
                                 .sayac = NumaraHavuzu::Sayac::EnBuyuk};

void VirmanKaydet(Connection& c, Dataset& virman, const VirmanKayitGirdisi& g)
{
    static const DocumentKind kVirman{.key = "FTVIRMANID", .updater = "FTVGUNCELLEYEN",
                                      .updatedAt = "FTVGUNCELLEMEZAMANI"};
    DocumentWrite w(c, kVirman, virman, {LastUpdate::Always, g.kullanici, g.simdi});
    Field& no = virman.field(QStringLiteral("FTVSIRANO"));
    const QDateTime tarih = virman.field(QStringLiteral("FTVTARIH")).asDateTime();
    w.run([&] {
        if (g.yeni)
            kVirmanHavuzu.takeAndSave(c, tarih.date().year(), [&](const QString&, int alinan) {
                no.setInteger(alinan);
                w.postHeader();
            });
        else
            kVirmanHavuzu.yazilanNoyuDenetle(c, "FTVIRMANID", virman.field(QStringLiteral("FTVIRMANID")).value(), {},
                                             no.value(), tarih, QStringLiteral("FTVSIRANO"));
    });
}

} // namespace kf
