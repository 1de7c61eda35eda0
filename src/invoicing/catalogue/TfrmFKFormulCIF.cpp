#include "invoicing/catalogue/TfrmFKFormulCIF.h"

#include "core/DM1.h"
#include "invoicing/catalogue/KatalogArayuzu.h"
#include "invoicing/catalogue/KomisyonKarti.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/ui/TextLimit.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

TfrmFKFormulCIF::TfrmFKFormulCIF(QWidget* parent)
    : QDialog(parent), kalem_(DM1->AQFaturaKalem), kurallar_(DM1->AQFTFKFormulCIF)
{
    setObjectName(QStringLiteral("frmFKFormulCIF"));
    setWindowTitle(QStringLiteral("CIF$'a Göre Formüllü Fatura Kalem Değer Belirleme"));
    auto* ana = new QVBoxLayout(this);
    RadioToplama = new RadyoGrubu(QStringLiteral(" Formül kalemleri toplama biçimi "),
                                  {QStringLiteral("Kümülatif Toplamlı (1+2+3...)"),
                                   QStringLiteral("Toplamsız (Sadece girdiği dilim)")},
                                  *kalem_, QStringLiteral("FTFORMULTOPLAMATIPI"), this);
    ana->addWidget(RadioToplama);
    auto* panel = new QGroupBox(QStringLiteral("Formül Panel"), this);
    auto* pv = new QVBoxLayout(panel);
    Grid = KatalogIzgarasi(kurallar_,
                           {QStringLiteral("KURALSIRANO"), QStringLiteral("ALTKOD"), QStringLiteral("BASLANGICCIF"),
                            QStringLiteral("BITISCIF"), QStringLiteral("DEGERTIPISTR"), QStringLiteral("DEGER"),
                            QStringLiteral("CIFYZD")},
                           {QStringLiteral("Kural Sıra"), QStringLiteral("Alt Kod"), QStringLiteral("CIF$ Dilim Başı"),
                            QStringLiteral("CIF$ Dilim Sonu"), QStringLiteral("Değer Türü"),
                            QStringLiteral("Sabit Değer (TL)"), QStringLiteral("CIF$ %")},
                           panel);
    pv->addWidget(Grid);
    ana->addWidget(panel, 1);
    BtnYeni = commandButton(QStringLiteral("Y&eni (F6)"), "BtnYeni", this, Qt::Key_F6);
    BtnGuncelle = commandButton(QStringLiteral("&Güncelle (F2)"), "BtnGuncelle", this, Qt::Key_F2);
    BtnSil = commandButton(QStringLiteral("&Sil (F9)"), "BtnSil", this, Qt::Key_F9);
    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Right, false, QStringLiteral("BtnKaydet"),
                                               QStringLiteral("BtnKapat"));
    BtnKaydet = dugmeler.save;
    BtnKapat = dugmeler.close;
    // The rule commands stand on the left, before the stretch.
    int sira = 0;
    for (QPushButton* d : {BtnYeni, BtnGuncelle, BtnSil})
        dugmeler.layout->insertWidget(sira++, d);
    ana->addLayout(dugmeler.layout);

    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    const std::pair<const char*, void (TfrmFKFormulCIF::*)()> menu[] = {
        {"&Yeni", &TfrmFKFormulCIF::YeniClick},
        {"Değiştir", &TfrmFKFormulCIF::GuncelleClick},
        {"Kayıt &Sil", &TfrmFKFormulCIF::SilClick}};
    for (const auto& [metin, islem] : menu) {
        auto* a = new QAction(QString::fromUtf8(metin), Grid);
        connect(a, &QAction::triggered, this, islem);
        Grid->addAction(a);
    }
    connect(BtnYeni, &QPushButton::clicked, this, &TfrmFKFormulCIF::YeniClick);
    connect(BtnGuncelle, &QPushButton::clicked, this, &TfrmFKFormulCIF::GuncelleClick);
    connect(Grid, &QTableView::doubleClicked, this, &TfrmFKFormulCIF::GuncelleClick);
    connect(BtnSil, &QPushButton::clicked, this, &TfrmFKFormulCIF::SilClick);
    connect(BtnKaydet, &QPushButton::clicked, this, &TfrmFKFormulCIF::KaydetClick);

    kurallariAc();
    RadioToplama->goster();
    resize(760, 420);
}

TfrmFKFormulCIF::~TfrmFKFormulCIF()
{
    if (kurallar_->isOpen())
        kurallar_->close();
}

void TfrmFKFormulCIF::kurallariAc()
{
    kurallar_->reopen(QStringLiteral("FTFTFATURAKALEMID"), kalem_->field(QStringLiteral("FTFTFATURAKALEMID")).asInteger());
}

void TfrmFKFormulCIF::YeniClick()
{
    {
        TfrmFKFormulCIFKalem editor(this);
        editor.YeniFormulKalem = true;
        editor.exec();
    }
    kurallariAc();
    if (!kurallar_->isEmpty())
        kurallar_->last();
}

void TfrmFKFormulCIF::GuncelleClick()
{
    if (!kurallar_->isOpen() || kurallar_->isEmpty())
        return;
    const qint64 id = kurallar_->field(QStringLiteral("ID")).asInteger();
    {
        TfrmFKFormulCIFKalem editor(this);
        editor.YeniFormulKalem = false;
        editor.exec();
    }
    kurallariAc();
    kurallar_->locate(QStringLiteral("ID"), id);
}

void TfrmFKFormulCIF::SilClick()
{
    if (!kurallar_->isOpen() || kurallar_->isEmpty())
        return;
    if (!askOkCancel(QStringLiteral("Formül satırını silmek istiyor musunuz?")))
        return;
    runCommand([this] { kurallar_->remove(); });
}

