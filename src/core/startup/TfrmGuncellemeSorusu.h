#pragma once
#include <QDialog>

class QPlainTextEdit;

namespace kf {

// "A newer build is on the server: update?" with the two files' sizes and times.
class TfrmGuncellemeSorusu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuncellemeSorusu(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    bool GuncellemeYap = false;
};

} // namespace kf
