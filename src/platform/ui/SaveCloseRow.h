#pragma once
// The save and close buttons every editing dialog has.
#include <QKeySequence>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kf {

// The row of a screen's buttons: "Ka&ydet" before "&Kapat" (which closes the
// dialog, as Esc does); a screen adds its own buttons between them and
// connects "Ka&ydet" to its save.
//
//     const SaveCloseRow dugmeler = saveCloseRow(this);
//     connect(dugmeler.save, &QPushButton::clicked, this, [this] { if (Kaydet()) accept(); });
//     ana->addLayout(dugmeler.layout);
enum class ButtonPlacement {
    Right, // both on the right (small dialogs)
    Apart, // "Ka&ydet" on the left, "&Kapat" on the right (document screens)
};

struct SaveCloseRow {
    QHBoxLayout* layout = nullptr;
    QPushButton* save = nullptr;
    QPushButton* close = nullptr;

    // After "Ka&ydet" and the buttons added there before.
    void addLeft(QWidget* w);
    // Before "&Kapat".
    void addRight(QWidget* w);

    int afterSave = 1; // the layout's index after "Ka&ydet" and what addLeft put there
};

// A screen's own button, named for its commands and tests; Enter does not
// press it (only the default button answers Enter). A shortcut, when given,
// presses it as a click would.
QPushButton* commandButton(const QString& caption, const char* name, QWidget* parent,
                           const QKeySequence& shortcut = {});

// "Ka&ydet" is the default button (Enter saves) unless `saveIsDefault` is false;
// "&Kapat" rejects `parent` when it is a dialog.
SaveCloseRow saveCloseRow(QWidget* parent, ButtonPlacement placement = ButtonPlacement::Right,
                          bool saveIsDefault = true,
                          const QString& saveName = QStringLiteral("BitBtnKaydet"),
                          const QString& closeName = QStringLiteral("BitBtnKapat"));

} // namespace kf
