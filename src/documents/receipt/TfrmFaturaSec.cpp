#include "documents/receipt/TfrmFaturaSec.h"

#include "core/DM1.h"
#include "platform/ui/GridColumns.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/AramaSatiri.h"
#include "core/sidetables/KodListesiEkrani.h"
#include "documents/receipt/rules/FaturaSecimSorgusu.h"
#include "documents/shared/BelgeEkranParcalari.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReadOnlyBox.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

// "Firma Adı" takes what the others leave; the number reads from the left.
const form::GridColumn kSutunlar[] = {
    {"FTFATURATARIHI", "Fatura Tarih"},
    {"FTFATURASERI", "Seri"},
    {"FTFATURANO", "Fatura No", form::Align::Left},
    {"FTADI", "Firma Adı", form::Align::Left, true},
    {"FTTESCILNO", "Bey.Tescil No"},
    {"FTTOPLAMTUTAR", "Fatura Tutarı", form::Align::Right},
    {"FTKAPALISTR", "Açık/Kapalı"},
};

} // namespace

TfrmFaturaSec::TfrmFaturaSec(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setWindowTitle(QStringLiteral("Fatura Seçimi"));
    FirmaSecimi = AdresSecimi(0);
    liste_ = new Dataset(dm.ADOConnection1, QStringLiteral("QryFaturaSec"), this);
    liste_->addCalcField(QStringLiteral("FTKAPALISTR"), FieldType::String, 6);
    liste_->setCalcHandler([](Dataset& d) {
        d.field(QStringLiteral("FTKAPALISTR"))
            .setString(d.field(QStringLiteral("FTKAPALI")).asBoolean() ? QStringLiteral("Kapalı") : QStringLiteral("Açık"));
    });

    auto* ana = new QVBoxLayout(this);
    auto* filtre = new QHBoxLayout;
    filtre->addWidget(new QLabel(QStringLiteral("Firma:"), this));
    BtnFirma = new QPushButton(QStringLiteral(">"), this);
    BtnFirma->setObjectName(QStringLiteral("SpeedButtonFirma"));
    BtnFirma->setFixedWidth(26);
    EditFirma = new QLineEdit(this);
    EditFirma->setObjectName(QStringLiteral("EditFirma"));
    readOnlyBox(EditFirma);
    EditFirma->setFocusPolicy(Qt::NoFocus);
    BtnFirmaSil = new QPushButton(QStringLiteral("X"), this);
    BtnFirmaSil->setObjectName(QStringLiteral("SpeedButtonFirmaSil"));
    BtnFirmaSil->setFixedWidth(26);
    filtre->addWidget(BtnFirma);
    filtre->addWidget(EditFirma, 1);
    filtre->addWidget(BtnFirmaSil);
    ana->addLayout(filtre);

    auto* tarihler = new QHBoxLayout;
    EditBaslangic = new DateEdit(this);
    EditBaslangic->setObjectName(QStringLiteral("EditBaslangic"));
    EditBitis = new DateEdit(this);
    EditBitis->setObjectName(QStringLiteral("EditBitis"));
    const QDate bugun = Clock().today();
    EditBitis->setValue(QDateTime(bugun, QTime(0, 0)));
    EditBaslangic->setValue(QDateTime(bugun.addDays(-90), QTime(0, 0)));
    BtnSorgu = new QPushButton(QStringLiteral("S&orgu"), this);
    BtnSorgu->setObjectName(QStringLiteral("BtnSorgu"));
    tarihler->addWidget(new QLabel(QStringLiteral("Fatura Başlangıç"), this));
    tarihler->addWidget(EditBaslangic);
    tarihler->addWidget(new QLabel(QStringLiteral("Fatura Bitiş"), this));
    tarihler->addWidget(EditBitis);
    tarihler->addWidget(BtnSorgu);
    tarihler->addStretch(1);
    ana->addLayout(tarihler);

    model_ = new DatasetModel(liste_, this);
    Grid = KodGridiKur(this, model_);
    setUpGrid(Grid, model_, kSutunlar);
    ana->addWidget(Grid, 1);

    const SecimDugmeleri dugmeler = SecimDugmeleriKur(this, ana);
    BtnSec = dugmeler.sec;
    BtnKapat = dugmeler.kapat;
    for (QPushButton* b : {BtnFirma, BtnFirmaSil, BtnSorgu})
        b->setAutoDefault(false);

    connect(BtnFirma, &QPushButton::clicked, this, command([this] { FirmaSec(); }));
    connect(BtnFirmaSil, &QPushButton::clicked, this, command([this] { FirmaTemizle(); }));
    connect(BtnSorgu, &QPushButton::clicked, this, command([this] { Sorgu(); }));
    connect(BtnSec, &QPushButton::clicked, this, command([this] { Sec(); }));
    connect(BtnKapat, &QPushButton::clicked, this, command([this] { Kapat(); }));
    connect(Grid, &QAbstractItemView::doubleClicked, this, command([this] { Sec(); }));
    addPickKey(this, [this] {
        if (BtnFirma->hasFocus())
            FirmaSec();
    });
    resize(860, 460);
}

TfrmFaturaSec::~TfrmFaturaSec() = default;

void TfrmFaturaSec::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    runCommand([this] {
        Sorgu();
        firmaAdiniGoster();
    });
}

void TfrmFaturaSec::firmaAdiniGoster()
{
    EditFirma->setText(FirmaID > 0 ? FirmaAdiGetir(QString::number(FirmaID)) : QString());
}

void TfrmFaturaSec::Sorgu()
{
    const FaturaSecimSorgusu s = FaturaSecimSorgusuOlustur(dm_.ADOConnection1->dialect(), FirmaID,
                                                            EditBaslangic->value().date(), EditBitis->value().date());
    liste_->close();
    liste_->setSql(s.sql);
    liste_->clearParams();
    for (auto it = s.parametreler.cbegin(); it != s.parametreler.cend(); ++it)
        liste_->setParam(it.key(), it.value());
    liste_->open();
    liste_->field(QStringLiteral("FTFATURATARIHI")).setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    liste_->field(QStringLiteral("FTTOPLAMTUTAR")).setDisplayFormat(QStringLiteral("###,###,###,###,###,###.##"));
    fitColumns(Grid, form::fillColumn(kSutunlar));
    if (!liste_->isEmpty())
        Grid->selectRow(0);
}

void TfrmFaturaSec::FirmaSec()
{
    FirmaID = FirmaSecimi(QString::number(FirmaID)).trimmed().toInt();
    if (FirmaID <= 0) {
        EditFirma->clear();
        return;
    }
    firmaAdiniGoster();
    Sorgu();
}

void TfrmFaturaSec::FirmaTemizle()
{
    FirmaID = 0;
    EditFirma->clear();
}

void TfrmFaturaSec::Sec()
{
    if (!liste_->isOpen() || liste_->isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Fatura seçimi yapılmamış!"));
        return;
    }
    SecilenFaturaID = int(liste_->field(QStringLiteral("FTFATURAID")).asInteger());
    accept();
}

void TfrmFaturaSec::Kapat()
{
    SecilenFaturaID = 0;
    reject();
}

void TfrmFaturaSec::done(int r)
{
    if (r != QDialog::Accepted)
        SecilenFaturaID = 0;
    liste_->close();
    QDialog::done(r);
}

} // namespace kf
