#pragma once
// Pop-up calculator opened beside a money field; the caller places it.
#include "core/calculator/HesapMakinasiDurumu.h"

#include <QDialog>
#include <QHash>

class QLineEdit;
class QPushButton;

namespace kf {

class TfrmCalculator : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalculator(QWidget* owner = nullptr);

    QString Sonuc;       // the display when the user transferred
    bool Aktar = false;  // true when the user transferred

    QLineEdit* ekranEdit() const { return ekran_; }
    QPushButton* dugme(const QString& metin) const { return dugmeler_.value(metin); }
    const HesapMakinasiDurumu& durum() const { return durum_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void tus(QChar t);
    void aktarTikla();
    void ekranYenile();
    QPushButton* dugmeEkle(const QString& metin, const QString& ipucu = {});

    HesapMakinasiDurumu durum_;
    QLineEdit* ekran_ = nullptr;
    QHash<QString, QPushButton*> dugmeler_;
};

} // namespace kf
