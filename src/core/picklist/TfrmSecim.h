#pragma once
// Modal pick list over the data module's Secim fields: lists a table through
// QryGenel and hands back one column of the chosen row in SecimSonucu.
#include <QDialog>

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

class TfrmSecim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSecim(QWidget* parent = nullptr);
    ~TfrmSecim() override;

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
