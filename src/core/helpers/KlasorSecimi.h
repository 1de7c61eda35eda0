#pragma once
// The folder pickers of the export settings: a save dialog offering the file
// "Test.xml" in the field's folder (the program's folder when that is no
// folder); the confirmed name's folder, with its trailing separator, becomes
// the field's text. No file is created.
#include <QString>

class QWidget;

namespace kf {

// The file name the user confirmed; empty when cancelled.
QString KlasorSecSorarak(QWidget* ust, const QString& klasor);

// The folder part of a file name, trailing separator included: "/a/b/Test.xml" -> "/a/b/".
QString DosyaninKlasoru(const QString& dosya);

} // namespace kf
