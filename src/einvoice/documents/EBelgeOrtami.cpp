#include "einvoice/documents/EBelgeOrtami.h"
#include "platform/ui/FileDialogs.h"

#include "einvoice/dp/TfrmZarfXml.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/TurkkepFaturaGonder.h"
#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFileDialog>

namespace kf::einvoice {

QString XmlKayitYeriSor(QWidget* ust, const QString& baslik, const QString& onerilenAd)
{
    QFileDialog d(ust, baslik, suggestedSavePath(onerilenAd), QStringLiteral("xml dosyalar (*.xml)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("xml"));
    d.selectFile(onerilenAd);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    rememberDialogFolder(d.selectedFiles().constFirst());
    return d.selectedFiles().constFirst();
}

void XmlMetniGoster(QWidget* ust, QFile& xml)
{
    TfrmZarfXml pencere(xml, ust);
    pencere.exec();
}

EBelgeOrtami EBelgeOrtami::Program()
{
    EBelgeOrtami o;
    o.kokKlasor = &dataFolder;
    o.gidenKopyasiUret = [](FaturaEkrani& e) {
        TURKKEP_FaturaGonder(e, /*Taslak*/ true, /*SadeceXMLUret*/ true, EFaturaOrtami{});
    };
    return o;
}

} // namespace kf::einvoice
