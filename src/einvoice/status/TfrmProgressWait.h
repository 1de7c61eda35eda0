#pragma once
// The please-wait window shown while an e-invoice query runs: a borderless
// strip with a running marquee, centred on its owner. Its timer looks at
// IslemTamam on every tick and hides the window once the work is done.
//
//     BeklemePenceresi bekle(ekran);   // shown, not modal
//     ... the work ...
//     // out of scope: IslemTamam set, waits for the window to hide, frees it

#include <QWidget>

class QProgressBar;
class QTimer;

namespace kf::einvoice {

class TfrmProgressWait : public QWidget {
    Q_OBJECT
public:
    // `aralikMs` < 0: the program's interval (VarsayilanAralik).
    explicit TfrmProgressWait(QWidget* owner, int aralikMs = -1);

    bool IslemTamam = false;
    QTimer* Timer1 = nullptr;
    QProgressBar* AdvSmoothWin8Marquee1 = nullptr;

    // The timer's interval of new windows: 2000 ms; tests make it short.
    static int VarsayilanAralik();
    static void VarsayilanAraligiAyarla(int ms);

private:
    void Timer1Timer();
};

// The protocol every caller follows, as a scope: created and shown on entry;
// on exit IslemTamam is set, window messages are processed until the window
// has hidden itself, and it is freed.
class BeklemePenceresi {
public:
    explicit BeklemePenceresi(QWidget* owner);
    ~BeklemePenceresi();
    BeklemePenceresi(const BeklemePenceresi&) = delete;
    BeklemePenceresi& operator=(const BeklemePenceresi&) = delete;

    TfrmProgressWait* pencere() const { return pencere_; }

private:
    TfrmProgressWait* pencere_;
};

} // namespace kf::einvoice
