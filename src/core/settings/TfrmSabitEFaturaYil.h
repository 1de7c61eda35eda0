#pragma once
// The start numbers of one year's e-Fatura and e-Arşiv invoices (a row of
// DM1's AQEFaturaSira), new or edited.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kf {

class Binder;
class TDM1;

class TfrmSabitEFaturaYil : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSabitEFaturaYil(TDM1& dm, QWidget* parent = nullptr);

    bool YeniKayit = false;
    quint16 Yil = 0, Ay = 0, Gun = 0;

    QLineEdit* YilKutusu = nullptr;
    QLineEdit* EFaturaNoKutusu = nullptr;
    QLineEdit* EArsivNoKutusu = nullptr;
    QPushButton* KaydetDugmesi = nullptr;
    QPushButton* KapatDugmesi = nullptr;

    void Kaydet();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    TDM1& dm_;
    bool gosterildi_ = false;
};

} // namespace kf
