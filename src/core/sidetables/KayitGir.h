#pragma once
// The entry window of one row of a small list the office keeps (banks,
// expense types, expense sellers, commission types …), its fields given as a
// form description: text edits (typed in Turkish capitals unless told
// otherwise), amounts, check boxes, radio groups. New (`yeni`), it appends
// a row with the description's defaults; otherwise it edits the current row.
// "Ka&ydet" runs the check, posts and closes; a row the check or the database
// refuses stays in the window with its message. However the window closes,
// what was not posted is discarded.
//
//     KayitGir g(*dm.AQFtBanka, dm.YeniBanka,
//                {"Banka Giriş & Güncelleme", {form::text("FTBANKAADI", "Banka Adı"), …},
//                 {}, {"FTBANKAADI", "HATA: Banka adı boş bırakılamaz!"}}, parent);
//     g.exec();
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/FormDescription.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kf {
class Dataset;
namespace form {
class Builder;
}

struct KayitGirTanimi {
    QString baslik;                   // the window's caption
    std::vector<form::Field> alanlar; // text and check fields of the row, top to bottom
    std::vector<std::pair<const char*, QVariant>> varsayilanlar; // a new row's values
    // A column refused when it is empty after trimming blanks, with its message
    // (the field takes the focus); none when `sutun` is null.
    struct Zorunlu {
        const char* sutun = nullptr;
        const char* mesaj = nullptr;
    } zorunlu;
    // The code column: refused empty ("HATA: <caption> boş bırakılamaz!") and,
    // where it is the table's key, refused when another row has it ("HATA: Bu
    // kod zaten kayıtlı!"), before the database would; stored trimmed.
    const char* kodSutunu = nullptr;
    bool buyukHarf = true; // text typed in Turkish capitals
    // Captions made at run time, kept here while fields point at them.
    std::vector<QByteArray> etiketler = {};
};

class KayitGir : public QDialog {
    Q_OBJECT
public:
    KayitGir(Dataset& ds, bool yeni, KayitGirTanimi tanim, QWidget* parent);
    ~KayitGir() override;

    QPushButton* BitBtnKaydet = nullptr; // "Ka&ydet"
    QPushButton* BitBtnKapat = nullptr;  // "&Kapat"
    // The edit or check box of a column.
    QLineEdit* Edit(const QString& sutun) const;
    QCheckBox* Onay(const QString& sutun) const;

    // "Ka&ydet": false when the check or the database refused the row (its message was shown).
    bool Kaydet();

    Dataset& dataset() { return ds_; }
    const form::Builder& Form() const { return *form_; }

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;
    // A window's own part of the save, after the check and before the post.
    virtual void kaydetmedenOnce() {}

private:
    void koduDenetle();

    Dataset& ds_;
    KayitGirTanimi tanim_;
    form::Block blok_;
    std::unique_ptr<form::Builder> form_;
    bool boyutlandi_ = false;
    bool yeni_ = false;
    QString ilkKod_; // the edited row's code as it was stored
};

} // namespace kf
