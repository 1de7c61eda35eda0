/*
 * Shows the bank accounts of AQIBANListe in a read-only, single-row grid and returns the chosen
 * row's IBAN, currency number and payment note through public fields. The constructor reopens the
 * dataset and ties the grid's selection to the dataset's current row. It wires the select button
 * and a double-click to Sec, which copies the current row's fields and accepts. done closes the
 * dataset whichever way the dialog ends.
 */
#include "invoicing/sidetables/TfrmIBANSec.h"

#include "core/DM1.h"
#include "core/picklist/AramaSatiri.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

TfrmIBANSec::TfrmIBANSec(TDM1& dm, QWidget* parent) : QDialog(parent), ds_(*dm.AQIBANListe)
{
    setWindowTitle(QStringLiteral("IBAN Seç"));
    // Closing before opening makes the list read afresh each time the dialog is built, even if the
    // shared dataset was left open.
    ds_.close();
    ds_.open();

    auto* model = new DatasetModel(&ds_, this);
    model->setColumns({QStringLiteral("FTHESAPADI"), QStringLiteral("FTIBAN"), QStringLiteral("FTHESAPDOVIZSTR"),
                       QStringLiteral("FTODEMENOT")},
                      {QStringLiteral("Hesap Adı"), QStringLiteral("IBAN"), QStringLiteral("P.Birimi"),
                       QStringLiteral("Ödeme Not")});
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(model);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // Keeps the dataset's current row on the selected grid row, and that row is the one Sec reads
    // from.
    model->followSelection(DBGrid1->selectionModel());
    DBGrid1->resizeColumnsToContents();
    if (!ds_.isEmpty())
        DBGrid1->selectRow(0);

    auto* baslik = new QLabel(QStringLiteral("IBAN Listesi"), this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addWidget(DBGrid1, 1);
    const SecimDugmeleri dugmeler = SecimDugmeleriKur(this, ana);
    BitBtnSec = dugmeler.sec;
    BitBtnKapat = dugmeler.kapat;
    resize(720, 320);

    connect(BitBtnSec, &QPushButton::clicked, this, command([this] { Sec(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, command([this] { Sec(); }));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmIBANSec::Sec()
{
    // With no accounts the dialog stays open and the three answer fields keep their empty, 0,
    // empty defaults.
    if (ds_.isEmpty())
        return;
    Secilen_IBANNo = ds_.field(QStringLiteral("FTIBAN")).asString();
    // The numeric currency column is returned, not the FTHESAPDOVIZSTR text that the grid shows.
    Secilen_Doviz = int(ds_.field(QStringLiteral("FTHESAPDOVIZ")).asInteger());
    Secilen_OdemeNot = ds_.field(QStringLiteral("FTODEMENOT")).asString();
    accept();
}

void TfrmIBANSec::done(int r)
{
    // Runs for accept, reject and closing the window alike, so the shared dataset is closed
    // however the dialog ends.
    ds_.close();
    QDialog::done(r);
}

} // namespace kf
