#include "reports/incomeexpense/GelirGiderSekmesi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/DM1.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/incomeexpense/TfrmGelirGiderRaporlari.h"
#include "reports/incomeexpense/rules/GelirGiderMetinleri.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/screen/TfrmRaporlar.h"

namespace kf {

namespace {

const QStringList kDosyaAlanlari{"GELIRGIDER", "BELGETIPI", "BELGETARIHI", "BELGENO", "ADRESID", "DOVIZCINSI",
                                 "TUTAR",      "KDVORAN",   "KDVTUTAR",    "TOPLAMTUTAR", "KAPALI"};

// The bar back at 0 and the work table's dataset closed however the run ends.
struct Bitis {
    QProgressBar* bar;
    Dataset& ds;
    ~Bitis()
    {
        bar->setValue(0);
        ds.close();
    }
};

} // namespace

GelirGiderSekmesi::GelirGiderSekmesi(TfrmRaporlar& ekran, QWidget* sayfa) : QWidget(sayfa), ekran_(ekran)
{
    setObjectName(QStringLiteral("GelirGiderSekmesi"));
    auto* kok = new QVBoxLayout(this);

    RadioGroup3 = new QGroupBox(QStringLiteral(" Rapor Türü "), this);
    RadioGroup3Items = new QButtonGroup(this);
    auto* turler = new QVBoxLayout(RadioGroup3);
    for (const auto& [id, metin] : {std::pair{0, QStringLiteral("Detaylı Rapor (Özet İçerir)")},
                                    std::pair{1, QStringLiteral("Sadece Özet Rapor")}}) {
        auto* b = new QRadioButton(metin, RadioGroup3);
        RadioGroup3Items->addButton(b, id);
        turler->addWidget(b);
    }
    RadioGroup3Items->button(0)->setChecked(true);
    kok->addWidget(RadioGroup3);

    auto* zaman = new QGroupBox(QStringLiteral(" Zaman Seçimi "), this);
    auto* z = new QGridLayout(zaman);
    RBYilAyR2 = new QRadioButton(QStringLiteral("Yıl / Ay"), zaman);
    RBTumYilR2 = new QRadioButton(QStringLiteral("Tüm Yıl"), zaman);
    RBYilAyR2->setChecked(true);
    ComboBoxGelirGiderRaporYili = new QComboBox(zaman);
    ComboBoxGelirGiderRaporAyi = new QComboBox(zaman);
    TfrmRaporlar::YilListesiKur(ComboBoxGelirGiderRaporYili, QDate::currentDate());
    TfrmRaporlar::AyListesiKur(ComboBoxGelirGiderRaporAyi, QDate::currentDate());
    z->addWidget(RBYilAyR2, 0, 0);
    z->addWidget(RBTumYilR2, 0, 1);
    z->addWidget(new QLabel(QStringLiteral("Rapor Yılı"), zaman), 1, 0);
    z->addWidget(ComboBoxGelirGiderRaporYili, 1, 1);
    z->addWidget(new QLabel(QStringLiteral("Rapor Ayı"), zaman), 2, 0);
    z->addWidget(ComboBoxGelirGiderRaporAyi, 2, 1);
    kok->addWidget(zaman);

    ChkTaslakDahil2 = new QCheckBox(QStringLiteral("Müşteriye ulaşmamış e-Fatura,e-Arşiv rapora dahil"), this);
    kok->addWidget(ChkTaslakDahil2);
    kok->addStretch();
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setRange(0, 7);
    ProgressBar2->setValue(0);
    kok->addWidget(ProgressBar2);
    auto* alt = new QHBoxLayout;
    ChkExcelOrtak = new QCheckBox(QStringLiteral("Excel'e Çıkart"), this);
    BitBtn4 = new QPushButton(QStringLiteral("&Rapor Hazırla"), this);
    alt->addStretch();
    alt->addWidget(ChkExcelOrtak);
    alt->addWidget(BitBtn4);
    kok->addLayout(alt);

    ekran.BitBtn4 = BitBtn4;
    connect(RadioGroup3Items, &QButtonGroup::idClicked, this, [this](int) { RadioGroup3Click(); });
    connect(RBYilAyR2, &QRadioButton::toggled, this, [this](bool yilAy) { ComboBoxGelirGiderRaporAyi->setEnabled(yilAy); });
    connect(BitBtn4, &QPushButton::clicked, this, command([this] { BitBtn4Click(); }));
}

void GelirGiderSekmesi::RadioGroup3Click()
{
    const bool detayli = RadioGroup3Items->checkedId() == 0;
    if (!detayli)
        ChkExcelOrtak->setChecked(false);
    ChkExcelOrtak->setEnabled(detayli);
}

void GelirGiderSekmesi::BitBtn4Click()
{
    TDM1& dm = ekran_.dm();
    Dataset& ds = *dm.AQFTGelirGiderRaporTemp;
    Bitis bitis{ProgressBar2, ds};
    ProgressBar2->setRange(0, 7);
    ProgressBar2->setValue(0);
    const int yil = 1990 + ComboBoxGelirGiderRaporYili->currentIndex();
    const bool tumYil = RBTumYilR2->isChecked();
    // A year of a large office takes a while: past a moment, a progress with
    // "İptal" over the screen, which keeps answering.
    QElapsedTimer sure;
    sure.start();
    std::unique_ptr<Progress> ilerleme;
    try {
        GelirGiderSatirlariYaz(
            *dm.ADOConnection1, dm.KullaniciId,
            {yil, tumYil ? 0 : 1 + ComboBoxGelirGiderRaporAyi->currentIndex(), ChkTaslakDahil2->isChecked()},
            [this](int adim) {
                ProgressBar2->setValue(adim);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            },
            [&](double bitti) {
                if (!ilerleme) {
                    if (sure.elapsed() < 200)
                        return true;
                    ilerleme = std::make_unique<Progress>(&ekran_, QStringLiteral("Rapor hazırlanıyor..."), 1000);
                }
                return ilerleme->step(qint64(bitti * 1000));
            });
    } catch (const report::Cancelled&) {
        return;
    }
    ilerleme.reset();
    ProgressBar2->setValue(7);
    // The rows are read a page at a time as the report reaches them.
    const QString sql = QStringLiteral("SELECT * FROM FTGELIRGIDERRAPORTEMP WITH(NOLOCK)\nWHERE KULLANICIID = :KULLANICIID\n"
                                       "ORDER BY BELGETARIHI,TEMPID");
    ds.close();
    ds.setSql(sql);
    ds.setWindow(DatasetWindow::forSql(sql, QStringLiteral("TEMPID")));
    ds.reopen(QStringLiteral("KULLANICIID"), dm.KullaniciId);
    try {
        goster();
    } catch (const std::exception& e) {
        showErrorMessage(QStringLiteral("HATA: ") + QString::fromUtf8(e.what()));
    }
}

void GelirGiderSekmesi::goster()
{
    TDM1& dm = ekran_.dm();
    TfrmGelirGiderRaporlari f(dm);
    f.RaporYili = ComboBoxGelirGiderRaporYili->currentText();
    f.RaporAyi = ComboBoxGelirGiderRaporAyi->currentText();
    f.RaporTuru = RBTumYilR2->isChecked() ? 1 : 0;
    if (RadioGroup3Items->checkedId() == 1) {
        f.OzetBantlariniGizle();
        report::previewModal(f.QuickRepOzet, &ekran_);
        return;
    }
    if (!ChkExcelOrtak->isChecked()) {
        report::previewModal(f.QuickRepDetayli, &ekran_);
        return;
    }
    const QString dosya = ekran_.DosyaAdiAl(11);
    if (dosya.isEmpty())
        return;
    ExceleCikart(dosya, *dm.AQFTGelirGiderRaporTemp, QStringLiteral("Rapor Adı: Gelir Gider Detaylı Rapor"),
                 GelirGiderDonemMetni(f.RaporTuru, f.RaporYili, f.RaporAyi), kDosyaAlanlari);
}

void GelirGiderSekmesiKur(TfrmRaporlar& ekran, QWidget* sayfa)
{
    auto* kok = new QVBoxLayout(sayfa);
    kok->addWidget(new GelirGiderSekmesi(ekran, sayfa));
}

} // namespace kf
