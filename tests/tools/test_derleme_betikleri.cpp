// What the build and the package take from outside the source: the build
// number every build writes (cmake/DerlemeNumarasi.cmake), the count of a
// full checkout's commits or a number given in the cache or the environment,
// read in decimal, and a stop, saying what to do, wherever the count would
// not be the office's number; and the public key the package carries
// (cmake/GuncellemeAnahtari.cmake); and the office's apt repository
// (scripts/office-repo.sh).
#include "Bekle.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace test_derleme_betikleri {

namespace {

struct Sonuc {
    int kod = -1;
    QString cikti;   // what cmake said
    QString baslik;  // the header written, empty when none
};

class DerlemeNumarasi : public ::testing::Test {
protected:
    // Runs the script on the checkout `kaynak`, with `sabit` as the cache's
    // number and `ortam` as the environment's (null: not set).
    Sonuc yaz(const QString& kaynak, const QString& sabit = {}, const char* ortam = nullptr)
    {
        const QString hedef = dir.filePath(QStringLiteral("kf_derleme_no.h"));
        QFile::remove(hedef);
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("KF_DERLEME_NO"));
        // The scratch folder may lie inside a checkout (the build folder's):
        // git looks no higher than this test's own folder.
        e.insert(QStringLiteral("GIT_CEILING_DIRECTORIES"), dir.path());
        if (ortam)
            e.insert(QStringLiteral("KF_DERLEME_NO"), QString::fromLatin1(ortam));
        p.setProcessEnvironment(e);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("cmake"), {QStringLiteral("-DKAYNAK=") + kaynak, QStringLiteral("-DHEDEF=") + hedef,
                                          QStringLiteral("-DSABIT=") + sabit, QStringLiteral("-P"),
                                          QStringLiteral(KF_SOURCE_DIR "/cmake/DerlemeNumarasi.cmake")});
        EXPECT_TRUE(kf::test::bitti(p));
        Sonuc s{p.exitCode(), QString::fromUtf8(p.readAll()).simplified(), {}};
        QFile f(hedef);
        if (f.open(QIODevice::ReadOnly))
            s.baslik = QString::fromUtf8(f.readAll());
        return s;
    }

    static void git(const QString& klasor, const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("git"), QStringList{QStringLiteral("-C"), klasor, QStringLiteral("-c"),
                                                   QStringLiteral("user.name=Deneme"), QStringLiteral("-c"),
                                                   QStringLiteral("user.email=deneme@127.0.0.1")}
                                           + args);
        ASSERT_TRUE(kf::test::bitti(p));
        ASSERT_EQ(p.exitCode(), 0) << args.join(u' ').toStdString() << ": " << p.readAll().toStdString();
    }

    // A repository of three commits.
    QString depo()
    {
        const QString d = dir.filePath(QStringLiteral("depo"));
        QDir().mkpath(d);
        git(d, {QStringLiteral("init"), QStringLiteral("-q")});
        for (int i = 0; i < 3; ++i)
            git(d, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"), QStringLiteral("-m"),
                    QString::number(i)});
        return d;
    }

    static QString basligi(const char* no, const char* metin)
    {
        return QStringLiteral("#define KF_DERLEME_NO %1\n#define KF_DERLEME_NO_METNI \"%2\"\n")
            .arg(QLatin1String(no), QLatin1String(metin));
    }

    QTemporaryDir dir;
};

} // namespace

