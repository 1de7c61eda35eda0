#pragma once
#include <QDialog>

class QLabel;

namespace kf {

// "Program hakkında": name, version and build, and the office's location.
class TfrmProgramHakkinda : public QDialog {
    Q_OBJECT
public:
    TfrmProgramHakkinda(const QString& uyarlama, const QString& build, const QString& lokasyonAdi,
                        QWidget* parent = nullptr);

    QLabel* LabelUyarlama = nullptr;
    QLabel* LabelLokasyon = nullptr;
};

} // namespace kf
