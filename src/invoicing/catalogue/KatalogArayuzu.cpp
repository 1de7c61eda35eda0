#include "invoicing/catalogue/KatalogArayuzu.h"

#include "core/picklist/SecimYap.h"
#include "platform/Dataset.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GridColumns.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

std::function<QString(const QString&)>& firmaSecici()
{
    static std::function<QString(const QString&)> s;
    return s;
}

} // namespace

QTableView* KatalogIzgarasi(Dataset* ds, const QStringList& sutunlar, const QStringList& basliklar, QWidget* ust)
{
    auto* izgara = new QTableView(ust);
    auto* model = new DatasetModel(ds, izgara);
    model->setColumns(sutunlar, basliklar);
    model->setReadOnly(true);
    izgara->setModel(model);
    izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    izgara->verticalHeader()->hide();
    model->followSelection(izgara->selectionModel());
    // The first column (the item's name) takes what the others leave.
    fitColumns(izgara, 0);
    QObject::connect(ds, &Dataset::afterScroll, izgara, [izgara] { IzgarayiKonumla(izgara); });
    QObject::connect(ds, &Dataset::afterOpen, izgara, [izgara] { IzgarayiKonumla(izgara); });
    return izgara;
}

void IzgarayiKonumla(QTableView* izgara)
{
    auto* model = qobject_cast<DatasetModel*>(izgara->model());
    Dataset* ds = model ? model->dataset() : nullptr;
    if (!ds || !ds->isOpen() || ds->isEmpty() || ds->recNo() < 0)
        return;
    const QModelIndex i = model->index(ds->recNo(), 0);
    if (izgara->selectionModel()->currentIndex().row() != i.row())
        izgara->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    izgara->scrollTo(i);
}

RadyoGrubu::RadyoGrubu(const QString& baslik, const QStringList& secenekler, Dataset& ds, QString sutun,
                       QWidget* ust)
    : QGroupBox(baslik, ust), grup_(new QButtonGroup(this)), ds_(&ds), sutun_(std::move(sutun))
{
    auto* v = new QVBoxLayout(this);
    for (int i = 0; i < secenekler.size(); ++i) {
        auto* r = new QRadioButton(secenekler[i], this);
        grup_->addButton(r, i);
        v->addWidget(r);
    }
    connect(grup_, &QButtonGroup::idClicked, this, [this](int id) {
        if (ds_ && ds_->isOpen()) {
            if (!ds_->isEditing())
                ds_->edit();
            ds_->field(sutun_).setInteger(id);
        }
        emit degisti(id);
    });
    connect(&ds, &Dataset::bufferChanged, this, &RadyoGrubu::goster);
    connect(&ds, &Dataset::afterScroll, this, &RadyoGrubu::goster);
    goster();
}

int RadyoGrubu::deger() const
{
    return grup_->checkedId();
}

void RadyoGrubu::setDeger(int d)
{
    if (auto* b = grup_->button(d))
        b->click();
}

void RadyoGrubu::goster()
{
    if (!ds_ || !ds_->isOpen() || (ds_->isEmpty() && !ds_->isEditing()))
        return;
    const int d = int(ds_->field(sutun_).asInteger());
    if (auto* b = grup_->button(d); b && !b->isChecked())
        b->setChecked(true);
}

QString KatalogFirmaSec(const QString& mevcut)
{
    if (firmaSecici())
        return firmaSecici()(mevcut);
    return FirmaSecimYap(mevcut, 0);
}

void KatalogFirmaSeciciAyarla(std::function<QString(const QString&)> secici)
{
    firmaSecici() = std::move(secici);
}

} // namespace kf
