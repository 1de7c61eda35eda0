#include "invoicing/pricing/VeritabaniFiyatKaynagi.h"
#include "core/DM1.h"
#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/BelgeAramalari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/FieldDecimal.h"
#include "platform/Select.h"

namespace kf {

namespace {

// Opens one of the data module's rule datasets for an item and closes it again.
class KuralOkuma {
public:
    KuralOkuma(Dataset* ds, qint64 kalemId)
        : m_ds(ds)
    {
        m_ds->reopen(QStringLiteral("FTFTFATURAKALEMID"), kalemId);
    }
    ~KuralOkuma() { m_ds->close(); }
    Dataset& operator*() { return *m_ds; }
    Dataset* operator->() { return m_ds; }

private:
    Dataset* m_ds;
};

Field& f(Dataset& ds, const char* ad) { return ds.field(QString::fromLatin1(ad)); }

} // namespace

std::optional<Decimal> VeritabaniFiyatKaynagi::dolarSatisKuru(const QDate& gun)
{
    Money alis, satis;
    if (!DolarKuruGetir(alis, satis, gun))
        return std::nullopt;
    return Decimal::fromMoney(satis);
}

HacimIndirimi VeritabaniFiyatKaynagi::hacimIndirimi(const FaturaKalemKarti& kart, int dosyaYil, qint64 dosyaNo)
{
    const KalemIndirimBilgisi b = KalemIndirimOraniGetir(kart.Kodu, kart.Id, dosyaYil, dosyaNo);
    // The scale's rate has four decimals; the nearest billionth of its double is the stored value.
    return {b.Bulundu, b.BeyannameSayisi, Decimal::fromDouble(b.IndirimOrani)};
}

QList<CifKurali> VeritabaniFiyatKaynagi::cifKurallari(qint64 kalemId)
{
    KuralOkuma ds(DM1->AQFTFKFormulCIF, kalemId);
    QList<CifKurali> kurallar;
    for (ds->first(); !ds->eof(); ds->next()) {
        CifKurali k;
        k.KuralSiraNo = int(f(*ds, "KURALSIRANO").asInteger());
        k.AltKod = f(*ds, "ALTKOD").asString();
        k.BaslangicCif = f(*ds, "BASLANGICCIF").asMoney();
        k.BitisCif = f(*ds, "BITISCIF").asMoney();
        k.DegerTipi = int(f(*ds, "DEGERTIPI").asInteger());
        k.Deger = f(*ds, "DEGER").asMoney();
        k.CifYzd = decimalOf(f(*ds, "CIFYZD"));
        kurallar.append(k);
    }
    // The dataset reads in rule order already; a stable sort keeps equal numbers as stored.
    std::stable_sort(kurallar.begin(), kurallar.end(),
                     [](const CifKurali& a, const CifKurali& b) { return a.KuralSiraNo < b.KuralSiraNo; });
    return kurallar;
}

std::optional<KamyonKurali> VeritabaniFiyatKaynagi::kamyonKurali(qint64 kalemId)
{
    KuralOkuma ds(DM1->AQFTFKFormulKSayi, kalemId);
    if (ds->isEmpty())
        return std::nullopt;
    ds->first();
    return KamyonKurali{f(*ds, "EKSIKAMYONSAYISI").asInteger(), f(*ds, "MAKSIMUMKAMYONSAYISI").asInteger(),
                        f(*ds, "KAMYONBASIUCRET").asMoney()};
}

std::optional<BeyannameKalemKurali> VeritabaniFiyatKaynagi::beyannameKalemKurali(qint64 kalemId)
{
    KuralOkuma ds(DM1->AQFTFKBeyannameKalem, kalemId);
    if (ds->isEmpty())
        return std::nullopt;
    ds->first();
    return BeyannameKalemKurali{f(*ds, "MUAFKALEMSAYISI").asInteger(), f(*ds, "KALEMBASIUCRET").asMoney()};
}

std::optional<qint64> VeritabaniFiyatKaynagi::dosyaKalemSayisi(int dosyaYil, qint64 dosyaNo)
{
    AramaSorgusu q(Select{.columns = QStringLiteral("DOSYAID,KALEMSAYISI"),
                          .from = {QStringLiteral("DOSYALAR")},
                          .where = {QStringLiteral("DOSYAYIL = :YIL"), QStringLiteral("DOSYANO = :NO")}},
                   {{QStringLiteral("YIL"), dosyaYil}, {QStringLiteral("NO"), dosyaNo}});
    if (!q.var())
        return std::nullopt;
    return q.tamSayi(QStringLiteral("KALEMSAYISI"));
}

Money VeritabaniFiyatKaynagi::fasilCifDolari(int dosyaYil, qint64 dosyaNo, const QStringList& parcalar, bool dahil)
{
    AramaSorgusu dosya(Select{.columns = QStringLiteral("DOSYAID"),
                              .from = {QStringLiteral("DOSYALAR")},
                              .where = {QStringLiteral("DOSYAYIL = :YIL"), QStringLiteral("DOSYANO = :NO")}},
                       {{QStringLiteral("YIL"), dosyaYil}, {QStringLiteral("NO"), dosyaNo}});
    if (!dosya.var() || parcalar.isEmpty())
        return {};
    // Each chapter is a bound prefix, so whatever was typed (an apostrophe,
    // a blank) is only ever compared, never part of the statement; a "_" or
    // "%" in it is a character to match, not a wildcard.
    QVariantMap p{{QStringLiteral("DOSYAID"), dosya.tamSayi(QStringLiteral("DOSYAID"))}};
    QStringList kosullar;
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        const QString ad = QStringLiteral("F") + QString::number(i);
        p.insert(ad, Dialect::likePattern(parcalar[i], LikeMatch::Prefix));
        kosullar << (dahil ? QStringLiteral("GTIP LIKE :") : QStringLiteral("GTIP NOT LIKE :")) + ad +
                        QStringLiteral(" ESCAPE '\\'");
    }
    const QString kosul = kosullar.join(dahil ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
    return AramaSorgusu(Select{.columns = DM1->ADOConnection1->dialect().moneySum(QStringLiteral("CIFDOLAR")) +
                                          QStringLiteral(" AS CIFDOLAR"),
                               .from = {QStringLiteral("KALEMLER")},
                               .where = {QStringLiteral("DOSYAID = :DOSYAID"), u'(' + kosul + u')'}},
                        p)
        .para(QStringLiteral("CIFDOLAR"));
}

FaturaKalemKarti FaturaKalemKartiOku(Dataset& ds)
{
    FaturaKalemKarti k;
    k.Id = f(ds, "FTFTFATURAKALEMID").asInteger();
    k.Adi = f(ds, "FTFATURAKALEMADI").asString();
    k.Kodu = f(ds, "FTFATURAKALEMKODU").asString();
    k.StandartUcret = f(ds, "FTFATURAKALEMSTANDARTUCRET").asMoney();
    k.FormulTipi = int(f(ds, "FORMULTIPI").asInteger());
    k.FormulToplamaTipi = int(f(ds, "FTFORMULTOPLAMATIPI").asInteger());
    k.FirmaId = f(ds, "FTFIRMAID").asInteger();
    k.TabanUcretVar = f(ds, "TABANUCRETVAR").asBoolean();
    k.TabanUcret = f(ds, "TABANUCRET").asMoney();
    k.TavanUcretVar = f(ds, "TAVANUCRETVAR").asBoolean();
    k.TavanUcret = f(ds, "TAVANUCRET").asMoney();
    k.FasilDahilHaric = int(f(ds, "FASILDAHILHARIC").asInteger());
    k.Fasillar = f(ds, "FASILLAR").asString();
    return k;
}

FaturaGumrukBilgisi FaturaGumrukBilgisiOku(Dataset& fatura)
{
    FaturaGumrukBilgisi b;
    b.TescilNo = f(fatura, "FTTESCILNO").asString();
    b.TescilTarihi = f(fatura, "FTTESCILTARIHI").asDateTime();
    b.CifKiymeti = f(fatura, "FTCIFKIYMETI").asMoney();
    b.DosyaYil = int(f(fatura, "FTDOSYAYIL").asInteger());
    b.DosyaNo = f(fatura, "FTDOSYANO").asInteger();
    b.KonteynerSayisi = f(fatura, "FTKONTEYNERSAYISI").asInteger();
    return b;
}

} // namespace kf
