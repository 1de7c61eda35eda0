#include "invoicing/dialogs/TfrmFaturaKalemSec.h"

#include "core/DM1.h"
#include "core/helpers/GridAra.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/AramaSatiri.h"
#include "invoicing/pricing/KalemFiyatla.h"
#include "invoicing/pricing/VeritabaniFiyatKaynagi.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kf {

namespace {

// A row of wrapped lines is exactly as high as its lines, and the dots of
// the first line's capitals (Ü, Ö, İ) rise above the line: the row gets
// the room they take, and a little margin as a one-line row has.
class SatirPayi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics& fm = option.fontMetrics;
        const int noktalar = -fm.tightBoundingRect(QStringLiteral("ÜÖİ")).top() - fm.ascent();
        s.rheight() += std::max(0, noktalar) + 4;
        return s;
    }
};

} // namespace

TfrmFaturaKalemSec::TfrmFaturaKalemSec(QWidget* parent)
    : QDialog(parent)
    , ds_(DM1->AQFaturaKalem)
{
    setWindowTitle(QStringLiteral("Fatura Kalem Açıklaması Seçimi"));
    auto* ana = new QVBoxLayout(this);

    model_ = new DatasetModel(ds_, this);
    model_->setColumns({QStringLiteral("FTFATURAKALEMKODU"), QStringLiteral("FTFATURAKALEMADI"),
                        QStringLiteral("FORMULTIPISTR"), QStringLiteral("FTFATURAKALEMSTANDARTUCRET"),
                        QStringLiteral("FTFIRMAIDSTR")},
                       {QStringLiteral("Kodu"), QString(), QStringLiteral("Değer Belirleme Yöntemi"), QString(),
                        QStringLiteral("Genel / Özel")});
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    // A long item text wraps in its column: its row takes the height of its
    // lines, or the first line's capitals lose their dots.
    grid_->setItemDelegate(new SatirPayi(grid_));
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    model_->followSelection(grid_->selectionModel());
    ana->addWidget(grid_, 1);

    const AramaSatiri arama =
        AramaSatiriKur(this, ana, [this](const QString& aranan, bool bastan) { ara(aranan, bastan); });
    arama_ = arama.metin;
    arastir_ = arama.arastir;
    sonraki_ = arama.sonraki;

    const SecimDugmeleri dugmeler = SecimDugmeleriKur(this, ana);
    sec_ = dugmeler.sec;
    kapat_ = dugmeler.kapat;

    connect(sec_, &QPushButton::clicked, this, &TfrmFaturaKalemSec::Sec);
    connect(grid_, &QTableView::doubleClicked, this, &TfrmFaturaKalemSec::Sec);
    connect(kapat_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ds_, &Dataset::afterScroll, this, &TfrmFaturaKalemSec::gridiKonumla);

    resize(760, 460);
}

TfrmFaturaKalemSec::~TfrmFaturaKalemSec()
{
    if (ds_->isOpen())
        ds_->close();
}

void TfrmFaturaKalemSec::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (ilkGosterim_) {
        ilkGosterim_ = false;
        listele();
    }
}

void TfrmFaturaKalemSec::listele()
{
    if (ds_->isOpen())
        ds_->close();
    // A firm with items of its own is priced from them alone.
    const bool ozel = FirmayaOzelKomisyonKartiVar(FirmaID);
    ds_->clearParams();
    ds_->setSql(Select{.from = {QStringLiteral("FTFATURAKALEM")}, .where = {QStringLiteral("FTFIRMAID = :FIRMA")}});
    ds_->setParam(QStringLiteral("FIRMA"), ozel ? FirmaID.trimmed().toLongLong() : 0);
    ds_->open();
    // The item's text gets the room; the other columns fit their contents.
    if (model_->columnCount() > 1)
        grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Stand on the item the row already names (a prefix, compared as typed).
    const QString mevcut = DM1->SecilenFaturaKalemAdi;
    for (int r = 0; r < ds_->recordCount(); ++r) {
        if (ds_->cellText(r, ds_->field(QStringLiteral("FTFATURAKALEMADI")).index()).startsWith(mevcut)) {
            ds_->setRecNo(r);
            break;
        }
    }
    gridiKonumla();
}

void TfrmFaturaKalemSec::gridiKonumla()
{
    if (konumlaniyor_ || !ds_->isOpen() || ds_->isEmpty())
        return;
    const QScopedValueRollback<bool> k(konumlaniyor_, true);
    const QModelIndex i = model_->index(ds_->recNo(), 0);
    grid_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollTo(i);
}

void TfrmFaturaKalemSec::ara(const QString& aranan, bool bastan)
{
    if (!ds_->isOpen())
        return;
    GridAra(*ds_, QStringLiteral("FTFATURAKALEMADI"), aranan, QChar(), QString(), QString(), QChar(), bastan, true);
    gridiKonumla();
}

void TfrmFaturaKalemSec::Sec()
{
    if (!ds_->isOpen() || ds_->isEmpty())
        return;
    VeritabaniFiyatKaynagi veritabani;
    FiyatKaynagi& kaynak = kaynak_ ? *kaynak_ : veritabani;
    KalemSecimCevabi cevap;
    // A database or arithmetic failure is shown and the list stays open.
    if (!runCommand([&] {
            cevap = KalemFiyatla(FaturaKalemKartiOku(*ds_), FaturaGumrukBilgisiOku(*DM1->AQFatura), kaynak, saat_.now());
        }))
        return;
    if (!cevap.secildi) {
        if (!cevap.mesaj.isEmpty())
            showWarningMessage(cevap.mesaj);
        return;
    }
    const KalemFiyatSonucu& s = cevap.sonuc;
    DM1->SecilenFaturaKalemAdi = s.Adi;
    DM1->SecilenFaturaKalemKodu = s.Kodu;
    DM1->SecilenFaturaKalemUcret = s.Ucret;
    DM1->SecilenFaturaKalemFormul << s.Formul;
    DM1->SecilenFaturaKalemFormul_DetayAciklama << s.DetayAciklama;
    DM1->SecilenFaturaKalemFormul_DetayKodu << s.DetayKodu;
    DM1->SecilenFaturaKalemFormul_DetayDeger << s.DetayDeger;
    secildi_ = true;
    accept();
}

void TfrmFaturaKalemSec::done(int r)
{
    // "&Kapat", Escape and the title bar's button all leave without a choice.
    if (!secildi_) {
        DM1->SecilenFaturaKalemAdi.clear();
        DM1->SecilenFaturaKalemKodu.clear();
        DM1->SecilenFaturaKalemUcret = Money();
    }
    if (ds_->isOpen())
        ds_->close();
    QDialog::done(r);
}

} // namespace kf
