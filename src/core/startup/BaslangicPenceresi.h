#pragma once
// The small window a start-up shows while it waits (a database file another
// workstation holds locked, a server slow to answer), so that the screen is
// never empty before the login; it names what is being waited for.
#include <QWidget>

class QLabel;

namespace kf {

class BaslangicPenceresi : public QWidget {
    Q_OBJECT
public:
    explicit BaslangicPenceresi(QWidget* parent = nullptr);
    // Shows the step and paints it at once, before the wait that follows.
    void adimGoster(const QString& adim);
    QString adim() const;

private:
    QLabel* adim_ = nullptr;
};

} // namespace kf
