#pragma once
// Asks the user to confirm, by ticking a box, the delete of an address that
// old declarations may still show.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kf {

class TFrmAdresSilUyari : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAdresSilUyari(const QString& AdresStr, QWidget* parent = nullptr);

    bool Onaylandi = false;
    QCheckBox* OnayKutusu = nullptr;
    QPushButton* SilDugmesi = nullptr;
    QPushButton* VazgecDugmesi = nullptr;
};

} // namespace kf
