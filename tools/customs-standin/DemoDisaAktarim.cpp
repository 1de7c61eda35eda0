/*
 * Adds the demo rows the data export reads, in two passes, and each pass is skipped once its
 * target table holds anything. The first reads every customs file and writes its invoice and an
 * optional freight bill. For imports it also writes a warehouse declaration number and an opening
 * on the file's first item. The second picks one firm through kontrolluFirma and registers it.
 * Each of that firm's invoices and debit notes then gets the references, project codes and project
 * name of the customs file it points to. Every date is an offset from the file's registration
 * date.
 */
#include "DemoDisaAktarim.h"

#include "DemoYazici.h"

#include <QSqlQuery>

namespace kf::standin {

namespace {

// One DOSYALAR row as read by dosyaSatirlari; ithalat is true only when BEYANTURU is exactly "IM",
// and a money field stays at Money() when its column can't be read as money.
struct DosyaSatiri {
    qint64 id = 0;
    int yil = 0, no = 0;
    bool ithalat = false;
    QDateTime tescil;
    Money tutar, tutarTl, navlun, navlunTl;
    QString doviz, navlunDoviz;
};

QList<DosyaSatiri> dosyaSatirlari(Connection& db)
{
    const Dialect& d = db.dialect();
    QList<DosyaSatiri> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT DOSYAID, DOSYAYIL, DOSYANO, BEYANTURU, TESCILTARIHI, FATURATUTARI, "
                                          "FATURADK, FATURATLKARSILIGI, NAVLUNTUTARI, NAVLUNDK, NAVLUNTLKARSILIGI "
                                          "FROM DOSYALAR ORDER BY DOSYAID"));
    // Values are taken in field order, not column order: indexes 5, 7, 8 and 10 fill tutar,
    // tutarTl, navlun and navlunTl, and 6 and 9 fill the two currency codes, so a change to the
    // select list must move these indexes too.
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(),
                    q.value(3).toString() == QLatin1String("IM"), d.readDateTime(q.value(4)),
                    d.readMoney(q.value(5)).value_or(Money()), d.readMoney(q.value(7)).value_or(Money()),
                    d.readMoney(q.value(8)).value_or(Money()), d.readMoney(q.value(10)).value_or(Money()),
                    q.value(6).toString(), q.value(9).toString()});
    return out;
}

// The seller's invoice and the freight bill of every file; the first item of
// an import opens the warehouse declaration the goods waited under.
void dosyaEkleri(Yazici& y)
{
    // Once any invoice exists, the whole pass is skipped, warehouse updates included.
    if (!y.bos(QStringLiteral("FATURA")))
        return;
    Connection& db = y.db();
    const Dialect& d = db.dialect();
    for (const DosyaSatiri& f : dosyaSatirlari(db)) {
        // A file without a valid registration date is dated from today, so only that file's
        // documents shift with the day the seeding runs.
        const QDate tescil = f.tescil.isValid() ? f.tescil.date() : QDate::currentDate();
        // For file number 7 the suffix is the year, a dash and "0007". The same suffix names the
        // invoice (INV-), which is dated nine days before registration, and the freight bill (CMR
        // ).
        const QString ek = QStringLiteral("%1-%2").arg(f.yil).arg(f.no, 4, 10, QChar(u'0'));
        y.ekle(QStringLiteral("FATURA"), {{QStringLiteral("DOSYAID"), f.id},
                                          {QStringLiteral("FATURANO"), QStringLiteral("INV-") + ek},
                                          {QStringLiteral("FATURATARIHI"), y.tarih(tescil.addDays(-9))},
                                          {QStringLiteral("DOVIZMIKTARI"), d.bindMoney(f.tutar)},
                                          {QStringLiteral("DOVIZCINSI"), f.doviz},
                                          {QStringLiteral("TLKARSILIGI"), d.bindMoney(f.tutarTl)}});
        // A freight bill is written only for a nonzero freight amount, six days before
        // registration at 17:40.
        if (!f.navlun.isZero())
            y.ekle(QStringLiteral("NAVLUN"), {{QStringLiteral("DOSYAID"), f.id},
                                              {QStringLiteral("NAVLUNNO"), QStringLiteral("CMR ") + ek},
                                              {QStringLiteral("NAVLUNTARIHI"), y.tarih(tescil.addDays(-6), QTime(17, 40))},
                                              {QStringLiteral("DOVIZMIKTARI"), d.bindMoney(f.navlun)},
                                              {QStringLiteral("DOVIZCINSI"), f.navlunDoviz},
                                              {QStringLiteral("TLKARSILIGI"), d.bindMoney(f.navlunTl)}});
        // Export files stop here, because the warehouse number and opening are written only for
        // imports.
        if (!f.ithalat)
            continue;
        // The number is the two-digit year, then the file number times 41 padded to six digits:
        // file 7 gives 287, written 000287. The width is a minimum, so file numbers above 24390
        // give longer strings.
        const QString antrepo = QStringLiteral("%1340100AN%2")
                                    .arg(f.yil % 100, 2, 10, QChar(u'0'))
                                    .arg(f.no * 41, 6, 10, QChar(u'0'));
        db.exec(QStringLiteral("UPDATE DOSYALAR SET ANTREPOBEYANNAMETESCILNO = :NO, ANTREPOBEYANNAMETARIHI = :T "
                               "WHERE DOSYAID = :ID"),
                {{QStringLiteral("NO"), antrepo}, {QStringLiteral("T"), y.tarih(tescil.addDays(-30))},
                 {QStringLiteral("ID"), f.id}});
        // scalar yields the item first by KALEMSIRANO; a file without items returns an invalid
        // value, and no opening row is written.
        const QVariant kalem = db.scalar(QStringLiteral("SELECT KALEMID FROM KALEMLER WHERE DOSYAID = :ID "
                                                        "ORDER BY KALEMSIRANO"),
                                         {{QStringLiteral("ID"), f.id}});
        // The opening amount is 250 plus 12.5 per file number, 337.5 for file 7, always against
        // the declaration's item 1.
        if (kalem.isValid())
            y.ekle(QStringLiteral("TCGBACMA"), {{QStringLiteral("KALEMID"), kalem},
                                                {QStringLiteral("ACILACAKBEYANNAMENUMARASI"), antrepo},
                                                {QStringLiteral("ACILACAKKALEMSIRANO"), 1},
                                                {QStringLiteral("ACMAMIKTARI"), y.para(250 + f.no * 12.5l)}});
    }
}

