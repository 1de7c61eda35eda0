#pragma once
// A list of a document's side rows on its screen (project codes, firm
// references): the grid and its two buttons. The add button opens the row's
// editor for a new row, a double click on a listed row for that row; the
// delete button asks its question (Yes/No) and deletes the current row at
// once. Double click and delete do nothing while the list is empty or closed.
//
//     YanSatirListesiBagla(this, {dm.AQDProjeKodu, gridProje, ekle, sil, "Proje kodu silinecek mi?",
//                                 [this](bool yeni) { ProjeKoduGir(yeni); }});
#include <QString>
#include <functional>

class QAbstractButton;
class QObject;
class QTableView;

namespace kf {
class Dataset;

struct YanSatirListesi {
    Dataset* ds = nullptr;
    QTableView* grid = nullptr;
    QAbstractButton* ekle = nullptr;
    QAbstractButton* sil = nullptr;
    QString silmeSorusu;
    // Opens the editor: `yeni` appends, otherwise the current row is edited.
    std::function<void(bool yeni)> duzenle;
};

// Connects the list's grid and buttons for the lifetime of `sahip`; a widget
// the list lacks is left out.
void YanSatirListesiBagla(QObject* sahip, const YanSatirListesi& liste);

// The delete button's work: false when nothing was deleted.
bool YanSatiriSil(Dataset& ds, const QString& soru);

} // namespace kf
