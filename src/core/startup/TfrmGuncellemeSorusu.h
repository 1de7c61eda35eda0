#pragma once
#include <QDialog>

class QPlainTextEdit;

namespace kf {

// "A newer build is on the server: update?" with the two files' sizes and times.
// Where this user cannot update (an installed package), it only says so: the
// administrator updates with the package.
class TfrmGuncellemeSorusu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuncellemeSorusu(QWidget* parent = nullptr, bool uygulanabilir = true);
    QPlainTextEdit* Memo1 = nullptr;
    bool GuncellemeYap = false;
};

} // namespace kf