// Takes the firm of the newest non-cancelled invoice with a customs file number, among firms with
// a non-cancelled debit note; equal dates go to the lowest invoice id. With no match the invalid
// result converts to 0, which the caller treats as no firm.
qint64 kontrolluFirma(Connection& db)
{
    return db
        .scalar(QStringLiteral("SELECT F.FTADRESID FROM FTFATURA F WHERE F.FTIPTAL = 0 AND F.FTDOSYANO IS NOT NULL "
                               "AND EXISTS (SELECT 1 FROM FTDEKONT D WHERE D.FTDFIRMA = F.FTADRESID AND D.FTDIPTAL = 0) "
                               "ORDER BY F.FTFATURATARIHI DESC, F.FTFATURAID"))
        .toLongLong();
}

struct Referanslar {
    QStringList referanslar, kodlar;
    QString projeAdi;
};

// kosul is spliced into both IN subqueries and into the project-name query, and p binds all three.
// The project name comes from the first file the scalar returns, or stays empty.
Referanslar dosyaReferanslari(Connection& db, const QString& kosul, const QVariantMap& p)
{
    Referanslar r;
    const QString dosya = QStringLiteral("(SELECT DOSYAID FROM DOSYALAR WHERE ") + kosul + u')';
    QSqlQuery q = db.query(QStringLiteral("SELECT FIRMAREFERANSNO FROM FIRMAREFERANS WHERE DOSYAID IN ") + dosya
                               + QStringLiteral(" ORDER BY FIRMAREFERANSID"), p);
    while (q.next())
        r.referanslar << q.value(0).toString();
    q = db.query(QStringLiteral("SELECT KODU FROM PROJEKODU WHERE DOSYAID IN ") + dosya
                     + QStringLiteral(" ORDER BY PROJEKODUID"), p);
    while (q.next())
        r.kodlar << q.value(0).toString();
    r.projeAdi = db.scalar(QStringLiteral("SELECT PROJEADI FROM DOSYALAR WHERE ") + kosul, p).toString();
    return r;
}

