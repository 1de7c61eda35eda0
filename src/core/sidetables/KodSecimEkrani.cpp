/*
 * Builds the picker from its description, opening the list's dataset first (closing it before when
 * it must be read again) and then laying out the search row, the grid, the optional navigator and
 * the two buttons. Search and typing move the dataset's current row through GridAra, and
 * SecimiGoster mirrors that row into the grid's selection. Sec hands the current row to Secildi
 * and accepts. done closes the dataset whichever way the window ends, so the next picker finds it
 * closed and reads it again.
 */
#include "core/sidetables/KodSecimEkrani.h"

#include "core/helpers/GridAra.h"
#include "core/sidetables/KodListesiEkrani.h"
#include "platform/Dataset.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RecordNavigator.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

KodSecimEkrani::KodSecimEkrani(Dataset& ds, const KodSecimTanimi& tanim, QWidget* parent)
    : QDialog(parent)
    , ds_(ds)
    , tanim_(tanim)
{
    setWindowTitle(tanim.baslik);
    if (tanim.yenidenOkunur)
        ds_.close();
    // Inside runCommand a read error is shown instead of escaping the constructor, and the window
    // still opens with the dataset not open.
    if (!ds_.isOpen()) {
        if (tanim.okumaHatasiGosterilir)
            runCommand([this] { ds_.open(); });
        else
            ds_.open();
    }

    auto* ana = new QVBoxLayout(this);
    std::function<void(const QString&)> yazarken;
    // Typing searches only with yazarkenBastan set; it passes true, false as the last two GridAra
    // arguments, where the buttons pass bastanBasla, true.
    if (tanim.yazarkenBastan)
        yazarken = [this](const QString& yazilan) {
            GridAra(ds_, tanim_.aramaAlani, yazilan, QChar(), QString(), QString(), QChar(), true, false);
            SecimiGoster();
        };
    Arama = AramaSatiriKur(
        this, ana, [this](const QString& aranan, bool bastan) { Ara(aranan, bastan); }, std::move(yazarken));
    Arama.metin->setObjectName(QStringLiteral("EditAra"));

    model_ = new DatasetModel(&ds_, this);
    // With sutunTanimi given, the model's columns are left to setUpGrid below.
    if (tanim.sutunTanimi.empty())
        model_->setColumns(tanim.sutunlar, tanim.basliklar);
    DBGrid1 = KodGridiKur(this, model_);
    ana->addWidget(DBGrid1, 1);
    if (tanim.gezgin) {
        DBNavigator1 = new RecordNavigator(ds_, this);
        ana->addWidget(DBNavigator1);
    }

    const SecimDugmeleri dugmeler = SecimDugmeleriKur(this, ana);
    BitBtnSec = dugmeler.sec;
    BitBtnKapat = dugmeler.kapat;
    resize(560, 420);
    // Runs after resize, so the columns are fitted against the window's size.
    if (!tanim.sutunTanimi.empty())
        setUpGrid(DBGrid1, model_, tanim.sutunTanimi);
    else // the searched name takes what the other columns leave
        fitColumns(DBGrid1, int(tanim.sutunlar.indexOf(tanim.aramaAlani)));

    connect(BitBtnSec, &QPushButton::clicked, this, command([this] { Sec(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, command([this] { Sec(); }));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    Arama.metin->setFocus();
    SecimiGoster();
}

void KodSecimEkrani::SecimiGoster()
{
    // A closed dataset, or a row number outside 0 to recordCount()-1, leaves the grid's selection
    // as it is.
    if (ds_.isOpen() && ds_.recNo() >= 0 && ds_.recNo() < ds_.recordCount())
        DBGrid1->selectRow(ds_.recNo());
}

void KodSecimEkrani::Ara(const QString& aranan, bool bastanBasla)
{
    GridAra(ds_, tanim_.aramaAlani, aranan, QChar(), QString(), QString(), QChar(), bastanBasla, true);
    SecimiGoster();
}

void KodSecimEkrani::Sec()
{
    // With bosMesaj the message is shown and the window stays open; without it the window closes
    // rejected, as "&Kapat" does.
    if (ds_.isEmpty()) {
        if (!tanim_.bosMesaj.isEmpty()) {
            showErrorMessage(tanim_.bosMesaj);
            return;
        }
        reject();
        return;
    }
    // Secildi is optional; the window is accepted whether or not it is set.
    if (Secildi)
        Secildi(ds_);
    accept();
}

void KodSecimEkrani::done(int r)
{
    ds_.close();
    QDialog::done(r);
}

} // namespace kf
