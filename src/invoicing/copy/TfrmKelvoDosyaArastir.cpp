#include "invoicing/copy/TfrmKelvoDosyaArastir.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/copy/KelvoDosyaSorgusu.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReadOnlyBox.h"
#include "platform/ui/SaveCloseRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace kf {

namespace {

constexpr int kIlkYil = 1990;
constexpr int kSonYil = 2050;
constexpr int kEnGenisAd = 190; // px

struct Sutun {
    const char* alan;
    const char* baslik;
};
const Sutun kSutunlar[] = {
    {"DosyaNoStr", "Dosya No"},    {"GondericiAdiStr", "Gönderici Firma"}, {"AliciAdiStr", "Alıcı Firma"},
    {"BEYANTURU", "Türü"},         {"REJIMKODU", "Rejim Kodu"},           {"TESCILTARIHI", "Tescil Tarihi"},
    {"TESCILNO", "Tescil No"},     {"KAPADEDI", "Kap Adeti"},
};

} // namespace

TfrmKelvoDosyaArastir::TfrmKelvoDosyaArastir(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmKelvoDosyaArastir"));
    setWindowTitle(QStringLiteral("Kelvo Dosya Araştır"));
    setModal(true);
    auto* ana = new QVBoxLayout(this);

    auto* filtre = new QHBoxLayout;
    LabelYil = new QLabel(QStringLiteral("Çalışma Yılı"), this);
    ComboBoxYil = new QComboBox(this);
    ComboBoxYil->setObjectName(QStringLiteral("ComboBoxYil"));
    for (int yil = kIlkYil; yil <= kSonYil; ++yil)
        ComboBoxYil->addItem(QString::number(yil));
    LabelYil->setBuddy(ComboBoxYil);
    CheckBoxTumFirmalar = new QCheckBox(QStringLiteral("Tüm Firmalar"), this);
    CheckBoxTumFirmalar->setObjectName(QStringLiteral("CheckBoxTumFirmalar"));
    CheckBoxTumTescilNolar = new QCheckBox(QStringLiteral("Tüm Tescil Nolar"), this);
    CheckBoxTumTescilNolar->setObjectName(QStringLiteral("CheckBoxTumTescilNolar"));
    BitBtnAra = commandButton(QStringLiteral("&Araştır"), "BitBtnAra", this);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelYil, ComboBoxYil, CheckBoxTumFirmalar, CheckBoxTumTescilNolar,
                                                      BitBtnAra})
        filtre->addWidget(w);
    filtre->addStretch(1);
    ana->addLayout(filtre);

    auto* bilgi = new QHBoxLayout;
    EditFirmaAdi = new QLineEdit(this);
    EditFirmaAdi->setObjectName(QStringLiteral("EditFirmaAdi"));
    EditTescilNo = new QLineEdit(this);
    EditTescilNo->setObjectName(QStringLiteral("EditTescilNo"));
    for (QLineEdit* e : {EditFirmaAdi, EditTescilNo}) {
        readOnlyBox(e);
        e->setFocusPolicy(Qt::NoFocus);
    }
    bilgi->addWidget(new QLabel(QStringLiteral("Firma Adı:"), this));
    bilgi->addWidget(EditFirmaAdi, 3);
    bilgi->addWidget(new QLabel(QStringLiteral("Tescil No:"), this));
    bilgi->addWidget(EditTescilNo, 1);
    ana->addLayout(bilgi);

    Dataset* dosyalar = dm_.AQKelvoDosya;
    model_ = new DatasetModel(dosyalar, this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    model_->followSelection(DBGrid1->selectionModel());
    ana->addWidget(DBGrid1, 1);

    auto* alt = new QHBoxLayout;
    const std::pair<const char*, const char*> gezgin[] = {{"|<", "İlk"}, {"<", "Önceki"}, {">", "Sonraki"}, {">|", "Son"}};
    const std::function<void()> hareket[] = {[dosyalar] { dosyalar->first(); }, [dosyalar] { dosyalar->prior(); },
                                             [dosyalar] { dosyalar->next(); }, [dosyalar] { dosyalar->last(); }};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromLatin1(gezgin[i].first));
        b->setToolTip(QString::fromUtf8(gezgin[i].second));
        b->setFocusPolicy(Qt::NoFocus);
        alt->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, dosyalar, f = hareket[i]] {
            if (dosyalar->isOpen() && !dosyalar->isEmpty()) {
                f();
                gridiKonumla();
            }
        });
    }
    alt->addStretch(1);
    BitBtnSec = commandButton(QStringLiteral("&Seç"), "BitBtnSec", this);
    BitBtnKapat = commandButton(QStringLiteral("&Kapat"), "BitBtnKapat", this);
    alt->addWidget(BitBtnSec);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);

    // The filters as the caller left them.
    const bool firmaYok = dm_.SecimFirma < 1;
    CheckBoxTumFirmalar->setChecked(firmaYok);
    EditFirmaAdi->setText(firmaYok ? QStringLiteral("?") : FirmaAdiGetir(QString::number(dm_.SecimFirma)));
    const bool tescilNoVar = !dm_.SecimTescilNo.isEmpty();
    CheckBoxTumTescilNolar->setChecked(!tescilNoVar);
    CheckBoxTumTescilNolar->setVisible(tescilNoVar);
    EditTescilNo->setText(dm_.SecimTescilNo);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelYil, ComboBoxYil, CheckBoxTumFirmalar})
        w->setVisible(!tescilNoVar);
    // A year outside the list (a file year never typed) starts on this year's files.
    const int yil = dm_.SecimYili >= kIlkYil && dm_.SecimYili <= kSonYil ? dm_.SecimYili : Clock().today().year();
    ComboBoxYil->setCurrentIndex(yil - kIlkYil);

    connect(ComboBoxYil, &QComboBox::currentIndexChanged, this, &TfrmKelvoDosyaArastir::SorguOlustur);
    connect(BitBtnAra, &QPushButton::clicked, this, &TfrmKelvoDosyaArastir::SorguOlustur);
    connect(BitBtnSec, &QPushButton::clicked, this, &TfrmKelvoDosyaArastir::Sec);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TfrmKelvoDosyaArastir::Sec);
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);

    resize(1000, 520);
    SorguOlustur();
}

