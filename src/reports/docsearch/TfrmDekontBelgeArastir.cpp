/*
 * A modal dialog that searches debit-note lines by document number and/or date into dm's
 * AQBelgeArastir dataset. The grid and the navigator read that same dataset, through a read-only
 * model. Araştır checks the date and runs DekontBelgeAra, which refills the dataset. Yazdır
 * previews BelgeArastirDokumu over the same rows. Closing the dialog in any way closes the
 * dataset, and DekontBelgeArastirKaydet registers the dialog as a screen that runs with exec.
 */
#include "reports/docsearch/TfrmDekontBelgeArastir.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/YerelAyarlar.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RecordNavigator.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/docsearch/BelgeArastirDokumu.h"
#include "reports/docsearch/rules/DekontBelgeArama.h"
#include "reports/engine/PreviewWindow.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/TextLimit.h"

namespace kf {

namespace {

// Each column as wide as its values; the firm takes what the others leave.
const form::GridColumn kGridKolonlari[] = {
    {"BELGEKODU", "Belge Kodu"},
    {"BELGETARIHI", "Belge Tarihi", form::Align::Center},
    {"BELGEADI", "Belge Adı"},
    {"FTTUTAR", "Belge Tutarı", form::Align::Right},
    {"DEKONTSIRANO", "Dekont Sıra No", form::Align::Center},
    {"DEKONTTARIHI", "Dekont Tarihi", form::Align::Center},
    {"DEKONTFIRMA", "Firma", form::Align::Left, true},
};

} // namespace

TfrmDekontBelgeArastir::TfrmDekontBelgeArastir(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmDekontBelgeArastir"));
    setWindowTitle(QStringLiteral("Dekont Belge Araştır"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(800, 480);

    auto* kok = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Document numbers are at most 16 characters and are typed in upper case.
    limitText(Edit1, 16);
    BuyukHarfYaz(Edit1);
    Edit2 = new DateEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    SpeedButton3 = new QPushButton(QStringLiteral("Bugün"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setToolTip(QStringLiteral("Günün Tarihi"));
    // Without auto-default only BitBtn1 is the default button, so Enter in either field runs the
    // search.
    SpeedButton3->setAutoDefault(false);
    BitBtn1 = new QPushButton(QStringLiteral("&Araştır"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    ust->addWidget(new QLabel(QStringLiteral("Belge No:"), this), 0, 0);
    ust->addWidget(Edit1, 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Belge Tarihi:"), this), 1, 0);
    ust->addWidget(Edit2, 1, 1);
    ust->addWidget(SpeedButton3, 1, 2);
    // The search button spans both rows; column 4 takes the extra width and keeps the fields at
    // their size.
    ust->addWidget(BitBtn1, 0, 3, 2, 1);
    ust->setColumnStretch(4, 1);
    kok->addLayout(ust);

    Dataset& ds = *dm_.AQBelgeArastir;
    model_ = new DatasetModel(&ds, this);
    // Read-only model: the grid shows the search rows and never writes back to the dataset.
    model_->setReadOnly(true);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    setUpGrid(DBGrid1, model_, kGridKolonlari);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kok->addWidget(DBGrid1, 1);

    auto* alt = new QHBoxLayout;
    DBNavigator1 = new RecordNavigator(ds, this);
    // The navigator moves the dataset's record; this moves the grid selection along, using recNo
    // as the row index.
    connect(DBNavigator1, &RecordNavigator::moved, this, [this, &ds] {
        // Guards against a closed dataset or no current record, where recNo would not be a valid
        // row.
        if (ds.isOpen() && ds.recNo() >= 0)
            DBGrid1->selectRow(ds.recNo());
    });
    alt->addWidget(DBNavigator1);
    alt->addStretch(1);
    BitBtn3 = new QPushButton(QStringLiteral("&Yazdır"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn3, BitBtn2}) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    }
    kok->addLayout(alt);

    // Each click handler is wrapped in command; BitBtn1Click reports an unreadable date by
    // throwing UserError.
    connect(BitBtn1, &QPushButton::clicked, this, command([this] { BitBtn1Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, command([this] { SpeedButton3Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, command([this] { BitBtn3Click(); }));
    // Kapat rejects the dialog, which passes through done and so closes the dataset.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmDekontBelgeArastir::~TfrmDekontBelgeArastir() = default;

void TfrmDekontBelgeArastir::BitBtn1Click()
{
    std::optional<QDate> tarih;
    // An empty date field means no date filter; text that is there must parse to a valid date.
    if (!Edit2->text().trimmed().isEmpty()) {
        if (Edit2->hasInvalidText() || !Edit2->value().isValid()) {
            // Focus goes to the date field first so the user lands on it when the error is shown;
            // the message names the locale's short date format in lower case.
            Edit2->setFocus();
            throw UserError(QStringLiteral("HATA: Belge tarihi okunamadı! Tarihi ") + kisaTarihFormati().toLower() +
                            QStringLiteral(" biçiminde yazın."));
        }
        tarih = Edit2->value().date();
    }
    // With neither a number nor a date, focus moves to Belge No, but the search still runs with
    // these empty values.
    if (Edit1->text().trimmed().isEmpty() && !tarih) Edit1->setFocus();
    DekontBelgeAra(*dm_.AQBelgeArastir, Edit1->text(), tarih);
}

void TfrmDekontBelgeArastir::SpeedButton3Click()
{
    // The question is asked only when the field already holds text; Cancel keeps the typed date.
    if (!Edit2->text().isEmpty() &&
        !askOkCancel(QStringLiteral("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?")))
        return;
    // Today's date from Saat, at midnight, so the field holds a date without a time.
    Edit2->setValue(QDateTime(Saat.today(), QTime(0, 0)));
    // Puts the cursor after the written date.
    Edit2->setCursorPosition(int(Edit2->text().size()));
}

void TfrmDekontBelgeArastir::BitBtn3Click()
{
    // The listing lives on the stack for the length of the modal preview and is freed when the
    // preview closes.
    BelgeArastirDokumu d(*dm_.AQBelgeArastir);
    report::previewModal(d.rapor, this);
}

void TfrmDekontBelgeArastir::done(int r)
{
    // Runs on accept, reject and Esc alike, so the search dataset is always closed when the dialog
    // goes.
    dm_.AQBelgeArastir->close();
    QDialog::done(r);
}

void DekontBelgeArastirKaydet()
{
    ScreenRegistry::instance().add(QStringLiteral("TfrmDekontBelgeArastir"), [](QWidget* ust, QVariantMap&) {
        // The dialog is built on the stack each time the screen opens; exec's result is returned
        // to the registry.
        TfrmDekontBelgeArastir f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
