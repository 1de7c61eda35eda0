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
#include <QSysInfo>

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

// Beyond the send's time-out: the request may take that long to leave, and
// an integrator may still take one whose sender stopped waiting for it.
constexpr std::chrono::minutes kGonderimPayi{5};
// Where each workstation's own clock dates the claims: as much as two office
// computers' clocks are taken to differ at most.
constexpr std::chrono::minutes kSaatFarkiPayi{10};

qint64 dakika(std::chrono::milliseconds ms)
{
    return std::chrono::ceil<std::chrono::minutes>(ms).count();
}

// Where a claim came from and when, as the messages say it.
QString talepKaynagi(const GonderimTalebi& t)
{
    if (t.istasyon.isEmpty())
        return QStringLiteral("başka bir bilgisayardan başlatıldı");
    const qint64 once = std::max<qint64>(0, std::chrono::floor<std::chrono::minutes>(t.yas).count());
    const QString zaman = once == 0 ? QStringLiteral("az önce") : QStringLiteral("%1 dakika önce").arg(once);
    return t.buIstasyonun ? QStringLiteral("bu bilgisayardan (%1) %2 başlatıldı").arg(t.istasyon, zaman)
                          : QStringLiteral("%1 bilgisayarından %2 başlatıldı").arg(t.istasyon, zaman);
}

} // namespace

QString BuBilgisayarinAdi()
{
    const QString ad = QSysInfo::machineHostName().trimmed();
    return ad.isEmpty() ? QStringLiteral("adı bilinmeyen bilgisayar") : ad.left(64);
}

