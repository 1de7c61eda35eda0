#include "documents/debitnote/rules/DekontAktarimlari.h"

#include "core/helpers/TarihSql.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Dialect.h"
#include "platform/RowReader.h"
#include "platform/Select.h"

namespace kf {

namespace {

std::optional<DekontDosyasi> dosyaOku(Connection& c, const QStringList& kosul, const QVariantMap& p)
{
    Dataset q(&c);
    q.setSql(Select{.columns = QStringLiteral("DOSYAID,DOSYAYIL,DOSYANO,PROJEADI"),
                    .from = {QStringLiteral("DOSYALAR")},
                    .where = kosul});
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return DekontDosyasi{q.field(QStringLiteral("DOSYAID")).asInteger(), int(q.field(QStringLiteral("DOSYAYIL")).asInteger()),
                        q.field(QStringLiteral("DOSYANO")).asInteger(), q.field(QStringLiteral("PROJEADI")).asString()};
}

// The invoice's column for each of the note's.
const std::pair<const char*, const char*> kFaturaSutunlari[] = {
    {"FTDGUMRUGU", "FTGUMRUGU"},
    {"FTDTESCILTARIHI", "FTTESCILTARIHI"},
    {"FTDTESCILNO", "FTTESCILNO"},
    {"FTDCIFKIYMETI", "FTCIFKIYMETI"},
    {"FTDMIKTARI", "FTMIKTARI"},
    {"FTDCINSI", "FTMALCINSISATIR1"},
    {"FTDKAPADETI", "FTKAPADETI"},
    {"FTDFATURATUTARI", "FTFATURATUTARI"},
    {"FTDFATURADK", "FTFATURADK"},
    {"FTDGETIRENVASITA", "FTGETIRENVASITA"},
    {"FTDITHALATCIIHRACATCI", "FTITHALATCIIHRACACATCI"},
    {"FTDISLEM", "FTISLEM"},
    {"FTDREFERANSINIZ", "FTREFERANSINIZ"},
    {"FTDREFERANSIMIZ", "FTREFERANSIMIZ"},
    {"FTDGELDIGIGITTIGIULKE", "FTGELDIGIGITTIGIULKE"},
    {"FTDALICI", "FTALICI"},
    {"FTDTESLIMSEKLI", "FTTESLIMSEKLI"},
    {"FTDPROJEADI", "FTPROJEADI"},
};

} // namespace

std::optional<DekontDosyasi> DekontDosyasiOku(Connection& c, qint64 dosyaId)
{
    return dosyaOku(c, {QStringLiteral("DOSYAID = :DOSYAID")}, {{QStringLiteral("DOSYAID"), dosyaId}});
}

std::optional<DekontDosyasi> DekontDosyasiOku(Connection& c, int yil, qint64 no)
{
    return dosyaOku(c, {QStringLiteral("DOSYAYIL = :DOSYAYIL"), QStringLiteral("DOSYANO = :DOSYANO")},
                    {{QStringLiteral("DOSYAYIL"), yil}, {QStringLiteral("DOSYANO"), no}});
}

std::optional<BeyannameBilgisi> BeyannameBilgisiOku(Connection& c, qint64 dosyaId)
{
    BeyannameBilgisi b;
    QString beyanTuru;
    qint64 gonderici = 0, alici = 0;
    QString aracTipi;
    {
        Dataset q(&c);
        q.setSql(Select{.from = {QStringLiteral("DOSYALAR")}, .where = {QStringLiteral("DOSYAID = :DOSYAID")}});
        q.setParam(QStringLiteral("DOSYAID"), dosyaId);
        q.open();
        if (q.isEmpty())
            return std::nullopt;
        const RowReader r(q);
        b.yil = int(r.integer("DOSYAYIL"));
        b.no = r.integer("DOSYANO");
        b.tescilTarihi = r.date("TESCILTARIHI");
        b.tescilNo = r.text("TESCILNO");
        b.brutAgirlik = r.value("BRUTAGIRLIK");
        b.kapAdedi = r.value("KAPADEDI");
        b.faturaTutari = r.value("FATURATUTARI");
        b.faturaDk = r.text("FATURADK");
        b.aracKimligi = r.text("CIKISTAKIARACINKIMLIGI");
        b.teslimSekli = r.text("TESLIMSEKLI");
        b.ulke = r.text("TICARETYAPILANULKEKODU");
        aracTipi = r.text("CIKISTAKIARACINTIPININKODU");
        gonderici = r.integer("GONDERICIADRESID");
        alici = r.integer("ALICIADRESID");
        beyanTuru = r.text("BEYANTURU");
    }
    // Export declarations carry their value in the statistical values of the items.
    Dataset toplam(&c);
    const QString kiymet = beyanTuru == QLatin1String("EX") ? QStringLiteral("ISTATISTIKIKIYMET") : QStringLiteral("CIFDOLAR");
    toplam.setSql(Select{.columns = c.dialect().moneySum(kiymet) + QStringLiteral(" AS TOPLAM"),
                         .from = {QStringLiteral("KALEMLER")},
                         .where = {QStringLiteral("DOSYAID = :DOSYAID")}});
    toplam.setParam(QStringLiteral("DOSYAID"), dosyaId);
    toplam.open();
    b.cifKiymeti = toplam.isEmpty() ? Money() : toplam.field(QStringLiteral("TOPLAM")).asMoney();
    toplam.close();
    b.vasitaAdi = KodAdiGetir(QStringLiteral("TASIMAARACLARI"), aracTipi);
    b.gondericiAdi = gonderici > 0 ? FirmaAdiGetir(QString::number(gonderici)) : QString();
    b.aliciAdi = alici > 0 ? FirmaAdiGetir(QString::number(alici)) : QString();
    return b;
}

SatirAtamalari BeyannameAtamalari(const BeyannameBilgisi& b)
{
    SatirAtamalari a;
    if (b.tescilTarihi.isValid())
        a.push_back({QStringLiteral("FTDTESCILTARIHI"), b.tescilTarihi});
    a.push_back({QStringLiteral("FTDTESCILNO"), b.tescilNo});
    a.push_back({QStringLiteral("FTDMIKTARI"), b.brutAgirlik});
    a.push_back({QStringLiteral("FTDKAPADETI"), b.kapAdedi});
    a.push_back({QStringLiteral("FTDFATURATUTARI"), b.faturaTutari});
    a.push_back({QStringLiteral("FTDFATURADK"), b.faturaDk});
    a.push_back({QStringLiteral("FTDGETIRENVASITA"), b.vasitaAdi});
    a.push_back({QStringLiteral("FTDITHALATCIIHRACATCI"), b.gondericiAdi});
    a.push_back({QStringLiteral("FTDKONSIMENTONO"), b.aracKimligi});
    a.push_back({QStringLiteral("FTDALICI"), b.aliciAdi});
    a.push_back({QStringLiteral("FTDTESLIMSEKLI"), b.teslimSekli});
    a.push_back({QStringLiteral("FTDGELDIGIGITTIGIULKE"), b.ulke});
    a.push_back({QStringLiteral("FTDCIFKIYMETI"), QVariant::fromValue(b.cifKiymeti)});
    return a;
}

bool FaturaAc(Dataset& fatura, const QString& seri, qint64 no, int yil)
{
    fatura.close();
    Select s{.from = {QStringLiteral("FTFATURA")},
             .where = {QStringLiteral("FTFATURASERI = :SERI"), QStringLiteral("FTFATURANO = :NO")},
             .orderBy = {{QStringLiteral("FTFATURATARIHI"), true}}};
    fatura.clearParams();
    fatura.setParam(QStringLiteral("SERI"), seri);
    fatura.setParam(QStringLiteral("NO"), no);
    if (yil > 0)
        s.where << YilAraligiSql(fatura.connection()->dialect(), QStringLiteral("FTFATURATARIHI"), yil);
    fatura.setSql(s);
    fatura.open();
    return !fatura.isEmpty();
}

SatirAtamalari FaturaAtamalari(Dataset& fatura)
{
    SatirAtamalari a;
    for (const auto& [dekont, kaynak] : kFaturaSutunlari)
        a.push_back({QString::fromLatin1(dekont), fatura.field(QString::fromLatin1(kaynak)).value()});
    // An invoice without a firm leaves the note without one (0), its address as it was.
    a.push_back({QStringLiteral("FTDFIRMA"), fatura.field(QStringLiteral("FTADRESID")).asInteger()});
    return a;
}

} // namespace kf
