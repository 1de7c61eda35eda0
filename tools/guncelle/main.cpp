// The updater: started by KelvoFatura with "AUTO KELVOFATURA" when the user
// accepts a newer build. Waits for the program to end, puts the build stored
// in the database in place of the program file (with its stored time and the
// execute bit) and starts the program again. The stored build must carry a
// valid signature by the key beside the program (guncelleme-anahtari.pem);
// one that does not is never written, and the program starts again as it was.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>

#include "core/startup/BaglantiAyarlari.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Select.h"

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
    const BaglantiAyarlari a = BaglantiAyarlariOku();
    if (!a.Hata.isEmpty()) return a.Hata;
    QByteArray kayit;
    QDateTime zaman;
    try {
        const std::unique_ptr<Connection> c = AyarlardakiVeritabaniniAc(a);
        Dataset ds(c.get());
        ds.setSql(Select{.columns = QStringLiteral("EXEFILE, EXEDATETIME"), .from = {QStringLiteral("EXEUPGRADE")},
                         .where = {QStringLiteral("NAME = :NAME")}});
        ds.addField(QStringLiteral("EXEFILE"), FieldType::Blob);
        ds.addField(QStringLiteral("EXEDATETIME"), FieldType::DateTime);
        ds.setParam(QStringLiteral("NAME"), programImzaAdi());
        ds.open();
        if (!ds.isEmpty()) {
            kayit = ds.field(QStringLiteral("EXEFILE")).asBytes();
            zaman = ds.field(QStringLiteral("EXEDATETIME")).asDateTime();
        }
    } catch (const DbError& e) {
        return QStringLiteral("HATA: Veritabanı bağlantısı kurulamadı! ") + e.databaseMessage();
    }
    if (kayit.isEmpty()) return QStringLiteral("HATA: Veritabanında KelvoFatura derlemesi yok.");

    // The program checked the signature before it asked; the row may have
    // changed since, so it is checked again on the bytes written.
    const QString anahtar = GuncellemeAnahtariDosyasi(klasor);
    const ImzaliDerleme imzali = ImzaliDerlemeyiAc(kayit, programImzaAdi(), anahtar);
    if (imzali.durum != ImzaDurumu::Gecerli)
        return ImzaReddiMesaji(imzali.durum, QStringLiteral("KelvoFatura derlemesi"), anahtar);
    const ProgramYazimi yazim = ProgramDosyasiYaz(program, imzali.dosya, zaman);
    if (!yazim.yazildi) return QStringLiteral("HATA: ") + program + QStringLiteral(" yazılamadı! ") + yazim.hata;
    return {};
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
