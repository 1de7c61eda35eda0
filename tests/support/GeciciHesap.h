#pragma once
// A throw-away local account for a test that needs an ordinary user (root
// reads and writes every file, and only root can make accounts). The name is
// the prefix and the process id, so that runs at the same time on one machine
// never meet; the destructor deletes the account.
//
//     GeciciHesap hesap(QStringLiteral("kfro"));
//     ASSERT_TRUE(hesap.hata.isEmpty()) << hesap.hata.toStdString();
//     hesap.sahiplen(dir.path());
//     { HesapKimligi olarak(hesap); ... runs with the account's rights ... }

#include <QString>
#include <sys/types.h>
#include <vector>

namespace kf::test {

class GeciciHesap {
public:
    explicit GeciciHesap(const QString& onEk); // needs root
    ~GeciciHesap();
    GeciciHesap(const GeciciHesap&) = delete;
    GeciciHesap& operator=(const GeciciHesap&) = delete;

    bool sifreVer(const QString& sifre) const;
    // Gives the folder and everything in it to the account.
    bool sahiplen(const QString& klasor) const;

    QString ad;
    uid_t uid = 0;
    gid_t gid = 0;
    QString hata; // why the account could not be made; empty when it exists
};

// The account's rights (real and effective ids, no supplementary groups) for
// the life of the object, in the whole process: a check the program makes
// with either id sees an ordinary user. The saved id stays root's, so the
// destructor takes root's rights back.
class HesapKimligi {
public:
    explicit HesapKimligi(const GeciciHesap& hesap);
    ~HesapKimligi();
    HesapKimligi(const HesapKimligi&) = delete;
    HesapKimligi& operator=(const HesapKimligi&) = delete;

    bool gecti = false;

private:
    std::vector<gid_t> gruplar_;
};

// True when the tests run as root.
bool rootOlarak();

} // namespace kf::test
