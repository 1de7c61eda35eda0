/*
 * A modal viewer for one XML file, whose path and mode the caller sets in DosyaYolu and XML_or_UBL
 * before showing it. The constructor only builds the widgets; FormShow, run from showEvent, reads
 * the file into the XmlGorunumu and sets the caption, the status bar and which commands are on.
 * The save, mail and format commands read the invoice row through fatura_, not the file, and
 * ortam_ supplies the save location, the desktop for mail and the way a formatted document is
 * shown.
 */
#include "einvoice/viewers/TfrmUBLXMLGoster.h"

#include "core/helpers/ByteDosya.h"
#include "einvoice/documents/EBelgeYollari.h"
#include "einvoice/documents/PostaTaslagi.h"
#include "einvoice/ubl/FaturaFormatKomutu.h"
#include "einvoice/viewers/XmlGorunumu.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace kf::einvoice {

namespace {

// The caption that stays when the file to show does not exist.
const QString kTasarimBasligi = QStringLiteral("Fatura XML Görüntüleme");

} // namespace

TfrmUBLXMLGoster::TfrmUBLXMLGoster(QWidget* sahip, Dataset& fatura, EBelgeOrtami ortam)
    : QDialog(sahip), fatura_(fatura), ortam_(std::move(ortam))
{
    setObjectName(QStringLiteral("frmUBLXMLGoster"));
    setWindowTitle(kTasarimBasligi);
    resize(940, 597);

    auto* cubuk = new QToolBar(this);
    AdvGlowButton1 = commandButton(QStringLiteral("Mail Gönder"), "AdvGlowButton1", cubuk);
    AdvGlowButton2 = commandButton(QStringLiteral("Fatura XML K&aydet"), "AdvGlowButton2", cubuk);
    AdvGlowButton3 = commandButton(QStringLiteral("Fatura Format Kaydet (xslt)"), "AdvGlowButton3", cubuk);
    AdvGlowButton1->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    AdvGlowButton2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cubuk->addWidget(AdvGlowButton1);
    cubuk->addWidget(AdvGlowButton2);
    // addWidget returns the toolbar's action, and hiding that action is what hides a widget placed
    // in a toolbar.
    cubuk->addWidget(AdvGlowButton3)->setVisible(false);

    WebBrowser1 = new XmlGorunumu(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));

    BitBtn1 = commandButton(QStringLiteral("&Kapat"), "BitBtn1", this);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BitBtn1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(cubuk);
    // Stretch 1 gives the viewer all the height the toolbar, the button row and the status bar
    // leave.
    l->addWidget(WebBrowser1, 1);
    auto* altKutu = new QWidget(this);
    altKutu->setLayout(alt);
    l->addWidget(altKutu);
    l->addWidget(StatusBar1);

    connect(AdvGlowButton1, &QPushButton::clicked, this, [this] { AdvGlowButton1Click(); });
    connect(AdvGlowButton2, &QPushButton::clicked, this, [this] { AdvGlowButton2Click(); });
    connect(AdvGlowButton3, &QPushButton::clicked, this, [this] { AdvGlowButton3Click(); });
    // Kapat ends exec with QDialog::Rejected.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmUBLXMLGoster::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only a show the program asks for reloads the file, not one the window system sends, such as
    // restoring a minimized window.
    if (!e->spontaneous())
        FormShow();
}

void TfrmUBLXMLGoster::FormShow()
{
    if (!QFile::exists(DosyaYolu))
        return; // stays empty, with the design's caption
    // Mode 0 is the UBL text; any other value gets the behaviour of the copy as sent.
    const bool ubl = XML_or_UBL == 0;
    setWindowTitle(ubl ? QStringLiteral("Fatura UBL XML Görüntüleme")
                       : QStringLiteral("Fatura Giden XML Görüntüleme"));
    // Mail and the format command work on the UBL text, so they are off in the other mode.
    AdvGlowButton1->setEnabled(ubl);
    AdvGlowButton3->setEnabled(ubl);
    QByteArray xml;
    DosyadanByteDizisiOku(DosyaYolu, xml);
    WebBrowser1->XmlYukle(xml);
    StatusBar1->showMessage(QDir::toNativeSeparators(DosyaYolu));
}

void TfrmUBLXMLGoster::AdvGlowButton1Click()
{
    PostaTaslagiHazirla(fatura_, DosyaYolu, ortam_.masaustu);
}

void TfrmUBLXMLGoster::AdvGlowButton2Click()
{
    const bool ubl = XML_or_UBL == 0;
    // The file name comes from the invoice ID: an ID X gives X.xml in mode 0 and X_gidenxml.xml
    // otherwise.
    const QString no = EBelgeDosyaAdi(fatura_.field(QStringLiteral("EFATURAINVOICEID")).asString());
    const QString baslik = ubl ? QStringLiteral("Fatura UBL XML Kaydet") : QStringLiteral("Fatura Giden XML Kaydet");
    const QString hedef =
        ortam_.kayitYeri(this, baslik, no + (ubl ? QStringLiteral(".xml") : QStringLiteral("_gidenxml.xml")));
    // An empty path means no location was chosen, and nothing is written.
    if (hedef.isEmpty())
        return;
    const Field& kolon = fatura_.field(ubl ? QStringLiteral("EFATURAUBLXML") : QStringLiteral("FTEFGIDENXML"));
    try {
        // The UBL column is written as its raw bytes, the copy as sent as its text encoded in
        // UTF-8.
        ByteDizisiDosyayaYaz(ubl ? kolon.asBytes() : kolon.asString().toUtf8(), hedef);
    } catch (const DosyaHatasi& e) {
        showErrorMessage(QStringLiteral("DosyaHatasi hatası oluştu. Hata Mesajı : ") + e.mesaj());
    }
}

void TfrmUBLXMLGoster::AdvGlowButton3Click()
{
    // Pressed once until its document is shown.
    AdvGlowButton3->setEnabled(false);
    const QByteArray ubl = fatura_.field(QStringLiteral("EFATURAUBLXML")).asBytes();
    // The callback gets the formatted text's file and hands it to ortam_ to be shown with this
    // dialog as parent.
    FaturaFormatKaydet(ubl, [this](QFile& metin) { ortam_.xmlGoster(this, metin); });
    AdvGlowButton3->setEnabled(true);
}

} // namespace kf::einvoice
