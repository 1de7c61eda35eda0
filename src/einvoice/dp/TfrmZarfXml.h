#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kf::einvoice {

// Shows a whole XML document, too long for a message box: read-only,
// scrollable both ways, selectable and copied whole with "Kopyala".
class TfrmZarfXml : public QDialog {
    Q_OBJECT
public:
    TfrmZarfXml(const QString& xml, QWidget* parent = nullptr);

    QPlainTextEdit* Metin() const { return metin_; }
    QPushButton* KopyalaButonu() const { return kopyala_; }
    QPushButton* TamamButonu() const { return tamam_; }

private:
    void Kopyala();

    QPlainTextEdit* metin_;
    QPushButton* kopyala_;
    QPushButton* tamam_;
};

} // namespace kf::einvoice
