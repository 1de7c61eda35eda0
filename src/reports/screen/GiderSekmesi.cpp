/*
 * Fills the screen's second tab, "Sair Gider Raporları", and handles its controls. The tab's state
 * lives in a GiderSekmesi object that the screen holds and that GiderSekmesiBul finds under one
 * name. GiderSekmesiniKur must set that object's ekran before any handler runs. It stores most
 * controls in the object, but puts Button3, EditGiderTuru and BitBtn3 on the screen, so the
 * screen's focus-based pick key and button enabling reach them. The firm code is kept in
 * FirmaKoduGider with its name in Edit2, and the expense-type code in the screen's EditGiderTuru
 * with its name in Edit4. BitBtn3Click reads all of these into a GiderRaporIstegi and hands it to
 * GiderRaporuCalistir.
 */
#include "reports/screen/GiderSekmesi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ReadOnlyBox.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TextLimit.h"
#include "reports/expense/GiderRaporuCalismasi.h"
#include "reports/screen/TfrmRaporlar.h"

namespace kf {

namespace {

// GiderSekmesiBul passes this key to ekran.Rapor, so setup and every later lookup use the same
// key.
const QString kAd = QStringLiteral("GiderSekmesi");

// Builds a titled box of radio buttons with one per item, and returns the button group through
// grup. Each button's id is its item index, so checkedId gives 0, 1, 2 and so on. yanYana lays the
// items out in a row instead of a column. The first item is checked unconditionally, so ogeler
// must not be empty.
QGroupBox* secenekGrubu(const QString& baslik, const QStringList& ogeler, QButtonGroup*& grup, QWidget* ust,
                        const QString& ad, bool yanYana = false)
{
    auto* kutu = new QGroupBox(baslik, ust);
    kutu->setObjectName(ad);
    grup = new QButtonGroup(kutu);
    // The cast gives both branches of the conditional one type; the two layouts differ only in
    // direction.
    QBoxLayout* l = yanYana ? static_cast<QBoxLayout*>(new QHBoxLayout(kutu)) : new QVBoxLayout(kutu);
    l->setSpacing(2);
    for (int i = 0; i < ogeler.size(); ++i) {
        auto* r = new QRadioButton(ogeler[i], kutu);
        grup->addButton(r, i);
        l->addWidget(r);
    }
    grup->button(0)->setChecked(true);
    return kutu;
}

} // namespace

GiderSekmesi& GiderSekmesiBul(TfrmRaporlar& ekran) { return ekran.Rapor<GiderSekmesi>(kAd); }

void GiderSekmesiniKur(TfrmRaporlar& ekran, QWidget* s)
{
    // Set first: Button5Click, Button6Click, EditGiderTuruExit and BitBtn3Click all go through
    // ekran.
    GiderSekmesi& g = GiderSekmesiBul(ekran);
    g.ekran = &ekran;
    auto* izgara = new QGridLayout(s);
    izgara->setContentsMargins(6, 6, 6, 6);

    g.RadioGroup2 = secenekGrubu(QStringLiteral(" Gider Rapor Türü "),
                                 {QStringLiteral("Gider türlerine göre gruplu toplam liste"),
                                  QStringLiteral("Gider türlerine göre gruplu detaylı liste"),
                                  QStringLiteral("Tarih sırasına göre detaylı liste")},
                                 g.RadioGroup2Items, s, QStringLiteral("RadioGroup2"));
    izgara->addWidget(g.RadioGroup2, 0, 0);

    auto* belgeler = new QGroupBox(QStringLiteral(" Rapora Dahil Edilecek Belge Tipleri "), s);
    auto* bl = new QVBoxLayout(belgeler);
    g.CheckBoxGiderFaturasiDahil = new QCheckBox(QStringLiteral("Gider faturaları rapora dahil"), belgeler);
    g.CheckBoxOdemeMakbuzuDahil = new QCheckBox(QStringLiteral("Ödeme makbuzları rapora dahil"), belgeler);
    g.CheckBoxGiderFisiDahil = new QCheckBox(QStringLiteral("Gider fişleri rapora dahil"), belgeler);
    // All three document types start included; unticking one leaves it out of the request's flags.
    for (QCheckBox* c : {g.CheckBoxGiderFaturasiDahil, g.CheckBoxOdemeMakbuzuDahil, g.CheckBoxGiderFisiDahil}) {
        c->setChecked(true);
        bl->addWidget(c);
    }
    izgara->addWidget(belgeler, 0, 1);

    auto* zaman = new QGroupBox(QStringLiteral(" Zaman Seçimi "), s);
    auto* zl = new QGridLayout(zaman);
    g.RBYilAy = new QRadioButton(QStringLiteral("Yıl / Ay"), zaman);
    g.RBTumYil = new QRadioButton(QStringLiteral("Tüm Yıl"), zaman);
    g.RBTumYillar = new QRadioButton(QStringLiteral("Tüm Yıllar"), zaman);
    g.RBYilAy->setChecked(true);
    g.ComboBoxGiderRaporYili = new QComboBox(zaman);
    g.ComboBoxGiderRaporYili->setObjectName(QStringLiteral("ComboBoxGiderRaporYili"));
    g.ComboBoxGiderRaporAyi = new QComboBox(zaman);
    g.ComboBoxGiderRaporAyi->setObjectName(QStringLiteral("ComboBoxGiderRaporAyi"));
    // Twelve visible rows show the whole month list without scrolling.
    g.ComboBoxGiderRaporAyi->setMaxVisibleItems(12);
    const QDate bugun = ekran.Saat.today();
    // The same helpers the other tabs use, so the year and month start at today by the screen's
    // clock.
    TfrmRaporlar::YilListesiKur(g.ComboBoxGiderRaporYili, bugun);
    TfrmRaporlar::AyListesiKur(g.ComboBoxGiderRaporAyi, bugun);
    zl->addWidget(g.RBYilAy, 0, 0);
    zl->addWidget(g.RBTumYil, 0, 1);
    zl->addWidget(g.RBTumYillar, 0, 2);
    zl->addWidget(new QLabel(QStringLiteral("Rapor Yılı"), zaman), 1, 0);
    zl->addWidget(g.ComboBoxGiderRaporYili, 1, 1, 1, 2);
    zl->addWidget(new QLabel(QStringLiteral("Rapor Ayı"), zaman), 2, 0);
    zl->addWidget(g.ComboBoxGiderRaporAyi, 2, 1, 1, 2);
    izgara->addWidget(zaman, 1, 0, 1, 2);

    auto* firma = new QHBoxLayout;
    firma->addWidget(new QLabel(QStringLiteral("Firma"), s));
    // Kept on the screen rather than the tab, so Action2Execute can compare it with the focused
    // widget.
    ekran.Button3 = form::smallButton(QStringLiteral(">"), QStringLiteral("Button3"), s);
    g.Edit2 = new QLineEdit(s);
    g.Edit2->setObjectName(QStringLiteral("Edit2"));
    readOnlyBox(g.Edit2);
    g.Edit2->setFrame(false);
    g.Edit2->setFocusPolicy(Qt::NoFocus);
    g.Button4 = form::smallButton(QStringLiteral("X"), QStringLiteral("Button4"), s);
    firma->addWidget(ekran.Button3);
    firma->addWidget(g.Edit2, 1);
    firma->addWidget(g.Button4);
    izgara->addLayout(firma, 2, 0, 1, 2);
    g.Label9 = new QLabel(QStringLiteral("Firma seçimi yapıldığında cariye bağlı olmadığı için raporda gider "
                                         "pusula/fişleri yer almaz."),
                          s);
    g.Label9->setWordWrap(true);
    g.Label9->setStyleSheet(QStringLiteral("color: grey"));
    izgara->addWidget(g.Label9, 3, 0, 1, 2);

    auto* tur = new QHBoxLayout;
    tur->addWidget(new QLabel(QStringLiteral("Gider Türü"), s));
    // Also kept on the screen for Action2Execute. The text is capped at 4 characters, the length
    // of a type code typed here.
    ekran.EditGiderTuru = new QLineEdit(s);
    ekran.EditGiderTuru->setObjectName(QStringLiteral("EditGiderTuru"));
    limitText(ekran.EditGiderTuru, 4);
    ekran.EditGiderTuru->setFixedWidth(60);
    g.Button5 = form::smallButton(QStringLiteral(">"), QStringLiteral("Button5"), s);
    g.Button6 = form::smallButton(QStringLiteral("X"), QStringLiteral("Button6"), s);
    g.Edit4 = new QLineEdit(s);
    g.Edit4->setObjectName(QStringLiteral("Edit4"));
    readOnlyBox(g.Edit4);
    g.Edit4->setFocusPolicy(Qt::NoFocus);
    tur->addWidget(ekran.EditGiderTuru);
    tur->addWidget(g.Button5);
    tur->addWidget(g.Button6);
    tur->addWidget(g.Edit4, 1);
    izgara->addLayout(tur, 4, 0, 1, 2);

    // Laid out in a row. Its ids 0 (closed), 1 (open) and 2 (all) go unchanged into the request's
    // kapaliAcik.
    g.RGKapaliAcik = secenekGrubu(QStringLiteral("Rapora Dahil Edilecek Faturaların Açık/Kapalı Durumu"),
                                  {QStringLiteral("Kapalı S.Gider Faturalar"), QStringLiteral("Açık S.Gider Faturalar"),
                                   QStringLiteral("Tümü")},
                                  g.RGKapaliAcikItems, s, QStringLiteral("RGKapaliAcik"), true);
    izgara->addWidget(g.RGKapaliAcik, 5, 0, 1, 2);

    auto* dugmeler = new QHBoxLayout;
    g.ChkExcelGider = new QCheckBox(QStringLiteral("Excel'e Çıkart"), s);
    g.ChkExcelGider->setObjectName(QStringLiteral("ChkExcelGider"));
    // Owned by the page but stored on the screen, where VarsayilanDugme makes it the default on
    // tab 1 and ButonlarAcikKapali disables it during a run.
    ekran.BitBtn3 = new QPushButton(QStringLiteral("&Rapor Hazırla"), s);
    ekran.BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    dugmeler->addStretch(1);
    dugmeler->addWidget(g.ChkExcelGider);
    dugmeler->addWidget(ekran.BitBtn3);
    izgara->addLayout(dugmeler, 6, 0, 1, 2);
    izgara->setRowStretch(7, 1);

    // Every handler reaches the tab through p. These connections therefore rely on the object from
    // GiderSekmesiBul staying at this address while page s lives. Qt drops the connections when s,
    // their context, is destroyed.
    GiderSekmesi* p = &g;
    // Hooks for the screen's pick key: with Button3 focused it opens the firm list, and with
    // EditGiderTuru focused it opens the type list.
    ekran.Button3Click = [p] { p->Button3Click(); };
    ekran.EditGiderTuruSec = [p] { p->Button5Click(); };
    QObject::connect(ekran.Button3, &QPushButton::clicked, s, command([p] { p->Button3Click(); }));
    QObject::connect(g.Button4, &QPushButton::clicked, s, command([p] { p->Button4Click(); }));
    QObject::connect(g.Button5, &QPushButton::clicked, s, command([p] { p->Button5Click(); }));
    QObject::connect(g.Button6, &QPushButton::clicked, s, command([p] { p->Button6Click(); }));
    QObject::connect(ekran.EditGiderTuru, &QLineEdit::editingFinished, s, command([p] { p->EditGiderTuruExit(); }));
    // A change fires toggled on both the radio turned off and the one turned on. ZamanSecildi
    // reads only the current state, so the two calls give the same result.
    for (QRadioButton* r : {g.RBYilAy, g.RBTumYil, g.RBTumYillar})
        QObject::connect(r, &QRadioButton::toggled, s, [p] { p->ZamanSecildi(); });
    QObject::connect(ekran.BitBtn3, &QPushButton::clicked, s, command([p] { p->BitBtn3Click(); }));
}

void GiderSekmesi::Button3Click()
{
    // The current code is passed as the starting choice, and 7 is passed where the first tab
    // passes 0. The returned string is parsed with toInt, and a name is looked up only for a
    // positive code.
    const QString sonuc = FirmaSecimYap(QString::number(FirmaKoduGider), 7);
    FirmaKoduGider = sonuc.toInt();
    if (FirmaKoduGider > 0) Edit2->setText(FirmaAdiGetir(QString::number(FirmaKoduGider)));
}

// Clears both the code and its shown name, so the request goes out with firma 0.
void GiderSekmesi::Button4Click()
{
    FirmaKoduGider = 0;
    Edit2->clear();
}

void GiderSekmesi::Button5Click()
{
    // The map is passed both in and out. It carries the current code to the type screen, which can
    // write the chosen code back under the same key.
    QVariantMap alanlar{{QStringLiteral("FisTuruKodu"), ekran->EditGiderTuru->text()}};
    QString secilen;
    // A negative result from open sends the choice to the generic SecimYap list over
    // FTGIDERFISITURU instead, showing KODU and ADI and returning KODU.
    if (ScreenRegistry::instance().open(QStringLiteral("TfrmGiderFisiTuruSec"), ekran, alanlar) >= 0)
        secilen = alanlar.value(QStringLiteral("FisTuruKodu")).toString();
    else
        secilen = SecimYap(QStringLiteral("Gider Türü Seçimi"), QStringLiteral("FTGIDERFISITURU"),
                           QStringLiteral("KODU,ADI"), QStringLiteral("KODU"), ekran->EditGiderTuru->text(), true, 9);
    // An empty choice keeps the typed code. The name is refreshed either way, so Edit4 always
    // matches the code now in the box.
    if (!secilen.isEmpty()) ekran->EditGiderTuru->setText(secilen);
    EditGiderTuruExit();
}

void GiderSekmesi::Button6Click()
{
    ekran->EditGiderTuru->clear();
    Edit4->clear();
}

// Runs on editingFinished as well as after a pick, so a typed code also gets its name looked up in
// FTGIDERFISITURU.
void GiderSekmesi::EditGiderTuruExit()
{
    Edit4->setText(KodAdiGetir(QStringLiteral("FTGIDERFISITURU"), ekran->EditGiderTuru->text()));
}

void GiderSekmesi::ZamanSecildi()
{
    // "Tüm Yıllar" disables both lists, "Tüm Yıl" only the month list, and "Yıl / Ay" neither.
    ComboBoxGiderRaporYili->setEnabled(!RBTumYillar->isChecked());
    ComboBoxGiderRaporAyi->setEnabled(RBYilAy->isChecked());
}

void GiderSekmesi::BitBtn3Click()
{
    GiderRaporIstegi i;
    i.raporTuru = RadioGroup2Items->checkedId();
    i.faturaDahil = CheckBoxGiderFaturasiDahil->isChecked();
    i.makbuzDahil = CheckBoxOdemeMakbuzuDahil->isChecked();
    i.fisDahil = CheckBoxGiderFisiDahil->isChecked();
    // "Tüm Yıllar" is tested first. Exactly one radio is checked, so the order only decides which
    // enum value each radio maps to.
    i.zaman = RBTumYillar->isChecked() ? GiderZamani::TumYillar
              : RBTumYil->isChecked()  ? GiderZamani::TumYil
                                       : GiderZamani::YilAy;
    // Unlike the income/expense tab, the year comes from the item's text, so it does not depend on
    // the list starting at 1990.
    i.yil = ComboBoxGiderRaporYili->currentText().toInt();
    // Year and month are read even from disabled lists; zaman says which of them the time choice
    // covers. Index 0 gives January, month 1.
    i.ay = ComboBoxGiderRaporAyi->currentIndex() + 1;
    // 0 when no firm is chosen or after Button4Click.
    i.firma = FirmaKoduGider;
    i.giderTuru = ekran->EditGiderTuru->text();
    i.kapaliAcik = RGKapaliAcikItems->checkedId();
    i.excel = ChkExcelGider->isChecked();
    GiderRaporuCalistir(ekran->ortam(), i);
}

} // namespace kf
