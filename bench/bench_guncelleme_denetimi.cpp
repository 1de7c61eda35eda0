// A start with a large build stored in the database that is not due, and one
// with a stored image over the bound: the update checks read only what
// decides (size and signed head), never the file itself. Last, a due updater
// of the same size, written to disk as it is read. Each
// start is the data module's whole start-up sequence on an up-to-date
// database, in a process of its own, so that its time and peak memory are its
// own; the limit beside them is the same start with nothing stored, from the
// same run.
//
//   bench_guncelleme_denetimi [mb=200] [asiri_mb=800]
//   (KF_BENCH_SAKLA=1 keeps the folder and prints where)

#include "bench_olcum_araci.h"

#include "core/DM1.h"
#include "core/startup/DataModuleCreate.h"
#include "core/startup/DerlemeImzasi.h"
#include "platform/Connection.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <utility>

using namespace kf;

namespace {

constexpr quint64 kCalisan = 247;

struct Dunya {
    QString klasor;  // program folder: KelvoFatura, guncelle, the public key
    QString ozel;    // the private key, PEM
    QString program() const { return klasor + QStringLiteral("/KelvoFatura"); }
    QString guncelleyici() const { return klasor + QStringLiteral("/guncelle"); }
    QString anahtar() const { return GuncellemeAnahtariDosyasi(klasor); }
};

// The head of an ELF program of this machine (this benchmark's own file).
QByteArray elfBasi()
{
    QFile f(QStringLiteral("/proc/self/exe"));
    f.open(QIODevice::ReadOnly);
    return f.read(64);
}

// A build of `boy` bytes with its mark: number and kind (the store's name).
QByteArray derleme(qint64 boy, quint64 no, const QString& tur)
{
    const QByteArray isaret =
        "KFDERLEMENO=" + QByteArray::number(no).rightJustified(10, '0') + ':' + tur.toLatin1() + '\0';
    QByteArray b = elfBasi();
    b.append(QByteArray(boy - b.size() - isaret.size(), '\x90'));
    return b + isaret;
}

BaslangicOrtami ortam(const Dunya& d, int* sorular)
{
    BaslangicOrtami o;
    o.programDosyasi = d.program();
    o.guncelleyiciDosyasi = d.guncelleyici();
    o.anahtarDosyasi = d.anahtar();
    o.calisanSurum = kCalisan;
    o.guncellemeSor = [sorular](const QStringList&, bool) {
        ++*sorular;
        return false;
    };
    o.programBaslat = [](const QString&, const QStringList&, const QString&) { return false; };
    return o;
}

// One start-up sequence; what it asked and said.
QString baslat(const Dunya& d)
{
    ScriptedMessages mesajlar;
    int sorular = 0;
    TDM1 dm;
    DM1 = &dm;
    const BaslangicSonucu s = DataModuleCreate(dm, ortam(d, &sorular));
    DM1 = nullptr;
    QString ozet = QStringLiteral("%1, questions %2, messages %3").arg(s == BaslangicSonucu::Devam ? "go on" : "end")
                       .arg(sorular)
                       .arg(mesajlar.shown().size());
    for (const QString& m : mesajlar.shown())
        ozet += QStringLiteral(" [") + m.left(90) + u']';
    return ozet;
}

// Stores `mb` megabytes, without holding them: a zero-filled image whose
// first bytes are an ELF head of this machine (what a start must not read).
void asiriKaydet(Connection& c, qint64 mb)
{
    c.exec(QStringLiteral("INSERT INTO EXEUPGRADE (NAME, EXEFILE, EXESIZE, EXEDATETIME) "
                          "VALUES ('KelvoFatura', zeroblob(:B), :B, '2030-01-01 00:00:00')"),
           {{QStringLiteral("B"), mb << 20}});
    const qint64 satir = c.scalar(QStringLiteral("SELECT EXEUPGRADEID FROM EXEUPGRADE")).toLongLong();
    sqlite3_blob* b = nullptr;
    sqlite3_blob_open(c.sqliteHandle(), "main", "EXEUPGRADE", "EXEFILE", satir, 1, &b);
    const QByteArray bas = elfBasi();
    sqlite3_blob_write(b, bas.constData(), int(bas.size()), 0);
    sqlite3_blob_close(b);
}

} // namespace

