#include "invoicing/catalogue/TfrmFaturaKalemGir.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "invoicing/catalogue/KatalogArayuzu.h"
#include "invoicing/catalogue/KomisyonKarti.h"
#include "invoicing/catalogue/TfrmFKFormulCIF.h"
#include "invoicing/catalogue/TfrmFaturaKalemIndirim.h"
#include "invoicing/catalogue/TfrmFKKuralSatiri.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/ui/TextLimit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

TfrmFaturaKalemGir::TfrmFaturaKalemGir(QWidget* parent) : QDialog(parent), ds_(DM1->AQFaturaKalem)
{
    setObjectName(QStringLiteral("frmFaturaKalemGir"));
    setWindowTitle(QStringLiteral("Fatura Kalem Giriş & Güncelleme"));
    binder_ = new Binder(*ds_, this);
    auto* ana = new QVBoxLayout(this);
    auto* izgara = new QGridLayout;
    int s = 0;
    auto satir = [&](const QString& etiket, QWidget* w, QWidget* ek = nullptr) {
        auto* l = new QLabel(etiket, this);
        izgara->addWidget(l, s, 0);
        izgara->addWidget(w, s, 1);
        if (ek)
            izgara->addWidget(ek, s, 2);
        ++s;
        return l;
    };
    EditAdi = new QLineEdit(this);
    limitText(EditAdi, 75);
    BuyukHarfYaz(EditAdi);
    EditKodu = new QLineEdit(this);
    BuyukHarfYaz(EditKodu);
    limitText(EditKodu, 12);
    EditStandartUcret = new MoneyEdit(this);
    LabelTL = new QLabel(QStringLiteral("TL"), this);
    satir(QStringLiteral("Fatura Kalem Açıklama"), EditAdi);
    satir(QStringLiteral("Fatura Kalem Kodu"), EditKodu);
    LabelStandartUcret = satir(QStringLiteral("Var  ise \"Standart Ücret\""), EditStandartUcret, LabelTL);
    CheckKelvoFR = new QCheckBox(QStringLiteral("Bu alan Kelvo Faaliyet Raporu'na dahil edilsin"), this);
    izgara->addWidget(CheckKelvoFR, s++, 1, 1, 2);
    ana->addLayout(izgara);

    auto* orta = new QHBoxLayout;
    RadioYontem = new RadyoGrubu(QStringLiteral(" Değer Belirleme Yöntemi "),
                                 {QStringLiteral("\"Standart Ücret\" kullan"),
                                  QStringLiteral("\"CIF$ değerine göre formül\" kullan"),
                                  QStringLiteral("Kamyon Başı Ücret Formülü"), QStringLiteral("TCGB Kalem Ücret Formülü")},
                                 *ds_, QStringLiteral("FORMULTIPI"), this);
    orta->addWidget(RadioYontem, 1);
    auto* formuller = new QVBoxLayout;
    BtnCif = commandButton(QStringLiteral("CIF$ Formül"), "BtnCif", this);
    BtnIndirim = commandButton(QStringLiteral("İndirim Formül"), "BtnIndirim", this);
    BtnKamyon = commandButton(QStringLiteral("Kamyon Başı Ücret Formül"), "BtnKamyon", this);
    BtnTcgb = commandButton(QStringLiteral("TCGB Kalem Formül"), "BtnTcgb", this);
    for (QPushButton* d : {BtnCif, BtnIndirim, BtnKamyon, BtnTcgb})
        formuller->addWidget(d);
    orta->addLayout(formuller);
    ana->addLayout(orta);

    auto* sinirlar = new QGridLayout;
    CheckTaban = new QCheckBox(QStringLiteral("Taban ücret var"), this);
    CheckTaban->setToolTip(
        QStringLiteral("Taban ücret girildiğinde bu rakamın altında bir rakam hesaplanırsa bu rakama tamamlanır"));
    EditTaban = new MoneyEdit(this);
    CheckTavan = new QCheckBox(QStringLiteral("Tavan ücret var"), this);
    CheckTavan->setToolTip(QStringLiteral("Tavan ücret girildiğinde bu rakamın üstünde bir rakam hesaplanırsa "
                                          "hesaplanan değer bu rakama düşürülür"));
    EditTavan = new MoneyEdit(this);
    sinirlar->addWidget(CheckTaban, 0, 0);
    sinirlar->addWidget(EditTaban, 0, 1);
    sinirlar->addWidget(CheckTavan, 1, 0);
    sinirlar->addWidget(EditTavan, 1, 1);
    sinirlar->addWidget(new QLabel(QStringLiteral("Not: Taban ve tavan ücret, tüm formüller uygulandıktan sonra "
                                                  "belirlenen son rakam üzerinde işleme alınır."),
                                   this),
                        2, 0, 1, 2);
    ana->addLayout(sinirlar);

    RadioFasil = new RadyoGrubu(QStringLiteral(" CIF$ tespitinde aşağıdaki fasıllar hariç / dahil olacak "),
                                {QStringLiteral("Hariç"), QStringLiteral("Dahil")}, *ds_,
                                QStringLiteral("FASILDAHILHARIC"), this);
    ana->addWidget(RadioFasil);
    auto* fasilSatiri = new QHBoxLayout;
    fasilSatiri->addWidget(new QLabel(QStringLiteral("Fasıllar"), this));
    EditFasillar = new QLineEdit(this);
    EditFasillar->setToolTip(QStringLiteral("(virgül (,) ile ayırarak yazınız. Örnek: 72,74,76 vb.)"));
    fasilSatiri->addWidget(EditFasillar, 1);
    ana->addLayout(fasilSatiri);
    ana->addWidget(new QLabel(QStringLiteral("(virgül (,) ile ayırarak yazınız. Örnek: 72,74,76 vb.)\n"
                                             "CIF$ formülünde dahil/hariç fasıl belirtilirse fatura üzerindeki CIF "
                                             "kıymeti yerine beyanname kalemlerindeki CIF$ değerleri hariç/dahil\n"
                                             "durumuna göre toplanarak CIF Kıymeti elde edilir."),
                              this));

    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Right, false, QStringLiteral("BtnKaydet"),
                                               QStringLiteral("BtnKapat"));
    BtnKaydet = dugmeler.save;
    BtnKapat = dugmeler.close;
    ana->addLayout(dugmeler.layout);

    binder_->bind(EditAdi, QStringLiteral("FTFATURAKALEMADI"));
    binder_->bind(EditKodu, QStringLiteral("FTFATURAKALEMKODU"));
    binder_->bind(EditStandartUcret, QStringLiteral("FTFATURAKALEMSTANDARTUCRET"));
    binder_->bind(CheckKelvoFR, QStringLiteral("FTKELVOFRDAHIL"));
    binder_->bind(CheckTaban, QStringLiteral("TABANUCRETVAR"));
    binder_->bind(EditTaban, QStringLiteral("TABANUCRET"));
    binder_->bind(CheckTavan, QStringLiteral("TAVANUCRETVAR"));
    binder_->bind(EditTavan, QStringLiteral("TAVANUCRET"));
    binder_->bind(EditFasillar, QStringLiteral("FASILLAR"));

    connect(RadioYontem, &RadyoGrubu::degisti, this, &TfrmFaturaKalemGir::YontemeGoreDuzenle);
    connect(BtnKaydet, &QPushButton::clicked, this, &TfrmFaturaKalemGir::KaydetClick);
    connect(BtnCif, &QPushButton::clicked, this, [this] { kuralEditoru<TfrmFKFormulCIF>(); });
    connect(BtnIndirim, &QPushButton::clicked, this, [this] { kuralEditoru<TfrmFaturaKalemIndirim>(); });
    connect(BtnKamyon, &QPushButton::clicked, this, [this] { kuralEditoru<TfrmFKFormulKSayi>(); });
    connect(BtnTcgb, &QPushButton::clicked, this, [this] { kuralEditoru<TfrmFKBeyannameKalem>(); });
}

