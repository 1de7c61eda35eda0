#include "invoicing/sidetables/DosyaDiyaloglari.h"
#include "platform/ui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace kf {

QString DosyaSuzgeci(const QString& suzgec)
{
    const QStringList parcalar = suzgec.split(u'|');
    QStringList sonuc;
    for (int i = 0; i + 1 < parcalar.size(); i += 2) {
        QString aciklama = parcalar[i];
        aciklama.remove(QRegularExpression(QStringLiteral(R"(\s*\([^)]*\)\s*$)")));
        QStringList desenler = parcalar[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& d : desenler)
            if (d.trimmed() == QStringLiteral("*.*"))
                d = QStringLiteral("*");
        sonuc << QStringLiteral("%1 (%2)").arg(aciklama.trimmed(), desenler.join(u' '));
    }
    return sonuc.join(QStringLiteral(";;"));
}

QString DosyaAcDiyalogu(QWidget* ust, const QString& baslik, const QString& suzgec)
{
    const QString dosya = QFileDialog::getOpenFileName(ust, baslik, dialogFolder(), DosyaSuzgeci(suzgec));
    rememberDialogFolder(dosya);
    return dosya;
}

QString DosyaKaydetDiyalogu(QWidget* ust, const QString& baslik, const QString& oneri, const QString& suzgec,
                            const QString& uzanti)
{
    QFileDialog d(ust, baslik, dialogFolder(), DosyaSuzgeci(suzgec));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(uzanti);
    d.selectFile(oneri);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    rememberDialogFolder(d.selectedFiles().first());
    return d.selectedFiles().first();
}

} // namespace kf
