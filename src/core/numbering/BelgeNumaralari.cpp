// Pools of debit notes, collection and payment receipts, and transfers.
#include <QSqlQuery>

#include "core/DM1.h"
#include "core/helpers/TarihSql.h"
#include "core/numbering/Numaralama.h"
#include "core/numbering/SayacSatiri.h"
#include "platform/Connection.h"
#include "platform/UserError.h"
#include "platform/Select.h"

namespace kf {
namespace {

const QString kDekontSayaci = QStringLiteral("FTDEKONTBASLANGICNO");
const QString kDekont = QStringLiteral("Dekont");

struct Makbuz {
    QString seriKolonu; // the pool's, in FTSABIT
    QString sayacKolonu;
    QString belgeAdi;
    QString tablo; // the stored receipts
    QString belgeSeriKolonu;
    QString noKolonu;
};
const Makbuz kTahsil{QStringLiteral("FTTAHSILMAKBUZUSERINO"), QStringLiteral("FTTAHSILMAKBUZUBASLANGICNO"),
                     QStringLiteral("Tahsil makbuzu"),        QStringLiteral("FTTAHSILMAKBUZU"),
                     QStringLiteral("FTTAHSILMAKBUZUSERINO"), QStringLiteral("FTTAHSILMAKBUZUSIRANO")};
const Makbuz kTediye{QStringLiteral("FTTEDIYEMAKBUZUSERINO"), QStringLiteral("FTTEDIYEMAKBUZUBASLANGICNO"),
                     QStringLiteral("Tediye makbuzu"),        QStringLiteral("FTTEDIYEMAKBUZU"),
                     QStringLiteral("FTTEDIYEMAKBUZUSERINO"), QStringLiteral("FTTEDIYEMAKBUZUSIRANO")};

// The pool's series and the first number of that series from the counter on
// that no stored receipt holds, whatever its year: a counter set back (a new
// year begun with the same series) never hands a stored number out again.
// `okunan`: the settings row as read, for the save's advance.
bool makbuzSeriNoGetir(Connection& c, const Makbuz& m, QString& seri, int& no,
                       std::optional<numara::SabitSatiri>* okunan = nullptr)
{
    const auto sabit = numara::sabitOku(c, {m.seriKolonu, m.sayacKolonu});
    if (!sabit)
        throw UserError(numara::sabitSatiriYokMesaji(m.belgeAdi, false));
    seri = sabit->metin(m.seriKolonu);
    no = numara::ilkBosNumara(c, m.tablo, m.noKolonu, m.belgeSeriKolonu + QStringLiteral(" = :SERI"),
                              {{QStringLiteral("SERI"), seri}}, sabit->sayi(m.sayacKolonu));
    if (okunan)
        *okunan = sabit;
    return true;
}

void makbuzNoIlerlet(Connection& c, const Makbuz& m, int kullanilan)
{
    numara::sabitSayacIlerlet(c, m.sayacKolonu, QString(), QString(), kullanilan, m.belgeAdi);
}

std::optional<AlinanNo> makbuzNoAlKaydet(Connection& c, const Makbuz& m, const NoKaydet& kaydet)
{
    AlinanNo alinan;
    if (!Transaction::active(c))
        makbuzSeriNoGetir(c, m, alinan.seri, alinan.no); // the walk before the lock
    Transaction t(c, true);
    std::optional<numara::SabitSatiri> sabit;
    makbuzSeriNoGetir(c, m, alinan.seri, alinan.no, &sabit);
    kaydet(alinan.seri, alinan.no);
    numara::okunanSayaciIlerlet(c, *sabit, m.sayacKolonu, QString(), QString(), alinan.no, m.belgeAdi);
    t.commit();
    return alinan;
}

// With `kilitle` the read keeps other writers of FTVIRMAN out until the
// transaction ends (SQL Server); SQLite's write transaction already does.
int virmanSiraNo(Connection& c, bool kilitle)
{
    const QString ipucu = c.dialect().tableHint(kilitle ? TableRead::ForUpdate : TableRead::Dirty);
    return c.scalar(QStringLiteral("SELECT MAX(FTVSIRANO) AS FTVSIRANO FROM FTVIRMAN") + ipucu).toInt() + 1;
}

// The first free debit-note number. 0 is a number like any other. `okunan`:
// the settings row as read, for the save's advance.
int dekontSiraNo(Connection& c, const QDate& tarih, std::optional<numara::SabitSatiri>* okunan = nullptr)
{
    const auto sabit = numara::sabitOku(c, {kDekontSayaci});
    if (!sabit)
        throw UserError(numara::sabitSatiriYokMesaji(kDekont, false));
    if (okunan)
        *okunan = sabit;
    return numara::ilkBosNumara(c, QStringLiteral("FTDEKONT"), QStringLiteral("FTDSIRANO"),
                                YilAraligiSql(c.dialect(), QStringLiteral("FTDTARIH"), tarih.year()), {},
                                sabit->sayi(kDekontSayaci));
}

} // namespace

int DekontSiraNoGetir(Connection& c, const QDate& tarih) { return dekontSiraNo(c, tarih); }

void DekontNoIlerlet(Connection& c, int kullanilan)
{
    numara::sabitSayacIlerlet(c, kDekontSayaci, QString(), QString(), kullanilan, kDekont);
}

std::optional<AlinanNo> DekontNoAlKaydet(Connection& c, const QDate& tarih, const NoKaydet& kaydet)
{
    if (!Transaction::active(c))
        dekontSiraNo(c, tarih); // the walk before the lock
    Transaction t(c, true);
    std::optional<numara::SabitSatiri> sabit;
    const int no = dekontSiraNo(c, tarih, &sabit);
    kaydet(QString(), no);
    numara::okunanSayaciIlerlet(c, *sabit, kDekontSayaci, QString(), QString(), no, kDekont);
    t.commit();
    return AlinanNo{QString(), no, {}};
}

bool TahsilMakbuzuSeriNoGetir(Connection& c, QString& seri, int& no) { return makbuzSeriNoGetir(c, kTahsil, seri, no); }
void TahsilMakbuzuNoIlerlet(Connection& c, int kullanilan) { makbuzNoIlerlet(c, kTahsil, kullanilan); }
std::optional<AlinanNo> TahsilMakbuzuNoAlKaydet(Connection& c, const NoKaydet& kaydet)
{
    return makbuzNoAlKaydet(c, kTahsil, kaydet);
}

bool TediyeMakbuzuSeriNoGetir(Connection& c, QString& seri, int& no) { return makbuzSeriNoGetir(c, kTediye, seri, no); }
void TediyeMakbuzuNoIlerlet(Connection& c, int kullanilan) { makbuzNoIlerlet(c, kTediye, kullanilan); }
std::optional<AlinanNo> TediyeMakbuzuNoAlKaydet(Connection& c, const NoKaydet& kaydet)
{
    return makbuzNoAlKaydet(c, kTediye, kaydet);
}

int VirmanSiraNoGetir(Connection& c) { return virmanSiraNo(c, false); }

std::optional<AlinanNo> VirmanNoAlKaydet(Connection& c, const NoKaydet& kaydet)
{
    Transaction t(c, true);
    const int no = virmanSiraNo(c, true);
    kaydet(QString(), no);
    t.commit();
    return AlinanNo{QString(), no, {}};
}

// ---- on the data module's connection ----------------------------------------------
namespace {
Connection& dmBaglantisi() { return *DM1->ADOConnection1; }
}

int DekontSiraNoGetir(const QDate& tarih) { return DekontSiraNoGetir(dmBaglantisi(), tarih); }
void DekontNoIlerlet(int kullanilan) { DekontNoIlerlet(dmBaglantisi(), kullanilan); }
std::optional<AlinanNo> DekontNoAlKaydet(const QDate& tarih, const NoKaydet& kaydet) { return DekontNoAlKaydet(dmBaglantisi(), tarih, kaydet); }
bool TahsilMakbuzuSeriNoGetir(QString& seri, int& no) { return TahsilMakbuzuSeriNoGetir(dmBaglantisi(), seri, no); }
void TahsilMakbuzuNoIlerlet(int kullanilan) { TahsilMakbuzuNoIlerlet(dmBaglantisi(), kullanilan); }
std::optional<AlinanNo> TahsilMakbuzuNoAlKaydet(const NoKaydet& kaydet) { return TahsilMakbuzuNoAlKaydet(dmBaglantisi(), kaydet); }
bool TediyeMakbuzuSeriNoGetir(QString& seri, int& no) { return TediyeMakbuzuSeriNoGetir(dmBaglantisi(), seri, no); }
void TediyeMakbuzuNoIlerlet(int kullanilan) { TediyeMakbuzuNoIlerlet(dmBaglantisi(), kullanilan); }
std::optional<AlinanNo> TediyeMakbuzuNoAlKaydet(const NoKaydet& kaydet) { return TediyeMakbuzuNoAlKaydet(dmBaglantisi(), kaydet); }
int VirmanSiraNoGetir() { return VirmanSiraNoGetir(dmBaglantisi()); }
std::optional<AlinanNo> VirmanNoAlKaydet(const NoKaydet& kaydet) { return VirmanNoAlKaydet(dmBaglantisi(), kaydet); }

} // namespace kf