bool EkrandakiGibiyseYaz(Dataset& f, const QVariantMap& degerler, const QString& talepEden)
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
    if (!talepEden.isEmpty()) {
        atamalar << QStringLiteral("EFATURAGONDERIMUTC = ") + c.dialect().currentUtcTime()
                 << QStringLiteral("EFATURAGONDEREN = :TALEPEDEN")
                 // For a workstation whose program is not updated yet.
                 << QStringLiteral("EFATURAGONDERIMZAMANI = ") + c.dialect().currentTime();
        p.insert(QStringLiteral("TALEPEDEN"), talepEden);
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

bool GonderimBasladiIsaretle(Dataset& f, const QString& istasyon)
{
    Field& no = f.field(QStringLiteral("EFATURAINVOICEID"));
    const qint64 isaret = SonrakiGonderimIsareti(f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger());
    if (!no.asString().trimmed().isEmpty()) {
        bicimiDenetle(no.asString());
        bool alindi = false;
        {
            Transaction t(*f.connection(), true);
            alindi = EkrandakiGibiyseYaz(f, {{QStringLiteral("EFATURAPROVIDERID"), isaret}}, istasyon);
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
    const NumaraHavuzu* havuz = tur == 1 || tur == 2 ? FaturaHavuzu(tur) : nullptr;
    if (!havuz)
        throw UserError(QStringLiteral("HATA: Bu fatura türü için e-Fatura numarası alınamadı. Fatura gönderilmedi."));
    try {
        havuz->takeAndSave(*f.connection(), yil, [&](const QString& seri, int sira) {
            const QString yeni = EFaturaNoOlustur(seri, quint16(yil), sira);
            bicimiDenetle(yeni);
            if (!EkrandakiGibiyseYaz(f, {{QStringLiteral("EFATURAPROVIDERID"), isaret},
                                         {QStringLiteral("EFATURAINVOICEID"), yeni}},
                                     istasyon))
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
    f.edit();
    return true;
}

std::chrono::milliseconds GonderimSuresi()
{
    return std::chrono::milliseconds(soap::SoapHttpTransport::defaultTimeoutMs()) + kGonderimPayi;
}

std::chrono::milliseconds TalepSuresi(const Dialect& d)
{
    return GonderimSuresi() + (d.clockShared() ? std::chrono::minutes(0) : kSaatFarkiPayi);
}

GonderimTalebi GonderimTalebiniOku(Dataset& f, const QString& istasyon)
{
    Connection& c = *f.connection();
    const Dialect& d = c.dialect();
    const qint64 kimlik = f.field(QStringLiteral("FTFATURAID")).asInteger();
    const qint64 isaret = f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger();
    GonderimTalebi t;
    t.isaret = isaret;
    QDateTime zaman, simdi;
    {
        // The claim's time and the clock's now from the same database, in
        // one read: in UTC, or in local time for an earlier version's claim.
        QSqlQuery q = c.query(QStringLiteral("SELECT EFATURAPROVIDERID, EFATURAGONDEREN, EFATURAGONDERIMUTC, %1, "
                                             "EFATURAGONDERIMZAMANI, %2 FROM FTFATURA WHERE FTFATURAID = :ANAHTAR")
                                  .arg(d.currentUtcTime(), d.currentTime()),
                              {{QStringLiteral("ANAHTAR"), kimlik}});
        if (!q.next() || q.value(0).toLongLong() != isaret)
            return t;
        t.istasyon = q.value(1).toString().trimmed();
        const int sutun = t.istasyon.isEmpty() ? 4 : 2;
        zaman = d.readDateTime(q.value(sutun));
        simdi = d.readDateTime(q.value(sutun + 1));
    }
    t.durum = GonderimTalebi::Eski;
    t.buIstasyonun = !t.istasyon.isEmpty() && t.istasyon == istasyon;
    if (!zaman.isValid() || !simdi.isValid())
        return t;
    t.yas = std::chrono::milliseconds(zaman.msecsTo(simdi));
    if (t.istasyon.isEmpty()) {
        // As the earlier version aged it: by a local time, which a zone or
        // a clock set back shifts; a little ahead is young, far ahead says
        // nothing and the look-up decides.
        const std::chrono::milliseconds sure = GonderimSuresi();
        if (t.yas >= sure || t.yas <= -sure)
            return t;
        t.durum = GonderimTalebi::Suruyor;
        t.kalan = sure - std::max(t.yas, std::chrono::milliseconds(0));
        return t;
    }
    const std::chrono::milliseconds sure = TalepSuresi(d);
    if (t.yas < -std::chrono::milliseconds(kSaatPayi)) {
        // Nothing ages a claim the clock has not reached yet: the clocks
        // differ, and the send may have begun a moment ago.
        t.durum = GonderimTalebi::Ileride;
        t.kalan = sure - t.yas;
        return t;
    }
    if (t.yas >= sure)
        return t;
    t.durum = GonderimTalebi::Suruyor;
    t.kalan = sure - std::max(t.yas, std::chrono::milliseconds(0));
    return t;
}

QString SurenGonderimMesaji(Dataset& f, const GonderimTalebi& t)
{
    const bool yolda = t.durum == GonderimTalebi::Suruyor || t.durum == GonderimTalebi::Ileride;
    if (!yolda || f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger() != t.isaret)
        return KaybedilenTalepMesaji(f);
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
    const QString sonra =
        QStringLiteral("%1 dakika sonra \"Fatura Gönder\" ile tekrar deneyiniz: fatura önce entegratörden sorulur.")
            .arg(dakika(t.kalan));
    if (t.durum == GonderimTalebi::Ileride)
        return QStringLiteral("HATA: %1 nolu faturanın gönderimi %2; gönderimin saati bu bilgisayarın saatine göre "
                              "%3 dakika ileride: bilgisayarların saatleri arasında %3 dakika fark var. Gönderim "
                              "sürüyor olabileceğinden fatura ikinci kez gönderilmedi. Bilgisayarların saatlerini "
                              "düzeltiniz; gönderim yarıda kaldıysa ")
                   .arg(no, talepKaynagi(t))
                   .arg(dakika(-t.yas))
            + sonra;
    if (t.buIstasyonun)
        return QStringLiteral("HATA: %1 nolu faturanın bu bilgisayardan başlatılan gönderiminin yanıtı gelmedi (%2); "
                              "entegratör faturayı almış ya da hâlâ alıyor olabilir. Fatura ikinci kez gönderilmedi. ")
                   .arg(no, talepKaynagi(t))
            + sonra;
    return QStringLiteral("HATA: %1 nolu fatura şu anda başka bir kullanıcı tarafından gönderiliyor (%2); ikinci kez "
                          "gönderilmedi. Gönderim yarıda kaldıysa ")
               .arg(no, talepKaynagi(t))
        + sonra;
}

QString SonucuBilinmeyenGonderimMesaji(const Dialect& d)
{
    return QStringLiteral("HATA: FaturaID alınamadı! Faturanın entegratöre ulaşıp ulaşmadığı bilinmiyor; fatura "
                          "gönderilmiş olabilir. %1 dakika sonra \"Fatura Gönder\" ile tekrar deneyiniz: fatura önce "
                          "entegratörden sorulur, entegratörde varsa bilgileri kaydedilir, yoksa gönderilir. Fatura "
                          "ikinci kez gönderilmez.")
        .arg(dakika(TalepSuresi(d)));
}

QString YoldakiGonderimBilgisi(Dataset& f, const GonderimTalebi& t)
{
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
    QString metin = QStringLiteral("BİLGİ: %1 nolu faturanın gönderimi sürüyor (%2). Entegratör faturayı henüz "
                                   "almamış olabileceğinden durumu sorulmadı; %3 dakika sonra tekrar sorunuz.")
                        .arg(no, talepKaynagi(t))
                        .arg(dakika(t.kalan));
    if (t.durum == GonderimTalebi::Ileride)
        metin += QStringLiteral(" Gönderimin saati bu bilgisayarın saatine göre %1 dakika ileride: bilgisayarların "
                                "saatleri arasında %1 dakika fark var.")
                     .arg(dakika(-t.yas));
    return metin;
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
