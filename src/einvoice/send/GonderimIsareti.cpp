#include "einvoice/send/GonderimIsareti.h"

#include "core/DM1.h"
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
// computers' clocks are taken to differ at most. A claim dated further ahead
// than this is no difference of clocks the program accepts.
constexpr std::chrono::minutes kSaatFarkiPayi{10};
// A local time also moves by the hour daylight saving adds or takes back.
constexpr std::chrono::minutes kYazSaati{60};
// A claim of this version writes its UTC and local times in one statement;
// the server's two clocks may be read a moment apart.
constexpr qint64 kAyniAnPayiMs = 2000;

qint64 dakika(std::chrono::milliseconds ms)
{
    return std::chrono::ceil<std::chrono::minutes>(ms).count();
}

// Where a claim came from and when, as the messages say it. A claim dated
// ahead of this clock says nothing of when it was made.
QString talepKaynagi(const GonderimTalebi& t)
{
    if (t.istasyon.isEmpty())
        return QStringLiteral("başka bir bilgisayardan başlatıldı");
    QString zaman;
    if (t.durum != GonderimTalebi::Ileride) {
        const qint64 once = std::max<qint64>(0, std::chrono::floor<std::chrono::minutes>(t.yas).count());
        zaman = once == 0 ? QStringLiteral(" az önce") : QStringLiteral(" %1 dakika önce").arg(once);
    }
    return t.buIstasyonun ? QStringLiteral("bu bilgisayardan (%1)%2 başlatıldı").arg(t.istasyon, zaman)
                          : QStringLiteral("%1 bilgisayarından%2 başlatıldı").arg(t.istasyon, zaman);
}

// A claim's state by its time and the clock that reads it, both in the same
// reckoning (UTC, or an earlier version's local time). `kabul`: how far
// ahead clocks apart may date it.
void yasla(GonderimTalebi& t, const QDateTime& zaman, const QDateTime& simdi, std::chrono::milliseconds sure,
           std::chrono::minutes kabul)
{
    t.durum = GonderimTalebi::Eski;
    if (!zaman.isValid() || !simdi.isValid())
        return;
    t.yas = std::chrono::milliseconds(zaman.msecsTo(simdi));
    if (t.yas < -std::chrono::milliseconds(kSaatPayi)) {
        // Nothing ages a claim the clock has not reached yet: the clocks
        // differ, and the send may have begun a moment ago.
        t.durum = GonderimTalebi::Ileride;
        t.kalan = sure - t.yas;
        t.cokIleride = -t.yas > kabul;
        return;
    }
    if (t.yas >= sure)
        return;
    t.durum = GonderimTalebi::Suruyor;
    t.kalan = sure - std::max(t.yas, std::chrono::milliseconds(0));
}

} // namespace

