#pragma once
// The check runner of screens: checks that do not hold are shown in order, a
// question going on with OK, any other stopping the command with its message
// and the focus on its field. Document screens run their save checks through
// it (DocumentScreen::passChecks); a dialog without a document row runs the
// checks of its command the same way:
//
//     if (!runChecks(this, hatalar, [this](const QString& ad) { return findChild<QWidget*>(ad); }))
//         return;
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace kf {

// A check that does not hold, as the screen shows it.
struct FailedCheck {
    enum Kind {
        Question,    // OK/Cancel: Cancel stops the command
        Information, // an information box; the command stops
        Error,       // an error box; the command stops
    };
    Kind kind;
    QString message;
    QString focus; // the column (or component name) whose field takes the focus
};

// False when a check stopped the command. The focus goes to the field only
// where `screen` shows it and it is enabled; a radio group's frame passes it
// to its chosen (or first) button.
bool runChecks(QWidget* screen, const std::vector<FailedCheck>& failed,
               const std::function<QWidget*(const QString& focus)>& widgetOf);

} // namespace kf
