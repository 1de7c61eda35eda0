#include "invoicing/catalogue/TfrmFaturaKalemleri.h"

#include "core/DM1.h"
#include "core/helpers/GridAra.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/AramaSatiri.h"
#include "core/mainwindow/MainKomutlari.h"
#include "invoicing/catalogue/KatalogArayuzu.h"
#include "invoicing/catalogue/KomisyonKarti.h"
#include "invoicing/catalogue/TfrmFaturaKalemGir.h"
#include "invoicing/catalogue/TfrmFaturaKalemKomisyonKartSec.h"
#include "invoicing/catalogue/TfrmFaturaKalemKopyala.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/Select.h"
#include "platform/ui/ReadOnlyBox.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

TfrmFaturaKalemleri::TfrmFaturaKalemleri(QWidget* parent)
    : QDialog(parent), FirmaID(QString::fromLatin1(kGenelKart)), ds_(DM1->AQFaturaKalem)
{
    setObjectName(QStringLiteral("frmFaturaKalemleri"));
    setWindowTitle(QStringLiteral("Fatura Kalemleri"));
    auto* ana = new QVBoxLayout(this);

    auto* secim = new QGroupBox(QStringLiteral(" Genel / Özel "), this);
    auto* sv = new QVBoxLayout(secim);
    RadioGenel = new QRadioButton(QStringLiteral("Genel Fatura Kalemleri ve Tutarları (Genel Komisyon Kartı)"), secim);
    RadioOzel = new QRadioButton(
        QStringLiteral("Firmaya Özel Fatura Kalemleri ve Tutarları (Özel Komisyon Kartı)"), secim);
    sv->addWidget(RadioGenel);
    sv->addWidget(RadioOzel);
    auto* firma = new QHBoxLayout;
    firma->addWidget(new QLabel(QStringLiteral("Firma:"), secim));
    EditFirmaAdi = new QLineEdit(secim);
    readOnlyBox(EditFirmaAdi);
    BtnFirmaSec = commandButton(QStringLiteral(">"), "BtnFirmaSec", secim);
    BtnFirmaTemizle = commandButton(QStringLiteral("X"), "BtnFirmaTemizle", secim);
    firma->addWidget(EditFirmaAdi, 1);
    firma->addWidget(BtnFirmaSec);
    firma->addWidget(BtnFirmaTemizle);
    sv->addLayout(firma);
    auto* kart = new QHBoxLayout;
    BtnKopyala = commandButton(
        QStringLiteral("Mevcut Kartı Hedef Firma Kartına Kopyalayarak Yeni Komisyon Kartı Oluştur"), "BtnKopyala", secim);
    BtnFirmaKartiSil =
        commandButton(QStringLiteral("Firmaya Özel Komisyon Kartını Sil"), "BtnFirmaKartiSil", secim);
    BtnKartSec = commandButton(QStringLiteral("<< Kart Seç"), "BtnKartSec", secim);
    kart->addWidget(BtnKopyala);
    kart->addWidget(BtnFirmaKartiSil);
    kart->addWidget(BtnKartSec);
    kart->addStretch(1);
    sv->addLayout(kart);
    ana->addWidget(secim);

    Grid = KatalogIzgarasi(ds_,
                           {QStringLiteral("FTFATURAKALEMADI"), QStringLiteral("FTFATURAKALEMKODU"),
                            QStringLiteral("FORMULTIPISTR"), QStringLiteral("FTFATURAKALEMSTANDARTUCRET"),
                            QStringLiteral("FTKELVOFRDAHILSTR"), QStringLiteral("FTFIRMAIDSTR")},
                           {QStringLiteral("Fatura Kalem Açıklama"), QStringLiteral("Kodu"),
                            QStringLiteral("Değer Belirleme Yöntemi"), QStringLiteral("Standart Ücret"),
                            QStringLiteral("Kelvo F.R. Dahil"), QStringLiteral("Genel / Özel")},
                           this);
    ana->addWidget(Grid, 1);

    EditAra = AramaSatiriKur(this, ana, [this](const QString&, bool bastan) { ara(bastan); }).metin;

    auto* dugmeler = new QHBoxLayout;
    BtnYeni = commandButton(QStringLiteral("&Yeni (F6)"), "BtnYeni", this, Qt::Key_F6);
    BtnGuncelle = commandButton(QStringLiteral("&Güncelle (F2)"), "BtnGuncelle", this, Qt::Key_F2);
    BtnGuncelle->setDefault(true);
    BtnSil = commandButton(QStringLiteral("&Sil (F9)"), "BtnSil", this, Qt::Key_F9);
    BtnKapat = commandButton(QStringLiteral("&Kapat"), "BtnKapat", this);
    for (QPushButton* d : {BtnYeni, BtnGuncelle, BtnSil})
        dugmeler->addWidget(d);
    dugmeler->addStretch(1);
    dugmeler->addWidget(BtnKapat);
    ana->addLayout(dugmeler);

    // The grid's pop-up menu runs the same commands.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    const std::pair<const char*, void (TfrmFaturaKalemleri::*)()> menu[] = {
        {"&Yeni", &TfrmFaturaKalemleri::YeniClick},
        {"Değiştir", &TfrmFaturaKalemleri::GuncelleClick},
        {"Kayıt &Sil", &TfrmFaturaKalemleri::SilClick}};
    for (const auto& [metin, islem] : menu) {
        auto* a = new QAction(QString::fromUtf8(metin), Grid);
        connect(a, &QAction::triggered, this, islem);
        Grid->addAction(a);
    }

    connect(RadioGenel, &QRadioButton::clicked, this, &TfrmFaturaKalemleri::GenelSecildi);
    connect(RadioOzel, &QRadioButton::clicked, this, &TfrmFaturaKalemleri::OzelSecildi);
    connect(BtnFirmaSec, &QPushButton::clicked, this, &TfrmFaturaKalemleri::FirmaSecClick);
    connect(BtnFirmaTemizle, &QPushButton::clicked, this, &TfrmFaturaKalemleri::FirmaTemizleClick);
    connect(BtnKartSec, &QPushButton::clicked, this, &TfrmFaturaKalemleri::KartSecClick);
    connect(BtnKopyala, &QPushButton::clicked, this, &TfrmFaturaKalemleri::KopyalaClick);
    connect(BtnFirmaKartiSil, &QPushButton::clicked, this, &TfrmFaturaKalemleri::FirmaKartiSilClick);
    connect(BtnYeni, &QPushButton::clicked, this, &TfrmFaturaKalemleri::YeniClick);
    connect(BtnGuncelle, &QPushButton::clicked, this, &TfrmFaturaKalemleri::GuncelleClick);
    connect(Grid, &QTableView::doubleClicked, this, &TfrmFaturaKalemleri::GuncelleClick);
    connect(BtnSil, &QPushButton::clicked, this, &TfrmFaturaKalemleri::SilClick);
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::accept);

    RadioGenel->setChecked(true);
    firmaDugmeleri(false);
    resize(900, 560);
}

