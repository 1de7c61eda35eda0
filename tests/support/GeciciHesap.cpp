#include "GeciciHesap.h"
#include "Bekle.h"

#include <QDirIterator>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace kf::test {

namespace {

bool calistir(const QString& program, const QStringList& args, const QByteArray& girdi = {})
{
    QProcess p;
    p.start(program, args);
    if (!kf::test::basladi(p))
        return false;
    p.write(girdi);
    p.closeWriteChannel();
    return kf::test::bitti(p) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

bool rootOlarak() { return ::geteuid() == 0; }

GeciciHesap::GeciciHesap(const QString& onEk)
    : ad(onEk + QString::number(::getpid()))
{
    if (!rootOlarak()) {
        hata = QStringLiteral("only root can make an account");
        return;
    }
    if (!calistir(QStringLiteral("useradd"),
                  {QStringLiteral("-M"), QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"), ad})) {
        hata = QStringLiteral("useradd %1 failed").arg(ad);
        ad.clear();
        return;
    }
    const struct passwd* pw = ::getpwnam(ad.toLocal8Bit().constData());
    if (!pw) {
        hata = QStringLiteral("the new account %1 is not found").arg(ad);
        return;
    }
    uid = pw->pw_uid;
    gid = pw->pw_gid;
}

GeciciHesap::~GeciciHesap()
{
    if (!ad.isEmpty() && rootOlarak())
        calistir(QStringLiteral("userdel"), {ad});
}

bool GeciciHesap::sifreVer(const QString& sifre) const
{
    return calistir(QStringLiteral("chpasswd"), {}, (ad + u':' + sifre + u'\n').toUtf8());
}

bool GeciciHesap::sahiplen(const QString& klasor) const
{
    bool tamam = ::chown(klasor.toLocal8Bit().constData(), uid, gid) == 0;
    QDirIterator it(klasor, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        tamam = ::lchown(it.next().toLocal8Bit().constData(), uid, gid) == 0 && tamam;
    return tamam;
}

HesapKimligi::HesapKimligi(const GeciciHesap& hesap)
{
    gruplar_.resize(std::max(0, ::getgroups(0, nullptr)));
    gruplar_.resize(std::max(0, ::getgroups(int(gruplar_.size()), gruplar_.data())));
    // Groups first: once the user ids change, root's right to change them is gone.
    gecti = ::setgroups(0, nullptr) == 0 && ::setresgid(hesap.gid, hesap.gid, 0) == 0
         && ::setresuid(hesap.uid, hesap.uid, 0) == 0;
}

HesapKimligi::~HesapKimligi()
{
    // The saved id is root's: root's rights come back, then its groups.
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0
        || ::setgroups(gruplar_.size(), gruplar_.data()) != 0) {
        std::fputs("the tests could not take root's rights back\n", stderr);
        std::abort();
    }
}

} // namespace kf::test
