#include "invoicing/catalogue/KomisyonKarti.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"
#include "platform/Select.h"

#include <QSqlQuery>
#include <QStringList>
#include <vector>

namespace kf {

namespace {

// The columns a copy carries over, per table (keys and item references are
// set by the copy itself).
const QStringList kKalemSutunlari = {
    QStringLiteral("FTFATURAKALEMADI"), QStringLiteral("FTFATURAKALEMKODU"),
    QStringLiteral("FTFATURAKALEMSTANDARTUCRET"), QStringLiteral("FORMULTIPI"),
    QStringLiteral("FTFORMULTOPLAMATIPI"), QStringLiteral("TABANUCRETVAR"), QStringLiteral("TABANUCRET"),
    QStringLiteral("TAVANUCRETVAR"), QStringLiteral("TAVANUCRET"), QStringLiteral("FASILDAHILHARIC"),
    QStringLiteral("FASILLAR")};

struct KuralTablosu {
    QString tablo;
    QStringList sutunlar;
};

const std::vector<KuralTablosu>& kuralTablolari()
{
    static const std::vector<KuralTablosu> t = {
        {QStringLiteral("FTFKFORMULCIF"),
         {QStringLiteral("KURALSIRANO"), QStringLiteral("ALTKOD"), QStringLiteral("BASLANGICCIF"),
          QStringLiteral("BITISCIF"), QStringLiteral("DEGERTIPI"), QStringLiteral("DEGER"), QStringLiteral("CIFYZD")}},
        {QStringLiteral("FTFKFORMULKSAYI"),
         {QStringLiteral("EKSIKAMYONSAYISI"), QStringLiteral("MAKSIMUMKAMYONSAYISI"), QStringLiteral("KAMYONBASIUCRET")}},
        {QStringLiteral("FTFKBEYANNAMEKALEM"), {QStringLiteral("MUAFKALEMSAYISI"), QStringLiteral("KALEMBASIUCRET")}},
    };
    return t;
}

QStringList indirimSutunlari()
{
    QStringList s;
    for (const char* on : {"IM_", "EX_"})
        for (int n = 1; n <= 3; ++n)
            for (const char* son : {"BAS", "SON", "ORAN"})
                s << QStringLiteral("%1SCOPE%2%3").arg(QLatin1String(on)).arg(n).arg(QLatin1String(son));
    return s;
}

// Ids of one column, read to the end before anything else runs (one result
// set open at a time).
std::vector<qint64> idler(Connection& c, const QString& sql, const QVariantMap& p)
{
    std::vector<qint64> v;
    QSqlQuery q = c.query(sql, p);
    while (q.next())
        v.push_back(q.value(0).toLongLong());
    return v;
}

// INSERT INTO t (ref, cols) SELECT :YENI, cols FROM t WHERE ref = :ESKI
void satirlariKopyala(Connection& c, const QString& tablo, const QString& ref, const QStringList& sutunlar,
                      qint64 eski, qint64 yeni)
{
    const QString s = sutunlar.join(QLatin1Char(','));
    c.exec(QStringLiteral("INSERT INTO %1 (%2,%3) SELECT :YENI,%3 FROM %1 WHERE %2 = :ESKI").arg(tablo, ref, s),
           {{QStringLiteral("YENI"), yeni}, {QStringLiteral("ESKI"), eski}});
}

// The rows of the items that `kalemKosulu` (a condition on FTFTFATURAKALEMID
// with its parameters) selects, the discount's firms before their discount
// row and the items last.
void kalemleriSil(Connection& c, const QString& kalemKosulu, const QVariantMap& p)
{
    c.exec(QStringLiteral("DELETE FROM FATURAKALEMINDIRIMFIRMA WHERE FATURAKALEMINDIRIMID IN "
                          "(SELECT FATURAKALEMINDIRIMID FROM FATURAKALEMINDIRIM WHERE FTFTFATURAKALEMID %1)")
               .arg(kalemKosulu),
           p);
    for (const char* t : {"FATURAKALEMINDIRIM", "FTFKFORMULKSAYI", "FTFKBEYANNAMEKALEM", "FTFKFORMULCIF",
                          "FTFATURAKALEM"})
        c.exec(QStringLiteral("DELETE FROM %1 WHERE FTFTFATURAKALEMID %2").arg(QLatin1String(t), kalemKosulu), p);
}

} // namespace

int KomisyonKartiKalemSayisi(Connection& c, qint64 firmaId)
{
    return c.scalar(Select{.columns = QStringLiteral("COUNT(*)"),
                           .from = {QStringLiteral("FTFATURAKALEM")},
                           .where = {QStringLiteral("FTFIRMAID = :F")}},
                    {{QStringLiteral("F"), firmaId}})
        .toInt();
}

void FaturaKalemSil(Connection& c, qint64 kalemId)
{
    Transaction t(c, true);
    kalemleriSil(c, QStringLiteral("= :ID"), {{QStringLiteral("ID"), kalemId}});
    t.commit();
}

void FirmaKomisyonKartiSil(Connection& c, qint64 firmaId)
{
    Transaction t(c, true);
    kalemleriSil(c, QStringLiteral("IN (SELECT FTFTFATURAKALEMID FROM FTFATURAKALEM WHERE FTFIRMAID = :F)"),
                 {{QStringLiteral("F"), firmaId}});
    t.commit();
}

KopyaSonucu KomisyonKartiKopyala(Connection& c, qint64 kaynakFirmaId, qint64 hedefFirmaId)
{
    if (hedefFirmaId == 0)
        return KopyaSonucu::HedefSecilmedi;
    Transaction t(c, true);
    // Checked under the write lock, so two copies into one firm cannot both pass.
    if (KomisyonKartiKalemSayisi(c, hedefFirmaId) > 0)
        return KopyaSonucu::HedefDoluydu;

    const QString kalemSutun = kKalemSutunlari.join(QLatin1Char(','));
    const QString kalemParam = QStringLiteral(":") + kKalemSutunlari.join(QStringLiteral(",:"));
    const QStringList indirim = indirimSutunlari();
    const auto kalemler = idler(c,
                                Select{.columns = QStringLiteral("FTFTFATURAKALEMID"),
                                       .from = {QStringLiteral("FTFATURAKALEM")},
                                       .where = {QStringLiteral("FTFIRMAID = :F")},
                                       .orderBy = {{QStringLiteral("FTFTFATURAKALEMID")}}}
                                    .sql(c.dialect()),
                                {{QStringLiteral("F"), kaynakFirmaId}});
    const QString indirimSql = Select{.columns = QStringLiteral("FATURAKALEMINDIRIMID"),
                                      .from = {QStringLiteral("FATURAKALEMINDIRIM"), {}, TableRead::Plain},
                                      .where = {QStringLiteral("FTFTFATURAKALEMID = :ID")},
                                      .orderBy = {{QStringLiteral("FATURAKALEMINDIRIMID")}}}
                                   .sql(c.dialect());
    for (const qint64 eski : kalemler) {
        QVariantMap degerler;
        {
            QSqlQuery q = c.query(QStringLiteral("SELECT %1 FROM FTFATURAKALEM WHERE FTFTFATURAKALEMID = :ID")
                                      .arg(kalemSutun),
                                  {{QStringLiteral("ID"), eski}});
            if (!q.next())
                continue;
            for (int i = 0; i < kKalemSutunlari.size(); ++i)
                degerler.insert(kKalemSutunlari[i], q.value(i));
        }
        degerler.insert(QStringLiteral("FTFIRMAID"), hedefFirmaId);
        degerler.insert(QStringLiteral("FTKELVOFRDAHIL"), false);
        const qint64 yeni = c.insert(QStringLiteral("INSERT INTO FTFATURAKALEM (%1,FTFIRMAID,FTKELVOFRDAHIL) "
                                                    "VALUES (%2,:FTFIRMAID,:FTKELVOFRDAHIL)")
                                         .arg(kalemSutun, kalemParam),
                                     degerler);
        for (const KuralTablosu& k : kuralTablolari())
            satirlariKopyala(c, k.tablo, QStringLiteral("FTFTFATURAKALEMID"), k.sutunlar, eski, yeni);

        const auto indirimler = idler(c, indirimSql, {{QStringLiteral("ID"), eski}});
        for (const qint64 eskiIndirim : indirimler) {
            const qint64 yeniIndirim =
                c.insert(QStringLiteral("INSERT INTO FATURAKALEMINDIRIM (FTFTFATURAKALEMID,%1) "
                                        "SELECT :YENI,%1 FROM FATURAKALEMINDIRIM WHERE FATURAKALEMINDIRIMID = :ESKI")
                             .arg(indirim.join(QLatin1Char(','))),
                         {{QStringLiteral("YENI"), yeni}, {QStringLiteral("ESKI"), eskiIndirim}});
            satirlariKopyala(c, QStringLiteral("FATURAKALEMINDIRIMFIRMA"), QStringLiteral("FATURAKALEMINDIRIMID"),
                             {QStringLiteral("ADRESID")}, eskiIndirim, yeniIndirim);
        }
    }
    t.commit();
    return KopyaSonucu::Kopyalandi;
}

QString KopyaMesaji(KopyaSonucu s)
{
    switch (s) {
    case KopyaSonucu::HedefSecilmedi:
        return QStringLiteral("HATA: Lütfen hedef firma seçimi yapınız!");
    case KopyaSonucu::HedefDoluydu:
        return QStringLiteral("HATA: Hedef Firma Komisyon Kartı kopyalama işlemi için boş olmalıdır! Veri bulundu. "
                              "Kopyalama yapılamaz.");
    case KopyaSonucu::Kopyalandi:
        break;
    }
    return {};
}

int YeniKuralSiraNo(Dataset& kurallar)
{
    if (!kurallar.isOpen() || kurallar.isEmpty())
        return 1;
    const int sutun = kurallar.field(QStringLiteral("KURALSIRANO")).index();
    return kurallar.cell(kurallar.recordCount() - 1, sutun).toInt() + 1;
}

std::span<const IndirimKapsami> IndirimVarsayilanlari()
{
    static const IndirimKapsami k[] = {
        {"IM_", 1, 1, 1000, 0},  {"IM_", 2, 1001, 2500, 25}, {"IM_", 3, 2501, 999999, 35},
        {"EX_", 1, 1, 1000, 25}, {"EX_", 2, 1001, 2500, 35}, {"EX_", 3, 2501, 999999, 50},
    };
    return k;
}

void IndirimVarsayilanlariniYaz(Dataset& indirim)
{
    for (const IndirimKapsami& k : IndirimVarsayilanlari()) {
        const QString on = QStringLiteral("%1SCOPE%2").arg(QLatin1String(k.onEk)).arg(k.no);
        indirim.field(on + QStringLiteral("BAS")).setInteger(k.bas);
        indirim.field(on + QStringLiteral("SON")).setInteger(k.son);
        indirim.field(on + QStringLiteral("ORAN")).setValue(k.oran);
    }
}

YontemDenetimleri YontemDenetimleriGetir(int formulTipi)
{
    switch (formulTipi) {
    case 1: return {false, true, false, true, false};
    case 2: return {false, false, true, true, false};
    case 3: return {false, false, false, false, true};
    default: return {true, false, false, true, false};
    }
}

} // namespace kf
