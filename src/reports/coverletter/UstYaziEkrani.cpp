/*
 * Runs the screen shared by the cover-letter formats around a debit note's letter row. The
 * constructor lays out the toolbar, an empty body and the save/close row. Ac opens or creates the
 * row, builds and binds the format's fields on the first open, then calls Acildi. Kaydet, preview
 * and print post the row and put it back in edit mode, which the formats' refills need, and Sil
 * removes only a stored letter.
 */
#include "reports/coverletter/UstYaziEkrani.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/Messages.h"
#include "reports/coverletter/rules/UstYaziKaydi.h"
#include "reports/document/BelgeDokumu.h"
#include "reports/engine/DirectPrint.h"
#include "reports/margins/MarjinUygula.h"
#include "reports/margins/TfrmMarjin.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace kf {

const char* const kUstYaziYazSorusu =
    "Üst Yazı dökümü doğrudan yazıcıya gönderilecektir! Döküm almak istiyor musunuz?";

UstYaziEkrani::UstYaziEkrani(TDM1& dm, int marjinNo, report::OpeningZoom zoom, QWidget* parent)
    : DocumentScreen(parent), dm_(dm), marjinNo_(marjinNo), zoom_(zoom)
{
    // Closing drops what was not saved; the letter asks nothing.
    setAskOnClose(false);
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 4, 4, 4);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adds a toolbar action that runs the member function `is` through runCommand.
    auto eylem = [this](const QString& metin, const char* ad, void (UstYaziEkrani::*is)()) {
        QAction* a = ToolBar1->addAction(metin);
        a->setObjectName(QString::fromLatin1(ad));
        connect(a, &QAction::triggered, this, [this, is] {
            const auto calisiyor = commandRunning();
            runCommand([&] { (this->*is)(); });
        });
        return a;
    };
    ActionOngoruntu = eylem(QStringLiteral("Üst Yazı Ön&görüntü"), "ActionOngoruntu", &UstYaziEkrani::Ongoruntu);
    ActionYaz = eylem(QStringLiteral("Ü&st Yazı Yaz"), "ActionYaz", &UstYaziEkrani::Yaz);
    ActionMarjin = eylem(QStringLiteral("&Marjin Ayar"), "ActionMarjin", &UstYaziEkrani::MarjinAyar);
    ana->addWidget(ToolBar1);
    govde_ = new QVBoxLayout;
    ana->addLayout(govde_, 1);
    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;
    connect(BitBtnKaydet, &QPushButton::clicked, this, command([this] { Kaydet(); }));
    ana->addLayout(dugmeler.layout);
}

UstYaziEkrani::~UstYaziEkrani() = default;

Dataset& UstYaziEkrani::document()
{
    return *dm_.AQUstYazi;
}

void UstYaziEkrani::Kur()
{
    govde_->addWidget(form_.buildBlock(Blok(), this));
    // The binder finds the columns of the open row.
    auto* binder = new Binder(document(), this);
    bindForm(*binder, form_);
    setForm(&form_, binder);
    BitBtnSil = qobject_cast<QPushButton*>(fieldWidget(QStringLiteral("BitBtnSil")));
    if (BitBtnSil)
        connect(BitBtnSil, &QPushButton::clicked, this, command([this] { Sil(); }));
    Kuruldu();
}

void UstYaziEkrani::Ac(qint64 dekontId, Money dekontToplami, QDate bugun)
{
    // yeni_ marks a new row, which Sil refuses until it is stored; binder() stays null until Kur,
    // so the fields are built only once.
    yeni_ = UstYaziAc(document(), dekontId, dekontToplami, bugun);
    if (!binder())
        Kur();
    Acildi();
}

void UstYaziEkrani::Kaydet()
{
    Dataset& u = document();
    // Posting and then editing again keeps the row in edit mode, which format 2's refills require.
    if (u.isEditing())
        u.post();
    yeni_ = false;
    u.edit();
    showInfoMessage(QStringLiteral("Üst yazı bilgileri kaydedildi."));
}

void UstYaziEkrani::Sil()
{
    Dataset& u = document();
    // Returns quietly for an unsaved new row, for a row not being edited, or when the question is
    // cancelled.
    if (yeni_ || !u.isEditing() || !askOkCancel(QStringLiteral("Üst Yazı silinsin mi?")))
        return;
    // Pending edits are dropped before the stored row is removed.
    u.cancel();
    u.remove();
    reject();
}

template <class Is>
void UstYaziEkrani::Dokumle(Is is)
{
    Dataset& u = document();
    if (u.isEditing())
        u.post();
    yeni_ = false;
    // The row goes back into edit mode however the printout ends.
    struct Duzenle {
        Dataset& u;
        ~Duzenle()
        {
            if (u.isOpen() && !u.isEditing())
                u.edit();
        }
    } duzenle{u};
    std::unique_ptr<BelgeDokumu> d = DokumYap();
    if (!d)
        return;
    // The margins are applied before the layout opens the letter by its debit-note id.
    MarjinUygula(dm_, marjinNo_, d->page);
    d->BelgeAc(u.field(QStringLiteral("FTDEKONTID")).asInteger());
    is(*d);
}

void UstYaziEkrani::Ongoruntu()
{
    Dokumle([this](BelgeDokumu& d) { report::previewModal(d, this, true, zoom_); });
}

void UstYaziEkrani::Yaz()
{
    // Printing goes straight to the printer, so the user is asked first.
    if (!askOkCancel(QString::fromUtf8(kUstYaziYazSorusu)))
        return;
    Dokumle([](BelgeDokumu& d) { report::printReport(d); });
}

void UstYaziEkrani::MarjinAyar()
{
    MarjinAyarla(dm_, marjinNo_, this);
}

void UstYaziEkrani::closeDocument()
{
    document().close();
}

} // namespace kf
