#pragma once
// The question after a priced CIF$ item: the calculation log, and whether
// its amount goes into one row or each bracket into a row of its own.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace kf {

class TfrmFormulDetayGosterOnayla : public QDialog {
    Q_OBJECT
public:
    // The log shown is the data module's SecilenFaturaKalemFormul.
    explicit TfrmFormulDetayGosterOnayla(QWidget* parent = nullptr);

    // 1 one row, 2 a row per detail line, 0 nothing.
    int OnaySonuc = 0;

    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* tekSatirDugmesi() const { return tek_; }
    QPushButton* herSatirDugmesi() const { return her_; }
    QPushButton* vazgecDugmesi() const { return vazgec_; }

private:
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* tek_ = nullptr;
    QPushButton* her_ = nullptr;
    QPushButton* vazgec_ = nullptr;
};

} // namespace kf