TfrmFaturaKalemleri::~TfrmFaturaKalemleri()
{
    if (ds_->isOpen())
        ds_->close();
}

void TfrmFaturaKalemleri::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (ilkGosterim_) {
        ilkGosterim_ = false;
        Listele();
    }
}

void TfrmFaturaKalemleri::Listele()
{
    ds_->clearParams();
    ds_->setSql(Select{.from = {QStringLiteral("FTFATURAKALEM")}, .where = {QStringLiteral("FTFIRMAID = :FIRMA")}});
    ds_->reopen(QStringLiteral("FIRMA"), FirmaID.toLongLong());
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void TfrmFaturaKalemleri::firmaDugmeleri(bool acik)
{
    for (QPushButton* d : {BtnFirmaSec, BtnFirmaTemizle, BtnFirmaKartiSil, BtnKartSec})
        d->setEnabled(acik);
}

void TfrmFaturaKalemleri::firmaGoster(const QString& id)
{
    FirmaID = id;
    EditFirmaAdi->setText(FirmaAdiGetir(id));
    Listele();
}

void TfrmFaturaKalemleri::GenelSecildi()
{
    RadioGenel->setChecked(true);
    FirmaID = QString::fromLatin1(kGenelKart);
    firmaDugmeleri(false);
    EditFirmaAdi->clear();
    Listele();
}

void TfrmFaturaKalemleri::OzelSecildi()
{
    RadioOzel->setChecked(true);
    firmaDugmeleri(true);
    if (FirmaID == QLatin1String(kGenelKart))
        FirmaID = QString::fromLatin1(kFirmaSecilmedi);
    Listele();
}

void TfrmFaturaKalemleri::FirmaSecClick()
{
    const QString secilen = KatalogFirmaSec(FirmaID);
    FirmaID = secilen;
    if (secilen != QLatin1String(kGenelKart))
        firmaGoster(secilen);
}

void TfrmFaturaKalemleri::FirmaTemizleClick()
{
    FirmaID = QString::fromLatin1(kFirmaSecilmedi);
    EditFirmaAdi->clear();
    Listele();
}

void TfrmFaturaKalemleri::KartSecClick()
{
    TfrmFaturaKalemKomisyonKartSec sec(this);
    sec.SecilenFirmaID = FirmaID;
    sec.exec();
    if (sec.SecilenFirmaID != QLatin1String(kGenelKart))
        firmaGoster(sec.SecilenFirmaID);
}

bool TfrmFaturaKalemleri::firmaSecilmedi()
{
    if (FirmaID != QLatin1String(kFirmaSecilmedi))
        return false;
    showErrorMessage(QStringLiteral("HATA: Firmaya özel komisyon kartı için firma seçimi yapınız!"));
    return true;
}

void TfrmFaturaKalemleri::editoruAc()
{
    TfrmFaturaKalemGir gir(this);
    gir.FirmaID = FirmaID;
    gir.exec();
    IzgarayiKonumla(Grid);
}

void TfrmFaturaKalemleri::YeniClick()
{
    if (firmaSecilmedi())
        return;
    DM1->YeniFaturaKalem = true;
    editoruAc();
}

void TfrmFaturaKalemleri::GuncelleClick()
{
    if (firmaSecilmedi() || !ds_->isOpen() || ds_->isEmpty())
        return;
    DM1->YeniFaturaKalem = false;
    editoruAc();
}

void TfrmFaturaKalemleri::SilClick()
{
    if (!ds_->isOpen() || ds_->isEmpty())
        return;
    if (!askOkCancel(QStringLiteral("Fatura Kalem bilgisini silmek istiyor musunuz?")))
        return;
    const int satir = ds_->recNo();
    runCommand([&] {
        FaturaKalemSil(*DM1->ADOConnection1, ds_->field(QStringLiteral("FTFTFATURAKALEMID")).asInteger());
    });
    Listele();
    if (!ds_->isEmpty())
        ds_->setRecNo(std::min(satir, ds_->recordCount() - 1));
}

void TfrmFaturaKalemleri::FirmaKartiSilClick()
{
    if (RadioGenel->isChecked() || FirmaID == QLatin1String(kGenelKart) ||
        FirmaID == QLatin1String(kFirmaSecilmedi)) {
        showErrorMessage(QStringLiteral("HATA: Silme işlemi yapılabilmesi için \"Özel Komisyon Kartı\" seçeneği seçilmeli "
                                  "ve firma seçimi yapılmalıdır!"));
        return;
    }
    if (!ds_->isOpen() || ds_->isEmpty()) {
        showInfoMessage(QStringLiteral("Silinecek Özel firma komisyon kartı bilgisi bulunamadı!"));
        return;
    }
    if (!askOkCancel(FirmaAdiGetir(FirmaID) +
                        QStringLiteral(" Firmasına ait Özel Komisyon Kartı'nı silmek istiyor musunuz?")))
        return;
    const bool silindi = runCommand([&] { FirmaKomisyonKartiSil(*DM1->ADOConnection1, FirmaID.toLongLong()); });
    Listele();
    if (silindi)
        showInfoMessage(QStringLiteral("İşlem Tamamlandı"));
}

void TfrmFaturaKalemleri::KopyalaClick()
{
    if (FirmaID == QLatin1String(kFirmaSecilmedi)) {
        showErrorMessage(QStringLiteral("HATA: Lütfen kaynak firma seçimi yapınız!"));
        return;
    }
    TfrmFaturaKalemKopyala kopya(this);
    kopya.FirmaID = FirmaID;
    kopya.exec();
    if (!kopya.Kopyalandi)
        return;
    RadioOzel->setChecked(true);
    firmaDugmeleri(true);
    firmaGoster(kopya.HedefFirmaID);
}

void TfrmFaturaKalemleri::ara(bool bastan)
{
    if (!ds_->isOpen())
        return;
    GridAra(*ds_, QStringLiteral("FTFATURAKALEMADI"), EditAra->text(), QChar(), QString(), QString(), QChar(),
            bastan, true);
}

void FaturaKalemleriniKaydet()
{
    ScreenRegistry::instance().add(QString::fromLatin1(komut::TfrmFaturaKalemleri),
                                      [](QWidget* ust, QVariantMap&) {
                                          TfrmFaturaKalemleri f(ust);
                                          return f.exec();
                                      });
}

} // namespace kf