// Each document of the firm gets its customs file's references and project
// codes, or the client's order number when the file has none.
void referanslariYaz(Yazici& y, const char* tablo, const char* refTablo, const char* kodTablo,
                     const char* anahtar, const char* projeKolonu, qint64 id, Referanslar r, const QString& siparis)
{
    // r is a copy, so the order-number fallback touches only this document. Project codes have no
    // fallback, so a document without a file gets none.
    if (r.referanslar.isEmpty())
        r.referanslar << siparis;
    for (const QString& no : r.referanslar)
        y.ekle(QLatin1String(refTablo), {{QLatin1String(anahtar), id}, {QStringLiteral("FIRMAREFERANSNO"), no}});
    for (const QString& kod : r.kodlar)
        y.ekle(QLatin1String(kodTablo), {{QLatin1String(anahtar), id}, {QStringLiteral("KODU"), kod}});
    // Table and column names enter the SQL through arg, so callers must pass fixed names. An empty
    // project name leaves the column as it is.
    if (!r.projeAdi.isEmpty())
        y.db().exec(QStringLiteral("UPDATE %1 SET %2 = :P WHERE %3 = :ID")
                        .arg(QLatin1String(tablo), QLatin1String(projeKolonu), QLatin1String(anahtar)),
                    {{QStringLiteral("P"), r.projeAdi}, {QStringLiteral("ID"), id}});
}

void kontrolluFirmaEkle(Yazici& y)
{
    if (!y.bos(QStringLiteral("PROJEFIRMAKONTROL")))
        return;
    Connection& db = y.db();
    const qint64 firma = kontrolluFirma(db);
    // No firm means no control row either, so a later run finds the table empty and tries again.
    if (firma <= 0)
        return;
    y.ekle(QStringLiteral("PROJEFIRMAKONTROL"), {{QStringLiteral("FIRMAID"), firma},
                                                 {QStringLiteral("YEDEKLENSIN"), 0},
                                                 {QStringLiteral("FIRMAYAOZELFTPVAR"), 0},
                                                 {QStringLiteral("FTPPORT"), 21}});
    const QVariantMap f{{QStringLiteral("F"), firma}};

    // a and b hold the lookup keys: an invoice's file year and number, or a debit note's
    // registration number with b left empty.
    struct Belge {
        qint64 id;
        QVariant a, b;
        QString no;
    };
    QList<Belge> faturalar;
    // This select does not filter on cancellation or file number. An invoice with a null year or
    // number matches no file and gets only "SİP-" plus its series and number.
    QSqlQuery q = db.query(QStringLiteral("SELECT FTFATURAID, FTDOSYAYIL, FTDOSYANO, FTFATURASERI, FTFATURANO "
                                          "FROM FTFATURA WHERE FTADRESID = :F ORDER BY FTFATURAID"), f);
    while (q.next())
        faturalar.append({q.value(0).toLongLong(), q.value(1), q.value(2),
                          q.value(3).toString() + q.value(4).toString()});
    // The rows are collected first because referanslariYaz runs further queries on the same
    // connection.
    for (const Belge& b : faturalar)
        referanslariYaz(y, "FTFATURA", "FTFIRMAREFERANS", "FTPROJEKODU", "FTFATURAID", "FTPROJEADI", b.id,
                        dosyaReferanslari(db, QStringLiteral("DOSYAYIL = :Y AND DOSYANO = :N"),
                                          {{QStringLiteral("Y"), b.a}, {QStringLiteral("N"), b.b}}),
                        QStringLiteral("SİP-") + b.no);

    QList<Belge> dekontlar;
    q = db.query(QStringLiteral("SELECT FTDEKONTID, FTDTESCILNO, FTDSIRANO FROM FTDEKONT WHERE FTDFIRMA = :F "
                                "ORDER BY FTDEKONTID"), f);
    while (q.next())
        dekontlar.append({q.value(0).toLongLong(), q.value(1), {}, q.value(2).toString()});
    // Debit notes are matched to a file by TESCILNO; without one they fall back to "SİP-D" plus
    // FTDSIRANO.
    for (const Belge& b : dekontlar)
        referanslariYaz(y, "FTDEKONT", "FTDFIRMAREFERANS", "FTDPROJEKODU", "FTDEKONTID", "FTDPROJEADI", b.id,
                        dosyaReferanslari(db, QStringLiteral("TESCILNO = :T"), {{QStringLiteral("T"), b.a}}),
                        QStringLiteral("SİP-D") + b.no);
}

}  // namespace

void DemoDisaAktarimEkle(Yazici& y)
{
    // Each pass checks its own table, so one can run while the other is skipped.
    dosyaEkleri(y);
    kontrolluFirmaEkle(y);
}

}  // namespace kf::standin
