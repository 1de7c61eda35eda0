#pragma once
// What the expense invoice and the expense slip share: the row of the main
// window's list dataset edited in place (appended when the data module's
// "new" flag is set, with its creator and "Demirbaş" clear), the number
// focused, the amounts recomputed when the net, the rate or the gross is
// left, the type chosen in the type picker (">" or F4) or typed with its name
// beside it, the "Günün Tarihi" buttons, and the save: last updater for a
// document opened as existing, today's date when the date is empty, post,
// Kaydedildi, close. Closing otherwise drops what was not saved without asking.
#include <QDate>
#include <QString>
#include <functional>

#include "platform/Clock.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/FormBuilder.h"

class QAction;

namespace kf {
class TDM1;

struct GiderBelgesiTanimi {
    const char* baslik;
    Dataset* TDM1::*belge;
    bool TDM1::*yeniBayragi;
    const char* noSutunu;    // focused at opening
    const char* tarihSutunu; // today when empty at save
    const char* turSutunu;   // the expense type's code
    const form::Block* blok;
};

class GiderBelgesiEkrani : public DocumentScreen {
    Q_OBJECT
public:
    GiderBelgesiEkrani(TDM1& dm, const GiderBelgesiTanimi& tanim, QWidget* parent);

    Dataset& document() override;

    // Set by a save; the main window re-reads its list only then.
    bool Kaydedildi = false;

    // The windows and the clock the screen reaches, replaced by tests.
    Clock Saat;
    // The type picker: the chosen code, empty when none was chosen.
    std::function<QString(const QString& mevcut)> TurSecici;

    const form::Builder& Form() const { return form_; }
    QWidget* Alan(const QString& sutunVeyaAd) const { return fieldWidget(sutunVeyaAd); }

    // "Ka&ydet": false when the save stopped (its message was shown).
    bool Kaydet();
    void TurSec();
    // The "Günün Tarihi" button of a date column writes today plus `gun` days.
    void TarihYaz(const QString& sutun, int gun);

protected:
    bool yeni() const { return yeni_; }
    TDM1& dm() { return dm_; }
    // The document's own part of the save, before the post.
    virtual void kaydetmedenOnce() {}
    // F4 on a field of the document's own.
    virtual bool secimTusu(QWidget*) { return false; }
    // Days after today that a date column's "Günün Tarihi" button writes.
    virtual int bugundenSonra(const QString& /*sutun*/) const { return 0; }
    void bagla(QWidget* dugme, std::function<void()> is);
    void turAdiniGoster();

private:
    TDM1& dm_;
    const GiderBelgesiTanimi& tanim_;
    form::Builder form_;
    bool yeni_ = false;
    QString gosterilenTur_;
};

} // namespace kf
