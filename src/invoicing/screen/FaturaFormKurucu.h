#pragma once
// Builds the widgets of the invoice screen's blocks from their descriptions
// (FaturaYerlesimleri.h) and remembers what it built, so that the screen can
// bind, show, hide and lock them by column or by component name.
//
// Every widget is named with its component name (objectName); a field
// without one is named "DB" + its column. A group's widgets are direct
// children of the group's frame, which the field locks rely on.

#include <QString>
#include <map>
#include <vector>

#include "invoicing/screen/FaturaYerlesimleri.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace kf {

// One field as built: its widget, the label of its caption, and the buttons
// and name box that go with it (null when the field has none).
struct KurulanAlan {
    const AlanTanimi* tanim = nullptr;
    QWidget* widget = nullptr;
    QLabel* etiket = nullptr;
    QAbstractButton* secimDugmesi = nullptr;
    QLineEdit* adKutusu = nullptr;
    QAbstractButton* bugunDugmesi = nullptr;
    QWidget* grup = nullptr;

    QString sutun() const;
    // Shows or hides the field with its label, buttons and name box.
    void setGorunur(bool gorunur) const;
};

// One free row (slot n of FTSERBESTn...): the widgets a row format has, null otherwise.
struct SerbestSatirWidgetlari {
    int no = 0;
    QAbstractButton* secim = nullptr; // ">" (hint "Listeden seç")
    QLineEdit* aciklama = nullptr;    // FTSERBESTnSTR
    QLineEdit* kod = nullptr;         // FTSERBESTnKODU
    QAbstractButton* kilitAc = nullptr; // "X"
    QWidget* tutar = nullptr;         // FTSERBESTnDEGER
};

class FaturaFormKurucu {
public:
    // The block's frame (named with the block's component name), its groups inside.
    QWidget* BlokKur(const BlokTanimi& blok, QWidget* ust);

    const std::vector<KurulanAlan>& Alanlar() const { return alanlar_; }
    // The fields of a column, in build order (a column may be shown twice).
    std::vector<const KurulanAlan*> SutunAlanlari(const QString& sutun) const;
    // The field whose widget, label-less button or name box has this component name.
    const KurulanAlan* AdlaAlan(const QString& ad) const;
    const std::map<int, SerbestSatirWidgetlari>& SerbestSatirlar() const { return satirlar_; }
    // Group frames by component name.
    QWidget* Grup(const QString& ad) const;

private:
    QWidget* grupKur(const GrupTanimi& g, QWidget* ust);
    void serbestSatirlariKur(const GrupTanimi& g, QWidget* kutu, QGridLayout* izgara, int& satir);
    void sutunBasliklariKur(const GrupTanimi& g, const SerbestSatirWidgetlari& ilk, QWidget* kutu,
                            QGridLayout* izgara, int satir);
    KurulanAlan alanKur(const AlanTanimi& a, QWidget* kutu);

    std::vector<KurulanAlan> alanlar_;
    std::map<int, SerbestSatirWidgetlari> satirlar_;
    std::map<QString, QWidget*> gruplar_;
};

} // namespace kf
