#include "einvoice/documents/MasaustuProgramlari.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace kf::einvoice {

namespace {

// xdg-email hands the draft over and returns; some mail programs keep it
// until their window closes. After this long the draft counts as taken and
// the process runs on by itself, so the screen is never held by it.
constexpr int kEpostaBeklemeMs = 15000;

int xdgEmail(const QStringList& argumanlar)
{
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(QStringLiteral("xdg-email"), argumanlar);
    if (!p->waitForStarted()) {
        delete p;
        return -1;
    }
    if (!p->waitForFinished(kEpostaBeklemeMs)) {
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        return 0;
    }
    const int kod = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    delete p;
    return kod;
}

} // namespace

MasaustuProgramlari MasaustuProgramlari::Sistem()
{
    return {[](const QString& yol) { return QDesktopServices::openUrl(QUrl::fromLocalFile(yol)); }, &xdgEmail};
}

} // namespace kf::einvoice
