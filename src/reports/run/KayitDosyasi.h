#pragma once
#include <QFileDialog>
#include <QString>

namespace kf {

// The save dialog of the report screens: the proposed name, one filter, the
// extension added when the user typed none; empty when cancelled.
inline QString KayitDosyasiSor(QWidget* ust, const QString& baslik, const QString& suzgec, const QString& uzanti,
                               const QString& oneri)
{
    QFileDialog d(ust, baslik);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(suzgec);
    d.setDefaultSuffix(uzanti);
    d.selectFile(oneri);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
}

} // namespace kf
