#pragma once
// Modal pick list: lists a table through QryGenel as its request asks and
// hands back one column of the chosen row.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class QWidget;

namespace kf {

class DatasetModel;
class Dataset;

// What the pick list is asked: its caption, the table, the columns listed,
// the column answered, the current value (the row it starts on), order by
// name instead of code, and the address kind (ADRES only; 9 or more: none).
struct SecimIstegi {
    QString baslik;
    QString tablo;
    QString listelenecek;
    QString donecek;
    QString mevcut;
    bool adaGore = false;
    int adresTuru = 9;
};

class TfrmSecim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSecim(SecimIstegi istek, QWidget* parent = nullptr);
    ~TfrmSecim() override;

    // The request as it stands (the kind bar changes its address kind).
    const SecimIstegi& istek() const { return istek_; }
    // The chosen row's answer column; empty when nothing was chosen.
    const QString& Sonuc() const { return sonuc_; }

    QTableView* grid() const { return grid_; }
    QLineEdit* aramaEdit() const { return arama_; }
    QComboBox* adresTuruKutusu() const { return adresTuru_; }
    QWidget* adresTuruCubugu() const { return adresCubugu_; }
    QRadioButton* koddanAra() const { return koddan_; }
    QRadioButton* addanAra() const { return addan_; }
    QCheckBox* icerisindeAra() const { return icerisinde_; }
    QPushButton* tamamDugmesi() const { return tamam_; }
    QPushButton* kapatDugmesi() const { return kapat_; }
    QPushButton* arastirDugmesi() const { return arastir_; }
    QPushButton* sonrakiDugmesi() const { return sonraki_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void listele();
    void sutunlariDuzenle();
    void konumlan();
    void gridiKonumla();
    void ara(const QString& aranan, bool bastan);
    QString aramaAlani() const;
    void tamamTikla();

    SecimIstegi istek_;
    QString sonuc_;
    Dataset* qry_ = nullptr;
    DatasetModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QWidget* adresCubugu_ = nullptr;
    QComboBox* adresTuru_ = nullptr;
    QLineEdit* arama_ = nullptr;
    QPushButton* arastir_ = nullptr;
    QPushButton* sonraki_ = nullptr;
    QRadioButton* koddan_ = nullptr;
    QRadioButton* addan_ = nullptr;
    QCheckBox* icerisinde_ = nullptr;
    QPushButton* tamam_ = nullptr;
    QPushButton* kapat_ = nullptr;
    bool ilkGosterim_ = true;
    bool gridGuncelleniyor_ = false;
};

} // namespace kf
