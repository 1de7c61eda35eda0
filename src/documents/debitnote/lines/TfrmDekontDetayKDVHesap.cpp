#include "documents/debitnote/lines/TfrmDekontDetayKDVHesap.h"

#include "core/dm/GosterimMetinleri.h"
#include "core/helpers/SayiMetin.h"
#include "platform/ui/FormBuilder.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kf {

namespace {
const int kOranlar[] = {0, 1, 10, 20};

QString paraMetni(Money m)
{
    return dm::TutarMetni(m);
}
} // namespace

TfrmDekontDetayKDVHesap::TfrmDekontDetayKDVHesap(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDekontDetayKDVHesap"));
    setWindowTitle(QStringLiteral("KDV Hesap"));
    setModal(true);
    auto* dikey = new QVBoxLayout(this);
    QGroupBox* grup = form::titledBox(QStringLiteral(" KDV Hesaplama "), this);
    auto* satirlar = new QFormLayout(grup);
    EditKDVDahilTutar = new QLineEdit(grup);
    EditKDVDahilTutar->setObjectName(QStringLiteral("EditKDVDahilTutar"));
    EditKDVDahilTutar->setAlignment(Qt::AlignRight);
    satirlar->addRow(QStringLiteral("KDV Dahil Tutar"), EditKDVDahilTutar);
    QGroupBox* oranKutusu = form::titledBox(QStringLiteral(" KDV Oran "), grup);
    auto* oranSatiri = new QHBoxLayout(oranKutusu);
    RadioGroupOran = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QStringLiteral("KDV %1").arg(kOranlar[i]), oranKutusu);
        r->setObjectName(QStringLiteral("RadioOran%1").arg(kOranlar[i]));
        RadioGroupOran->addButton(r, i);
        oranSatiri->addWidget(r);
    }
    RadioGroupOran->button(0)->setChecked(true);
    satirlar->addRow(oranKutusu);
    BitBtnHesapla = new QPushButton(QStringLiteral("Hesapla > >"), grup);
    BitBtnHesapla->setAutoDefault(false);
    satirlar->addRow(BitBtnHesapla);
    EditKDVsizTutar = new QLineEdit(grup);
    EditKDVsizTutar->setObjectName(QStringLiteral("EditKDVsizTutar"));
    EditKDVTutari = new QLineEdit(grup);
    EditKDVTutari->setObjectName(QStringLiteral("EditKDVTutari"));
    for (QLineEdit* e : {EditKDVsizTutar, EditKDVTutari}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    satirlar->addRow(QStringLiteral("KDV'siz Tutar"), EditKDVsizTutar);
    satirlar->addRow(QStringLiteral("KDV Tutarı"), EditKDVTutari);
    dikey->addWidget(grup);
    auto* dugmeler = new QHBoxLayout;
    BitBtnAktar = new QPushButton(QStringLiteral("&Aktar"), this);
    BitBtnAktar->setDefault(true);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKapat->setAutoDefault(false);
    dugmeler->addStretch(1);
    dugmeler->addWidget(BitBtnAktar);
    dugmeler->addWidget(BitBtnKapat);
    dikey->addLayout(dugmeler);

    connect(BitBtnHesapla, &QPushButton::clicked, this, &TfrmDekontDetayKDVHesap::Hesapla);
    connect(RadioGroupOran, &QButtonGroup::idClicked, this, &TfrmDekontDetayKDVHesap::Hesapla);
    connect(BitBtnAktar, &QPushButton::clicked, this, [this] {
        if (EditKDVsizTutar->text().isEmpty())
            return;
        AktarimOK = true;
        accept();
    });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDekontDetayKDVHesap::Doldur(const QString& kdvDahil, int oran)
{
    EditKDVDahilTutar->setText(kdvDahil);
    for (int i = 0; i < 4; ++i)
        if (kOranlar[i] == oran)
            RadioGroupOran->button(i)->setChecked(true);
}

int TfrmDekontDetayKDVHesap::Oran() const
{
    const int i = RadioGroupOran->checkedId();
    return i >= 0 ? kOranlar[i] : 0;
}

void TfrmDekontDetayKDVHesap::Hesapla()
{
    const QString metin = EditKDVDahilTutar->text().trimmed();
    sonuc_.reset();
    EditKDVsizTutar->clear();
    EditKDVTutari->clear();
    if (metin.isEmpty() || !SayisalMi(metin))
        return;
    sonuc_ = KdvDahildenHesapla(TutaraCevir(metin), Oran());
    EditKDVsizTutar->setText(paraMetni(sonuc_->kdvsiz));
    EditKDVTutari->setText(paraMetni(sonuc_->kdv));
}

void TfrmDekontDetayKDVHesap::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Hesapla();
}

void TfrmDekontDetayKDVHesap::mousePressEvent(QMouseEvent* e)
{
    QDialog::mousePressEvent(e);
    Hesapla();
}

} // namespace kf
