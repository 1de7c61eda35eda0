/*
 * Builds the income/expense tab as a widget whose constructor creates, lays out and wires every
 * control. The report-kind radios drive whether the Excel box can be ticked. The "Yıl / Ay" radio
 * drives whether the month list is usable. The "Rapor Hazırla" button runs BitBtn4Click, which
 * turns the controls into a GelirGiderIstegi and passes it, with a progress callback on
 * ProgressBar2, to GelirGiderRaporuCalistir. The button is also handed to the report screen, so
 * the screen can make it the default button and disable it while a report runs.
 */
#include "reports/screen/GelirGiderSekmesi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/Command.h"
#include "reports/incomeexpense/GelirGiderRaporu.h"
#include "reports/screen/TfrmRaporlar.h"

namespace kf {

GelirGiderSekmesi::GelirGiderSekmesi(TfrmRaporlar& ekran, QWidget* sayfa) : QWidget(sayfa), ekran_(ekran)
{
    setObjectName(QStringLiteral("GelirGiderSekmesi"));
    auto* kok = new QVBoxLayout(this);

    RadioGroup3 = new QGroupBox(QStringLiteral(" Rapor Türü "), this);
    RadioGroup3Items = new QButtonGroup(this);
    auto* turler = new QVBoxLayout(RadioGroup3);
    // The ids 0 and 1 become the checkedId values that RadioGroup3Click and BitBtn4Click compare
    // against.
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
    // Both lists start at today by the screen's clock (ekran.Saat). YilListesiKur selects index
    // year - 1990, and BitBtn4Click adds 1990 back to the index to get the year.
    TfrmRaporlar::YilListesiKur(ComboBoxGelirGiderRaporYili, ekran.Saat.today());
    TfrmRaporlar::AyListesiKur(ComboBoxGelirGiderRaporAyi, ekran.Saat.today());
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
    // The report reports its steps through the callback in BitBtn4Click, so 7 is the bar's full
    // length; BitBtn4Click sets the range again before each run.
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

    // The screen's VarsayilanDugme and ButonlarAcikKapali reach this tab's button only through
    // this pointer.
    ekran.BitBtn4 = BitBtn4;
    // idClicked fires only on a user click, so the start state is not synced here. It already
    // matches, because detailed (0) is checked and the Excel box starts enabled.
    connect(RadioGroup3Items, &QButtonGroup::idClicked, this, [this](int) { RadioGroup3Click(); });
    // Both radios share the group box and are auto-exclusive, so picking "Tüm Yıl" toggles this
    // one off and disables the month list.
    connect(RBYilAyR2, &QRadioButton::toggled, this, [this](bool yilAy) { ComboBoxGelirGiderRaporAyi->setEnabled(yilAy); });
    connect(BitBtn4, &QPushButton::clicked, this, command([this] { BitBtn4Click(); }));
}

// Summary only unticks and locks the Excel box, so a summary request always carries excel = false.
void GelirGiderSekmesi::RadioGroup3Click()
{
    const bool detayli = RadioGroup3Items->checkedId() == 0;
    if (!detayli)
        ChkExcelOrtak->setChecked(false);
    ChkExcelOrtak->setEnabled(detayli);
}

void GelirGiderSekmesi::BitBtn4Click()
{
    // The bar back at 0 however the run ends.
    struct Sifirla {
        QProgressBar* bar;
        ~Sifirla() { bar->setValue(0); }
    } sifirla{ProgressBar2};
    ProgressBar2->setRange(0, 7);
    ProgressBar2->setValue(0);
    GelirGiderIstegi istek;
    // Relies on the year list starting at 1990, as YilListesiKur assumes; for example, index 35
    // gives 2025.
    istek.donem.yil = 1990 + ComboBoxGelirGiderRaporYili->currentIndex();
    // Month 0 asks for the whole year. Otherwise the index counts from January, so index 0 gives 1
    // and index 11 gives 12.
    istek.donem.ay = RBTumYilR2->isChecked() ? 0 : 1 + ComboBoxGelirGiderRaporAyi->currentIndex();
    istek.donem.taslakDahil = ChkTaslakDahil2->isChecked();
    istek.sadeceOzet = RadioGroup3Items->checkedId() == 1;
    istek.excel = ChkExcelOrtak->isChecked();
    // Each step repaints the bar and processes pending events without user input, so the window
    // stays drawn but clicks cannot start a second run mid-report.
    GelirGiderRaporuCalistir(ekran_.ortam(), istek, [this](int adim) {
        ProgressBar2->setValue(adim);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

// The page gets its own layout that holds the tab widget, so the widget fills the page.
void GelirGiderSekmesiKur(TfrmRaporlar& ekran, QWidget* sayfa)
{
    auto* kok = new QVBoxLayout(sayfa);
    kok->addWidget(new GelirGiderSekmesi(ekran, sayfa));
}

} // namespace kf
