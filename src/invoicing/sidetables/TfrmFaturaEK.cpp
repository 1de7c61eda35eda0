#include "invoicing/sidetables/TfrmFaturaEK.h"

#include "core/DM1.h"
#include "core/helpers/ByteDosya.h"
#include "invoicing/sidetables/DosyaDiyaloglari.h"
#include "invoicing/sidetables/FaturaEkDosyalari.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RecordNavigator.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace kf {

namespace {

const QString kSuzgec = QStringLiteral("Tüm dosyalar (*.*)|*.*|PDF dosyalar (*.pdf)|*.pdf|XML dosyalar (*.xml)|*.xml|"
                                       "JPG dosyalar (*.jpg)|*.jpg");

} // namespace

TfrmFaturaEK::TfrmFaturaEK(TDM1& dm, QWidget* parent) : QDialog(parent), ds_(*dm.AQFaturaEK)
{
    setWindowTitle(QStringLiteral("Fatura Ekinde Yer Alan Dosyalar"));
    YuklenecekDosyaSec = [this] {
        return DosyaAcDiyalogu(this, QStringLiteral("Fatura Eki Dosya Yükleme"), kSuzgec);
    };
    KaydedilecekDosyaSec = [this](const QString& oneri) {
        return DosyaKaydetDiyalogu(this, QStringLiteral("Fatura Eki Dosya Kaydet"), oneri, kSuzgec);
    };

    Dataset& fatura = *dm.AQFatura;
    faturaId_ = fatura.field(QStringLiteral("FTFATURAID")).asInteger();
    saltOkunur_ = FaturaEkleriSaltOkunur(fatura.field(QStringLiteral("EFATURASTATUS")).value());
    ds_.reopen(QStringLiteral("FTFATURAID"), faturaId_);
    for (const char* alan : {"DOSYAADI", "DOSYAZAMANI", "DOSYABOYU"})
        ds_.field(QString::fromLatin1(alan)).setReadOnly(true);
    ds_.field(QStringLiteral("DOSYAZAMANI")).setDisplayFormat(QStringLiteral("dd.mm.yyyy hh:mm:ss"));

    model_ = new DatasetModel(&ds_, this);
    model_->setColumns({QStringLiteral("DOSYAADI"), QStringLiteral("DOSYAZAMANI"), QStringLiteral("DOSYABOYU"),
                        QStringLiteral("ACIKLAMA")},
                       {QStringLiteral("Dosya Adı"), QStringLiteral("Son Değiştirme"), QStringLiteral("Dosya Boyu"),
                        QStringLiteral("Açıklama")});
    model_->setReadOnly(saltOkunur_);
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 220);
    DBGrid1->setColumnWidth(1, 140);
    if (saltOkunur_) {
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QPalette p = DBGrid1->palette();
        p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
        DBGrid1->setPalette(p);
    } else {
        DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    }
    // Connected before the model follows the selection, so the description is
    // posted before the row changes.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& yeni) {
                if (yeni.isValid() && yeni.row() != ds_.recNo())
                    runCommand([this] { bekleyeniKaydet(); });
            });
    model_->followSelection(DBGrid1->selectionModel());
    connect(model_, &DatasetModel::editRefused, this, [](const QString& m) { showErrorMessage(m); });

    DBNavigator1 = new RecordNavigator(ds_, this);
    DBNavigator1->setEditable(!saltOkunur_);

    BitBtnYukle = new QPushButton(QStringLiteral("Dosya &Yükle"), this);
    BitBtnSil = new QPushButton(QStringLiteral("Dosya &Sil"), this);
    BitBtnCikart = new QPushButton(QStringLiteral("Dosya Çıkart"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    for (QPushButton* b : {BitBtnYukle, BitBtnSil, BitBtnCikart, BitBtnKapat})
        b->setAutoDefault(false);
    BitBtnYukle->setEnabled(!saltOkunur_);
    BitBtnSil->setEnabled(!saltOkunur_);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(DBGrid1, 1);
    ana->addWidget(DBNavigator1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(BitBtnYukle);
    dugmeler->addWidget(BitBtnSil);
    dugmeler->addWidget(BitBtnCikart);
    dugmeler->addStretch(1);
    dugmeler->addWidget(BitBtnKapat);
    ana->addLayout(dugmeler);
    resize(720, 360);

    connect(BitBtnYukle, &QPushButton::clicked, this, command([this] { DosyaYukle(); }));
    connect(BitBtnSil, &QPushButton::clicked, this, command([this] { DosyaSil(); }));
    connect(BitBtnCikart, &QPushButton::clicked, this, command([this] { DosyaCikart(); }));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmFaturaEK::~TfrmFaturaEK()
{
    if (ds_.isOpen())
        ds_.close();
}

void TfrmFaturaEK::bekleyeniKaydet()
{
    if (!ds_.isEditing())
        return;
    if (ds_.isModified())
        ds_.post();
    else
        ds_.cancel();
}

void TfrmFaturaEK::DosyaYukle()
{
    if (saltOkunur_)
        return;
    const QString dosya = YuklenecekDosyaSec();
    if (dosya.isEmpty())
        return;
    bekleyeniKaydet();
    FaturaEkiYukle(ds_, faturaId_, dosya);
}

void TfrmFaturaEK::DosyaSil()
{
    if (saltOkunur_ || !ds_.isOpen() || ds_.isEmpty())
        return;
    bekleyeniKaydet();
    if (!askOkCancel(ds_.field(QStringLiteral("DOSYAADI")).asString() +
                        QStringLiteral(" Dosyasını fatura ekinden silmek istiyor musunuz?")))
        return;
    ds_.remove();
}

void TfrmFaturaEK::DosyaCikart()
{
    if (!ds_.isOpen() || ds_.isEmpty())
        return;
    const QString dosya = KaydedilecekDosyaSec(ds_.field(QStringLiteral("DOSYAADI")).asString());
    if (dosya.isEmpty())
        return;
    try {
        ByteDizisiDosyayaYaz(ds_.field(QStringLiteral("DOSYA")).asBytes(), dosya);
    } catch (const DosyaHatasi&) {
        showErrorMessage(QStringLiteral("HATA: Dosya yazılamadı!"));
        return;
    }
    showInfoMessage(dosya + QStringLiteral(" dosyası başarılı bir şekilde çıkartıldı."));
}

void TfrmFaturaEK::done(int r)
{
    // Closing discards a description that was typed and not posted.
    if (ds_.isOpen())
        ds_.close();
    QDialog::done(r);
}

} // namespace kf
