#include "einvoice/documents/MasaustuProgramlari.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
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

// The desktop's opener starts in the background and reports success even
// when nothing can show the file: the registered program is asked first.
bool programKayitli(const QString& yol)
{
    const QString tur = QMimeDatabase().mimeTypeForFile(yol).name();
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tur});
    if (!p.waitForStarted() || !p.waitForFinished(5000))
        return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        && !p.readAllStandardOutput().trimmed().isEmpty();
}

bool sistemdeAc(const QString& yol)
{
    // A folder opens in the file manager, which every desktop has.
    if (!QFileInfo(yol).isDir() && !programKayitli(yol))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

} // namespace

MasaustuProgramlari MasaustuProgramlari::Sistem()
{
    return {&sistemdeAc, &xdgEmail};
}

} // namespace kf::einvoice
