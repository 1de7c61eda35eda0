// As a new user would: the README's run command on a machine where the
// program has never run, then once more. The program runs on a virtual X
// display, watched from outside: which of its windows the display shows is
// read with xwininfo, as any other X client would see it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>

#include "Bekle.h"
#include "SchemaTestDb.h"
#include "TestBackEnd.h"
#include "platform/Connection.h"

namespace test_yeni_kullanici {
using namespace kf;

namespace {

const QString kGirisBasligi = QStringLiteral("KelvoFatura Kullanıcı Girişi");
const QString kAnaPencereBasligi = QStringLiteral("Velsokard KelvoFatura");

// Polls every 100 ms (each look at the display starts xwininfo). The bound is
// test::kAskiMs for what must come, or a short one where the case checks that
// something does NOT come within it.
bool bekle(int ms, const std::function<bool()>& tamam)
{
    QElapsedTimer t;
    t.start();
    while (!tamam()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(100);
    }
    return true;
}

QString calistir(const QString& program, const QStringList& argumanlar)
{
    QProcess p;
    p.start(program, argumanlar);
    if (!test::bitti(p)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A virtual X display of its own. Display numbers near 0 are where other
// servers on a shared machine come and go, so it takes a random free one far
// above them and counts as open only once a client can reach it.
class SanalEkran {
public:
    bool ac()
    {
        for (int deneme = 0; deneme < 8; ++deneme) {
            const int no = 200 + QRandomGenerator::global()->bounded(600);
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(no)))
                continue;
            ad_ = u':' + QString::number(no);
            x_.setProgram(QStringLiteral("Xvfb"));
            // -noreset: without it the server resets each time its last client leaves (every xwininfo
            // probe), and a program connecting during that reset is refused under load.
            x_.setArguments({ad_, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
            x_.start();
            if (!test::basladi(x_))
                return false;
            if (bekle(test::kAskiMs, [&] { return x_.state() != QProcess::Running || ulasilir(); }) && x_.state() == QProcess::Running)
                return true;
            kapat();
        }
        return false;
    }
    ~SanalEkran() { kapat(); }
    const QString& ad() const { return ad_; }

    // Whether a window of that title is mapped and viewable on the display.
    bool gorunuyor(const QString& baslik) const
    {
        static const QRegularExpression satir(QStringLiteral(R"re(^\s*(0x[0-9a-f]+) "([^"]*)")re"),
                                              QRegularExpression::MultilineOption);
        const QString agac = calistir(QStringLiteral("xwininfo"),
                                      {QStringLiteral("-display"), ad_, QStringLiteral("-root"), QStringLiteral("-tree")});
        for (auto it = satir.globalMatch(agac); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(2) != baslik)
                continue;
            const QString bilgi = calistir(QStringLiteral("xwininfo"),
                                           {QStringLiteral("-display"), ad_, QStringLiteral("-id"), m.captured(1)});
            if (bilgi.contains(QStringLiteral("Map State: IsViewable")))
                return true;
        }
        return false;
    }

private:
    // xwininfo describes the root window only once it has reached the display.
    bool ulasilir() const
    {
        return !calistir(QStringLiteral("xwininfo"), {QStringLiteral("-display"), ad_, QStringLiteral("-root")}).isEmpty();
    }
    void kapat()
    {
        if (x_.state() == QProcess::NotRunning)
            return;
        x_.terminate();
        if (!x_.waitForFinished(3000))
            x_.kill();
        x_.waitForFinished(3000);
    }

    QProcess x_;
    QString ad_;
};

QString kaynakKlasoru() { return QDir(QStringLiteral(KF_FIXTURES_DIR "/../..")).canonicalPath(); }

// One start through the README's command, its installing and building skipped
// (both are done: this test is part of the build).
class Baslatma {
public:
    Baslatma(const QString& ev, const QString& ekran)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DISPLAY"), ekran);
        env.insert(QStringLiteral("HOME"), ev);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("KELVOFATURA_NO_SETUP"), QStringLiteral("1"));
        env.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(KF_BINARY_DIR));
        p_.setProcessEnvironment(env);
        p_.setProcessChannelMode(QProcess::MergedChannels);
        p_.start(QStringLiteral("bash"), {kaynakKlasoru() + QStringLiteral("/scripts/run.sh")});
        test::basladi(p_);
    }
    ~Baslatma() { kapat(); }
    bool calisiyor() const { return p_.state() != QProcess::NotRunning; }
    QString cikti()
    {
        cikti_ += QString::fromUtf8(p_.readAll());
        return cikti_;
    }
    // The user closes the program (the window manager's close ends it here).
    void kapat()
    {
        if (p_.state() == QProcess::NotRunning)
            return;
        p_.terminate();
        if (!p_.waitForFinished(5000))
            p_.kill();
        p_.waitForFinished(3000);
    }

private:
    QProcess p_;
    QString cikti_;
};

struct Durum {
    QString sema;
    QStringList satirlar;
};

Durum durum(const QString& dosya)
{
    auto db = Connection::openSqlite(dosya, false);
    QString sema = test::schemaDump(*db);
    // The demo's integrator stand-in gets a new address and password at every start.
    for (const char* k : {"EFATURATURKKEPSERVICEURL", "EFATURAPASSWORDTKEP"}) {
        const QString v = db->scalar(QStringLiteral("SELECT %1 FROM FTSABIT").arg(QLatin1String(k))).toString();
        if (!v.isEmpty())
            sema.replace(v, QStringLiteral("<%1>").arg(QLatin1String(k)));
    }
    return {sema, test::rowCounts(*db)};
}

ino_t dugum(const QString& dosya)
{
    struct stat st {};
    return ::stat(QFile::encodeName(dosya).constData(), &st) == 0 ? st.st_ino : 0;
}

QByteArray oku(const QString& dosya)
{
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Asked how it is used, the run command says so and starts nothing (no
// database folder, no program); an option it does not know is refused so.
TEST(RunKomutu, HelpOrAnUnknownOptionPrintsTheUsageAndStartsNothing)
{
    KF_SKIP_ON_SQLSERVER("the run command starts the program itself, on its embedded file");
    struct Durum {
        const char* secenek;
        int cikis;
        bool hata;
    };
    for (const Durum d : {Durum{"--help", 0, false}, Durum{"-h", 0, false}, Durum{"--surum", 2, true}}) {
        SCOPED_TRACE(d.secenek);
        QTemporaryDir ev;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), ev.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), ev.path() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("KELVOFATURA_NO_SETUP"), QStringLiteral("1"));
        // No program there: a start would end at once instead of waiting at the login.
        env.insert(QStringLiteral("BUILD_DIR"), ev.path() + QStringLiteral("/derleme-yok"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("bash"), {kaynakKlasoru() + QStringLiteral("/scripts/run.sh"), QString::fromLatin1(d.secenek)});
        ASSERT_TRUE(p.waitForFinished(test::kAskiMs));
        const QString cikti = QString::fromUtf8(p.readAllStandardOutput());
        const QString hata = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), d.cikis) << hata.toStdString();
        const QString kullanim = d.hata ? hata : cikti;
        EXPECT_TRUE(kullanim.contains(QStringLiteral("bash scripts/run.sh [--help]"))) << kullanim.toStdString();
        EXPECT_EQ(hata.startsWith(QStringLiteral("HATA: Bilinmeyen seçenek: --surum")), d.hata) << hata.toStdString();
        EXPECT_FALSE(QFileInfo::exists(ev.path() + QStringLiteral("/.local/share/KelvoFatura")));
    }
}

