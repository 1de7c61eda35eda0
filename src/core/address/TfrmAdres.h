#pragma once
// The address book's list of one kind of address (DM1's DsAdres), with the
// new, update and delete commands, find-by-name and the spreadsheet import.
#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace kf {

class TDM1;

class TfrmAdres : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAdres(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmAdres() override;

    // The file the import reads; the default asks with an open dialog.
    std::function<QString(QWidget*)> DosyaSec;

    QComboBox* AdresTuruKutusu = nullptr;
    QTableView* Grid = nullptr;
    QLineEdit* AramaKutusu = nullptr;
    QPushButton* ArastirDugmesi = nullptr;
    QPushButton* SonrakiDugmesi = nullptr;
    QPushButton* YeniDugmesi = nullptr;
    QPushButton* GuncelleDugmesi = nullptr;
    QPushButton* SilDugmesi = nullptr;
    QSpinBox* IlkSatirKutusu = nullptr;
    QPushButton* YardimDugmesi = nullptr;
    QPushButton* ExcelDugmesi = nullptr;
    QPushButton* KapatDugmesi = nullptr;

    void ListeyiOku();
    void Yeni();
    void Guncelle();
    void Sil();
    void ExcelDosyasindanYukle();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void GirisFormu(bool yeni);
    void Ara(const QString& metin, QChar tus, bool bastan);
    void DugmelerEtkin(bool etkin);

    TDM1& dm_;
    bool gosterildi_ = false;
};

// Registers the address book as "TfrmAdres" for the main window's commands.
void AdresDefteriniKaydet();

} // namespace kf
