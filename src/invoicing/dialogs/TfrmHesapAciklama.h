#pragma once
// The invoice's calculation log (HESAPACIKLAMA), read-only, with an export to
// "HesapLog.doc" in the data folder that the desktop's word processor opens.
#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace kf {

class TfrmHesapAciklama : public QDialog {
    Q_OBJECT
public:
    // The log of the invoice the invoice screen holds (AQFatura's current row).
    explicit TfrmHesapAciklama(QWidget* parent = nullptr);

    // Opens a written file with the desktop's program; tests record instead.
    void setDosyaAcici(std::function<void(const QString&)> acici) { acici_ = std::move(acici); }
    // "Word'e Aktar": writes the shown lines and opens the file.
    void WordeAktar();
    static QString LogDosyasi();

    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* wordeAktarDugmesi() const { return aktar_; }
    QPushButton* kapatDugmesi() const { return kapat_; }

private:
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* aktar_ = nullptr;
    QPushButton* kapat_ = nullptr;
    std::function<void(const QString&)> acici_;
};

} // namespace kf
