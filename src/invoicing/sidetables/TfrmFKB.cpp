#include "invoicing/sidetables/TfrmFKB.h"

#include "core/DM1.h"
#include "core/helpers/BeklemeImleci.h"
#include "core/workbook/CalismaKitabiAcici.h"
#include "core/workbook/TExcel.h"
#include "invoicing/dialogs/RadioGrubu.h"
#include "invoicing/sidetables/DosyaDiyaloglari.h"
#include "invoicing/sidetables/FKBSorgusu.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

constexpr int kIlkYil = 1990;
constexpr int kSonYil = 2040;

// The grid's columns; the export writes the same fields, as the list shows them.
const QStringList kSutunlar{"DOSYAYIL", "DOSYANO", "TESCILNO", "TESCILTARIHI", "BEYANTURU",
                            "REJIMKODU", "GADI", "AADI", "FATURATUTARI", "FATURADK"};
const QStringList kBasliklar{"Dosya Yıl", "Dosya No",  "Tescil No",    "Tescil Tarihi", "B.Türü",
                             "Rejim Kodu", "Gönderici", "Alıcı",        "Fatura Tutarı", "Döviz"};

} // namespace

TfrmFKB::TfrmFKB(TDM1& dm, QWidget* parent)
    : QDialog(parent)
    , ds_(std::make_unique<Dataset>(dm.ADOConnection1, QStringLiteral("AQFKB")))
{
    setWindowTitle(QStringLiteral("Fatura Kesilmemiş Beyannameler"));
    KaydedilecekDosyaSec = [this] {
        return DosyaKaydetDiyalogu(this, QStringLiteral("Excel'e çıkart"), QStringLiteral("FKB_Liste.xlsx"),
                                   QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
    };

    ComboBoxYil = new QComboBox(this);
    for (int y = kIlkYil; y <= kSonYil; ++y)
        ComboBoxYil->addItem(QString::number(y), y);
    BitBtnSorgula = new QPushButton(QStringLiteral("&Sorgula"), this);
    RadioGroupTuru = new RadioGrubu(QStringLiteral(" Türü "),
                                    {QStringLiteral("Tümü"), QStringLiteral("İthalat"), QStringLiteral("İhracat")},
                                    this, 3);
    RadioGroupTuru->setItemIndex(0);
    EditTescilNo = new QLineEdit(this);
    auto* not_ = new QLabel(QStringLiteral("Tescil No'dan sorguda tarih devre dışı kalır!. Fatura kesilmiş "
                                           "beyannameler asla listelenmez."),
                            this);
    not_->setWordWrap(true);
    BitBtnExcel = new QPushButton(QStringLiteral("Excel'e Çıkart..."), this);

    model_ = new DatasetModel(ds_.get(), this);
    model_->setColumns(kSutunlar, kBasliklar);
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    model_->followSelection(DBGrid1->selectionModel());
    BitBtnFaturaKes = new QPushButton(QStringLiteral("&Fatura Kes"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    for (QPushButton* b : {BitBtnSorgula, BitBtnExcel, BitBtnFaturaKes, BitBtnKapat})
        b->setAutoDefault(false);

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Çalışma Yılı"), this));
    ust->addWidget(ComboBoxYil);
    ust->addWidget(BitBtnSorgula);
    ust->addWidget(RadioGroupTuru);
    ust->addWidget(new QLabel(QStringLiteral("Tescil No"), this));
    ust->addWidget(EditTescilNo);
    ust->addWidget(BitBtnExcel);
    auto* baslik = new QLabel(QStringLiteral("Fatura Kesilmemiş Beyannameler"), this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtnFaturaKes);
    alt->addWidget(BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(not_);
    ana->addWidget(baslik);
    ana->addWidget(DBGrid1, 1);
    ana->addLayout(alt);
    resize(1000, 560);

    connect(BitBtnSorgula, &QPushButton::clicked, this, command([this] { Sorgula(); }));
    connect(ComboBoxYil, &QComboBox::activated, this, command([this] { Sorgula(); }));
    connect(RadioGroupTuru, &RadioGrubu::tiklandi, this, command([this] { Sorgula(); }));
    connect(BitBtnExcel, &QPushButton::clicked, this, command([this] { ExceleCikart(); }));
    connect(BitBtnFaturaKes, &QPushButton::clicked, this, command([this] { FaturaKes(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, command([this] { FaturaKes(); }));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmFKB::~TfrmFKB() = default;

void TfrmFKB::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    // A year beyond the list's range is still offered, so the list shows it.
    int i = ComboBoxYil->findData(SorguYil);
    if (i < 0) {
        ComboBoxYil->addItem(QString::number(SorguYil), SorguYil);
        i = ComboBoxYil->count() - 1;
    }
    ComboBoxYil->setCurrentIndex(i);
    runCommand([this] { Sorgula(); });
}

void TfrmFKB::Sorgula()
{
    FKBKosulu k;
    k.yil = ComboBoxYil->currentData().toInt();
    k.tur = FKBTuru(std::max(0, RadioGroupTuru->itemIndex()));
    k.tescilNo = EditTescilNo->text();
    if (!k.tescilNo.trimmed().isEmpty()) {
        // A registration number ignores year and type: the type shows so.
        RadioGroupTuru->setItemIndex(0);
        k.tur = FKBTuru::Tumu;
    }
    FKBListele(*ds_, k);
    for (Field* f : ds_->fields())
        f->setVisible(kSutunlar.contains(f->name(), Qt::CaseInsensitive));
    ds_->field(QStringLiteral("FATURATUTARI")).setDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    DBGrid1->resizeColumnsToContents();
    if (!ds_->isEmpty())
        DBGrid1->selectRow(0);
}

void TfrmFKB::FaturaKes()
{
    if (!ds_->isOpen() || ds_->isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Beyanname seçimi yapılmamış!"));
        return;
    }
    const FKBSecimi s = FKBSecimiOku(*ds_);
    Sonuc = 1;
    SecilenDosyaYil = s.dosyaYil;
    SecilenDosyaNo = s.dosyaNo;
    SecilenFirmaID = int(s.firmaId);
    accept();
}

void TfrmFKB::ExceleCikart()
{
    const QString dosya = KaydedilecekDosyaSec();
    if (dosya.isEmpty())
        return;
    const int satir = ds_->recNo();
    {
        BeklemeImleci imlec;
        TExcel e;
        e.WorkSheetsName = QStringLiteral("FKB Liste");
        e.Folder = dosya;
        e.AutoFit = {QStringLiteral("A1"), QStringLiteral("Z1")};
        e.Bold = QStringLiteral("A1:H1");
        e.ExcExportDs(*ds_);
    }
    if (satir >= 0 && satir < ds_->recordCount())
        ds_->setRecNo(satir);
    // With no program for workbooks the file is still there: say where.
    if (!calismaKitabiAcici().programVar())
        showInfoMessage(QStringLiteral("Bilgisayarınızda .xlsx dosyalarını açacak bir program yok. Liste ") + dosya +
                    QStringLiteral(" dosyasına kaydedildi."));
}

void TfrmFKB::done(int r)
{
    ds_->close();
    QDialog::done(r);
}

} // namespace kf