// A full clone and a worktree of one count the history; every checkout whose
// count would be another number stops with what to do. They used to build as
// 1 (a shallow clone), the other repository's count, or 0.
TEST_F(DerlemeNumarasi, OnlyAFullCheckoutsCountIsTaken)
{
    const QString tam = depo();
    const QString calisma = dir.filePath(QStringLiteral("calisma"));
    git(tam, {QStringLiteral("worktree"), QStringLiteral("add"), QStringLiteral("-q"), calisma});
    for (const QString& k : {tam, calisma}) {
        const Sonuc s = yaz(k);
        EXPECT_EQ(s.kod, 0) << s.cikti.toStdString();
        EXPECT_EQ(s.baslik, basligi("3", "0000000003")) << k.toStdString();
    }

    const QString sig = dir.filePath(QStringLiteral("sig"));
    git(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), QStringLiteral("--depth"), QStringLiteral("1"),
                     QStringLiteral("file://") + tam, sig});
    const QString icteki = tam + QStringLiteral("/paket-acildi");
    QDir().mkpath(icteki);
    const QString yalniz = dir.filePath(QStringLiteral("tar-acildi"));
    QDir().mkpath(yalniz);
    struct Durum {
        const char* ne;
        QString kaynak;
        QString neden;
    };
    std::vector<Durum> durumlar{
        {"a shallow clone", sig, QStringLiteral("sığ bir klon (--depth)")},
        {"a tarball inside another repository", icteki,
         QStringLiteral("kendi git geçmişi olmayan bir klasör; sayılan, içinde bulunduğu ")},
        {"a tarball on its own", yalniz, QStringLiteral("bir git klonu değil (git geçmişi yok)")},
    };
    // Root building a user's clone: git will not read it for root.
    const QString baskasinin = dir.filePath(QStringLiteral("baskasinin"));
    if (::geteuid() == 0) {
        git(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), QStringLiteral("file://") + tam, baskasinin});
        ASSERT_EQ(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody"), baskasinin}), 0);
        durumlar.push_back({"another user's clone, built by root", baskasinin,
                            QStringLiteral("başka bir kullanıcının klonu ve git onu bu kullanıcı için okumuyor")});
    }
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        const Sonuc s = yaz(d.kaynak);
        EXPECT_NE(s.kod, 0);
        EXPECT_TRUE(s.baslik.isEmpty()) << s.baslik.toStdString();
        EXPECT_TRUE(s.cikti.contains(QStringLiteral("Derleme numarası bilinemiyor: ") + d.kaynak)) << s.cikti.toStdString();
        EXPECT_TRUE(s.cikti.contains(d.neden)) << s.cikti.toStdString();
        EXPECT_TRUE(s.cikti.contains(QStringLiteral("KF_DERLEME_NO=N bash scripts/package.sh"))) << s.cikti.toStdString();
    }
    // Given, the number needs no history.
    EXPECT_EQ(yaz(sig, {}, "1201").baslik, basligi("1201", "0000001201"));
}

// The number given, in the cache or in the environment, is decimal whatever
// its leading zeros: the mark's own ten-digit form once compiled as the
// octal 641.
TEST_F(DerlemeNumarasi, AGivenNumberIsDecimal)
{
    const QString yalniz = dir.path();
    const struct {
        const char* ne;
        QString sabit;
        const char* ortam;
        QString baslik;  // empty: refused
    } durumlar[] = {
        {"the environment, ten digits", {}, "0000001201", basligi("1201", "0000001201")},
        {"the cache, ten digits", QStringLiteral("0000001201"), nullptr, basligi("1201", "0000001201")},
        {"the largest", QStringLiteral("9999999999"), nullptr, basligi("9999999999", "9999999999")},
        {"both, the same", QStringLiteral("7"), "7", basligi("7", "0000000007")},
        {"both, different", QStringLiteral("7"), "8", {}},
        {"zero", {}, "0000000000", {}},
        {"eleven digits", QStringLiteral("10000000000"), nullptr, {}},
        {"not a number", {}, "12a", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        const Sonuc s = yaz(yalniz, d.sabit, d.ortam);
        EXPECT_EQ(s.kod == 0, !d.baslik.isEmpty()) << s.cikti.toStdString();
        EXPECT_EQ(s.baslik, d.baslik);
        if (d.baslik.isEmpty()) {
            EXPECT_TRUE(s.cikti.contains(QStringLiteral("KF_DERLEME_NO"))) << s.cikti.toStdString();
        }
    }
}

// The package carries the key beside the program, readable by everyone on
// every workstation: a private key given as the public one is refused before
// anything is built, naming the file to give instead.
TEST(GuncellemeAnahtari, OnlyAPublicKeyGoesIntoThePackage)
{
    QTemporaryDir dir;
    const QString ozel = dir.filePath(QStringLiteral("ozel.pem")), acik = dir.filePath(QStringLiteral("acik.pem"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                            QStringLiteral("ed25519"), QStringLiteral("-out"), ozel}),
              0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), ozel,
                                                            QStringLiteral("-pubout"), QStringLiteral("-out"), acik}),
              0);
    const struct {
        QString anahtar;
        QString hata;  // empty: taken
    } durumlar[] = {
        {acik, {}},
        {ozel, QStringLiteral("HATA: ") + ozel + QStringLiteral(" bir özel anahtar; pakete giren anahtarı her iş "
                                                                "istasyonunda herkes okur. Pakete yalnız açık yarısı "
                                                                "girer: openssl pkey -in ")
                   + ozel + QStringLiteral(" -pubout -out acik.pem")},
        {dir.filePath(QStringLiteral("yok.pem")), QStringLiteral("HATA: Anahtar dosyası bulunamadı: ")},
    };
    for (const auto& d : durumlar) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("cmake"), {QStringLiteral("-DANAHTAR=") + d.anahtar, QStringLiteral("-P"),
                                          QStringLiteral(KF_SOURCE_DIR "/cmake/GuncellemeAnahtari.cmake")});
        ASSERT_TRUE(kf::test::bitti(p));
        const QString cikti = QString::fromUtf8(p.readAll()).simplified();
        EXPECT_EQ(p.exitCode() == 0, d.hata.isEmpty()) << cikti.toStdString();
        EXPECT_TRUE(cikti.contains(d.hata)) << cikti.toStdString();
    }
}