void TfrmFaturaKalemGir::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!ilkGosterim_)
        return;
    ilkGosterim_ = false;
    if (DM1->YeniFaturaKalem) {
        ds_->append();
        ds_->field(QStringLiteral("FTFIRMAID")).setInteger(FirmaID.toLongLong());
        ds_->field(QStringLiteral("FTKELVOFRDAHIL")).setBoolean(false);
        ds_->field(QStringLiteral("FORMULTIPI")).setInteger(0);
        ds_->field(QStringLiteral("FASILDAHILHARIC")).setInteger(0);
    } else {
        ds_->edit();
    }
    binder_->refresh();
    RadioYontem->goster();
    RadioFasil->goster();
    YontemeGoreDuzenle();
    EditAdi->setFocus();
}

void TfrmFaturaKalemGir::YontemeGoreDuzenle()
{
    const YontemDenetimleri d = YontemDenetimleriGetir(int(ds_->field(QStringLiteral("FORMULTIPI")).asInteger()));
    for (QWidget* w : {static_cast<QWidget*>(EditStandartUcret), static_cast<QWidget*>(LabelStandartUcret),
                       static_cast<QWidget*>(LabelTL)})
        w->setEnabled(d.standartUcret);
    BtnCif->setEnabled(d.cif);
    RadioFasil->setEnabled(d.cif);
    EditFasillar->setEnabled(d.cif);
    BtnKamyon->setEnabled(d.kamyon);
    BtnIndirim->setEnabled(d.indirim);
    BtnTcgb->setEnabled(d.tcgb);
}

void TfrmFaturaKalemGir::KalemiYaz()
{
    if (!ds_->isEditing())
        ds_->edit();
    ds_->post();
    ds_->edit();
}

void TfrmFaturaKalemGir::KaydetClick()
{
    const bool yazildi = runCommand([&] {
        // Chapters count for the CIF method only.
        Field& fasillar = ds_->field(QStringLiteral("FASILLAR"));
        if (ds_->field(QStringLiteral("FORMULTIPI")).asInteger() != 1 && !fasillar.asString().isEmpty())
            fasillar.setString(QString());
        KalemiYaz();
    });
    if (!yazildi)
        return;
    DM1->YeniFaturaKalem = false;
    showInfoMessage(QStringLiteral("Bilgiler kaydedildi."));
}

template <class Editor>
void TfrmFaturaKalemGir::kuralEditoru()
{
    if (!runCommand([this] { KalemiYaz(); }))
        return;
    DM1->YeniFaturaKalem = false;
    Editor editor(this);
    editor.exec();
    if (!ds_->isEditing())
        ds_->edit();
}

void TfrmFaturaKalemGir::done(int r)
{
    if (ds_->isEditing())
        ds_->cancel();
    QDialog::done(r);
}

} // namespace kf
