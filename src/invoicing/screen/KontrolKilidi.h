#pragma once
// Locking and unlocking the controls of one block of a screen by the kind of
// control each one is (KontrolleriDuzenle): a data edit turns read-only, a
// data combo box, memo or plain edit is disabled, buttons and data check boxes
// are disabled; the edits, combo boxes and memos show the lock's colour.
// Labels, radio groups, grids and nested frames are left as they are.

#include <QColor>
#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

namespace kf {

// The control classes the lock knows (the screens' data-aware controls and
// their plain counterparts).
enum class KilitSinifi {
    VeriEditi,      // an edit bound to a field
    VeriKombosu,    // a combo box bound to a field
    DuzEdit,        // an edit bound to nothing (the names shown beside codes)
    VeriMemosu,     // a multi-line edit bound to a field
    Dugme,          // push and tool buttons
    VeriOnayKutusu, // a check box bound to a field
    Diger,
};

// clInfoBk when locked, clWindow when not.
QColor KilitRengi(bool kapali);

struct KilitIslemleri {
    // True for an edit bound to nothing; by default every edit is bound.
    std::function<bool(const QWidget*)> duzEditMi;
    // Enables a button; by default setEnabled (a screen routes its command buttons through its own rule).
    std::function<void(QAbstractButton*, bool acik)> dugmeAcKapa;
    // Makes a data edit read-only; by default QLineEdit::setReadOnly (a screen
    // whose edits are bound routes it through its binder, which keeps it).
    std::function<void(QWidget*, bool saltOkunur)> saltOkunurYap;
};

KilitSinifi KilitSinifiBul(const QWidget* w, const KilitIslemleri& islemler = {});

// Locks (`kapali` true) or unlocks one control by its class.
void KontrolKilitle(QWidget* w, bool kapali, const KilitIslemleri& islemler = {});

// Every direct child control of `panel` whose component name is not in
// `haricKontroller` (names each followed by ";").
void KontrolleriDuzenle(QWidget* panel, bool kapali, const QString& haricKontroller,
                        const KilitIslemleri& islemler = {});

// The background colour of an edit (the palette's base).
void ZeminRengiVer(QWidget* w, const QColor& renk);

} // namespace kf
