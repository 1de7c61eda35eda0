#include "core/picklist/TfrmSecim.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "core/helpers/GridAra.h"
#include "platform/ui/GridColumns.h"
#include "core/picklist/AramaSatiri.h"
#include "core/picklist/SecimSorgusu.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kf {

namespace {

struct SutunBasligi {
    const char* sutun;
    const char* baslik;
    // The rates' mask: the grid is read-only, so it shapes what is shown (up
    // to ten digits and two decimals, no grouping).
    const char* maske = nullptr;
};
const SutunBasligi kBasliklar[] = {
    {"KODU", "Kodu"},
    {"ADI", "Adı"},
    {"VERGINO", "Vergi No"},
    {"VERGIORANIT1", "Vergi Oranı (T1)", "##########.##"},
    {"VERGIORANIT2", "Vergi Oranı (T2)", "##########.##"},
    {"SUBE", "Şubesi"},
};

QToolButton* gezginDugmesi(QWidget* ebeveyn, const QString& metin, const QString& ipucu)
{
    auto* b = new QToolButton(ebeveyn);
    b->setText(metin);
    b->setToolTip(ipucu);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TfrmSecim::TfrmSecim(SecimIstegi istek, QWidget* parent)
    : QDialog(parent)
    , istek_(std::move(istek))
    , qry_(DM1->QryGenel)
{
    auto* ana = new QVBoxLayout(this);

    adresCubugu_ = new QWidget(this);
    auto* adresSatiri = new QHBoxLayout(adresCubugu_);
    adresSatiri->setContentsMargins(0, 0, 0, 0);
    adresSatiri->addWidget(new QLabel(QStringLiteral("Adres Türü:"), adresCubugu_));
    adresTuru_ = new QComboBox(adresCubugu_);
    for (int kod : AdresSahibiCinsi.kodlar())
        adresTuru_->addItem(AdresSahibiCinsi.metin(kod));
    adresSatiri->addWidget(adresTuru_, 1);
    ana->addWidget(adresCubugu_);

    model_ = new DatasetModel(qry_, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    model_->followSelection(grid_->selectionModel());
    ana->addWidget(grid_, 1);

    auto* gezgin = new QHBoxLayout;
    auto* ilk = gezginDugmesi(this, QStringLiteral("|<"), QStringLiteral("İlk"));
    auto* onceki = gezginDugmesi(this, QStringLiteral("<"), QStringLiteral("Önceki"));
    auto* sonrakiKayit = gezginDugmesi(this, QStringLiteral(">"), QStringLiteral("Sonraki"));
    auto* son = gezginDugmesi(this, QStringLiteral(">|"), QStringLiteral("Son"));
    for (QToolButton* b : {ilk, onceki, sonrakiKayit, son})
        gezgin->addWidget(b);
    gezgin->addStretch(1);
    ana->addLayout(gezgin);
    connect(ilk, &QToolButton::clicked, this, [this] { if (qry_->isOpen()) qry_->first(); });
    connect(onceki, &QToolButton::clicked, this, [this] { if (qry_->isOpen()) qry_->prior(); });
    connect(sonrakiKayit, &QToolButton::clicked, this, [this] { if (qry_->isOpen()) qry_->next(); });
    connect(son, &QToolButton::clicked, this, [this] { if (qry_->isOpen()) qry_->last(); });

    const AramaSatiri arama =
        AramaSatiriKur(this, ana, [this](const QString& aranan, bool bastan) { ara(aranan, bastan); });
    arama_ = arama.metin;
    arastir_ = arama.arastir;
    sonraki_ = arama.sonraki;

    auto* secenekler = new QHBoxLayout;
    koddan_ = new QRadioButton(QStringLiteral("Kod&u alanından ara (Alt+U)"), this);
    addan_ = new QRadioButton(QStringLiteral("A&dı alanından ara (Alt+D)"), this);
    auto* grup = new QButtonGroup(this);
    grup->addButton(koddan_);
    grup->addButton(addan_);
    addan_->setChecked(true);
    icerisinde_ = new QCheckBox(QStringLiteral("İçerisinde aranan kelime &geçen tüm kayıtlar"), this);
    icerisinde_->setChecked(true);
    secenekler->addWidget(koddan_);
    secenekler->addWidget(addan_);
    secenekler->addWidget(icerisinde_);
    secenekler->addStretch(1);
    ana->addLayout(secenekler);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    tamam_ = new QPushButton(QStringLiteral("&Tamam"), this);
    kapat_ = new QPushButton(QStringLiteral("&Kapat"), this);
    tamam_->setDefault(true);
    dugmeler->addWidget(tamam_);
    dugmeler->addWidget(kapat_);
    ana->addLayout(dugmeler);

    connect(tamam_, &QPushButton::clicked, this, &TfrmSecim::tamamTikla);
    connect(grid_, &QTableView::doubleClicked, this, &TfrmSecim::tamamTikla);
    connect(kapat_, &QPushButton::clicked, this, &QDialog::reject);
    connect(koddan_, &QRadioButton::clicked, this, [this] {
        icerisinde_->setChecked(false);
        arama_->setFocus();
    });
    connect(addan_, &QRadioButton::clicked, this, [this] {
        icerisinde_->setChecked(true);
        arama_->setFocus();
    });
    connect(icerisinde_, &QCheckBox::clicked, this, [this] { arama_->setFocus(); });
    connect(adresTuru_, &QComboBox::activated, this, [this](int i) {
        istek_.adresTuru = i;
        listele();
    });
    connect(qry_, &Dataset::afterScroll, this, &TfrmSecim::gridiKonumla);

    resize(600, 420);
}

TfrmSecim::~TfrmSecim()
{
    if (qry_->isOpen())
        qry_->close();
}

void TfrmSecim::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (ilkGosterim_) {
        ilkGosterim_ = false;
        listele();
        arama_->setFocus();
    }
}

void TfrmSecim::listele()
{
    const bool adres = istek_.tablo == QLatin1String("ADRES");
    adresCubugu_->setVisible(adres);
    if (adres && istek_.adresTuru >= 0 && istek_.adresTuru < adresTuru_->count())
        adresTuru_->setCurrentIndex(istek_.adresTuru);

    if (qry_->isOpen())
        qry_->close();
    const auto sql = SecimSorgusu(istek_.tablo, istek_.listelenecek, istek_.adresTuru, istek_.adaGore);
    if (!sql || !SqlTanimlayiciMi(istek_.donecek)) {
        showErrorMessage(QStringLiteral("HATA: Seçim listesinin tablo ya da alan adı geçersiz!"));
        return;
    }
    qry_->clearParams();
    qry_->setSql(*sql);
    try {
        qry_->open();
    } catch (const DbError& e) {
        showError(e);
        return;
    }
    sutunlariDuzenle();
    setWindowTitle(istek_.baslik);
    konumlan();

    const bool kodVar = qry_->hasField(QStringLiteral("KODU"));
    koddan_->setEnabled(kodVar);
    addan_->setEnabled(kodVar);
    if (!kodVar)
        addan_->setChecked(true);
    if (adres)
        icerisinde_->setChecked(false);
    if (istek_.tablo == QLatin1String("QVD_MASRAFTIPLERI"))
        grid_->setColumnWidth(0, 60);
}

void TfrmSecim::sutunlariDuzenle()
{
    QStringList adlar, basliklar;
    for (Field* f : qry_->fields()) {
        QString baslik = f->name();
        for (const SutunBasligi& b : kBasliklar)
            if (f->name().compare(QLatin1String(b.sutun), Qt::CaseInsensitive) == 0) {
                baslik = QString::fromUtf8(b.baslik);
                if (b.maske)
                    f->setDisplayFormat(QString::fromLatin1(b.maske));
            }
        f->setDisplayLabel(baslik);
        adlar << f->name();
        basliklar << baslik;
    }
    model_->setColumns(adlar, basliklar);
    // The name takes the rest of the width (the last column when there is no name).
    int genis = int(adlar.size()) - 1;
    for (int i = 0; i < adlar.size(); ++i) {
        grid_->setColumnHidden(i, adlar.at(i).compare(QLatin1String("ADRESID"), Qt::CaseInsensitive) == 0);
        if (adlar.at(i).compare(QLatin1String("ADI"), Qt::CaseInsensitive) == 0)
            genis = i;
    }
    fitColumns(grid_, genis);
}

void TfrmSecim::konumlan()
{
    if (qry_->isEmpty())
        return;
    const QString aranan = istek_.mevcut;
    int bulunan = 0;
    if (!aranan.isEmpty() && qry_->hasField(istek_.donecek)) {
        const QScopedValueRollback<bool> sessiz(gridGuncelleniyor_, true);
        for (int i = 0; i < qry_->recordCount(); ++i) {
            qry_->setRecNo(i);
            if (qry_->field(istek_.donecek).asString().startsWith(aranan, Qt::CaseSensitive)) {
                bulunan = i;
                break;
            }
        }
    }
    {
        const QScopedValueRollback<bool> sessiz(gridGuncelleniyor_, true);
        qry_->setRecNo(bulunan);
    }
    gridiKonumla();
}

void TfrmSecim::gridiKonumla()
{
    if (gridGuncelleniyor_ || !qry_->isOpen() || qry_->isEmpty())
        return;
    gridGuncelleniyor_ = true;
    const QModelIndex i = model_->index(qry_->recNo(), 0);
    grid_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollTo(i);
    gridGuncelleniyor_ = false;
}

QString TfrmSecim::aramaAlani() const
{
    return koddan_->isChecked() ? QStringLiteral("KODU") : QStringLiteral("ADI");
}

void TfrmSecim::ara(const QString& aranan, bool bastan)
{
    if (!qry_->isOpen() || !qry_->hasField(aramaAlani()))
        return;
    GridAra(*qry_, aramaAlani(), aranan, QChar(), QString(), QString(), QChar(), bastan, icerisinde_->isChecked());
    gridiKonumla();
}

void TfrmSecim::tamamTikla()
{
    sonuc_ = (qry_->isOpen() && !qry_->isEmpty() && qry_->hasField(istek_.donecek))
                 ? qry_->field(istek_.donecek).asString()
                 : QString();
    accept();
}

void TfrmSecim::done(int r)
{
    if (r != QDialog::Accepted)
        sonuc_.clear();
    if (qry_->isOpen())
        qry_->close();
    QDialog::done(r);
}

} // namespace kf
