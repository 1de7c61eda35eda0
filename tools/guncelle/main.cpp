// The updater: started by KelvoFatura with "AUTO KELVOFATURA" when the user
// accepts a newer build. Waits for the program to end, puts the build stored
// in the database in place of the program file (with its stored time and the
// execute bit) and starts the program again. The stored build must carry a
// valid signature by the key beside the program (guncelleme-anahtari.pem) and
// a signed build number greater than the program file's; one that does not is
// never written, and the program starts again as it was. A folder that the
// package keeps is never written. A killed updater starts nothing again.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>

#include "core/startup/BaglantiAyarlari.h"
#include "core/startup/DerlemeDeposu.h"
#include "core/startup/DerlemeNumarasi.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "platform/Connection.h"

using namespace kf;

namespace {

void yaz(const QString& metin) { std::fprintf(stderr, "%s\n", qPrintable(metin)); }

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

// Puts the stored build in place of the program; the reason when it did not.
QString derlemeyiYaz(const QString& program, const QString& klasor)
{
    if (PaketYonetimindeMi(klasor))
        return QStringLiteral("HATA: ") + klasor
             + QStringLiteral(" paketle kurulmuş; program klasörüne yazılmaz. Güncellemeyi sistem yöneticisi "
                              "KelvoFatura paketiyle yapar.");
    const BaglantiAyarlari a = BaglantiAyarlariOku();
    if (!a.Hata.isEmpty()) return a.Hata;
    ArtikGeciciDosyalariSil(klasor);
    // The program checked the build before it asked; the row may have
    // changed since, so everything is checked again here, against the
    // program file this would replace.
    DerlemeYazimi y;
    try {
        const std::unique_ptr<Connection> c = AyarlardakiVeritabaniniAc(a);
        y = ImzaliDerlemeyiYaz(*c, ProgramDeposu(), GuncellemeAnahtariDosyasi(klasor), program,
                               DosyaninDerlemeNumarasi(program, ProgramDeposu().imzaAdi));
    } catch (const DbError& e) {
        return QStringLiteral("HATA: Veritabanı bağlantısı kurulamadı! ") + e.databaseMessage();
    }
    if (y.sonuc == DerlemeYazimi::Yok) return QStringLiteral("HATA: Veritabanında bu makine için KelvoFatura derlemesi yok.");
    return y.sonuc == DerlemeYazimi::Yazildi ? QString() : y.mesaj;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.join(u' ').toUpper() != QStringLiteral("AUTO KELVOFATURA")) {
        yaz(QStringLiteral("Kullanım: guncelle AUTO KELVOFATURA"));
        return 1;
    }

    const QString klasor = QCoreApplication::applicationDirPath();
    const QString program = klasor + QStringLiteral("/KelvoFatura");
    QDeadlineTimer sure(60000);
    while (calisiyor(program)) {
        if (sure.hasExpired()) {
            yaz(QStringLiteral("HATA: KelvoFatura kapanmadı, güncelleme yapılamadı."));
            return 1;
        }
        QThread::msleep(200);
    }

    const QString hata = derlemeyiYaz(program, klasor);
    if (!hata.isEmpty())
        yaz(hata);
    // The program ended for the update: it comes back either way, the old
    // build when the new one was not written.
    if (!QProcess::startDetached(program, {}, klasor)) {
        yaz(QStringLiteral("HATA: ") + program + QStringLiteral(" başlatılamadı."));
        return 1;
    }
    return hata.isEmpty() ? 0 : 2;
}