// A home of its own with nothing in it, and a virtual display, for each case.
class YeniKullanici : public ::testing::Test {
protected:
    void SetUp() override
    {
        KF_SKIP_ON_SQLSERVER("the run command starts the program itself, on its embedded file");
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            GTEST_SKIP() << "Xvfb or xwininfo is not installed (scripts/install-deps.sh installs both)";
        ASSERT_TRUE(ekran.ac()) << "Xvfb did not start";
    }

    SanalEkran ekran;
    QTemporaryDir ev;
    const QString veri = ev.path() + QStringLiteral("/.local/share/KelvoFatura");
    const QString db = veri + QStringLiteral("/kelvofatura.db");
};

} // namespace

TEST_F(YeniKullanici, RunCommandEndsAtTheLoginOnTheDemoAndASecondStartReusesIt)
{
    const QString kimlik = veri + QStringLiteral("/demo-kullanici.txt");

    auto giristeBekliyor = [&](Baslatma& b) {
        return bekle(test::kAskiMs, [&] { return !b.calisiyor() || ekran.gorunuyor(kGirisBasligi); }) && b.calisiyor();
    };

    Durum ilk;
    QByteArray ilkKimlik;
    ino_t ilkDugum = 0;
    {
        Baslatma b(ev.path(), ekran.ad());
        ASSERT_TRUE(giristeBekliyor(b)) << b.cikti().toStdString();
        // The login waits for the user and stays; nothing behind it is shown yet.
        EXPECT_FALSE(bekle(1500, [&] { return !b.calisiyor() || !ekran.gorunuyor(kGirisBasligi); }))
            << b.cikti().toStdString();
        EXPECT_FALSE(ekran.gorunuyor(kAnaPencereBasligi));
        const QString cikti = b.cikti();
        EXPECT_TRUE(cikti.contains(QStringLiteral("Örnek veriler eklendi"))) << cikti.toStdString();
        EXPECT_TRUE(cikti.contains(QStringLiteral("Kullanıcı: DEMO"))) << cikti.toStdString();

        ilkKimlik = oku(kimlik);
        EXPECT_TRUE(ilkKimlik.startsWith("Kullanıcı: DEMO\nŞifre: ")) << ilkKimlik.constData();
        EXPECT_EQ(QFile::permissions(kimlik) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        b.kapat();
    }
    ASSERT_TRUE(QFileInfo::exists(db));
    // The program opened the demo: its configuration, written at its first
    // start, names that file, and no other database was made beside it.
    {
        QSettings ayar(ev.path() + QStringLiteral("/.config/KelvoFatura/KelvoFatura.ini"), QSettings::IniFormat);
        EXPECT_EQ(ayar.value(QStringLiteral("Database/Driver")).toString(), QStringLiteral("SQLITE"));
        EXPECT_EQ(ayar.value(QStringLiteral("Database/Database")).toString(), db);
    }
    // (Beside it its writers' queue; and, the program being ended by a signal,
    // its log and the log's index may remain for its next start to take in.)
    QStringList dosyalar = QDir(veri).entryList({QStringLiteral("*.db*")}, QDir::Files);
    for (const char* ek : {"-wal", "-shm", "-queue"})
        dosyalar.removeAll(QStringLiteral("kelvofatura.db") + QLatin1String(ek));
    EXPECT_EQ(dosyalar, QStringList{QStringLiteral("kelvofatura.db")});
    ilk = durum(db);
    ilkDugum = dugum(db);
    EXPECT_TRUE(ilk.satirlar.contains(QStringLiteral("FTSABIT=1")));
    {
        auto c = Connection::openSqlite(db, false);
        EXPECT_TRUE(c->scalar(QStringLiteral("SELECT EFATURATURKKEPSERVICEURL FROM FTSABIT"))
                        .toString()
                        .startsWith(QStringLiteral("http://127.0.0.1:")))
            << "the demo's integrator is the stand-in run.sh started";
    }

    {
        Baslatma b(ev.path(), ekran.ad());
        ASSERT_TRUE(giristeBekliyor(b)) << b.cikti().toStdString();
        EXPECT_FALSE(b.cikti().contains(QStringLiteral("Örnek veriler"))) << b.cikti().toStdString();
        b.kapat();
    }
    EXPECT_EQ(dugum(db), ilkDugum);
    EXPECT_EQ(oku(kimlik), ilkKimlik);
    const Durum ikinci = durum(db);
    EXPECT_EQ(ikinci.sema, ilk.sema);
    EXPECT_EQ(ikinci.satirlar, ilk.satirlar);
}

TEST_F(YeniKullanici, ADatabaseTheProgramMadeOnItsOwnGetsTheDemoUserFromTheRunCommand)
{

    // The program itself, started before the run command ever was: a database nobody can log in to.
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), ekran.ad());
        env.insert(QStringLiteral("HOME"), ev.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), ev.path() + QStringLiteral("/.local/share"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(KF_TOOLS_DIR "/KelvoFatura"));
        ASSERT_TRUE(test::basladi(program));
        ASSERT_TRUE(bekle(test::kAskiMs, [&] { return program.state() != QProcess::Running || ekran.gorunuyor(kGirisBasligi); })
                    && program.state() == QProcess::Running)
            << program.readAll().toStdString();
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        program.waitForFinished(3000);
    }
    ASSERT_TRUE(QFileInfo::exists(db));
    EXPECT_EQ(calistir(QStringLiteral(KF_TOOLS_DIR "/customs-standin"), {QStringLiteral("user-count"), QStringLiteral("--db"), db})
                  .trimmed(),
              QStringLiteral("0"));

    Baslatma b(ev.path(), ekran.ad());
    ASSERT_TRUE(bekle(test::kAskiMs, [&] { return !b.calisiyor() || ekran.gorunuyor(kGirisBasligi); }) && b.calisiyor())
        << b.cikti().toStdString();
    const QString cikti = b.cikti();
    EXPECT_TRUE(cikti.contains(QStringLiteral("Örnek veriler eklendi"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("Kullanıcı: DEMO"))) << cikti.toStdString();
    const QString sifre = QRegularExpression(QStringLiteral("Şifre: (\\S+)")).match(cikti).captured(1);
    EXPECT_EQ(sifre.size(), 8) << cikti.toStdString();
    EXPECT_FALSE(sifre.contains(QRegularExpression(QStringLiteral("[IO01]")))) << sifre.toStdString();
    b.kapat();
    EXPECT_EQ(calistir(QStringLiteral(KF_TOOLS_DIR "/customs-standin"), {QStringLiteral("user-count"), QStringLiteral("--db"), db})
                  .trimmed(),
              QStringLiteral("1"));
}

