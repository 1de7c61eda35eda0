#include "core/dm/HesapOnbellegi.h"

#include <QSet>
#include <algorithm>
#include <vector>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/DM1.h"
#include "platform/Select.h"
#include "platform/DatasetRows.h"
#include "platform/DatasetWindow.h"
#include "platform/RowReader.h"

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
int parcaParcaOku(Connection& c, const Select& secim, const QList<qint64>& idler, F satir)
{
    // The statement once, each part's ids in place of its "%1".
    const QString sql = secim.sql(c.dialect());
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
        QSqlQuery q = c.query(sql.arg(liste));
        ++sorgu;
        while (q.next())
            satir(q);
    }
    return sorgu;
}

// Ids read that have no row keep an empty record, so they are not read again.
template <typename Kayit>
void bulunmayanlariBosTut(const QList<qint64>& idler, QHash<qint64, Kayit>& kayitlar)
{
    for (qint64 i : idler)
        if (!kayitlar.contains(i))
            kayitlar.insert(i, Kayit{});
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
    bulunmayanlariBosTut(idler, kayitlar);
    return *kayitlar.find(id);
}

const Select kFirmaSecimi{
    .columns = QStringLiteral("A.ADRESID,A.ADI,A.CADDE,A.POSTAKODU,A.ILILCE,U.ADI AS ULKEADI,A.VERGIDAIRESI,A.VERGINO"),
    .from = {QStringLiteral("ADRES"), QStringLiteral("A")},
    .joins = {{Join::Left, {QStringLiteral("ULKELER"), QStringLiteral("U")}, QStringLiteral("U.KODU = A.ULKEKODU")}},
    .where = {QStringLiteral("A.ADRESID IN (%1)")}};

const Select kFaturaSecimi{.columns = QStringLiteral("FTFATURAID,FTFATURASERI,FTFATURANO"),
                           .from = {QStringLiteral("FTFATURA")},
                           .where = {QStringLiteral("FTFATURAID IN (%1)")}};

