#pragma once
#include <QDialog>
#include <array>

class QPlainTextEdit;
class QPushButton;

namespace kf {
class Dataset;
class TDM1;

// "Bilgi": the long description of the current invoice, collection receipt,
// debit note or payment receipt, chosen by the note kind `tur` ("FATURA",
// "TAHSİL MAKBUZU", "DEKONT", "TEDİYE"; any other shows no note).
// The text goes into the field of the dataset's current row; posting it is
// left to the screen that opened the viewer.
class TfrmBilgi : public QDialog {
    Q_OBJECT
public:
    TfrmBilgi(TDM1& dm, const QString& tur, QWidget* parent = nullptr);

    // The memo on screen, or nullptr for an unknown note kind.
    QPlainTextEdit* etkinMemo() const;
    QPlainTextEdit* memo(int i) const { return memolar_[std::size_t(i)]; }
    QPushButton* TamamDugmesi = nullptr;

    void reject() override; // Escape closes like "&Tamam"

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void Tamam();
    bool MetniAlanaYaz();

    std::array<QPlainTextEdit*, 4> memolar_{};
    std::array<Dataset*, 4> datasetler_{};
    int etkin_ = -1;
};

} // namespace kf
