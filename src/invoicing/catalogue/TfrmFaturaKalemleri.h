#pragma once
// The service-item catalogue ("Fatura Kalemleri"): the general items or one
// firm's own items in AQFaturaKalem, with their editor, deletes, the copy of
// the card to another firm and the firm choices. Opened by the main window.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kf {
class Dataset;

class TfrmFaturaKalemleri : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemleri(QWidget* parent = nullptr);
    ~TfrmFaturaKalemleri() override;

    // "0" general items, a firm's ADRESID its own items, "999999999" own items without a firm.
    QString FirmaID;

    void Listele();
    void GenelSecildi();
    void OzelSecildi();
    void FirmaSecClick();        // ">"
    void FirmaTemizleClick();    // "X"
    void KartSecClick();         // "<< Kart Seç"
    void YeniClick();            // "&Yeni (F6)"
    void GuncelleClick();        // "&Güncelle (F2)"
    void SilClick();             // "&Sil (F9)"
    void FirmaKartiSilClick();   // "Firmaya Özel Komisyon Kartını Sil"
    void KopyalaClick();         // "Mevcut Kartı Hedef Firma Kartına Kopyalayarak ..."

    QRadioButton* RadioGenel = nullptr;
    QRadioButton* RadioOzel = nullptr;
    QLineEdit* EditFirmaAdi = nullptr;
    QPushButton* BtnFirmaSec = nullptr;
    QPushButton* BtnFirmaTemizle = nullptr;
    QPushButton* BtnKopyala = nullptr;
    QPushButton* BtnFirmaKartiSil = nullptr;
    QPushButton* BtnKartSec = nullptr;
    QTableView* Grid = nullptr;
    QLineEdit* EditAra = nullptr;
    QPushButton* BtnYeni = nullptr;
    QPushButton* BtnGuncelle = nullptr;
    QPushButton* BtnSil = nullptr;
    QPushButton* BtnKapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void firmaDugmeleri(bool acik);
    void firmaGoster(const QString& id);
    void editoruAc();
    bool firmaSecilmedi();
    void ara(bool bastan);

    Dataset* ds_;
    bool ilkGosterim_ = true;
};

// Registers the main window's "Fatura Kalemleri" command.
void FaturaKalemleriniKaydet();

} // namespace kf