int main(int argc, char** argv)
{
    const qint64 mb = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const qint64 asiriMb = argc > 2 ? std::max(1, std::atoi(argv[2])) : 800;
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-guncelleme-XXXXXX"));
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("KF_BENCH_SAKLA"));
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("ayar")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("veri")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Dunya d{dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("ozel.pem"))};
    QDir().mkpath(d.klasor);
    if (QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                      QStringLiteral("ed25519"), QStringLiteral("-out"), d.ozel})
            != 0
        || QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), d.ozel,
                                                         QStringLiteral("-pubout"), QStringLiteral("-out"), d.anahtar()})
               != 0)
        return 1;
    for (const auto& [dosya, tur] : {std::pair{d.program(), programImzaAdi()}, std::pair{d.guncelleyici(), guncelleyiciImzaAdi()}}) {
        QFile f(dosya);
        f.open(QIODevice::WriteOnly);
        f.write(derleme(4096, kCalisan, tur));
    }
    std::printf("stored build not due: %lld MB (program and updater), over the bound: %lld MB; running build %llu\n",
                mb, asiriMb, static_cast<unsigned long long>(kCalisan));

    const struct {
        const char* ad;
        std::function<void(Connection&)> kaydet;
    } durumlar[] = {
        {"nothing stored (limit)", [](Connection&) {}},
        {"stored build, not due",
         [&](Connection& c) {
             QFile ozel(d.ozel);
             ozel.open(QIODevice::ReadOnly);
             const QByteArray pem = ozel.readAll();
             const QDateTime t(QDate(2030, 1, 1), QTime(9, 0));
             c.exec(QStringLiteral("INSERT INTO EXEUPGRADE (NAME, EXEFILE, EXESIZE, EXEDATETIME) "
                                   "VALUES ('KelvoFatura', :F, :B, :T)"),
                    {{QStringLiteral("F"), DerlemeyiImzala(derleme(mb << 20, kCalisan, programImzaAdi()), programImzaAdi(), kCalisan, t, pem)},
                     {QStringLiteral("B"), mb << 20},
                     {QStringLiteral("T"), c.dialect().bindDateTime(t)}});
             c.exec(QStringLiteral("INSERT INTO GUNCELLEDEPO (GUNCELLEEXE, GUNCELLEEXESIZE, GUNCELLEEXEDATETIME) "
                                   "VALUES (:F, :B, :T)"),
                    {{QStringLiteral("F"),
                      DerlemeyiImzala(derleme(mb << 20, kCalisan, guncelleyiciImzaAdi()), guncelleyiciImzaAdi(), kCalisan, t, pem)},
                     {QStringLiteral("B"), mb << 20},
                     {QStringLiteral("T"), c.dialect().bindDateTime(t)}});
         }},
        {"stored image over the bound", [&](Connection& c) { asiriKaydet(c, asiriMb); }},
        // Due: the updater is written, read from the database a part at a time.
        {"stored updater due, written",
         [&](Connection& c) {
             QFile ozel(d.ozel);
             ozel.open(QIODevice::ReadOnly);
             c.exec(QStringLiteral("INSERT INTO GUNCELLEDEPO (GUNCELLEEXE, GUNCELLEEXESIZE, GUNCELLEEXEDATETIME) "
                                   "VALUES (:F, :B, '2030-01-01 09:00:00')"),
                    {{QStringLiteral("F"), DerlemeyiImzala(derleme(mb << 20, kCalisan + 1, guncelleyiciImzaAdi()), guncelleyiciImzaAdi(),
                                                           kCalisan + 1, QDateTime::currentDateTime(), ozel.readAll())},
                     {QStringLiteral("B"), mb << 20}});
         }},
    };
    for (const auto& durum : durumlar) {
        const QString db = dir.filePath(QStringLiteral("kf-%1.db").arg(&durum - durumlar));
        {
            QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
            QSettings s(configFilePath(), QSettings::IniFormat);
            s.setValue(QStringLiteral("Database/Driver"), QStringLiteral("SQLITE"));
            s.setValue(QStringLiteral("Database/Database"), db);
        }
        // The first start makes the database; the stored build comes after it.
        bench::ayriSurecteOlc("(first start)", [&] {
            baslat(d);
            durum.kaydet(*Connection::openSqlite(db));
            return QString();
        });
        bench::ayriSurecteOlc(durum.ad, [&] { return baslat(d); });
    }
    if (!dir.autoRemove())
        std::printf("kept: %s\n", qPrintable(dir.path()));
    return 0;
}
