#pragma once
// Pieces the catalogue screens share: buttons with their keys, read-only
// grids over a dataset, radio groups over an integer column, and the firm
// pick list (which tests replace).
#include <QGroupBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QTableView;
class QWidget;

namespace kf {
class Dataset;
class DatasetModel;

// A read-only grid whose current row follows the dataset and moves it.
QTableView* KatalogIzgarasi(Dataset* ds, const QStringList& sutunlar, const QStringList& basliklar, QWidget* ust);
// Puts the grid's selection on the dataset's current row.
void IzgarayiKonumla(QTableView* izgara);

// A titled group of radio buttons over an integer column of the dataset's
// current row: shows the value after every change of the buffer and writes
// a click into the buffer (calling edit() first when needed).
class RadyoGrubu : public QGroupBox {
    Q_OBJECT
public:
    RadyoGrubu(const QString& baslik, const QStringList& secenekler, Dataset& ds, QString sutun,
               QWidget* ust = nullptr);
    int deger() const;
    void setDeger(int d); // as a click would
    void goster();
    QButtonGroup* grup() const { return grup_; }

Q_SIGNALS:
    void degisti(int deger);

private:
    QButtonGroup* grup_;
    QPointer<Dataset> ds_;
    QString sutun_;
};

// The firm pick list over ADRES (caption "Adres Seçimi", kind 0 first, by
// name), starting at `mevcut`; the chosen ADRESID or `mevcut` when none.
QString KatalogFirmaSec(const QString& mevcut);
// Tests answer the pick list with this; empty restores the list.
void KatalogFirmaSeciciAyarla(std::function<QString(const QString&)> secici);

} // namespace kf