void TfrmFKFormulCIF::KaydetClick()
{
    const bool kaydedildi = runCommand([this] {
        if (!kalem_->isEditing())
            kalem_->edit();
        kalem_->post();
        kalem_->edit();
    });
    if (!kaydedildi)
        return;
    accept();
}

void TfrmFKFormulCIF::done(int r)
{
    if (kurallar_->isOpen())
        kurallar_->close();
    // Only the summation choice of the item is this screen's; the item editor
    // goes on editing the item.
    if (kalem_->isEditing())
        kalem_->cancel();
    if (!kalem_->isEditing())
        kalem_->edit();
    QDialog::done(r);
}

TfrmFKFormulCIFKalem::TfrmFKFormulCIFKalem(QWidget* parent) : QDialog(parent), ds_(DM1->AQFTFKFormulCIF)
{
    setObjectName(QStringLiteral("frmFKFormulCIFKalem"));
    setWindowTitle(QStringLiteral("Formül Satır Giriş & Güncelleme"));
    binder_ = new Binder(*ds_, this);
    auto* ana = new QVBoxLayout(this);
    auto* izgara = new QGridLayout;
    int s = 0;
    auto satir = [&](const QString& etiket, QWidget* w) {
        auto* l = new QLabel(etiket, this);
        izgara->addWidget(l, s, 0);
        izgara->addWidget(w, s++, 1);
        return l;
    };
    EditKuralSira = new QLineEdit(this);
    EditBaslangic = new MoneyEdit(this);
    EditBitis = new MoneyEdit(this);
    satir(QStringLiteral("Kural Sıra No"), EditKuralSira);
    satir(QStringLiteral("CIF$ Dilim Başı"), EditBaslangic);
    satir(QStringLiteral("CIF$ Dilim Sonu"), EditBitis);
    RadioDegerTuru = new RadyoGrubu(QStringLiteral(" Değer Türü "),
                                    {QStringLiteral("Sabit Değer"), QStringLiteral("CIF$ %")}, *ds_,
                                    QStringLiteral("DEGERTIPI"), this);
    izgara->addWidget(RadioDegerTuru, s++, 0, 1, 2);
    EditDeger = new MoneyEdit(this);
    EditYuzde = new QLineEdit(this);
    EditAltKod = new QLineEdit(this);
    limitText(EditAltKod, 6);
    LabelDeger = satir(QStringLiteral("Sabit Değer (TL)"), EditDeger);
    LabelYuzde = satir(QStringLiteral("CIF$ %"), EditYuzde);
    satir(QStringLiteral("Alt Kod"), EditAltKod);
    ana->addLayout(izgara);
    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Right, false, QStringLiteral("BtnKaydet"),
                                               QStringLiteral("BtnKapat"));
    BtnKaydet = dugmeler.save;
    BtnKapat = dugmeler.close;
    ana->addLayout(dugmeler.layout);

    binder_->bind(EditKuralSira, QStringLiteral("KURALSIRANO"));
    binder_->bind(EditBaslangic, QStringLiteral("BASLANGICCIF"));
    binder_->bind(EditBitis, QStringLiteral("BITISCIF"));
    binder_->bind(EditDeger, QStringLiteral("DEGER"));
    binder_->bind(EditYuzde, QStringLiteral("CIFYZD"));
    binder_->bind(EditAltKod, QStringLiteral("ALTKOD"));
    connect(RadioDegerTuru, &RadyoGrubu::degisti, this, &TfrmFKFormulCIFKalem::DegerTuruneGoreDuzenle);
    connect(BtnKaydet, &QPushButton::clicked, this, &TfrmFKFormulCIFKalem::KaydetClick);
}

void TfrmFKFormulCIFKalem::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!ilkGosterim_)
        return;
    ilkGosterim_ = false;
    if (YeniFormulKalem) {
        const int no = YeniKuralSiraNo(*ds_);
        ds_->append();
        ds_->field(QStringLiteral("KURALSIRANO")).setInteger(no);
        ds_->field(QStringLiteral("FTFTFATURAKALEMID"))
            .setInteger(DM1->AQFaturaKalem->field(QStringLiteral("FTFTFATURAKALEMID")).asInteger());
        ds_->field(QStringLiteral("DEGERTIPI")).setInteger(0);
        binder_->refresh();
        EditBaslangic->setFocus();
    } else {
        ds_->edit();
        binder_->refresh();
        EditKuralSira->setFocus();
    }
    RadioDegerTuru->goster();
    DegerTuruneGoreDuzenle();
}

void TfrmFKFormulCIFKalem::DegerTuruneGoreDuzenle()
{
    const bool sabit = ds_->field(QStringLiteral("DEGERTIPI")).asInteger() == 0;
    EditDeger->setEnabled(sabit);
    LabelDeger->setEnabled(sabit);
    EditYuzde->setEnabled(!sabit);
    LabelYuzde->setEnabled(!sabit);
}

void TfrmFKFormulCIFKalem::KaydetClick()
{
    const bool kaydedildi = runCommand([this] {
        const bool sabit = ds_->field(QStringLiteral("DEGERTIPI")).asInteger() == 0;
        ds_->field(sabit ? QStringLiteral("CIFYZD") : QStringLiteral("DEGER")).clear();
        ds_->post();
    });
    if (!kaydedildi)
        return;
    accept();
}

void TfrmFKFormulCIFKalem::done(int r)
{
    if (ds_->isEditing())
        ds_->cancel();
    QDialog::done(r);
}

} // namespace kf