QString BuBilgisayarinAdi()
{
    QString ad = QSysInfo::machineHostName().trimmed();
    if (ad.isEmpty())
        ad = QStringLiteral("adı bilinmeyen bilgisayar");
    // The sessions of one terminal server share the computer's name: the
    // program's user tells them apart (the system's where none is logged in).
    QString kullanici = DM1 ? DM1->Kullanici.KullaniciLOGON.trimmed() : QString();
    if (kullanici.isEmpty())
        kullanici = qEnvironmentVariable("USER").trimmed();
    if (kullanici.isEmpty())
        return ad.left(64);
    return (ad.left(40) + QStringLiteral(" / ") + kullanici).left(64);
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

bool EkrandakiGibiyseKaydet(Dataset& f, const QVariantMap& degerler, const std::function<void()>& kaydet,
                            const QString& talepEden)
{
    {
        Transaction t(*f.connection(), true);
        if (EkrandakiGibiyseYaz(f, degerler, talepEden)) {
            kaydet();
            t.commit();
            return true;
        }
    }
    SatiriYenidenOku(f);
    return false;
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
        const bool alindi = EkrandakiGibiyseKaydet(
            f, {{QStringLiteral("EFATURAPROVIDERID"), isaret}},
            [&] {
                f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(isaret);
                f.post();
            },
            istasyon);
        if (!alindi)
            return false;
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
    QDateTime utc, utcSimdi, yerel, yerelSimdi;
    {
        // The claim's times and the clock's now from the same database, in
        // one read. Each is read as its digits, never through this desk's
        // zone: a UTC time is UTC, and a local time an earlier version wrote
        // is compared only with the same clock's local now (an hour daylight
        // saving skips or repeats is no fault of the digits).
        QSqlQuery q = c.query(QStringLiteral("SELECT EFATURAPROVIDERID, EFATURAGONDEREN, EFATURAGONDERIMUTC, %1, "
                                             "EFATURAGONDERIMZAMANI, %2 FROM FTFATURA WHERE FTFATURAID = :ANAHTAR")
                                  .arg(d.currentUtcTime(), d.currentTime()),
                              {{QStringLiteral("ANAHTAR"), kimlik}});
        if (!q.next() || q.value(0).toLongLong() != isaret)
            return t;
        t.istasyon = q.value(1).toString().trimmed();
        utc = d.readUtcDateTime(q.value(2));
        utcSimdi = d.readUtcDateTime(q.value(3));
        yerel = d.readUtcDateTime(q.value(4));
        yerelSimdi = d.readUtcDateTime(q.value(5));
    }
    const std::chrono::milliseconds sure = TalepSuresi(d);
    const bool utcTalep = !t.istasyon.isEmpty() && utc.isValid();
    GonderimTalebi buSurum = t;
    buSurum.buIstasyonun = utcTalep && t.istasyon == istasyon;
    if (utcTalep)
        yasla(buSurum, utc, utcSimdi, sure, kSaatFarkiPayi);
    // An earlier version claims by the local time alone and leaves the UTC
    // time and the computer an earlier claim wrote. This version writes both
    // times at once: a local time later than the UTC time by more than the
    // database's offset now was written over them.
    bool oncekiSurum = !utcTalep;
    if (utcTalep && yerel.isValid() && yerelSimdi.isValid() && utcSimdi.isValid())
        oncekiSurum = utc.msecsTo(yerel.addMSecs(-utcSimdi.msecsTo(yerelSimdi))) > kAyniAnPayiMs;
    if (!oncekiSurum)
        return buSurum;
    // The more cautious of both readings: a UTC claim still standing stands.
    if (utcTalep && buSurum.durum != GonderimTalebi::Eski)
        return buSurum;
    GonderimTalebi onceki = t;
    onceki.istasyon.clear();
    onceki.oncekiSurumun = true;
    yasla(onceki, yerel, yerelSimdi, sure, kSaatFarkiPayi + kYazSaati);
    return onceki;
}

void GonderimTalebiniBirak(Dataset& f)
{
    f.connection()->exec(QStringLiteral("UPDATE FTFATURA SET EFATURAGONDERIMUTC = NULL, EFATURAGONDEREN = NULL WHERE "
                                        "FTFATURAID = :ANAHTAR AND (EFATURAPROVIDERID IS NULL OR EFATURAPROVIDERID >= 0) "
                                        "AND (EFATURAGONDERIMUTC IS NOT NULL OR EFATURAGONDEREN IS NOT NULL)"),
                         {{QStringLiteral("ANAHTAR"), f.field(QStringLiteral("FTFATURAID")).value()}});
}

bool GonderimIsaretiniKaldir(Dataset& f)
{
    const bool kaldirildi = EkrandakiGibiyseKaydet(f, {{QStringLiteral("EFATURAPROVIDERID"), 0}}, [&] {
        GonderimTalebiniBirak(f);
        f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(0);
        f.post();
    });
    if (!kaldirildi)
        return false;
    f.edit();
    return true;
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
    if (t.durum == GonderimTalebi::Ileride && t.cokIleride)
        return QStringLiteral("HATA: %1 nolu faturanın gönderimi %2; gönderimin saati bu bilgisayarın saatine göre "
                              "%3 dakika ileride. Bu kadarı bilgisayarların saat farkıyla açıklanamaz: gönderimi "
                              "başlatan bilgisayarın saati o sırada yanlış olabilir. Gönderim sürüyor olabileceğinden "
                              "fatura ikinci kez gönderilmedi. \"Fatura Durumu Sor\" faturayı entegratörden sorar; "
                              "entegratörde yoksa fatura silme yetkisi olan bir kullanıcı gönderim işaretini "
                              "kaldırabilir.")
            .arg(no, talepKaynagi(t))
            .arg(dakika(-t.yas));
    if (t.durum == GonderimTalebi::Ileride)
        return QStringLiteral("HATA: %1 nolu faturanın gönderimi %2; gönderimin saati bu bilgisayarın saatine göre "
                              "%3 dakika ileride: %4. Gönderim sürüyor olabileceğinden fatura ikinci kez "
                              "gönderilmedi. Bilgisayarların saatlerini denetleyiniz; gönderim yarıda kaldıysa ")
                   .arg(no, talepKaynagi(t))
                   .arg(dakika(-t.yas))
                   .arg(t.oncekiSurumun ? QStringLiteral("programın önceki sürümü gönderimi yerel saatle işaretlemiş; "
                                                         "bilgisayarların saatleri ya da saat dilimleri farklı olabilir")
                                        : QStringLiteral("bilgisayarların saatleri arasında %1 dakika fark var")
                                              .arg(dakika(-t.yas)))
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
                          "entegratörden sorulur, entegratörde varsa bilgileri kaydedilir, yoksa gönderilir. Sonucu "
                          "\"Fatura Durumu Sor\" ile hemen sorabilirsiniz.")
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
