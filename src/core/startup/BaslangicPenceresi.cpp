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
    cubuk_ = new QProgressBar(this);
    cubuk_->setRange(0, 0); // no end known: the bar only says "busy"
    cubuk_->setTextVisible(false);
    cubuk_->setMaximumHeight(10);
    l->addWidget(baslik);
    l->addWidget(adim_);
    l->addWidget(cubuk_);
    setFixedWidth(420);
}

void BaslangicPenceresi::adimGoster(const QString& adim)
{
    adim_->setText(adim);
    cubuk_->setRange(0, 0);
    goster();
}

void BaslangicPenceresi::ilerlemeGoster(const QString& adim, int yuzde)
{
    adim_->setText(adim);
    if (yuzde < 0) {
        cubuk_->setRange(0, 0);
    } else {
        cubuk_->setRange(0, 100);
        cubuk_->setValue(std::min(yuzde, 100));
    }
    if (isVisible() && boyandi_.isValid() && boyandi_.elapsed() < 40) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    goster();
}

void BaslangicPenceresi::goster()
{
    adjustSize();
    if (!isVisible()) {
        if (const QScreen* ekran = QGuiApplication::primaryScreen())
            move(ekran->availableGeometry().center() - rect().center());
        show();
    }
    repaint();
    boyandi_.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString BaslangicPenceresi::adim() const { return adim_->text(); }

int BaslangicPenceresi::yuzde() const { return cubuk_->maximum() == 0 ? -1 : cubuk_->value(); }

} // namespace kf
