#pragma once
// The open and save dialogs of the side screens, with their filters written
// as the screens name them ("PDF dosyalar (*.pdf)|*.pdf|…"). Screens keep
// them in replaceable members so that tests answer without a dialog.
#include <QString>

class QWidget;

namespace kf {

// "Açıklama|desen|Açıklama|desen…" as the dialog's filter list; "*.*" means every file.
QString DosyaSuzgeci(const QString& suzgec);

// The chosen file, empty when cancelled.
QString DosyaAcDiyalogu(QWidget* ust, const QString& baslik, const QString& suzgec);
// `oneri` is the proposed file name; `uzanti` ("xlsx") is added to a name given without one.
QString DosyaKaydetDiyalogu(QWidget* ust, const QString& baslik, const QString& oneri, const QString& suzgec,
                            const QString& uzanti = {});

} // namespace kf
