#pragma once
// Where the program's file dialogs open and what they suggest: never the
// folder the program happened to be started from, but the folder of the
// file the field already names, else the last folder the user chose in this
// run, else the home folder.
//
//     const QString f = QFileDialog::getOpenFileName(this, caption, dialogFolder(current), filter);
//     rememberDialogFolder(f);
#include <QString>

namespace kf {

QString dialogFolder(const QString& current = {});
// The folder of a file (or the folder) the user just chose; empty: cancelled.
void rememberDialogFolder(const QString& chosen);
// A save dialog's suggestion: `name` in dialogFolder(), with the characters a
// file name cannot hold ('/', '\\', ':') turned into '-'.
QString suggestedSavePath(const QString& name);

} // namespace kf
