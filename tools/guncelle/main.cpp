// The updater: started by KelvoFatura with "AUTO KELVOFATURA" when the user
// accepts a newer build. Waits for the program to end, puts the build stored
// in the database in place of the program file (with its stored time and the
// execute bit) and starts the program again.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <cstdio>

#include "core/startup/BaglantiAyarlari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ProgramPaths.h"

using namespace kf;

namespace {

int hata(const QString& metin)
{
    std::fprintf(stderr, "%s\n", qPrintable(metin));
    return 1;
}

// True while a process runs this program file (Linux: /proc/<pid>/exe).
bool calisiyor(const QString& programDosyasi)
{
    const QString hedef = QFileInfo(programDosyasi).canonicalFilePath();
    const QStringList pidler = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pidler) {
        bool sayi = false;
        pid.toLongLong(&sayi);
        if (!sayi) continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/") + pid + QStringLiteral("/exe")).symLinkTarget();
        if (!exe.isEmpty() && exe == hedef) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.join(u' ').toUpper() != QStringLiteral("AUTO KELVOFATURA"))
        return hata(QStringLiteral("Kullanım: guncelle AUTO KELVOFATURA"));

    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/KelvoFatura");
    QDeadlineTimer sure(60000);
    while (calisiyor(program)) {
        if (sure.hasExpired()) return hata(QStringLiteral("HATA: KelvoFatura kapanmadı, güncelleme yapılamadı."));
        QThread::msleep(200);
    }

    const BaglantiAyarlari a = BaglantiAyarlariOku();
    std::unique_ptr<Connection> c;
    try {
        c = a.Surucu == QStringLiteral("SQLSERVER")
              ? Connection::openOdbc(OdbcBaglantiDizesi(a), BackEnd::SqlServer, a.ZamanAsimi)
              : Connection::openSqlite(a.Veritabani.isEmpty() ? gomuluVeritabaniYolu() : a.Veritabani, false);
    } catch (const DbError& e) {
        return hata(QStringLiteral("HATA: Veritabanı bağlantısı kurulamadı! ") + e.databaseMessage());
    }

    Dataset ds(c.get());
    ds.setSql(QStringLiteral("SELECT EXEFILE, EXEDATETIME FROM EXEUPGRADE WITH(NOLOCK) WHERE NAME = :NAME"));
    ds.addField(QStringLiteral("EXEFILE"), FieldType::Blob);
    ds.addField(QStringLiteral("EXEDATETIME"), FieldType::DateTime);
    ds.setParam(QStringLiteral("NAME"), QStringLiteral("KelvoFatura"));
    ds.open();
    const QByteArray yeni = ds.isEmpty() ? QByteArray() : ds.field(QStringLiteral("EXEFILE")).asBytes();
    if (yeni.isEmpty()) return hata(QStringLiteral("HATA: Veritabanında KelvoFatura derlemesi yok."));
    const QDateTime zaman = ds.field(QStringLiteral("EXEDATETIME")).asDateTime();

    // Written beside the old file and renamed over it, so a failure halfway
    // leaves the old program working.
    QSaveFile f(program);
    if (!f.open(QIODevice::WriteOnly) || f.write(yeni) != yeni.size() || !f.commit())
        return hata(QStringLiteral("HATA: ") + program + QStringLiteral(" yazılamadı! ") + f.errorString());
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                       | QFileDevice::ExeOther);
    QFile yazilan(program);
    if (zaman.isValid() && yazilan.open(QIODevice::ReadWrite)) {
        yazilan.setFileTime(zaman, QFileDevice::FileModificationTime);
        yazilan.close();
    }
    if (!QProcess::startDetached(program, {}, QCoreApplication::applicationDirPath()))
        return hata(QStringLiteral("HATA: ") + program + QStringLiteral(" başlatılamadı."));
    return 0;
}
