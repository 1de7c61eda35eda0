#include "core/dm/HesapOnbellegi.h"

#include <QSet>
#include <algorithm>
#include <vector>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/DM1.h"
#include "platform/DatasetWindow.h"

namespace kf::dm {

namespace {

// Ids per statement: keeps each statement's text small.
constexpr int kParca = 1000;
// Rows before and after the calculated one whose ids a look-up reads along:
// more than a grid shows and a list's page (400) holds.
constexpr int kYakinSatir = 500;

bool idAl(const QVariant& v, qint64& id)
{
    if (v.isNull() || !v.isValid())
        return false;
    bool ok = false;
    id = v.toLongLong(&ok);
    return ok;
}

QString metin(const QSqlQuery& q, int i)
{
    return q.value(i).isNull() ? QString() : q.value(i).toString();
}

// Runs `sqlBasi` + " IN (…)" for the ids, chunk by chunk, calling `satir`
// for every row. The ids are whole numbers taken from the dataset's own
// cells and written as number literals: no typed text reaches the statement,
// and a thousand bound parameters would cost more than the read itself.
template <typename F>
int parcaParcaOku(Connection& c, const QString& sqlBasi, const QList<qint64>& idler, F satir)
{
    int sorgu = 0;
    for (int bas = 0; bas < idler.size(); bas += kParca) {
        const int son = std::min<int>(idler.size(), bas + kParca);
        QString liste;
        liste.reserve((son - bas) * 8);
        for (int i = bas; i < son; ++i) {
            if (i > bas)
                liste += QLatin1Char(',');
            liste += QString::number(idler[i]);
        }
        QSqlQuery q = c.query(sqlBasi + QStringLiteral(" IN (") + liste + QLatin1Char(')'));
        ++sorgu;
        while (q.next())
            satir(q);
    }
    return sorgu;
}

// The record of `id`. A missing one is read together with those the rows
// around the row being calculated name in the dataset's `sutunlar` (with
// `yalnizPozitif`, only ids above zero), as far as those rows are at hand: a
// grid paints a page of rows, so one statement serves the page, and a long
// list never reads or counts its other rows for it. An id without a row keeps
// an empty record so it is not read again.
template <typename Kayit, typename Oku>
const Kayit& yakinlarlaBul(Dataset& ds, QHash<qint64, Kayit>& kayitlar, qint64 id,
                           std::initializer_list<const char*> sutunlar, bool yalnizPozitif, Oku oku)
{
    auto it = kayitlar.find(id);
    if (it != kayitlar.end())
        return *it;
    QSet<qint64> kume{id};
    const int satir = DatasetWindow::calculatingRow(ds);
    if (satir >= 0) {
        std::vector<int> alanlar;
        for (const char* sutun : sutunlar)
            if (const Field* f = ds.findField(QString::fromLatin1(sutun)))
                alanlar.push_back(f->index());
        const int son = std::min(ds.knownRecordCount(), satir + kYakinSatir + 1);
        for (int r = std::max(0, satir - kYakinSatir); r < son; ++r) {
            if (!DatasetWindow::isRowInMemory(ds, r))
                continue;
            for (int alan : alanlar) {
                qint64 v = 0;
                if (idAl(ds.cell(r, alan), v) && (!yalnizPozitif || v > 0) && !kayitlar.contains(v))
                    kume.insert(v);
            }
        }
    }
    QList<qint64> idler(kume.begin(), kume.end());
    std::sort(idler.begin(), idler.end());
    oku(idler, kayitlar);
    for (qint64 i : idler)
        if (!kayitlar.contains(i))
            kayitlar.insert(i, Kayit{});
    return *kayitlar.find(id);
}

} // namespace

struct HesapOnbellegi::DatasetOnbellegi {
    QHash<qint64, FirmaKaydi> firmalar;
    QHash<qint64, FaturaNumarasi> faturalar;
    bool giderYuklu = false;
    QHash<QString, QString> giderTurleri;
};

HesapOnbellegi::~HesapOnbellegi() = default;

void HesapOnbellegi::izle(Dataset& ds)
{
    const Dataset* p = &ds;
    QObject::connect(&ds, &Dataset::afterOpen, &dm_, [this, p] { unut(*p); });
    QObject::connect(&ds, &Dataset::afterClose, &dm_, [this, p] { unut(*p); });
    QObject::connect(&ds, &QObject::destroyed, &dm_, [this, p] { bolumler_.remove(p); });
}

void HesapOnbellegi::unut(const Dataset& ds)
{
    bolumler_.remove(&ds);
}

HesapOnbellegi::DatasetOnbellegi& HesapOnbellegi::bolum(const Dataset& ds)
{
    auto it = bolumler_.find(&ds);
    if (it == bolumler_.end())
        it = bolumler_.insert(&ds, std::make_shared<DatasetOnbellegi>());
    return **it;
}

static const QString kFirmaSql = QStringLiteral(
    "SELECT A.ADRESID,A.ADI,A.CADDE,A.POSTAKODU,A.ILILCE,U.ADI AS ULKEADI,A.VERGIDAIRESI,A.VERGINO "
    "FROM ADRES A WITH(NOLOCK) LEFT JOIN ULKELER U WITH(NOLOCK) ON U.KODU = A.ULKEKODU "
    "WHERE A.ADRESID");

const FirmaKaydi& HesapOnbellegi::firma(Dataset& ds, const QVariant& idDegeri,
                                        std::initializer_list<const char*> idSutunlari)
{
    static const FirmaKaydi bos;
    qint64 id = 0;
    if (!idAl(idDegeri, id))
        return bos;
    DatasetOnbellegi& b = bolum(ds);
    auto oku = [this](const QList<qint64>& idler, QHash<qint64, FirmaKaydi>& hedef) {
        sorgu_ += parcaParcaOku(*dm_.ADOConnection1, kFirmaSql, idler, [&](QSqlQuery& q) {
            FirmaKaydi k;
            k.var = true;
            k.adi = metin(q, 1);
            k.cadde = metin(q, 2);
            k.postaKodu = metin(q, 3);
            k.ilIlce = metin(q, 4);
            k.ulke = metin(q, 5);
            k.vergiDairesi = metin(q, 6);
            k.vergiNo = metin(q, 7);
            hedef.insert(q.value(0).toLongLong(), k);
        });
    };
    return yakinlarlaBul(ds, b.firmalar, id, idSutunlari, false, oku);
}

static const QString kFaturaSql =
    QStringLiteral("SELECT FTFATURAID,FTFATURASERI,FTFATURANO FROM FTFATURA WITH(NOLOCK) WHERE FTFATURAID");

const FaturaNumarasi& HesapOnbellegi::fatura(Dataset& ds, const QVariant& idDegeri, const char* idSutunu)
{
    static const FaturaNumarasi bos;
    qint64 id = 0;
    if (!idAl(idDegeri, id))
        return bos;
    DatasetOnbellegi& b = bolum(ds);
    auto oku = [this](const QList<qint64>& idler, QHash<qint64, FaturaNumarasi>& hedef) {
        sorgu_ += parcaParcaOku(*dm_.ADOConnection1, kFaturaSql, idler, [&](QSqlQuery& q) {
            FaturaNumarasi n;
            n.var = true;
            n.seri = metin(q, 1);
            n.no = q.value(2).toLongLong();
            hedef.insert(q.value(0).toLongLong(), n);
        });
    };
    return yakinlarlaBul(ds, b.faturalar, id, {idSutunu}, true, oku);
}

QString HesapOnbellegi::giderTuruAdi(Dataset& ds, const QString& kodu)
{
    DatasetOnbellegi& b = bolum(ds);
    if (!b.giderYuklu) {
        b.giderYuklu = true;
        QSqlQuery q = dm_.ADOConnection1->query(QStringLiteral("SELECT KODU,ADI FROM FTGIDERFISITURU WITH(NOLOCK)"));
        ++sorgu_;
        while (q.next())
            b.giderTurleri.insert(q.value(0).toString().trimmed().toUpper(), metin(q, 1));
    }
    const QString anahtar = kodu.trimmed().toUpper();
    auto it = b.giderTurleri.find(anahtar);
    if (it == b.giderTurleri.end()) {
        // A type added after the list was read.
        QSqlQuery q = dm_.ADOConnection1->query(
            QStringLiteral("SELECT ADI FROM FTGIDERFISITURU WITH(NOLOCK) WHERE KODU = :KODU"),
            {{QStringLiteral("KODU"), kodu}});
        ++sorgu_;
        it = b.giderTurleri.insert(anahtar, q.next() ? metin(q, 0) : QString());
    }
    return *it;
}

} // namespace kf::dm
