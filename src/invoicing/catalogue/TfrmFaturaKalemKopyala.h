#pragma once
// "Komisyon Kartı Kopyala": the catalogue's card (general or a firm's) copied
// to a firm that has no items yet.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kf {

class TfrmFaturaKalemKopyala : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemKopyala(QWidget* parent = nullptr);

    QString FirmaID = QStringLiteral("0");      // the source card
    QString HedefFirmaID = QStringLiteral("0"); // "0": none chosen
    bool Kopyalandi = false;

    void HedefSecClick();
    void HedefTemizleClick();
    void KopyalaClick();

    QLabel* LabelKaynak = nullptr;
    QLineEdit* EditHedef = nullptr;
    QPushButton* BtnHedefSec = nullptr;
    QPushButton* BtnHedefTemizle = nullptr;
    QPushButton* BtnKopyala = nullptr;
    QPushButton* BtnKapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace kf
