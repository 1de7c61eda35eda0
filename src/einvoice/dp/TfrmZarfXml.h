#pragma once
#include <QDialog>

class QFile;
class QPlainTextEdit;
class QPushButton;

namespace kf::einvoice {

class SatirGorunumu;

// Shows a whole XML document, too long for a message box: read-only,
// scrollable both ways, selectable and copied whole with "Kopyala".
class TfrmZarfXml : public QDialog {
    Q_OBJECT
public:
    TfrmZarfXml(const QString& xml, QWidget* parent = nullptr);
    // The UTF-8 text of `xml`, which stays open while the window is shown. A
    // text of megabytes is shown by lines read from the file's bytes as they
    // come on screen (a text widget keeps ten times its size).
    TfrmZarfXml(QFile& xml, QWidget* parent = nullptr);

    // The view that shows the text: the text widget, or (a large text) the lines.
    QPlainTextEdit* Metin() const { return metin_; }
    SatirGorunumu* Satirlar() const { return satirlar_; }
    QPushButton* KopyalaButonu() const { return kopyala_; }
    QPushButton* TamamButonu() const { return tamam_; }

    // Up to this size a file is shown in the text widget.
    static constexpr qint64 kMetinEnFazla = 2 * 1024 * 1024;

private:
    explicit TfrmZarfXml(QWidget* parent);
    void MetinGoster(const QString& xml);
    void Kopyala();

    QPlainTextEdit* metin_ = nullptr;
    SatirGorunumu* satirlar_ = nullptr;
    QPushButton* kopyala_;
    QPushButton* tamam_;
};

} // namespace kf::einvoice
