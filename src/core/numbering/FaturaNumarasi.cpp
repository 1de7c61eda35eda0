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

// The first number of the e-invoice pool's year, series and kind from `sayac` on that no stored invoice holds.
int eFaturaIlkBos(Connection& c, int tur, int yil, const QString& seri, int sayac)
{
    return numara::ilkBosNumara(c, QStringLiteral("FTFATURA"), QStringLiteral("FTFATURANO"),
                                QStringLiteral("FTFATURASERI = :SERI AND EFATURATYPE = :TUR AND ") +
                                    YilAraligiSql(c.dialect(), QStringLiteral("FTFATURATARIHI"), yil),
                                {{QStringLiteral("SERI"), seri}, {QStringLiteral("TUR"), tur}}, sayac);
}

// The paper pool's year and series, likewise.
int kagitIlkBos(Connection& c, int yil, const QString& seri, int sayac)
{
    return numara::ilkBosNumara(c, QStringLiteral("FTFATURA"), QStringLiteral("FTFATURANO"),
                                QStringLiteral("FTFATURASERI = :SERI AND (EFATURATYPE = 0 OR EFATURATYPE IS NULL) AND ") +
                                    YilAraligiSql(c.dialect(), QStringLiteral("FTFATURATARIHI"), yil),
                                {{QStringLiteral("SERI"), seri}}, sayac);
}

// The walk past stored numbers made before the write lock is taken (see
// ilkBosNumara): the pool read as it stands, nothing written.
void eFaturaOnOku(Connection& c, int tur, int yil)
{
    const auto sabit = numara::sabitOku(c, {eSeriKolonu(tur)});
    const auto satir = sabit ? yilSatiriOku(c, yil) : std::nullopt;
    if (satir)
        eFaturaIlkBos(c, tur, yil, sabit->metin(eSeriKolonu(tur)), (tur == 1 ? satir->efatura : satir->earsiv).toInt());
}

// `sayac`: the year's counter as it stands after the call, for the save's advance.
void eFaturaSiradakiNo(Connection& c, int tur, int yil, QString& seri, int& no, QVariant* sayacSimdi = nullptr)
{
    if (!Transaction::active(c))
        eFaturaOnOku(c, tur, yil);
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
    const QVariant okunan = tur == 1 ? satir->efatura : satir->earsiv;
    const int sayac = okunan.toInt();
    const int aday = eFaturaIlkBos(c, tur, yil, eSeri, sayac);
    // The counter moves on past the stored numbers it stood on, as each of
    // them had been saved; the series or the year's row changed under us
    // when it cannot.
    if (aday != sayac && eFaturaNoIlerlet(c, tur, yil, eSeri, aday - 1) != Ilerleme::Ilerledi)
        throw UserError(QStringLiteral("HATA: %1 numarası alınamadı! Tekrar deneyin.").arg(eBelgeAdi(tur)));
    t.commit();
    seri = eSeri;
    no = aday;
    if (sayacSimdi)
        *sayacSimdi = aday != sayac ? QVariant(aday) : okunan;
}

// The take of an e-invoice number: the pool read once under the lock, the
// counter moved on past the used number by one conditional write.
AlinanNo eFaturaNoAlKaydet(Connection& c, int tur, int yil, const NoKaydet& kaydet)
{
    AlinanNo alinan;
    QVariant sayac;
    eFaturaSiradakiNo(c, tur, yil, alinan.seri, alinan.no, &sayac);
    kaydet(alinan.seri, alinan.no);
    if (!numara::kosulluYaz(c, QStringLiteral("FTEFATURASIRA"), QStringLiteral("EFATURASIRAYIL"), yil, eSayacKolonu(tur),
                            sayac, std::max(sayac.toInt(), alinan.no) + 1))
        eFaturaNoIlerlet(c, tur, yil, alinan.seri, alinan.no);
    return alinan;
}

// The take of a paper invoice number from the shared pool (the settings row
// read once), or nullopt for the workstation's own pool file.
std::optional<AlinanNo> kagitNoAlKaydet(Connection& c, int yil, const NoKaydet& kaydet)
{
    const QString seriKolonu = QStringLiteral("FTFATURASERINO");
    const QString sayacKolonu = QStringLiteral("FTFATURABASLANGICNO");
    const auto sabit = numara::sabitOku(c, {kFaturaTipiKolonu, seriKolonu, sayacKolonu});
    if (!sabit)
        throw UserError(numara::sabitSatiriYokMesaji(QStringLiteral("Fatura"), false));
    if (sabit->sayi(kFaturaTipiKolonu) == kYerelHavuz)
        return std::nullopt;
    AlinanNo alinan;
    alinan.seri = sabit->metin(seriKolonu);
    // A counter set back over the year's stored paper invoices of the series
    // goes on after them instead of handing their numbers out again.
    alinan.no = kagitIlkBos(c, yil, alinan.seri, sabit->sayi(sayacKolonu));
    kaydet(alinan.seri, alinan.no);
    numara::okunanSayaciIlerlet(c, *sabit, sayacKolonu, seriKolonu, alinan.seri, alinan.no, QStringLiteral("Fatura"));
    return alinan;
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
    no = kagitIlkBos(c, yil, seri, no);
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
    // A counter set back is walked past the stored numbers before the lock.
    if (!Transaction::active(c)) {
        if (faturaTipi == 1 || faturaTipi == 2) {
            eFaturaOnOku(c, faturaTipi, yil);
        } else if (faturaTipi == 0) {
            const auto sabit = numara::sabitOku(c, {kFaturaTipiKolonu, QStringLiteral("FTFATURASERINO"),
                                                    QStringLiteral("FTFATURABASLANGICNO")});
            if (sabit && sabit->sayi(kFaturaTipiKolonu) != kYerelHavuz)
                kagitIlkBos(c, yil, sabit->metin(QStringLiteral("FTFATURASERINO")),
                            sabit->sayi(QStringLiteral("FTFATURABASLANGICNO")));
        }
    }
    Transaction t(c, true);
    if (faturaTipi == 1 || faturaTipi == 2) {
        AlinanNo alinan = eFaturaNoAlKaydet(c, faturaTipi, yil, kaydet);
        t.commit();
        return alinan;
    }
    if (faturaTipi == 0) {
        if (auto alinan = kagitNoAlKaydet(c, yil, kaydet)) {
            t.commit();
            return alinan;
        }
    }
    // The workstation's own pool file. Whoever holds both locks takes the
    // database's first, so two holders never wait on each other.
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
