#pragma once
// The small window a start-up shows while it waits (a database file another
// workstation holds locked, a server slow to answer), so that the screen is
// never empty before the login; it names what is being waited for.
#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace kf {

class BaslangicPenceresi : public QWidget {
    Q_OBJECT
public:
    explicit BaslangicPenceresi(QWidget* parent = nullptr);
    // Shows the step and paints it at once, before the wait that follows.
    void adimGoster(const QString& adim);
    // A long step with how far it is (0 to 100; -1: no measure, the bar only
    // says "busy"); repainted at most every few tens of milliseconds, the
    // window's other events let through at every call.
    void ilerlemeGoster(const QString& adim, int yuzde);
    QString adim() const;
    int yuzde() const;

private:
    void goster();

    QLabel* adim_ = nullptr;
    QProgressBar* cubuk_ = nullptr;
    QElapsedTimer boyandi_;
};

} // namespace kf
