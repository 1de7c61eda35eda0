#include "einvoice/send/GonderimIsareti.h"

#include "core/numbering/EFaturaNumarasi.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "invoicing/save/EFaturaDurumKurallari.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Dialect.h"
#include "platform/UserError.h"
#include "platform/soap/transport/SoapHttpTransport.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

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

// The marks this program wrote, by connection and invoice: a send of its own
// whose answer did not come is not another workstation's.
QHash<QString, qint64>& buIstasyonunTalepleri()
{
    static QHash<QString, qint64> t;
    return t;
}

QString talepAnahtari(Dataset& f)
{
    return f.connection()->connectionName() + u'/' + QString::number(f.field(QStringLiteral("FTFATURAID")).asInteger());
}

void talebiHatirla(Dataset& f)
{
    buIstasyonunTalepleri().insert(talepAnahtari(f), f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger());
}

// Beyond the send's time-out: the request may take that long to leave, and
// an integrator may still take one whose sender stopped waiting for it.
constexpr std::chrono::minutes kGonderimPayi{5};

} // namespace

bool EkrandakiGibiyseYaz(Dataset& f, const QVariantMap& degerler, bool talep)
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
    if (talep)
        atamalar << QStringLiteral("EFATURAGONDERIMZAMANI = ") + c.dialect().currentTime();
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
            alindi = EkrandakiGibiyseYaz(f, {{QStringLiteral("EFATURAPROVIDERID"), isaret}}, true);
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
        talebiHatirla(f);
        f.edit();
        return true;
    }
    const int tur = int(f.field(QStringLiteral("EFATURATYPE")).asInteger());
    const QDateTime tarih = f.field(QStringLiteral("FTFATURATARIHI")).asDateTime();
    const int yil = tarih.isValid() ? tarih.date().year() : Clock().today().year();
    const NumaraHavuzu* havuz = tur == 1 || tur == 2 ? FaturaHavuzu(tur) : nullptr;
    if (!havuz)
        throw UserError(QStringLiteral("HATA: Bu fatura türü için e-Fatura numarası alınamadı. Fatura gönderilmedi."));
    try {
        havuz->takeAndSave(*f.connection(), yil, [&](const QString& seri, int sira) {
            const QString yeni = EFaturaNoOlustur(seri, quint16(yil), sira);
            bicimiDenetle(yeni);
            if (!EkrandakiGibiyseYaz(f, {{QStringLiteral("EFATURAPROVIDERID"), isaret},
                                         {QStringLiteral("EFATURAINVOICEID"), yeni}},
                                     true))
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
    talebiHatirla(f);
    f.edit();
    return true;
}

std::chrono::milliseconds GonderimSuresi()
{
    return std::chrono::milliseconds(soap::SoapHttpTransport::defaultTimeoutMs()) + kGonderimPayi;
}

GonderimTalebi GonderimTalebiniOku(Dataset& f)
{
    Connection& c = *f.connection();
    const qint64 kimlik = f.field(QStringLiteral("FTFATURAID")).asInteger();
    const qint64 isaret = f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger();
    GonderimTalebi t;
    t.isaret = isaret;
    QDateTime zaman, simdi;
    {
        // The claim's time and the clock's now from the same server, in one read.
        QSqlQuery q = c.query(QStringLiteral("SELECT EFATURAPROVIDERID, EFATURAGONDERIMZAMANI, %1 FROM FTFATURA "
                                             "WHERE FTFATURAID = :ANAHTAR")
                                  .arg(c.dialect().currentTime()),
                              {{QStringLiteral("ANAHTAR"), kimlik}});
        if (!q.next() || q.value(0).toLongLong() != isaret)
            return t;
        zaman = c.dialect().readDateTime(q.value(1));
        simdi = c.dialect().readDateTime(q.value(2));
    }
    t.durum = GonderimTalebi::Eski;
    if (!zaman.isValid() || !simdi.isValid())
        return t;
    const std::chrono::milliseconds yas(zaman.msecsTo(simdi));
    const std::chrono::milliseconds sure = GonderimSuresi();
    // A clock set back since the claim gives a negative age: a little is
    // taken as young; set back further than the send's time, it says nothing
    // and the look-up decides, as for an old claim.
    if (yas >= sure || yas <= -sure)
        return t;
    t.durum = GonderimTalebi::Suruyor;
    t.kalan = sure - std::max(yas, std::chrono::milliseconds(0));
    t.buIstasyonun = buIstasyonunTalepleri().value(talepAnahtari(f)) == isaret;
    return t;
}

QString SurenGonderimMesaji(Dataset& f, const GonderimTalebi& t)
{
    if (t.durum != GonderimTalebi::Suruyor || f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger() != t.isaret)
        return KaybedilenTalepMesaji(f);
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
    const auto dakika = std::chrono::ceil<std::chrono::minutes>(t.kalan).count();
    const QString sonra =
        QStringLiteral("%1 dakika sonra \"Fatura Gönder\" ile tekrar deneyiniz: fatura önce entegratörden sorulur.")
            .arg(dakika);
    if (t.buIstasyonun)
        return QStringLiteral("HATA: %1 nolu faturanın bu bilgisayardan başlatılan gönderiminin yanıtı gelmedi; "
                              "entegratör faturayı hâlâ alıyor olabilir. Fatura ikinci kez gönderilmedi. ")
                   .arg(no)
            + sonra;
    return QStringLiteral("HATA: %1 nolu fatura şu anda başka bir kullanıcı tarafından gönderiliyor; ikinci kez "
                          "gönderilmedi. Gönderim yarıda kaldıysa ")
               .arg(no)
        + sonra;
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
