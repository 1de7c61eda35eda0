// The data export of the firm with the most documents, over all its dated
// documents, on an office database (bench/ generator, copied first): both
// packages into an export folder and a backup folder, as "&Rapor Hazırla"
// runs it. Each measure runs in a process of its own, so that its peak
// memory is its own (bench_olcum_araci.h):
//   export  the program's export (VeriCikar)
//   limit   a bare streaming writer: sqlite3 steps the same invoices and
//           debit notes (whole rows) and QXmlStreamWriter writes every column
//           as an element straight into a file
// Prints the time, the peak resident memory, the longest stall and the
// package sizes of each.
//   bench_veri_cikarma OFFICE.db [firm id]
#include "bench_olcum_araci.h"

#include "core/DM1.h"
#include "export/rules/VeriCikarma.h"
#include "platform/Connection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <cstdio>
#include <sqlite3.h>

using namespace kf;

namespace {

struct Donem {
    qint64 firma = 0;
    QDate ilk, son;
};

Donem donemBul(const QString& dosya, qint64 firma)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(dosya.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    auto tek = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, firma);
        QString s;
        if (sqlite3_step(st) == SQLITE_ROW)
            s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return s;
    };
    if (firma == 0)
        firma = tek("SELECT FTADRESID FROM FTFATURA WHERE ?1 = ?1 GROUP BY FTADRESID ORDER BY COUNT(*) DESC LIMIT 1")
                    .toLongLong();
    Donem d{firma,
            QDate::fromString(tek("SELECT MIN(FTFATURATARIHI) FROM FTFATURA WHERE FTADRESID = ?1").left(10), Qt::ISODate),
            QDate::fromString(tek("SELECT MAX(FTFATURATARIHI) FROM FTFATURA WHERE FTADRESID = ?1").left(10), Qt::ISODate)};
    sqlite3_close(db);
    return d;
}

qint64 klasorBoyu(const QString& klasor)
{
    qint64 n = 0;
    for (const QFileInfo& f : QDir(klasor).entryInfoList(QDir::Files))
        n += f.size();
    return n;
}

// Every column of every row of `sql` as an element, straight into the writer.
int yaz(sqlite3* db, QXmlStreamWriter& x, const char* sql, const char* oge, const Donem& d)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, d.firma);
    const QByteArray ilk = d.ilk.toString(Qt::ISODate).toUtf8(), son = d.son.addDays(1).toString(Qt::ISODate).toUtf8();
    sqlite3_bind_text(st, 2, ilk.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, son.constData(), -1, SQLITE_TRANSIENT);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        x.writeStartElement(QLatin1String(oge));
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_BLOB)
                continue;
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            x.writeTextElement(QString::fromUtf8(sqlite3_column_name(st, c)).toLower(),
                               t ? QString::fromUtf8(t) : QString());
        }
        x.writeEndElement();
    }
    sqlite3_finalize(st);
    return n;
}

int sinir(const QString& dosya, const Donem& d, const QString& cikis)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(dosya.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    int n = 0;
    for (const auto& [ad, kok, oge, sql] :
         {std::tuple{"FT.xml", "fatura_paket", "fatura",
                     "SELECT * FROM FTFATURA WHERE FTADRESID = ?1 AND FTFATURATARIHI >= ?2 AND FTFATURATARIHI < ?3 "
                     "AND FTIPTAL <> 1 ORDER BY FTFATURATARIHI, FTFATURASERI, FTFATURANO"},
          std::tuple{"DK.xml", "dekont_paket", "dekont",
                     "SELECT * FROM FTDEKONT WHERE FTDFIRMA = ?1 AND FTDTARIH >= ?2 AND FTDTARIH < ?3 "
                     "AND FTDIPTAL <> 1 ORDER BY FTDTARIH, FTDSIRANO"}}) {
        QFile f(cikis + QLatin1String(ad));
        f.open(QIODevice::WriteOnly);
        QXmlStreamWriter x(&f);
        x.writeStartElement(QLatin1String(kok));
        n += yaz(db, x, sql, oge, d);
        x.writeEndElement();
    }
    sqlite3_close(db);
    return n;
}

int cikar(const QString& dosya, const Donem& d, const QString& cikis, const QString& yedek)
{
    TDM1 dm(Connection::openSqlite(dosya));
    VeriCikarmaIstegi i;
    i.ilkGun = d.ilk;
    i.sonGun = d.son;
    i.firmaId = d.firma;
    i.dizin = cikis;
    i.yedeklensin = true;
    i.yedekDizin = yedek;
    i.hataliDevam = true;
    VeriCikarmaAdimlari a;
    a.referansUyarisi = [](const QString&, bool) { return true; };
    // As the dialog does: the window's events between the documents.
    QElapsedTimer sonOlaylar;
    sonOlaylar.start();
    a.ilerleme = [&](int, int) {
        if (sonOlaylar.elapsed() >= 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sonOlaylar.restart();
        }
    };
    const VeriCikarmaSonucu s = VeriCikar(i, a);
    if (s.hata)
        std::fprintf(stderr, "%s\n", qPrintable(s.mesaj));
    return s.fatura + s.dekont;
}

// One measure: the documents written, the export folder's size.
QString olc(const std::function<int(QString cikis, QString yedek)>& is)
{
    QTemporaryDir klasor;
    QDir(klasor.path()).mkpath(QStringLiteral("cikis"));
    QDir(klasor.path()).mkpath(QStringLiteral("yedek"));
    const QString cikis = klasor.filePath(QStringLiteral("cikis")) + u'/';
    const QString yedek = klasor.filePath(QStringLiteral("yedek")) + u'/';
    const int belge = is(cikis, yedek);
    return QStringLiteral("%1 documents, %2 MB written").arg(belge).arg(klasorBoyu(cikis) / 1048576.0, 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_veri_cikarma OFFICE.db [firm id]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir kopya;
    const QString dosya = kopya.filePath(QStringLiteral("ofis.db"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), dosya)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 2;
    }
    bench::ofisiGuncelle(dosya);
    const Donem d = donemBul(dosya, argc > 2 ? std::atoll(argv[2]) : 0);
    std::printf("firm %lld, %s .. %s\n", d.firma, qPrintable(d.ilk.toString(Qt::ISODate)),
                qPrintable(d.son.toString(Qt::ISODate)));
    bench::ayriSurecteOlc("limit", [&] { return olc([&](const QString& c, const QString&) { return sinir(dosya, d, c); }); });
    bench::ayriSurecteOlc("export", [&] { return olc([&](const QString& c, const QString& y) { return cikar(dosya, d, c, y); }); });
    return 0;
}