// A program ended by a signal leaves its log beside the database; when the
// user then deletes the database, the demo made anew under the same name
// starts without that log (its pages would overwrite the new file's).
TEST_F(YeniKullanici, ADemoMadeAnewDoesNotTakeInTheLogOfADeletedDatabase)
{
    ASSERT_TRUE(QDir().mkpath(veri));
    {
        auto c = Connection::openSqlite(db);
        c->exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        c->exec(QStringLiteral("CREATE TABLE ESKI (A INT)"));
        c->exec(QStringLiteral("INSERT INTO ESKI VALUES (7)"));
        for (const char* ek : {"-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(db + QLatin1String(ek), db + QLatin1String(ek) + QStringLiteral(".kalan")));
    }
    QFile::remove(db);
    for (const char* ek : {"-wal", "-shm"})
        ASSERT_TRUE(QFile::rename(db + QLatin1String(ek) + QStringLiteral(".kalan"), db + QLatin1String(ek)));

    Baslatma b(ev.path(), ekran.ad());
    ASSERT_TRUE(bekle(test::kAskiMs, [&] { return !b.calisiyor() || ekran.gorunuyor(kGirisBasligi); }) && b.calisiyor())
        << b.cikti().toStdString();
    EXPECT_TRUE(b.cikti().contains(QStringLiteral("Örnek veriler eklendi"))) << b.cikti().toStdString();
    b.kapat();
    auto c = Connection::openSqlite(db, false);
    EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_FALSE(c->dialect().tableExists(*c, QStringLiteral("ESKI")));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt(), 1);
}

} // namespace test_yeni_kullanici
