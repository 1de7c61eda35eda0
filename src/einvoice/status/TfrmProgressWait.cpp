#include "einvoice/status/TfrmProgressWait.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>

namespace kf::einvoice {

namespace {
int varsayilanAralik = 2000;
}

int TfrmProgressWait::VarsayilanAralik() { return varsayilanAralik; }
void TfrmProgressWait::VarsayilanAraligiAyarla(int ms) { varsayilanAralik = ms; }

TfrmProgressWait::TfrmProgressWait(QWidget* owner, int aralikMs)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmProgressWait"));
    setFixedSize(364, 35);
    AdvSmoothWin8Marquee1 = new QProgressBar(this);
    AdvSmoothWin8Marquee1->setObjectName(QStringLiteral("AdvSmoothWin8Marquee1"));
    AdvSmoothWin8Marquee1->setGeometry(8, 7, 348, 20);
    AdvSmoothWin8Marquee1->setRange(0, 0); // a marquee: no amount, only motion
    AdvSmoothWin8Marquee1->setTextVisible(false);
    AdvSmoothWin8Marquee1->setStyleSheet(QStringLiteral(
        "QProgressBar { background: white; border: 1px solid rgb(112,128,144); }"
        "QProgressBar::chunk { background: rgb(112,128,144); }"));
    if (owner) {
        const QRect r = owner->window()->geometry();
        move(r.center() - rect().center());
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(aralikMs < 0 ? varsayilanAralik : aralikMs);
    connect(Timer1, &QTimer::timeout, this, &TfrmProgressWait::Timer1Timer);
    Timer1->start();
}

void TfrmProgressWait::Timer1Timer()
{
    if (!IslemTamam)
        return;
    Timer1->stop();
    hide();
}

BeklemePenceresi::BeklemePenceresi(QWidget* owner) : pencere_(new TfrmProgressWait(owner))
{
    pencere_->show();
}

BeklemePenceresi::~BeklemePenceresi()
{
    pencere_->IslemTamam = true;
    // User input waits: the caller's screen must not act before the work ends.
    while (pencere_->isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    delete pencere_;
}

} // namespace kf::einvoice
