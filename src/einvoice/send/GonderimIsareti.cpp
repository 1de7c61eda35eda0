#include "einvoice/send/GonderimIsareti.h"

#include "core/numbering/Numaralama.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "invoicing/save/EFaturaDurumKurallari.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <QRegularExpression>

namespace kf::einvoice {

namespace {

void bicimiDenetle(const QString& no)
{
    if (!EFaturaNoBicimiUygun(no))
        throw UserError(QStringLiteral("HATA: \"%1\" bir e-Fatura numarası değil (3 karakter, yıl ve 9 haneli sıra "
                                       "numarası olmalı; örnek: EFA2024000000001). Fatura gönderilmedi.")
                            .arg(no));
}

// Carries a lost claim out of the numbering transaction, which then rolls
// back and leaves the pool where it was.
struct TalepKaybedildi {};

} // namespace

bool EkrandakiGibiyseYaz(Dataset& f, const QVariantMap& degerler)
{
    Connection& c = *f.connection();
    const qint64 onceki = f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger();
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
    QVariantMap p{{QStringLiteral("ANAHTAR"), f.field(QStringLiteral("FTFATURAID")).value()}};
    QStringList atamalar;
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) {
        const QString ad = QStringLiteral("Y%1").arg(p.size());
        atamalar << it.key() + QStringLiteral(" = :") + ad;
        p.insert(ad, it.value());
    }
    QString sql = QStringLiteral("UPDATE FTFATURA SET %1 WHERE FTFATURAID = :ANAHTAR AND (EFATURASTATUS IS NULL OR "
                                 "EFATURASTATUS < 0 OR EFATURASTATUS = 10) AND ")
                      .arg(atamalar.join(QStringLiteral(", ")));
    if (no.isEmpty()) {
        sql += QStringLiteral("(EFATURAINVOICEID IS NULL OR EFATURAINVOICEID = '') AND ");
    } else {
        sql += QStringLiteral("EFATURAINVOICEID = :ONCEKINO AND ");
        p.insert(QStringLiteral("ONCEKINO"), no);
    }
    if (onceki == 0) {
        sql += QStringLiteral("(EFATURAPROVIDERID IS NULL OR EFATURAPROVIDERID = 0)");
    } else {
        sql += QStringLiteral("EFATURAPROVIDERID = :ONCEKIID");
        p.insert(QStringLiteral("ONCEKIID"), onceki);
    }
    c.exec(sql, p);
    return c.rowsAffected() == 1;
}

void SatiriYenidenOku(Dataset& f)
{
    f.cancel();
    f.refresh();
    f.edit();
}

bool EFaturaNoBicimiUygun(const QString& no)
{
    static const QRegularExpression bicim(QStringLiteral("^[A-Z0-9]{3}[0-9]{4}[0-9]{9}$"));
    return bicim.match(no).hasMatch();
}

bool GonderimBasladiIsaretle(Dataset& f)
{
    Field& no = f.field(QStringLiteral("EFATURAINVOICEID"));
    const qint64 isaret = SonrakiGonderimIsareti(f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger());
    if (!no.asString().trimmed().isEmpty()) {
        bicimiDenetle(no.asString());
        bool alindi = false;
        {
            Transaction t(*f.connection(), true);
            alindi = EkrandakiGibiyseYaz(f, {{QStringLiteral("EFATURAPROVIDERID"), isaret}});
            if (alindi) {
                f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(isaret);
                f.post();
                t.commit();
            }
        }
        if (!alindi) {
            SatiriYenidenOku(f);
            return false;
        }
        f.edit();
        return true;
    }
    const int tur = int(f.field(QStringLiteral("EFATURATYPE")).asInteger());
    const QDateTime tarih = f.field(QStringLiteral("FTFATURATARIHI")).asDateTime();
    const int yil = tarih.isValid() ? tarih.date().year() : Clock().today().year();
    std::optional<AlinanNo> alinan;
    try {
        alinan = FaturaNoAlKaydet(*f.connection(), tur, yil, [&](const QString& seri, int sira) {
            const QString yeni = EFaturaNoOlustur(seri, quint16(yil), sira);
            bicimiDenetle(yeni);
            if (!EkrandakiGibiyseYaz(f, {{QStringLiteral("EFATURAPROVIDERID"), isaret},
                                         {QStringLiteral("EFATURAINVOICEID"), yeni}}))
                throw TalepKaybedildi{};
            f.field(QStringLiteral("FTFATURASERI")).setString(seri);
            f.field(QStringLiteral("FTFATURANO")).setInteger(sira);
            no.setString(yeni);
            f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(isaret);
            f.post();
        });
    } catch (const TalepKaybedildi&) {
        SatiriYenidenOku(f);
        return false;
    }
    if (!alinan)
        throw UserError(QStringLiteral("HATA: Bu fatura türü için e-Fatura numarası alınamadı. Fatura gönderilmedi."));
    f.edit();
    return true;
}

QString KaybedilenTalepMesaji(Dataset& f)
{
    const qint64 id = f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger();
    const QVariant durum = f.field(QStringLiteral("EFATURASTATUS")).value();
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
    if (!EFaturaGonderilmedi(durum) || (id > 0 && durum.toInt() != 10))
        return QStringLiteral("HATA: %1 nolu fatura başka bir kullanıcı tarafından gönderildi (Fatura ID: %2); ikinci "
                              "kez gönderilmedi. Faturanın güncel bilgileri ekrana getirildi.")
            .arg(no)
            .arg(id);
    if (GonderimIsaretli(id))
        return QStringLiteral("HATA: %1 nolu fatura şu anda başka bir kullanıcı tarafından gönderiliyor; ikinci kez "
                              "gönderilmedi. Gönderimin sonucunu bir süre sonra \"Fatura Durumu Sor\" ile "
                              "öğrenebilirsiniz.")
            .arg(no);
    return QStringLiteral("HATA: Fatura, ekranınıza geldikten sonra başka bir kullanıcı tarafından değiştirildi; "
                          "gönderilmedi. Faturanın güncel bilgileri ekrana getirildi; kontrol edip tekrar gönderiniz.");
}

} // namespace kf::einvoice
