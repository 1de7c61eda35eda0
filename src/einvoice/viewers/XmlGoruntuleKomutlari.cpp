/*
 * Writes one XML column of the current invoice row to a file under the data folder, shows it in a
 * modal TfrmUBLXMLGoster and then removes the file. The two entry points differ only in the column
 * read, the folder, the file suffix and the viewer mode, and each shows an error instead when the
 * column is empty.
 */
#include "einvoice/viewers/XmlGoruntuleKomutlari.h"

#include "einvoice/documents/EBelgeOrtami.h"
#include "einvoice/documents/EBelgeYollari.h"
#include "einvoice/viewers/TfrmUBLXMLGoster.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QFile>

namespace kf::einvoice {

const char* const kUblXmlYokMesaji = "HATA: Henüz UBL XML dosya getirilmemiştir.";
const char* const kGidenXmlYokMesaji = "HATA: Henüz eFatura XML dosya oluşturulmamış.";

namespace {

// The viewer's file lives exactly as long as the viewer.
class GeciciDosya {
public:
    explicit GeciciDosya(QString yol) : yol_(std::move(yol)) {}
    ~GeciciDosya() { QFile::remove(yol_); }
    GeciciDosya(const GeciciDosya&) = delete;
    GeciciDosya& operator=(const GeciciDosya&) = delete;

private:
    QString yol_;
};

void goster(FaturaEkrani& ekran, const EBelgeOrtami& ortam, quint8 mod, const QByteArray& icerik,
            const QString& klasor, const QString& sonEk)
{
    const QString no = EBelgeDosyaAdi(ekran.Fatura().field(QStringLiteral("EFATURAINVOICEID")).asString());
    const QString yol = QDir(ortam.kokKlasor()).filePath(klasor + u'/' + no + sonEk);
    // Declared before the file is written and before the viewer, so the file is removed on every
    // return and on an exception, and only after the viewer is gone.
    GeciciDosya sil(yol);
    EBelgeDosyasiYaz(yol, icerik);
    // A file that could not be written is not shown.
    if (!QFile::exists(yol))
        return;
    TfrmUBLXMLGoster pencere(ekran.Pencere(), ekran.Fatura(), ortam);
    pencere.XML_or_UBL = mod;
    pencere.DosyaYolu = yol;
    pencere.exec();
}

} // namespace

void UBLXMLGoster(FaturaEkrani& ekran, const EBelgeOrtami& ortam)
{
    const QByteArray ubl = ekran.Fatura().field(QStringLiteral("EFATURAUBLXML")).asBytes();
    if (ubl.isEmpty()) {
        showErrorMessage(QString::fromUtf8(kUblXmlYokMesaji));
        return;
    }
    goster(ekran, ortam, 0, ubl, kUblXmlKlasoru, QStringLiteral(".xml"));
}

void GidenXMLGoster(FaturaEkrani& ekran, const EBelgeOrtami& ortam)
{
    // Read anew at each call, so a copy built below is seen by the second read.
    auto kopya = [&ekran] { return ekran.Fatura().field(QStringLiteral("FTEFGIDENXML")).asString(); };
    if (kopya().isEmpty() && ortam.gidenKopyasiUret)
        ortam.gidenKopyasiUret(ekran);
    const QString xml = kopya();
    if (xml.isEmpty()) {
        showErrorMessage(QString::fromUtf8(kGidenXmlYokMesaji));
        return;
    }
    goster(ekran, ortam, 1, xml.toUtf8(), kGidenXmlKlasoru, QStringLiteral("_gidenxml.xml"));
}

} // namespace kf::einvoice
