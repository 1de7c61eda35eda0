#pragma once
// The entry form of one address: edits the current row of DM1's DsAdres (a
// new row while YeniAdres is set), with its related companies.
#include <QDialog>
#include <QMap>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace kf {

class Binder;
class Connection;
class Dataset;
class TDM1;

class TfrmAdresGir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAdresGir(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmAdresGir() override;

    // The connection the duplicate tax-number check reads (the list's).
    Connection* DsAdresKontrolBaglantisi = nullptr;

    // The box of a column of ADRES; nullptr when it has none.
    QLineEdit* kutu(const QString& sutun) const { return kutular_.value(sutun); }
    QTabWidget* Sayfalar = nullptr;
    QPushButton* KaydetDugmesi = nullptr;
    QPushButton* KapatDugmesi = nullptr;
    QCheckBox* VergiNoKutusu = nullptr; // KIMLIKTURUKODU
    QPushButton* UlkeSecDugmesi = nullptr;
    QPushButton* MusavirSecDugmesi = nullptr;
    QPushButton* MusavirTemizleDugmesi = nullptr;
    QPushButton* GenelSekreterlikSecDugmesi = nullptr;
    QPushButton* BirlikSecDugmesi = nullptr;
    QPushButton* HarcamaUlkeSecDugmesi = nullptr;
    QPushButton* DovizSecDugmesi = nullptr;
    QLabel* UlkeAdi = nullptr;
    QLabel* MusavirAdi = nullptr;
    QLabel* GenelSekreterlikAdi = nullptr;
    QLabel* BirlikAdi = nullptr;
    QLabel* HarcamaUlkeAdi = nullptr;
    QLabel* DovizAdi = nullptr;
    QGroupBox* DovizGrubu = nullptr;
    QTableView* IliskiGrid = nullptr;
    QPushButton* IliskiEkleDugmesi = nullptr;
    QPushButton* IliskiSilDugmesi = nullptr;

    void Kaydet();
    void IliskiEkle();
    void IliskiSil();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void Yerlesim();
    void FirmaAlanlari(bool gorunur);
    void AdlariGoster();
    void Sec(const char* sutun, const QString& baslik, const QString& tablo, const QString& listelenecek,
             bool adaGore, int adresTuru);
    bool odakla(const QString& sutun);

    TDM1& dm_;
    Dataset& ds_;
    Binder* binder_ = nullptr;
    QMap<QString, QLineEdit*> kutular_;
    QList<QWidget*> firmaAlanlari_;
    QList<QRadioButton*> vergiNoTipleri_;
    bool gosterildi_ = false;
};

} // namespace kf
