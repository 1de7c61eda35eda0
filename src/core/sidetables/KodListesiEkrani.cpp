/*
 * A list window over a dataset of codes, with a read-only grid, a search row, buttons and a
 * context menu for new, change and delete, and an optional record navigator. Yeni, Degistir and
 * Sil hand the work to Duzenleyici and Silici, then select the dataset's current row in the grid
 * again. The dataset is opened on construction when needed and closed when the window finishes and
 * again when it is destroyed.
 */
#include "core/sidetables/KodListesiEkrani.h"

#include "core/helpers/GridAra.h"
#include "core/helpers/GridSatirRenklendir.h"
#include "core/helpers/MetinYardimcilari.h"
#include "platform/Dataset.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/RecordNavigator.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

QTableView* KodGridiKur(QWidget* sahip, DatasetModel* model)
{
    auto* g = new QTableView(sahip);
    g->setObjectName(QStringLiteral("DBGrid1"));
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setItemDelegate(new GridSatirRenklendirici(g));
    g->verticalHeader()->hide();
    // The selection model is read only after setModel, because a table view creates its selection
    // model when it gets a model.
    model->followSelection(g->selectionModel());
    return g;
}

// Turns UTF-8 literals into a QStringList, keeping their order: {"Kodu", "Adı"} gives two strings.
QStringList Metinler(std::initializer_list<const char*> utf8)
{
    QStringList s;
    for (const char* m : utf8)
        s << QString::fromUtf8(m);
    return s;
}

KodListesiEkrani::KodListesiEkrani(Dataset& ds, const KodListesiTanimi& tanim, QWidget* parent)
    : QDialog(parent)
    , ds_(ds)
    , tanim_(tanim)
{
    setWindowTitle(tanim.baslik);
    if (!ds_.isOpen())
        ds_.open();

    model_ = new DatasetModel(&ds_, this);
    model_->setColumns(tanim.sutunlar, tanim.basliklar);
    DBGrid1 = KodGridiKur(this, model_);
    DBGrid1->horizontalHeader()->setStretchLastSection(false);

    EditAra = new QLineEdit(this);
    BitBtnAra = new QPushButton(QStringLiteral("&Araştır"), this);
    BitBtnSonraki = new QPushButton(QStringLiteral("S&onraki"), this);
    BitBtnYeni = new QPushButton(QStringLiteral("&Yeni (F6)"), this);
    BitBtnDegistir = new QPushButton(tanim.degistirMetni, this);
    BitBtnSil = new QPushButton(QStringLiteral("&Sil (F9)"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    // With auto-default off on the other buttons, focusing one of them does not make it the
    // default, so Enter keeps running Değiştir.
    for (QPushButton* b : {BitBtnAra, BitBtnSonraki, BitBtnYeni, BitBtnSil, BitBtnKapat})
        b->setAutoDefault(false);
    BitBtnDegistir->setDefault(true);

    PopupMenu1 = new QMenu(this);
    // Each action is also added to the window, so its F-key works with the window focused even
    // while the menu is closed.
    auto eylem = [this](const QString& metin, const QString& tus, auto is) {
        QAction* a = PopupMenu1->addAction(metin);
        a->setShortcut(QKeySequence(tus));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, command(is));
    };
    eylem(QStringLiteral("&Yeni"), QStringLiteral("F6"), [this] { Yeni(); });
    eylem(QStringLiteral("Değiştir"), QStringLiteral("F2"), [this] { Degistir(); });
    eylem(QStringLiteral("Kayıt &Sil"), QStringLiteral("F9"), [this] { Sil(); });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    auto* arama = new QHBoxLayout;
    arama->addWidget(new QLabel(QStringLiteral("Ara:"), this));
    arama->addWidget(EditAra, 1);
    arama->addWidget(BitBtnAra);
    arama->addWidget(BitBtnSonraki);
    // Kept so that DugmeEkle can place extra buttons in this row.
    auto* dugmeler = dugmeler_ = new QHBoxLayout;
    dugmeler->addWidget(BitBtnYeni);
    dugmeler->addWidget(BitBtnDegistir);
    dugmeler->addWidget(BitBtnSil);
    dugmeler->addStretch(1);
    dugmeler->addWidget(BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(arama);
    ana->addWidget(DBGrid1, 1);
    if (tanim.gezgin) {
        DBNavigator1 = new RecordNavigator(ds_, this);
        ana->addWidget(DBNavigator1);
    }
    ana->addLayout(dugmeler);
    resize(640, 460);
    // The searched name takes what the other columns leave.
    const int ad = int(tanim.sutunlar.indexOf(tanim.aramaAlani));
    fitColumns(DBGrid1, ad >= 0 ? ad : std::min<int>(1, int(tanim.sutunlar.size()) - 1));
    secimiGoster();

    connect(EditAra, &QLineEdit::textEdited, this, command([this] { Ara(true); }));
    connect(BitBtnAra, &QPushButton::clicked, this, command([this] { Ara(true); }));
    connect(BitBtnSonraki, &QPushButton::clicked, this, command([this] { Ara(false); }));
    connect(BitBtnYeni, &QPushButton::clicked, this, command([this] { Yeni(); }));
    connect(BitBtnDegistir, &QPushButton::clicked, this, command([this] { Degistir(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, command([this] { Degistir(); }));
    connect(BitBtnSil, &QPushButton::clicked, this, command([this] { Sil(); }));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

KodListesiEkrani::~KodListesiEkrani()
{
    ds_.close();
}

void KodListesiEkrani::secimiGoster()
{
    // Selects nothing when the list is closed or empty, or when recNo falls outside the rows.
    if (ds_.isOpen() && ds_.recNo() >= 0 && ds_.recNo() < ds_.recordCount())
        DBGrid1->selectRow(ds_.recNo());
}

void KodListesiEkrani::DugmeEkle(QPushButton* dugme)
{
    dugme->setParent(this);
    dugme->setAutoDefault(false);
    // An added button sits right after Sil, before the stretch and Kapat.
    dugmeler_->insertWidget(dugmeler_->indexOf(BitBtnSil) + 1, dugme);
}

void KodListesiEkrani::Yeni()
{
    Duzenleyici(true);
    secimiGoster();
}

void KodListesiEkrani::Degistir()
{
    // On an empty list Değiştir does nothing, so no editor opens without a row.
    if (ds_.isEmpty())
        return;
    Duzenleyici(false);
    secimiGoster();
}

void KodListesiEkrani::Sil()
{
    if (ds_.isEmpty())
        return;
    Silici();
    secimiGoster();
}

void KodListesiEkrani::Ara(bool bastanBasla)
{
    // The typed text is turned into Turkish capitals before searching; typing and Araştır pass
    // true to search from the start, while Sonraki passes false.
    GridAra(ds_, tanim_.aramaAlani, TurkceBuyukHarfeCevir(EditAra->text()), QChar(), QString(), QString(), QChar(), bastanBasla, true);
    secimiGoster();
}

void KodListesiEkrani::done(int r)
{
    ds_.close();
    QDialog::done(r);
}

} // namespace kf
