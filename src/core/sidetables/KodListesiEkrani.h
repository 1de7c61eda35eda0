#pragma once
// A list of codes and names kept by the office (commission types, VAT
// exemptions): a read-only grid (with a navigator where the list has one), a contains-search on the name with
// "&Araştır" and "S&onraki", and new, change and delete through buttons,
// function keys F6, F2, F9 and a pop-up menu. The screens say what their
// editor is and how a row is deleted.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace kf {
class Dataset;
class DatasetModel;
class RecordNavigator;

// The read-only grid of a code list or picker over `model`: whole rows
// selected one at a time, rows painted by GridSatirRenklendir, following the
// dataset's current row.
QTableView* KodGridiKur(QWidget* sahip, DatasetModel* model);
// Texts of a table written in UTF-8.
QStringList Metinler(std::initializer_list<const char*> utf8);

struct KodListesiTanimi {
    QString baslik;          // the window's caption
    QStringList sutunlar;    // fields of the grid
    QStringList basliklar;   // their headers
    QString aramaAlani;      // the field searched
    QString degistirMetni;   // "&Güncelle (F2)" or "&Değiştir (F2)"
    bool gezgin = false;     // a navigator (first, previous, next, last) under the grid
};

class KodListesiEkrani : public QDialog {
    Q_OBJECT
public:
    KodListesiEkrani(Dataset& ds, const KodListesiTanimi& tanim, QWidget* parent);
    ~KodListesiEkrani() override;

    // Opens the editor: `yeni` appends, otherwise the current row is edited.
    std::function<void(bool yeni)> Duzenleyici;
    // Deletes the current row (after its own question).
    std::function<void()> Silici;

    Dataset& dataset() { return ds_; }

    QTableView* DBGrid1 = nullptr;
    RecordNavigator* DBNavigator1 = nullptr;  // null without one
    QLineEdit* EditAra = nullptr;
    QPushButton* BitBtnAra = nullptr;     // "&Araştır"
    QPushButton* BitBtnSonraki = nullptr; // "S&onraki"
    QPushButton* BitBtnYeni = nullptr;    // "&Yeni (F6)"
    QPushButton* BitBtnDegistir = nullptr; // "&Güncelle (F2)" / "&Değiştir (F2)"
    QPushButton* BitBtnSil = nullptr;     // "&Sil (F9)"
    QPushButton* BitBtnKapat = nullptr;   // "&Kapat"
    QMenu* PopupMenu1 = nullptr;

    // A button of the list's own, after "&Sil (F9)".
    void DugmeEkle(QPushButton* dugme);

    void Yeni();
    void Degistir();
    void Sil();
    // From the first row (typing, "&Araştır") or the row after the current one.
    void Ara(bool bastanBasla);

protected:
    void done(int r) override;

private:
    void secimiGoster();

    Dataset& ds_;
    KodListesiTanimi tanim_;
    DatasetModel* model_ = nullptr;
    QHBoxLayout* dugmeler_ = nullptr;
};

} // namespace kf
