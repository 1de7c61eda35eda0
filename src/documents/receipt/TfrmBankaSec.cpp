#include "documents/receipt/TfrmBankaSec.h"

#include "core/DM1.h"
#include "core/helpers/GridAra.h"
#include "core/picklist/AramaSatiri.h"
#include "core/sidetables/KodListesiEkrani.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RecordNavigator.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {
const QString kAd = QStringLiteral("FTBANKAADI");
}

TfrmBankaSec::TfrmBankaSec(TDM1& dm, QWidget* parent) : QDialog(parent), banka_(*dm.AQFtBanka)
{
    setWindowTitle(QStringLiteral("Banka Seçimi"));
    banka_.close();
    banka_.open();

    auto* ana = new QVBoxLayout(this);
    model_ = new DatasetModel(&banka_, this);
    model_->setColumns({kAd, QStringLiteral("FTBANKAHESAPNO")},
                       {QStringLiteral("Banka Adı"), QStringLiteral("Banka Hesap No")});
    Grid = KodGridiKur(this, model_);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setColumnWidth(0, 260);
    ana->addWidget(Grid, 1);
    DBNavigator1 = new RecordNavigator(banka_, this);
    ana->addWidget(DBNavigator1);

    // The buttons look for the text anywhere in the name, typing by its beginning.
    const AramaSatiri arama = AramaSatiriKur(
        this, ana, [this](const QString& aranan, bool bastan) { runCommand([&] { ara(aranan, bastan, true); }); },
        [this](const QString& yazilan) { runCommand([&] { ara(yazilan, true, false); }); });
    EditAra = arama.metin;
    EditAra->setObjectName(QStringLiteral("EditAra"));
    BtnArastir = arama.arastir;
    BtnArastir->setObjectName(QStringLiteral("BtnArastir"));
    BtnSonraki = arama.sonraki;
    BtnSonraki->setObjectName(QStringLiteral("BtnSonraki"));

    const SecimDugmeleri dugmeler = SecimDugmeleriKur(this, ana);
    BtnSec = dugmeler.sec;
    BtnKapat = dugmeler.kapat;

    connect(BtnSec, &QPushButton::clicked, this, command([this] { Sec(); }));
    connect(BtnKapat, &QPushButton::clicked, this, command([this] { Kapat(); }));
    connect(Grid, &QAbstractItemView::doubleClicked, this, command([this] { Sec(); }));
    resize(520, 380);
}

TfrmBankaSec::~TfrmBankaSec() = default;

void TfrmBankaSec::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The bank the receipt names, by the beginning of its name as stored.
    if (!BankaAdi.isEmpty() && banka_.isOpen()) {
        const int sutun = banka_.field(kAd).index();
        for (int r = 0; r < banka_.recordCount(); ++r)
            if (banka_.cell(r, sutun).toString().startsWith(BankaAdi)) {
                banka_.setRecNo(r);
                break;
            }
    }
    gridiKonumla();
    EditAra->setFocus();
}

void TfrmBankaSec::ara(const QString& metin, bool bastan, bool icerir)
{
    GridAra(banka_, kAd, metin, QChar(), QString(), QString(), QChar(), bastan, icerir);
    gridiKonumla();
}

void TfrmBankaSec::gridiKonumla()
{
    if (!banka_.isOpen() || banka_.isEmpty())
        return;
    const QModelIndex i = model_->index(banka_.recNo(), 0);
    Grid->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Grid->scrollTo(i);
}

void TfrmBankaSec::Arastir() { ara(EditAra->text(), true, true); }
void TfrmBankaSec::Sonraki() { ara(EditAra->text(), false, true); }

void TfrmBankaSec::Sec()
{
    if (!banka_.isOpen() || banka_.isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Banka seçimi yapılmamış!"));
        return;
    }
    BankaAdi = banka_.field(kAd).asString();
    BankaHesapNo = banka_.field(QStringLiteral("FTBANKAHESAPNO")).asString();
    accept();
}

void TfrmBankaSec::Kapat()
{
    BankaAdi.clear();
    BankaHesapNo.clear();
    reject();
}

void TfrmBankaSec::done(int r)
{
    // Escape and the window's close button answer as "&Kapat" does.
    if (r != QDialog::Accepted) {
        BankaAdi.clear();
        BankaHesapNo.clear();
    }
    banka_.close();
    QDialog::done(r);
}

std::optional<SecilenBanka> BankaSecimiYap(TDM1& dm, QWidget* ust, const QString& mevcut)
{
    TfrmBankaSec p(dm, ust);
    p.BankaAdi = mevcut;
    p.exec();
    if (p.BankaAdi.isEmpty())
        return std::nullopt;
    return SecilenBanka{p.BankaAdi, p.BankaHesapNo};
}

} // namespace kf
