// Invoice pools: paper (shared or local file) and the yearly e-invoice counters.
#include <QSqlQuery>

#include "core/DM1.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/helpers/TarihSql.h"
#include "core/numbering/Numaralama.h"
#include "core/numbering/SayacSatiri.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "core/schema/VarsayilanSatirlar.h"
#include "platform/Connection.h"
#include "platform/UserError.h"

namespace kf {
namespace {

const QString kFaturaTipiKolonu = QStringLiteral("FTFATURANOTIPI");
constexpr int kYerelHavuz = 1;

QString eSeriKolonu(int tur) { return tur == 1 ? QStringLiteral("EFATURAHARFGRUBU") : QStringLiteral("EARSIVHARFGRUBU"); }
QString eSayacKolonu(int tur) { return tur == 1 ? QStringLiteral("EFATURASIRANO") : QStringLiteral("EARSIVSIRANO"); }
QString eBelgeAdi(int tur) { return tur == 1 ? QStringLiteral("e-Fatura") : QStringLiteral("e-Arşiv"); }

struct YilSatiri {
    QVariant efatura;
    QVariant earsiv;
};

std::optional<YilSatiri> yilSatiriOku(Connection& c, int yil)
{
    QSqlQuery q = c.query(QStringLiteral("SELECT EFATURASIRANO, EARSIVSIRANO FROM FTEFATURASIRA %1 "
                                         "WHERE EFATURASIRAYIL = :YIL")
                              .arg(c.dialect().lockForUpdate()),
                          {{QStringLiteral("YIL"), yil}});
    if (!q.next())
        return std::nullopt;
    return YilSatiri{q.value(0), q.value(1)};
}

enum class Ilerleme { Ilerledi, Degismedi };

// The counter becomes one more than the larger of the stored counter and the
// used number. A series that differs from the pool's, or a year without its
// row, leaves everything as it is.
Ilerleme eFaturaNoIlerlet(Connection& c, int tur, int yil, const QString& seri, int kullanilan)
{
    Transaction t(c, true);
    const auto sabit = numara::sabitOku(c, {eSeriKolonu(tur)});
    if (!sabit)
        throw UserError(numara::sabitSatiriYokMesaji(eBelgeAdi(tur), true));
    if (sabit->metin(eSeriKolonu(tur)) != seri)
        return Ilerleme::Degismedi;
    for (int deneme = 0; deneme < numara::kEnCokDeneme; ++deneme) {
        const auto satir = yilSatiriOku(c, yil);
        if (!satir)
            return Ilerleme::Degismedi;
        const QVariant okunan = tur == 1 ? satir->efatura : satir->earsiv;
        const int yeni = std::max(okunan.toInt(), kullanilan) + 1;
        if (numara::kosulluYaz(c, QStringLiteral("FTEFATURASIRA"), QStringLiteral("EFATURASIRAYIL"), yil,
                               eSayacKolonu(tur), okunan, yeni)) {
            t.commit();
            return Ilerleme::Ilerledi;
        }
    }
    throw DbError(QStringLiteral("FTEFATURASIRA.%1 sayacı ilerletilemedi: satır sürekli değişiyor").arg(eSayacKolonu(tur)));
}

void eFaturaSiradakiNo(Connection& c, int tur, int yil, QString& seri, int& no)
{
    Transaction t(c, true);
    const auto sabit = numara::sabitOku(c, {eSeriKolonu(tur)});
    if (!sabit)
        throw UserError(numara::sabitSatiriYokMesaji(eBelgeAdi(tur), false));
    const QString eSeri = sabit->metin(eSeriKolonu(tur));
    auto satir = yilSatiriOku(c, yil);
    if (!satir) {
        schema::YilSayacSatiriOlustur(c, yil, schema::IslemKipi::AcikIslemIcinde);
        satir = yilSatiriOku(c, yil);
        if (!satir)
            throw UserError(QStringLiteral("HATA: %1 numarası alınamadı! Tekrar deneyin.").arg(eBelgeAdi(tur)));
    }
    const int sayac = (tur == 1 ? satir->efatura : satir->earsiv).toInt();
    const int aday = numara::ilkBosNumara(
        c, QStringLiteral("FTFATURA"), QStringLiteral("FTFATURANO"),
        QStringLiteral("FTFATURASERI = :SERI AND EFATURATYPE = :TUR AND ") +
            YilAraligiSql(c.dialect(), QStringLiteral("FTFATURATARIHI"), yil),
        {{QStringLiteral("SERI"), eSeri}, {QStringLiteral("TUR"), tur}}, sayac);
    // The counter moves on past the stored numbers it stood on, as each of
    // them had been saved; the series or the year's row changed under us
    // when it cannot.
    if (aday != sayac && eFaturaNoIlerlet(c, tur, yil, eSeri, aday - 1) != Ilerleme::Ilerledi)
        throw UserError(QStringLiteral("HATA: %1 numarası alınamadı! Tekrar deneyin.").arg(eBelgeAdi(tur)));
    t.commit();
    seri = eSeri;
    no = aday;
}

bool yerelHavuzMu(Connection& c)
{
    const auto sabit = numara::sabitOku(c, {kFaturaTipiKolonu});
    return sabit && sabit->sayi(kFaturaTipiKolonu) == kYerelHavuz;
}

} // namespace

bool SiradakiFaturaNo(Connection& c, int faturaTipi, int yil, QString& seri, int& no)
{
    if (faturaTipi == 1 || faturaTipi == 2) {
        eFaturaSiradakiNo(c, faturaTipi, yil, seri, no);
        return true;
    }
    if (faturaTipi != 0)
        return false;
    const auto sabit = numara::sabitOku(
        c, {kFaturaTipiKolonu, QStringLiteral("FTFATURASERINO"), QStringLiteral("FTFATURABASLANGICNO")});
    if (!sabit)
        throw UserError(numara::sabitSatiriYokMesaji(QStringLiteral("Fatura"), false));
    if (sabit->sayi(kFaturaTipiKolonu) == kYerelHavuz) {
        numara::yerelOku(seri, no, true);
    } else {
        seri = sabit->metin(QStringLiteral("FTFATURASERINO"));
        no = sabit->sayi(QStringLiteral("FTFATURABASLANGICNO"));
    }
    // A counter set back over the year's stored paper invoices of the series
    // goes on after them instead of handing their numbers out again.
    no = numara::ilkBosNumara(c, QStringLiteral("FTFATURA"), QStringLiteral("FTFATURANO"),
                              QStringLiteral("FTFATURASERI = :SERI AND (EFATURATYPE = 0 OR EFATURATYPE IS NULL) AND ") +
                                  YilAraligiSql(c.dialect(), QStringLiteral("FTFATURATARIHI"), yil),
                              {{QStringLiteral("SERI"), seri}}, no);
    return true;
}

QString FaturaNoIlerlet(Connection& c, int faturaTipi, int yil, const QString& seri, int kullanilan)
{
    if (faturaTipi == 1 || faturaTipi == 2) {
        eFaturaNoIlerlet(c, faturaTipi, yil, seri, kullanilan);
        return {};
    }
    if (faturaTipi != 0)
        return {};
    const auto sabit = numara::sabitOku(c, {kFaturaTipiKolonu});
    if (!sabit)
        throw UserError(numara::sabitSatiriYokMesaji(QStringLiteral("Fatura"), true));
    if (sabit->sayi(kFaturaTipiKolonu) == kYerelHavuz)
        return numara::yerelIlerlet(seri, kullanilan);
    numara::sabitSayacIlerlet(c, QStringLiteral("FTFATURABASLANGICNO"), QStringLiteral("FTFATURASERINO"), seri,
                              kullanilan, QStringLiteral("Fatura"));
    return {};
}

QString EFaturaNoOlustur(const QString& seri, quint16 yil, int no)
{
    return seri + QString::number(yil) + SifirDoldur(no, 9);
}

std::optional<AlinanNo> FaturaNoAlKaydet(Connection& c, int faturaTipi, int yil, const NoKaydet& kaydet)
{
    Transaction t(c, true);
    // Whoever holds both locks takes the database's first, so two holders never wait on each other.
    std::optional<numara::YerelDosyaKilidi> dosyaKilidi;
    if (faturaTipi == 0 && yerelHavuzMu(c))
        dosyaKilidi.emplace();
    AlinanNo alinan;
    if (!SiradakiFaturaNo(c, faturaTipi, yil, alinan.seri, alinan.no))
        return std::nullopt;
    kaydet(alinan.seri, alinan.no);
    alinan.uyari = FaturaNoIlerlet(c, faturaTipi, yil, alinan.seri, alinan.no);
    t.commit();
    return alinan;
}

bool SiradakiFaturaNo(int faturaTipi, int yil, QString& seri, int& no)
{
    return SiradakiFaturaNo(*DM1->ADOConnection1, faturaTipi, yil, seri, no);
}
QString FaturaNoIlerlet(int faturaTipi, int yil, const QString& seri, int kullanilan)
{
    return FaturaNoIlerlet(*DM1->ADOConnection1, faturaTipi, yil, seri, kullanilan);
}
std::optional<AlinanNo> FaturaNoAlKaydet(int faturaTipi, int yil, const NoKaydet& kaydet)
{
    return FaturaNoAlKaydet(*DM1->ADOConnection1, faturaTipi, yil, kaydet);
}

} // namespace kf
