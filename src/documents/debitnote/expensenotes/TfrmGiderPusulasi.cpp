#include "documents/debitnote/expensenotes/TfrmGiderPusulasi.h"

#include "core/DM1.h"
#include "core/helpers/GiderPusulasiYetkisi.h"
#include "core/sidetables/KodListesiEkrani.h"
#include "platform/ColumnTotal.h"
#include "platform/Dataset.h"
#include "core/dm/GosterimMetinleri.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/ReadOnlyBox.h"
#include "platform/ui/ScreenRegistry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

// The description takes what the others leave.
const form::GridColumn kSutunlar[] = {
    {"TARIH", "Tarih"},         {"KODU", "Kodu"}, {"ACIKLAMA", "Açıklama", form::Align::Left, true},
    {"MAKBUZNO", "Makbuz No"}, {"TUTAR", "Tutar", form::Align::Right},
};

} // namespace

TfrmGiderPusulasi::TfrmGiderPusulasi(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmGiderPusulasi"));
    setWindowTitle(QStringLiteral("Gider Pusulası"));
    setModal(true);
    resize(760, 460);
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QFormLayout;
    EditPersonel = new QLineEdit(this);
    EditPersonel->setObjectName(QStringLiteral("EditPersonel"));
    readOnlyBox(EditPersonel);
    MemoAciklama = new QPlainTextEdit(this);
    MemoAciklama->setObjectName(QStringLiteral("MemoAciklama"));
    MemoAciklama->setReadOnly(true);
    MemoAciklama->setFixedHeight(MemoAciklama->fontMetrics().lineSpacing() * 3 + 12);
    ust->addRow(QStringLiteral("Gideri Yapan Personel"), EditPersonel);
    ust->addRow(QStringLiteral("Açıklama"), MemoAciklama);
    dikey->addLayout(ust);
    LabelToplam = new QLabel(this);
    LabelToplam->setObjectName(QStringLiteral("LabelToplam"));
    LabelToplam->setAlignment(Qt::AlignRight);
    dikey->addWidget(LabelToplam);
    auto* dugmeler = new QHBoxLayout;
    BitBtnSeciliAktar = new QPushButton(QStringLiteral("&Seçileni Aktar"), this);
    BitBtnTumunuAktar = new QPushButton(QStringLiteral("&Tümünü Aktar"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKapat->setDefault(true);
    for (QPushButton* b : {BitBtnSeciliAktar, BitBtnTumunuAktar}) {
        b->setAutoDefault(false);
        b->setVisible(false);
        dugmeler->addWidget(b);
    }
    dugmeler->addStretch(1);
    dugmeler->addWidget(BitBtnKapat);
    dikey->addLayout(dugmeler);
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtnSeciliAktar, &QPushButton::clicked, this, &TfrmGiderPusulasi::SeciliAktar);
    connect(BitBtnTumunuAktar, &QPushButton::clicked, this, &TfrmGiderPusulasi::TumunuAktar);

    // Only the note the list stands on (the first) is shown.
    Dataset& notlar = *dm_.AQGiderPusulasi;
    Dataset& kalemler = *dm_.AQGiderPusulasiKalem;
    kalemler.close();
    if (notlar.isOpen() && !notlar.isEmpty()) {
        notlar.first();
        EditPersonel->setText(notlar.field(QStringLiteral("GIDERIYAPANPERSONEL")).asString());
        MemoAciklama->setPlainText(notlar.field(QStringLiteral("ACIKLAMA")).asString());
        runCommand([&] {
            kalemler.setParam(QStringLiteral("GIDERPUSULASIID"), notlar.field(QStringLiteral("GIDERPUSULASIID")).value());
            kalemler.open();
            toplam_ = columnTotal(kalemler, QStringLiteral("TUTAR"));
            kalemler.first();
        });
    }
    // The grid is made once the lines are open, so it starts with no row marked;
    // it keeps its place under the description, in the layout and the tab order.
    auto* model = new DatasetModel(&kalemler, this);
    DBGrid1 = KodGridiKur(this, model);
    setUpGrid(DBGrid1, model, kSutunlar);
    dikey->insertWidget(1, DBGrid1, 1);
    QWidget::setTabOrder(MemoAciklama, DBGrid1);
    LabelToplam->setText(QStringLiteral("Toplam: ") + dm::TutarMetni(toplam_).rightJustified(20));
}

TfrmGiderPusulasi::~TfrmGiderPusulasi()
{
    hide();
    dm_.AQGiderPusulasiKalem->close();
}

bool TfrmGiderPusulasi::satirVar() const
{
    return dm_.AQGiderPusulasiKalem->isOpen() && !dm_.AQGiderPusulasiKalem->isEmpty();
}

void TfrmGiderPusulasi::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const bool aktarilir = FaturaDekont == QLatin1String("Dekont") && satirVar();
    BitBtnSeciliAktar->setVisible(aktarilir);
    BitBtnTumunuAktar->setVisible(aktarilir);
}

void TfrmGiderPusulasi::SeciliAktar()
{
    if (!satirVar())
        return;
    Dataset& k = *dm_.AQGiderPusulasiKalem;
    Secim_Tipi = 1;
    Secilen_Aciklama = k.field(QStringLiteral("ACIKLAMA")).asString();
    Secilen_Tutar = k.field(QStringLiteral("TUTAR")).asMoney();
    Secilen_MakbuzNo = k.field(QStringLiteral("MAKBUZNO")).asString();
    Secilen_Tarih = k.field(QStringLiteral("TARIH")).asDateTime();
    accept();
}

void TfrmGiderPusulasi::TumunuAktar()
{
    if (!satirVar())
        return;
    Secim_Tipi = 2;
    SecilenGiderPusulasiID = dm_.AQGiderPusulasi->field(QStringLiteral("GIDERPUSULASIID")).asInteger();
    accept();
}

void GiderPusulasiEkraniniKaydet()
{
    ScreenRegistry::instance().add(QString::fromLatin1(kGiderPusulasiEkrani), [](QWidget* ust, QVariantMap& alanlar) {
        TfrmGiderPusulasi f(*DM1, ust);
        f.FaturaDekont = alanlar.value(QStringLiteral("FaturaDekont")).toString();
        const int sonuc = f.exec();
        alanlar.insert(QStringLiteral("Secim_Tipi"), f.Secim_Tipi);
        alanlar.insert(QStringLiteral("Secilen_Aciklama"), f.Secilen_Aciklama);
        alanlar.insert(QStringLiteral("Secilen_Tutar"), QVariant::fromValue(f.Secilen_Tutar));
        alanlar.insert(QStringLiteral("Secilen_Tarih"), f.Secilen_Tarih);
        alanlar.insert(QStringLiteral("Secilen_MakbuzNo"), f.Secilen_MakbuzNo);
        alanlar.insert(QStringLiteral("SecilenGiderPusulasiID"), f.SecilenGiderPusulasiID);
        return sonuc;
    });
}

} // namespace kf
