#include "core/helpers/BelgePencereleri.h"

#include "core/about/TfrmBilgi.h"
#include "platform/ui/FileDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace kf {

std::function<QString(const QString&)> TaramaDosyasiSecimi(QWidget* ekran)
{
    return [ekran](const QString& baslangic) {
        QFileDialog dialog(ekran, QStringLiteral("Dosya seçimi"), dialogFolder(baslangic),
                           QStringLiteral("*.pdf (*.pdf);;*.tif (*.tif);;*.png (*.png);;*.jpg (*.jpg);;*.bmp (*.bmp)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QString dosya = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                                  ? dialog.selectedFiles().front()
                                  : QString();
        rememberDialogFolder(dosya);
        return dosya;
    };
}

void KabuktaAc(const QString& dosya)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
}

std::function<void(const QString& tur)> NotPenceresi(TDM1& dm, QWidget* ekran)
{
    return [&dm, ekran](const QString& tur) {
        TfrmBilgi f(dm, tur, ekran);
        f.exec();
    };
}

} // namespace kf