namespace {

// The office's repository in a scratch folder, signed with a key of its own;
// `gpg` of the PATH may be a stand-in that fails to sign.
class OfisDeposu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ortam.insert(QStringLiteral("GNUPGHOME"), dir.filePath(QStringLiteral("gpg")));
        QDir().mkdir(dir.filePath(QStringLiteral("gpg")));
        QFile::setPermissions(dir.filePath(QStringLiteral("gpg")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_EQ(calistir(QStringLiteral("gpg"), {QStringLiteral("--batch"), QStringLiteral("--passphrase"), QString(),
                                                   QStringLiteral("--quick-gen-key"), QStringLiteral("Deneme deposu"),
                                                   QStringLiteral("ed25519"), QStringLiteral("sign"),
                                                   QStringLiteral("never")}).first,
                  0);
    }
    void TearDown() override { calistir(QStringLiteral("gpgconf"), {QStringLiteral("--kill"), QStringLiteral("gpg-agent")}); }

    std::pair<int, QString> calistir(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(ortam);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        EXPECT_TRUE(kf::test::bitti(p));
        return {p.exitCode(), QString::fromUtf8(p.readAll())};
    }
    std::pair<int, QString> depoyaKoy(const QString& paket)
    {
        return calistir(QStringLiteral("bash"), {QStringLiteral(KF_SOURCE_DIR "/scripts/office-repo.sh"),
                                                 QStringLiteral("--klasor"), depo, paket});
    }
    // A package of kelvofatura's name and that version, holding `icerik`.
    QString paket(const QString& surum, const QByteArray& icerik)
    {
        const QString kok = dir.filePath(QStringLiteral("paket-") + surum + QString::fromLatin1(icerik));
        QDir().mkpath(kok + QStringLiteral("/DEBIAN"));
        QFile k(kok + QStringLiteral("/DEBIAN/control"));
        k.open(QIODevice::WriteOnly);
        k.write("Package: kelvofatura\nVersion: " + surum.toLatin1()
                + "\nArchitecture: all\nMaintainer: Deneme <deneme@127.0.0.1>\nDescription: deneme\n");
        k.close();
        QFile d(kok + QStringLiteral("/dosya"));
        d.open(QIODevice::WriteOnly);
        d.write(icerik);
        d.close();
        const QString deb = kok + QStringLiteral(".deb");
        EXPECT_EQ(calistir(QStringLiteral("dpkg-deb"), {QStringLiteral("--root-owner-group"), QStringLiteral("-b"), kok, deb}).first, 0);
        return deb;
    }
    QMap<QString, QByteArray> depodakiler() const
    {
        QMap<QString, QByteArray> m;
        for (const QString& ad : QDir(depo).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(depo + u'/' + ad);
            f.open(QIODevice::ReadOnly);
            m.insert(ad, f.readAll());
        }
        return m;
    }

    QTemporaryDir dir;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    QString depo = dir.filePath(QStringLiteral("depo"));
};

} // namespace

