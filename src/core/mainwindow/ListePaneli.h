#pragma once
#include "core/mainwindow/ListeAramasi.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/ListeTanimlari.h"

#include <QMap>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace kf {
class Dataset;
class ListeModeli;

// One list tab of the main window, top to bottom: the filter panel with the
// tab's search panel, the read-only list, and the navigator with the tab's
// commands and its record count. The window owns the behaviour; the panel
// only lays the widgets out and says when a box changed.
class ListePaneli : public QWidget {
    Q_OBJECT
public:
    static constexpr int IlkYil = 1990;

    ListePaneli(const ListeTanimi& tanim, Dataset* ds, int buYil, QWidget* parent = nullptr);

    const ListeTanimi& tanim() const { return tanim_; }
    Dataset* dataset() const { return ds_; }
    ListeFiltresi filtre() const;
    int secilenYil() const;
    void yilSec(int yil);

    // Puts the view on the dataset's current record.
    void gorunumuEsitle();
    // Shows the count (-1: none yet) and, at the list's first rows, sizes the columns to them.
    void kayitSayisiGoster(int sayi);
    void sutunGenislikleriniAyarla();
    // What each column needs for the rows in view that the list holds.
    QList<int> gorunenSatirGenislikleri() const;
    // Empties the search boxes and returns the search kind to its first item.
    void aramayiTemizle();
    // Relabels the search boxes for the chosen search kind.
    void aramaTuruUygula();
    // What the search boxes on screen hold.
    AramaKutulari aramaKutulari() const;
    // 1 first box, 2 second, 3 range end.
    void aramaKutusunaOdaklan(int kutu);

    // Filter panel
    QComboBox* YilKutusu = nullptr;
    QComboBox* SiralamaKutusu = nullptr;
    QComboBox* YonKutusu = nullptr;
    QComboBox* DonemKutusu = nullptr;
    QToolButton* TazeleDugmesi = nullptr;
    QButtonGroup* FaturaTuruGrubu = nullptr; // invoices only
    // Search panel
    QComboBox* AramaTuruKutusu = nullptr; // tabs with several search kinds
    QLabel* AramaEtiketi1 = nullptr;
    QLineEdit* AramaKutusu1 = nullptr;
    QLabel* AramaEtiketi2 = nullptr;
    QLineEdit* AramaKutusu2 = nullptr;   // invoices: number / file number
    QLineEdit* AramaBitisKutusu = nullptr; // range end (invoices, debit notes)
    QPushButton* BulDugmesi = nullptr;
    QToolButton* TemizleDugmesi = nullptr;
    // List and navigator
    QTableView* Grid = nullptr;
    ListeModeli* Model = nullptr;
    QToolButton* IlkDugmesi = nullptr;
    QToolButton* OncekiDugmesi = nullptr;
    QToolButton* SonrakiDugmesi = nullptr;
    QToolButton* SonDugmesi = nullptr;
    QToolButton* YeniDugmesi = nullptr;
    QToolButton* AcDugmesi = nullptr;
    QLineEdit* KayitSayisi = nullptr;
    // Invoices only: e-invoice commands and the declarations still to invoice
    QWidget* EFaturaPaneli = nullptr;
    QCheckBox* PdfGetirilenlerDahil = nullptr;

Q_SIGNALS:
    // A box of the filter panel changed (the year, sort, direction or period
    // box, or the invoice kind radio).
    void filtreDegisti();
    void tazeleIstendi();
    void temizleIstendi();
    void satirDegisti();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* filtrePaneliKur(int buYil);
    QWidget* aramaPaneliKur();
    QWidget* altPanelKur();
    void satiraGit(int satir);

    const ListeTanimi& tanim_;
    Dataset* ds_;
    bool esitleniyor_ = false;
    bool sutunlarAyarlaniyor_ = false;
    bool sutunlarOlculdu_ = false;
    QList<int> olculen_; // the widths measured at the first rows
    bool baslikSurukleniyor_ = false;
    QMap<int, int> elleAyarlanan_; // column -> width the user dragged it to
};

} // namespace kf
