#include "core/startup/BaslangicPenceresi.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace kf {

BaslangicPenceresi::BaslangicPenceresi(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BaslangicPenceresi"));
    setWindowTitle(QStringLiteral("KelvoFatura"));
    setCursor(Qt::WaitCursor);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#BaslangicPenceresi { background: white; border: 1px solid navy; }"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    auto* baslik = new QLabel(QStringLiteral("Velsokard KelvoFatura"), this);
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    baslik->setFont(f);
    baslik->setStyleSheet(QStringLiteral("color: navy;"));
    adim_ = new QLabel(this);
    adim_->setWordWrap(true);
    auto* cubuk = new QProgressBar(this);
    cubuk->setRange(0, 0); // no end known: the bar only says "busy"
    cubuk->setTextVisible(false);
    cubuk->setMaximumHeight(10);
    l->addWidget(baslik);
    l->addWidget(adim_);
    l->addWidget(cubuk);
    setFixedWidth(420);
}

void BaslangicPenceresi::adimGoster(const QString& adim)
{
    adim_->setText(adim);
    adjustSize();
    if (!isVisible()) {
        if (const QScreen* ekran = QGuiApplication::primaryScreen())
            move(ekran->availableGeometry().center() - rect().center());
        show();
    }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString BaslangicPenceresi::adim() const { return adim_->text(); }

} // namespace kf
