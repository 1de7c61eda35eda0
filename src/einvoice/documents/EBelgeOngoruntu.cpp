#include "einvoice/documents/EBelgeOngoruntu.h"

#include "core/helpers/BeklemeImleci.h"
#include "einvoice/documents/EBelgeOrtami.h"
#include "einvoice/documents/EBelgeYollari.h"
#include "einvoice/send/EntegratorOturumu.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QDir>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace kf::einvoice {

const QString kEBelgeTokenYokMesaji = QStringLiteral("HATA: TURKKEP'ten token alınamadı!");
const QString kEBelgeBosMesaji =
    QStringLiteral("HATA: TURKKEP fatura belgesini boş gönderdi; belge kaydedilmedi. Daha sonra tekrar deneyiniz.");

namespace {

// The screen's preview button is off while the integrator works and on again
// however the work ends, also after a failed login or download.
class OnizlemeDugmesiKilidi {
public:
    explicit OnizlemeDugmesiKilidi(FaturaEkrani& ekran)
        : dugme_(ekran.Pencere() ? ekran.Pencere()->findChild<QAbstractButton*>(QStringLiteral("AdvGlowButton1"))
                                 : nullptr)
    {
        if (dugme_) {
            acikti_ = dugme_->isEnabled();
            dugme_->setEnabled(false);
        }
    }
    ~OnizlemeDugmesiKilidi()
    {
        if (dugme_)
            dugme_->setEnabled(acikti_);
    }
    OnizlemeDugmesiKilidi(const OnizlemeDugmesiKilidi&) = delete;
    OnizlemeDugmesiKilidi& operator=(const OnizlemeDugmesiKilidi&) = delete;

private:
    QPointer<QAbstractButton> dugme_;
    bool acikti_ = true;
};

// Asks for the document; false when nothing could be stored (the user has
// been told).
bool belgeyiGetir(Dataset& f, qint64 saglayiciNo, const EBelgeOrtami& ortam)
{
    std::optional<BeklemeImleci> imlec(std::in_place);
    switch (EBelgeyiGetir(f, saglayiciNo, ortam.baglanti())) {
    case EBelgeGetirmeSonucu::Getirildi:
    case EBelgeGetirmeSonucu::UuidYok:
        return true;
    case EBelgeGetirmeSonucu::TokenYok:
        imlec.reset();
        showErrorMessage(kEBelgeTokenYokMesaji);
        return false;
    case EBelgeGetirmeSonucu::Bos:
        imlec.reset();
        showErrorMessage(kEBelgeBosMesaji);
        return false;
    }
    return false;
}

} // namespace

EBelgeGetirmeSonucu EBelgeyiGetir(Dataset& f, qint64 saglayiciNo, const EntegratorBaglantisi& baglanti,
                                  bool uuidGerekli)
{
    const QString token = TokenAl(baglanti, {});
    if (token.isEmpty())
        return EBelgeGetirmeSonucu::TokenYok;
    const auto servis = baglanti.Servis();
    const std::optional<integrator::Invoice> durum = servis->GidenFaturaDurumSorgula(token, saglayiciNo);
    if (!durum)
        throw integrator::ESOAPDomConvertError(QStringLiteral("GidenFaturaDurumSorgula yanıtında fatura yok."));
    if (uuidGerekli && durum->UUID.value_or(QString()).isEmpty())
        return EBelgeGetirmeSonucu::UuidYok;
    Field& kayitli = f.field(QStringLiteral("EFATURASTATUS"));
    if (kayitli.isNull() || kayitli.asInteger() != durum->Status) {
        kayitli.setInteger(durum->Status);
        FaturaSatiriniKaydet(f);
    }

    const RowReader r(f);
    const bool imzali = r.integer("EFATURATYPE") == 2 && EarsivImzaliBelgeDurumu(r.integer("EFATURASTATUS"));
    const QByteArray belge =
        imzali ? servis->EarsivImzaliPdfAl(token, saglayiciNo) : servis->GidenFaturaPdfAl(token, saglayiciNo);
    if (belge.isEmpty())
        return EBelgeGetirmeSonucu::Bos;
    f.field(QStringLiteral("EFATURAFILE")).setBytes(belge);
    f.field(QStringLiteral("EFATURAFILETYPE")).setInteger(1);
    FaturaSatiriniKaydet(f);
    return EBelgeGetirmeSonucu::Getirildi;
}

bool EarsivImzaliBelgeDurumu(qint64 durum)
{
    switch (durum) {
    case 4: case 5: case 6: case 7: case 8: case 11: case 12: case 15:
        return true;
    default:
        return false;
    }
}

void eFaturaEarsivOngoruntuTURKKEP(FaturaEkrani& ekran, const QString& Tipi, const EBelgeOrtami& ortam)
{
    Dataset& f = ekran.Fatura();
    const RowReader r(f);
    const qint64 saglayiciNo = r.integer("EFATURAPROVIDERID");
    const qint64 durum = r.integer("EFATURASTATUS");
    if (r.text("EFATURAUUID").isEmpty() || saglayiciNo <= 0 ||
        (!r.isNull("EFATURASTATUS") && (durum == 10 || durum == -1)) || Tipi.isEmpty())
        return;

    const bool onbellekte = !f.field(QStringLiteral("EFATURAFILE")).asBytes().isEmpty() &&
                            r.integer("EFATURAFILETYPE") != 0 && !ekran.Tazele();
    if (!onbellekte) {
        OnizlemeDugmesiKilidi kilit(ekran);
        if (!belgeyiGetir(f, saglayiciNo, ortam))
            return;
    }

    const QString yol = EBelgeTarihliYol(ortam.kokKlasor(), Tipi, r.date("FTFATURATARIHI").date(),
                                         r.text("EFATURAINVOICEID"), r.integer("EFATURAFILETYPE"));
    EBelgeDosyasiYaz(yol, f.field(QStringLiteral("EFATURAFILE")).asBytes());
    if (!ortam.masaustu.dosyaAc(yol))
        showErrorMessage(QStringLiteral("HATA: %1 dosyasını açacak bir program bulunamadı.")
                       .arg(QDir::toNativeSeparators(yol)));
}

} // namespace kf::einvoice
