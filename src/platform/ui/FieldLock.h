#pragma once
// Locking and unlocking the controls of a screen's blocks by the kind of
// control each one is: a data edit turns read-only, a data combo box, memo or
// plain edit is disabled, buttons and data check boxes are disabled; the
// edits, combo boxes and memos show the lock's colour. Labels, radio groups,
// grids and nested frames are left as they are. A block names the controls
// it leaves alone (read-only displays of names and totals) in a list of
// component names, each followed by ";".
//
//     const LockBlock kKilitli[] = {{"PanelFirma", "DBEditFirmaAdi;"}, {"PanelGumruk", ""}};
//     lockBlocks(this, kKilitli, true, ops);
#include <QColor>
#include <QString>
#include <functional>
#include <span>

class QAbstractButton;
class QWidget;

namespace kf {

// The control classes the lock knows (the screens' data-aware controls and
// their plain counterparts).
enum class LockClass {
    DataEdit,  // an edit bound to a field
    DataCombo, // a combo box bound to a field
    PlainEdit, // an edit bound to nothing (the names shown beside codes)
    DataMemo,  // a multi-line edit bound to a field
    Button,    // push and tool buttons
    DataCheck, // a check box bound to a field
    Other,
};

// Pale yellow (clInfoBk) when locked, white (clWindow) when not.
QColor lockColour(bool locked);

struct LockOps {
    // True for an edit bound to nothing; by default every edit is bound.
    std::function<bool(const QWidget*)> isPlainEdit;
    // Enables a button; by default setEnabled (a screen routes its command buttons through its own rule).
    std::function<void(QAbstractButton*, bool enabled)> enableButton;
    // Makes a data edit read-only; by default QLineEdit::setReadOnly (a screen
    // whose edits are bound routes it through its binder, which keeps it).
    std::function<void(QWidget*, bool readOnly)> setReadOnly;
};

LockClass lockClassOf(const QWidget* w, const LockOps& ops = {});

// Locks (`locked` true) or unlocks one control by its class.
void lockControl(QWidget* w, bool locked, const LockOps& ops = {});

// Every direct child control of `panel` whose component name is not in
// `except` (names each followed by ";").
void lockChildren(QWidget* panel, bool locked, const QString& except, const LockOps& ops = {});

// True when `name` is one of the names of such a list.
bool isListed(const QString& names, const QString& name);

struct LockBlock {
    const char* name;   // component name of the block's frame
    const char* except; // the controls it leaves alone: component names, each followed by ";"
};

// lockChildren on each block found under `root` by its name.
void lockBlocks(QWidget* root, std::span<const LockBlock> blocks, bool locked, const LockOps& ops = {});

// The background colour of an edit (the palette's base).
void setBaseColour(QWidget* w, const QColor& colour);

} // namespace kf
