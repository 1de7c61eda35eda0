#pragma once
// The record navigator under a grid: first, previous, next, last and, where
// the rows may change, edit, post and cancel of the current row.
#include <QWidget>

class QToolButton;

namespace kf {
class Dataset;

class VeriGezgini : public QWidget {
    Q_OBJECT
public:
    explicit VeriGezgini(Dataset& ds, QWidget* parent = nullptr);
    // Without editing only the four moves are shown.
    void setDuzenlenebilir(bool d);
    void durumlariTazele();

    QToolButton* Ilk = nullptr;
    QToolButton* Onceki = nullptr;
    QToolButton* Sonraki = nullptr;
    QToolButton* Son = nullptr;
    QToolButton* Duzenle = nullptr;
    QToolButton* Kaydet = nullptr;
    QToolButton* Vazgec = nullptr;

private:
    Dataset& ds_;
    bool duzenlenebilir_ = true;
};

} // namespace kf
