#pragma once
// The invoice screen's builder: form::Builder (platform/ui/FormBuilder.h)
// with the free rows of a layout, placed at the top of their group and
// remembered by row number, so that the screen binds and locks them.

#include <map>
#include <vector>

#include "invoicing/screen/FaturaYerlesimleri.h"
#include "platform/ui/FormBuilder.h"

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace kf {

// One free row (slot n of FTSERBESTn...): the widgets a row format has, null otherwise.
struct SerbestSatirWidgetlari {
    int no = 0;
    QAbstractButton* secim = nullptr; // ">" (hint "Listeden seç")
    QLineEdit* aciklama = nullptr;    // FTSERBESTnSTR
    QLineEdit* kod = nullptr;         // FTSERBESTnKODU
    QAbstractButton* kilitAc = nullptr; // "X"
    QWidget* tutar = nullptr;         // FTSERBESTnDEGER
};

class FaturaFormKurucu : public form::Builder {
public:
    // The layout's block with its free rows.
    QWidget* YerlesimBlokuKur(const YerlesimTanimi& y, QWidget* ust);

    const std::map<int, SerbestSatirWidgetlari>& SerbestSatirlar() const { return satirlar_; }

protected:
    void buildLeadingRows(const form::Group& g, QWidget* kutu, QGridLayout* izgara, int& satir) override;

private:
    void sutunBasliklariKur(const SerbestSatirGrubu& g, const SerbestSatirWidgetlari& ilk, QWidget* kutu,
                            QGridLayout* izgara, int satir);

    const std::vector<SerbestSatirGrubu>* serbest_ = nullptr;
    std::map<int, SerbestSatirWidgetlari> satirlar_;
};

} // namespace kf