TfrmKelvoDosyaArastir::~TfrmKelvoDosyaArastir()
{
    if (dm_.AQKelvoDosya->isOpen())
        dm_.AQKelvoDosya->close();
}

void TfrmKelvoDosyaArastir::SorguOlustur()
{
    KelvoDosyaAramasi a;
    a.tescilNo = dm_.SecimTescilNo;
    a.tumTescilNolar = CheckBoxTumTescilNolar->isChecked();
    a.yil = ComboBoxYil->currentText().toInt();
    a.tumFirmalar = CheckBoxTumFirmalar->isChecked();
    a.firmaId = dm_.SecimFirma;
    const KelvoDosyaSorgusu s = kf::SorguOlustur(a, dm_.ADOConnection1->dialect());
    if (!a.tescilNo.isEmpty()) {
        LabelYil->setVisible(s.yilGorunur);
        ComboBoxYil->setVisible(s.yilGorunur);
    }

    Dataset& ds = *dm_.AQKelvoDosya;
    ds.close();
    ds.setSql(s.sql);
    ds.clearParams();
    for (auto it = s.parametreler.cbegin(); it != s.parametreler.cend(); ++it)
        ds.setParam(it.key(), it.value());
    if (!runCommand([&ds] { ds.open(); }))
        return;
    QStringList alanlar, basliklar;
    for (const Sutun& c : kSutunlar) {
        alanlar << QString::fromLatin1(c.alan);
        basliklar << QString::fromUtf8(c.baslik);
    }
    model_->setColumns(alanlar, basliklar);
    // Whole registration numbers and dates; long firm names give way so that
    // every column fits a common screen.
    DBGrid1->resizeColumnsToContents();
    for (int c : {1, 2})
        DBGrid1->setColumnWidth(c, std::min(DBGrid1->columnWidth(c), kEnGenisAd));
    gridiKonumla();
}

void TfrmKelvoDosyaArastir::gridiKonumla()
{
    Dataset& ds = *dm_.AQKelvoDosya;
    if (!ds.isOpen() || ds.isEmpty())
        return;
    const QModelIndex i = model_->index(ds.recNo(), 0);
    DBGrid1->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DBGrid1->scrollTo(i);
}

void TfrmKelvoDosyaArastir::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DBGrid1->setFocus();
}

void TfrmKelvoDosyaArastir::Sec()
{
    Dataset& ds = *dm_.AQKelvoDosya;
    if (!ds.isOpen() || ds.isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Dosya seçimi yapılmamış!"));
        return;
    }
    dm_.SecilenKelvoDosyaNo = int(ds.field(QStringLiteral("DOSYAID")).asInteger());
    accept();
}

void TfrmKelvoDosyaArastir::done(int r)
{
    if (dm_.AQKelvoDosya->isOpen())
        dm_.AQKelvoDosya->close();
    QDialog::done(r);
}

} // namespace kf