// The same version again with other bytes never reaches a workstation that
// has it: refused, the repository as it was. The same bytes again change
// nothing; a new version is listed in a Release that names the indexes
// alone (the second run listed the first run's Release too).
TEST_F(OfisDeposu, AVersionItHoldsGoesInOnlyAsTheSameBytes)
{
    const QString ilk = paket(QStringLiteral("1.0.0+5"), "a");
    ASSERT_EQ(depoyaKoy(ilk).first, 0);
    const QMap<QString, QByteArray> once = depodakiler();
    const auto [kod, cikti] = depoyaKoy(paket(QStringLiteral("1.0.0+5"), "b"));
    EXPECT_EQ(kod, 1);
    EXPECT_TRUE(cikti.startsWith(QStringLiteral("HATA: Depoda kelvofatura_1.0.0+5_all.deb zaten var ve "))) << cikti.toStdString();
    EXPECT_EQ(depodakiler(), once);

    ASSERT_EQ(depoyaKoy(ilk).first, 0);
    // What an earlier version of the script left when it stopped halfway goes.
    QFile artik(depo + QStringLiteral("/Release.yeni"));
    ASSERT_TRUE(artik.open(QIODevice::WriteOnly));
    artik.close();
    const auto [yeniKod, yeniCikti] = depoyaKoy(paket(QStringLiteral("1.0.0+6"), "c"));
    ASSERT_EQ(yeniKod, 0) << yeniCikti.toStdString();
    const QMap<QString, QByteArray> sonra = depodakiler();
    EXPECT_EQ(sonra.keys(), (QStringList{QStringLiteral("InRelease"), QStringLiteral("Packages"),
                                         QStringLiteral("Packages.gz"), QStringLiteral("Release"),
                                         QStringLiteral("Release.gpg"), QStringLiteral("kelvofatura-depo.gpg"),
                                         QStringLiteral("kelvofatura_1.0.0+5_all.deb"),
                                         QStringLiteral("kelvofatura_1.0.0+6_all.deb")}));
    const QString release = QString::fromUtf8(sonra.value(QStringLiteral("Release")));
    const QString sha256 = release.section(QStringLiteral("SHA256:\n"), 1).section(QStringLiteral("SHA512:"), 0, 0);
    QStringList listelenen;
    for (const QString& satir : sha256.split(u'\n', Qt::SkipEmptyParts))
        listelenen.append(satir.simplified().section(u' ', 2));
    EXPECT_EQ(listelenen, (QStringList{QStringLiteral("Packages"), QStringLiteral("Packages.gz")})) << release.toStdString();
    EXPECT_TRUE(yeniCikti.contains(QStringLiteral("Depo anahtarının parmak izi: "))) << yeniCikti.toStdString();
}

// When signing fails, the workstations' next apt update still finds the
// repository as it was, signed: nothing of the failed run is left in it.
TEST_F(OfisDeposu, AFailedSignatureLeavesTheRepositoryAsItWas)
{
    ASSERT_EQ(depoyaKoy(paket(QStringLiteral("1.0.0+5"), "a")).first, 0);
    const QMap<QString, QByteArray> once = depodakiler();
    const QString yol = dir.filePath(QStringLiteral("yol"));
    QDir().mkpath(yol);
    QFile gpg(yol + QStringLiteral("/gpg"));
    ASSERT_TRUE(gpg.open(QIODevice::WriteOnly));
    gpg.write("#!/bin/sh\ncase \" $* \" in *' --clearsign '*|*' --detach-sign '*) echo 'gpg: imzalanamadı' >&2; exit 2;; esac\n"
              "exec /usr/bin/gpg \"$@\"\n");
    gpg.close();
    gpg.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ortam.insert(QStringLiteral("PATH"), yol + u':' + ortam.value(QStringLiteral("PATH")));
    const auto [kod, cikti] = depoyaKoy(paket(QStringLiteral("1.0.0+6"), "b"));
    EXPECT_NE(kod, 0);
    EXPECT_TRUE(cikti.contains(QStringLiteral("HATA: Depo imzalanamadı"))) << cikti.toStdString();
    EXPECT_EQ(depodakiler(), once);
}

} // namespace test_derleme_betikleri