// The readers run on any connection and its thread (the window's, or the one a
// page is read on beside it); each returns how many statements it ran.
int firmalariOku(Connection& c, const QList<qint64>& idler, QHash<qint64, FirmaKaydi>& hedef)
{
    return parcaParcaOku(c, kFirmaSecimi, idler, [&](QSqlQuery& q) {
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
}

int faturalariOku(Connection& c, const QList<qint64>& idler, QHash<qint64, FaturaNumarasi>& hedef)
{
    return parcaParcaOku(c, kFaturaSecimi, idler, [&](QSqlQuery& q) {
        FaturaNumarasi n;
        n.var = true;
        n.seri = metin(q, 1);
        n.no = q.value(2).toLongLong();
        hedef.insert(q.value(0).toLongLong(), n);
    });
}

int giderTurleriniOku(Connection& c, QHash<QString, QString>& hedef)
{
    QSqlQuery q = c.query(Select{.columns = QStringLiteral("KODU,ADI"), .from = {QStringLiteral("FTGIDERFISITURU")}});
    while (q.next())
        hedef.insert(q.value(0).toString().trimmed().toUpper(), metin(q, 1));
    return 1;
}

// The cell of the page's rows that holds the column `sutun`; -1 for none.
int hucresi(const RowLayout& duzen, const QString& sutun)
{
    for (int i = 0; i < int(duzen.columns.size()); ++i)
        if (duzen.columns[i].compare(sutun, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The ids a page's rows name in `sutunlar` that `bilinen` lacks, in order.
template <typename Kayit>
QList<qint64> sayfaninIdleri(const RowLayout& duzen, const std::vector<PackedRow>& satirlar, const QStringList& sutunlar,
                             bool yalnizPozitif, const QHash<qint64, Kayit>& bilinen)
{
    std::vector<int> hucreler;
    for (const QString& s : sutunlar)
        if (const int i = hucresi(duzen, s); i >= 0)
            hucreler.push_back(i);
    QSet<qint64> kume;
    for (const PackedRow& satir : satirlar) {
        for (int h : hucreler) {
            qint64 v = 0;
            if (h < satir.cellCount() && idAl(satir.cell(h), v) && (!yalnizPozitif || v > 0) && !bilinen.contains(v))
                kume.insert(v);
        }
    }
    QList<qint64> idler(kume.begin(), kume.end());
    std::sort(idler.begin(), idler.end());
    return idler;
}

// The codes (trimmed, upper case) a page's rows hold in `sutun` that `bilinen` lacks.
QStringList sayfaninKodlari(const RowLayout& duzen, const std::vector<PackedRow>& satirlar, const QString& sutun,
                            const QHash<QString, QString>& bilinen)
{
    const int h = hucresi(duzen, sutun);
    QSet<QString> kume;
    for (const PackedRow& satir : satirlar)
        if (h >= 0 && h < satir.cellCount())
            if (const QString k = satir.cell(h).toString().trimmed().toUpper(); !bilinen.contains(k))
                kume.insert(k);
    return QStringList(kume.begin(), kume.end());
}

} // namespace

struct HesapOnbellegi::DatasetOnbellegi {
    QHash<qint64, FirmaKaydi> firmalar;
    QHash<qint64, FaturaNumarasi> faturalar;
    bool giderYuklu = false;
    QHash<QString, QString> giderTurleri;
};

struct HesapOnbellegi::Aramalar {
    QStringList firmaSutunlari;
    QString faturaSutunu;
    QString giderTuruSutunu;
};

HesapOnbellegi::~HesapOnbellegi() = default;

void HesapOnbellegi::izle(Dataset& ds)
{
    const Dataset* p = &ds;
    QObject::connect(&ds, &Dataset::afterOpen, &dm_, [this, p] { unut(*p); });
    QObject::connect(&ds, &Dataset::afterClose, &dm_, [this, p] { unut(*p); });
    QObject::connect(&ds, &QObject::destroyed, &dm_, [this, p] {
        bolumler_.remove(p);
        aramalar_.remove(p);
    });
    ds.setPageLookUp([this, p] { return sayfaAramasi(*p); });
}

Dataset::PageLookUp HesapOnbellegi::sayfaAramasi(const Dataset& ds)
{
    const std::shared_ptr<Aramalar> aramalar = aramalar_.value(&ds);
    if (!aramalar)
        return nullptr;
    // What is known now goes along (shared, not copied): the page reads only
    // what its rows name beyond it.
    const Aramalar a = *aramalar;
    const DatasetOnbellegi& b = bolum(ds);
    const QHash<qint64, FirmaKaydi> firmalar = b.firmalar;
    const QHash<qint64, FaturaNumarasi> faturalar = b.faturalar;
    const bool giderYuklu = b.giderYuklu;
    const QHash<QString, QString> giderTurleri = b.giderTurleri;
    return [this, p = &ds, a, firmalar, faturalar, giderYuklu, giderTurleri](Connection& c, const RowLayout& duzen,
                                                                             const std::vector<PackedRow>& satirlar) {
        auto bulunan = std::make_shared<DatasetOnbellegi>();
        int sorgu = 0;
        if (!a.firmaSutunlari.isEmpty()) {
            const QList<qint64> idler = sayfaninIdleri(duzen, satirlar, a.firmaSutunlari, false, firmalar);
            sorgu += firmalariOku(c, idler, bulunan->firmalar);
            bulunmayanlariBosTut(idler, bulunan->firmalar);
        }
        if (!a.faturaSutunu.isEmpty()) {
            const QList<qint64> idler = sayfaninIdleri(duzen, satirlar, {a.faturaSutunu}, true, faturalar);
            sorgu += faturalariOku(c, idler, bulunan->faturalar);
            bulunmayanlariBosTut(idler, bulunan->faturalar);
        }
        if (!a.giderTuruSutunu.isEmpty()) {
            // The small table read again where the page names a type not
            // known (added meanwhile, or none): a code it lacks has no name.
            const QStringList kodlar = sayfaninKodlari(duzen, satirlar, a.giderTuruSutunu, giderTurleri);
            if (!kodlar.isEmpty() || !giderYuklu) {
                sorgu += giderTurleriniOku(c, bulunan->giderTurleri);
                for (const QString& k : kodlar)
                    if (!bulunan->giderTurleri.contains(k))
                        bulunan->giderTurleri.insert(k, QString());
                bulunan->giderYuklu = true;
            }
        }
        // On the window's thread, as the page is placed (a reopened list
        // drops its pages' readings before this runs).
        return std::function<void()>([this, p, bulunan, sorgu] {
            yandaSorgu_ += sorgu;
            DatasetOnbellegi& b = bolum(*p);
            for (auto it = bulunan->firmalar.cbegin(); it != bulunan->firmalar.cend(); ++it)
                b.firmalar.insert(it.key(), it.value());
            for (auto it = bulunan->faturalar.cbegin(); it != bulunan->faturalar.cend(); ++it)
                b.faturalar.insert(it.key(), it.value());
            if (bulunan->giderYuklu) {
                b.giderYuklu = true;
                b.giderTurleri.insert(bulunan->giderTurleri);
            }
        });
    };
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

HesapOnbellegi::Aramalar& HesapOnbellegi::aramalari(const Dataset& ds)
{
    auto it = aramalar_.find(&ds);
    if (it == aramalar_.end())
        it = aramalar_.insert(&ds, std::make_shared<Aramalar>());
    return **it;
}

const FirmaKaydi& HesapOnbellegi::firma(Dataset& ds, const QVariant& idDegeri,
                                        std::initializer_list<const char*> idSutunlari)
{
    static const FirmaKaydi bos;
    qint64 id = 0;
    if (!idAl(idDegeri, id))
        return bos;
    DatasetOnbellegi& b = bolum(ds);
    auto oku = [&](const QList<qint64>& idler, QHash<qint64, FirmaKaydi>& hedef) {
        QStringList& sutunlar = aramalari(ds).firmaSutunlari;
        for (const char* s : idSutunlari)
            if (!sutunlar.contains(QLatin1String(s), Qt::CaseInsensitive))
                sutunlar << QString::fromLatin1(s);
        sorgu_ += firmalariOku(*dm_.ADOConnection1, idler, hedef);
    };
    return yakinlarlaBul(ds, b.firmalar, id, idSutunlari, false, oku);
}

const FaturaNumarasi& HesapOnbellegi::fatura(Dataset& ds, const QVariant& idDegeri, const char* idSutunu)
{
    static const FaturaNumarasi bos;
    qint64 id = 0;
    if (!idAl(idDegeri, id))
        return bos;
    DatasetOnbellegi& b = bolum(ds);
    auto oku = [&](const QList<qint64>& idler, QHash<qint64, FaturaNumarasi>& hedef) {
        aramalari(ds).faturaSutunu = QString::fromLatin1(idSutunu);
        sorgu_ += faturalariOku(*dm_.ADOConnection1, idler, hedef);
    };
    return yakinlarlaBul(ds, b.faturalar, id, {idSutunu}, true, oku);
}

QString HesapOnbellegi::giderTuruAdi(Dataset& ds, const char* kodSutunu)
{
    const QString kodu = RowReader(ds).text(kodSutunu);
    DatasetOnbellegi& b = bolum(ds);
    if (!b.giderYuklu) {
        b.giderYuklu = true;
        aramalari(ds).giderTuruSutunu = QString::fromLatin1(kodSutunu);
        sorgu_ += giderTurleriniOku(*dm_.ADOConnection1, b.giderTurleri);
    }
    const QString anahtar = kodu.trimmed().toUpper();
    auto it = b.giderTurleri.find(anahtar);
    if (it == b.giderTurleri.end()) {
        // A type added after the list was read.
        QSqlQuery q = dm_.ADOConnection1->query(Select{.columns = QStringLiteral("ADI"),
                                                       .from = {QStringLiteral("FTGIDERFISITURU")},
                                                       .where = {QStringLiteral("KODU = :KODU")}},
                                                {{QStringLiteral("KODU"), kodu}});
        ++sorgu_;
        it = b.giderTurleri.insert(anahtar, q.next() ? metin(q, 0) : QString());
    }
    return *it;
}

} // namespace kf::dm
