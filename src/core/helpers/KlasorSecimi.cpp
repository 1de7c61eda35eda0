#include "core/helpers/KlasorSecimi.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/ProgramPaths.h"

namespace kf {

QString KlasorSecSorarak(QWidget* ust, const QString& klasor)
{
    QFileDialog d(ust);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QStringLiteral("*.xml (*.xml)"));
    d.setDirectory(QFileInfo(klasor.trimmed()).isDir() ? klasor.trimmed() : programFolder());
    d.selectFile(QStringLiteral("Test.xml"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().front();
}

QString DosyaninKlasoru(const QString& dosya)
{
    return dosya.left(dosya.lastIndexOf(u'/') + 1);
}

} // namespace kf
