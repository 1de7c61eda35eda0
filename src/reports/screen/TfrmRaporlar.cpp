/*
 * Builds the modal "Raporlar" dialog and runs first-tab reports from it. The constructor first
 * gives ortam_ hooks back into the dialog for the file name, the buttons and the progress panel.
 * It then creates every page, fills the first one itself, and lets each tab's kur function fill
 * the others. Last come the close button, the status bar, the pick key and the default-button
 * switch on tab change. FormCreate then sets the starting values. BitBtn1Click resets the progress
 * panel, checks the dates, snapshots the controls into a RaporIstegi through Istek, enforces the
 * firm rule with a message, and calls RaporCalistir. During the run, the report drives the
 * progress panel and the buttons through the hooks. RaporlarEkraniniKaydet registers the dialog
 * under "TfrmRaporlar" so it can be opened by name.
 */
#include "reports/screen/TfrmRaporlar.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "platform/ui/CheckRunner.h"
#include "platform/ui/Command.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReadOnlyBox.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/WrappingCheckBox.h"
#include "reports/run/KayitDosyasi.h"
#include "reports/screen/RaporTurleri.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

namespace {

// Shows a second count as a time of day from midnight; for example, 3725 gives 01:02:05. QTime
// wraps past midnight, so 90000 gives 01:00:00.
QString sureMetni(qint64 saniye)
{
    return QTime(0, 0).addSecs(int(saniye)).toString(QStringLiteral("HH:mm:ss"));
}

QLabel* etiket(const QString& metin, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    return l;
}

} // namespace

TfrmRaporlar::TfrmRaporlar(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm), ortam_(dm)
{
    setObjectName(QStringLiteral("frmRaporlar"));
    setWindowTitle(QStringLiteral("Raporlar"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(598, 530);

    // A replaceable member function object. DosyaAdiAl calls it with a suggested name and treats
    // an empty result as a cancel.
    KaydedilecekDosyaSec = [this](const QString& oneri) {
        return KayitDosyasiSor(this, QString(), QStringLiteral("*.xls"), QStringLiteral("xls"), oneri);
    };
    // Runs before the widgets exist. This works because the hooks only capture this and touch the
    // labels and bar when a report calls them, after construction.
    OrtamiKur();

    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 0);
    kok->setSpacing(4);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    kok->addWidget(PageControl1, 1);

    // All pages are created before any is filled, so IlkSekmeyiKur can use TabSheet1 and each kur
    // gets the page at its own row's index. Only the first three pages are kept in fields.
    QWidget** sayfalar[] = {&TabSheet1, &TabSheet2, &TabSheet3};
    int i = 0;
    for (const RaporSekmesiTanimi& s : RaporSekmeleri()) {
        auto* sayfa = new QWidget(PageControl1);
        sayfa->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addTab(sayfa, QString::fromUtf8(s.baslik));
        if (i < 3) *sayfalar[i] = sayfa;
        ++i;
    }
    // The first row's kur is null, so the loop below skips page 0 and the screen fills it here.
    IlkSekmeyiKur();
    i = 0;
    for (const RaporSekmesiTanimi& s : RaporSekmeleri()) {
        if (s.kur) s.kur(*this, PageControl1->widget(i));
        ++i;
    }

    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    LabelTry = new QLabel(QStringLiteral("(TRY = 2009 yılı TL)"), this);
    LabelTry->setObjectName(QStringLiteral("LabelTry"));
    LabelTry->setStyleSheet(QStringLiteral("color: grey"));
    alt->addWidget(LabelTry);
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Not auto-default, so Enter runs the current tab's "Rapor Hazırla" rather than closing the
    // dialog.
    BitBtn2->setAutoDefault(false);
    alt->addWidget(BitBtn2);
    kok->addLayout(alt);
    connect(BitBtn2, &QPushButton::clicked, this, command([this] { reject(); }));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(QStringLiteral("F4:Tablo"), StatusBar1));
    kok->addWidget(StatusBar1);

    // The shortcut context limits the key to this dialog and its children. Action2Execute then
    // decides by the focused widget what to open.
    Action2 = addPickKey(this, [this] { Action2Execute(); }, QStringLiteral("Action2"), Qt::WidgetWithChildrenShortcut);
    // Switching tabs moves the default button to that tab's "Rapor Hazırla".
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int sekme) { VarsayilanDugme(sekme); });

    // Called last, because it sets values on the date fields, the kind group and the page control,
    // which must already exist.
    FormCreate();
}

void TfrmRaporlar::OrtamiKur()
{
    ortam_.ebeveyn = this;
    ortam_.dosyaAdiAl = [this](int tur) { return DosyaAdiAl(tur); };
    ortam_.dugmeler = [this](bool acik) { ButonlarAcikKapali(acik); };
    ortam_.sureBaslat = [this](int adimlar) { SureBaslat(adimlar); };
    ortam_.sureAdim = [this](int adim) { SureAdim(adim); };
    // SureBitir first takes the last step, which sets the bar to its maximum and records the end
    // time and elapsed time. Only the counters and the bar are then cleared, so the start, end and
    // elapsed times stay on screen.
    ortam_.sureBitir = [this] {
        SureBitir();
        // The end of the run: the counters back to "- -", the bar emptied.
        lblMax->setText(QStringLiteral("- -"));
        lblCurrent->setText(QStringLiteral("- -"));
        ProgressBar1->setMaximum(100);
        ProgressBar1->setValue(0);
    };
}

// Page 0 maps to BitBtn1, page 1 to BitBtn3 and page 2 to BitBtn4. A button that a tab never set
// is skipped, and an index of 3 or more leaves no button as default.
void TfrmRaporlar::VarsayilanDugme(int sekme)
{
    QPushButton* dugmeler[] = {BitBtn1, BitBtn3, BitBtn4};
    for (int i = 0; i < 3; ++i)
        if (dugmeler[i]) dugmeler[i]->setDefault(i == sekme);
}

TfrmRaporlar::~TfrmRaporlar() = default;

void TfrmRaporlar::IlkSekmeyiKur()
{
    QWidget* s = TabSheet1;
    auto* izgara = new QGridLayout(s);
    izgara->setContentsMargins(6, 6, 6, 6);
    izgara->setVerticalSpacing(4);

    RadioGroup1 = new QGroupBox(QStringLiteral(" Rapor Türü "), s);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* turler = new QVBoxLayout(RadioGroup1);
    turler->setSpacing(2);
    // One radio per table row, using the row's tur as its id. A row without a builder shows but
    // cannot be chosen.
    for (const RaporTuruTanimi& t : RaporTurleri()) {
        auto* r = new QRadioButton(QString::fromUtf8(t.baslik), RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(t.tur));
        r->setEnabled(t.calistir != nullptr);
        RadioGroup1Items->addButton(r, t.tur);
        turler->addWidget(r);
    }
    izgara->addWidget(RadioGroup1, 0, 0, 3, 1);

    auto* tarihler = new QGridLayout;
    // The cast relies on form::lineEdit returning a DateEdit for Kind::Date; Istek and FormCreate
    // use its date accessors.
    DateTimePicker1 = static_cast<DateEdit*>(form::lineEdit(QStringLiteral("DateTimePicker1"), s, 11, form::Kind::Date));
    DateTimePicker2 = static_cast<DateEdit*>(form::lineEdit(QStringLiteral("DateTimePicker2"), s, 11, form::Kind::Date));
    tarihler->addWidget(etiket(QStringLiteral("Başlangıç Tarihi"), s), 0, 0);
    tarihler->addWidget(DateTimePicker1, 0, 1);
    tarihler->addWidget(etiket(QStringLiteral("Bitiş Tarihi"), s), 1, 0);
    tarihler->addWidget(DateTimePicker2, 1, 1);
    izgara->addLayout(tarihler, 0, 1);

    RGHesapTuru = new QGroupBox(QStringLiteral(" Hesap Türü "), s);
    RGHesapTuru->setObjectName(QStringLiteral("RGHesapTuru"));
    RGHesapTuruItems = new QButtonGroup(RGHesapTuru);
    auto* hesap = new QHBoxLayout(RGHesapTuru);
    int id = 0;
    for (const char* c : {"TRY(YTL)", "USD", "EUR"}) {
        auto* r = new QRadioButton(QString::fromLatin1(c), RGHesapTuru);
        // The ids are 0 to 2. HesapTuru adds 1, so "USD", with id 1, gives dovizCinsi 2.
        RGHesapTuruItems->addButton(r, id++);
        hesap->addWidget(r);
    }
    izgara->addWidget(RGHesapTuru, 1, 1);

    ChkTaslakDahil = new WrappingCheckBox(QStringLiteral("Müşteriye ulaşmamış e-Fatura,e-Arşiv rapora dahil"), s);
    ChkTaslakDahil->setObjectName(QStringLiteral("ChkTaslakDahil"));
    izgara->addWidget(ChkTaslakDahil, 2, 1, Qt::AlignTop);

    auto* firma = new QHBoxLayout;
    firma->addWidget(etiket(QStringLiteral("Firma"), s));
    Button1 = new QPushButton(QStringLiteral(">"), s);
    Button1->setObjectName(QStringLiteral("Button1"));
    Edit1 = new QLineEdit(s);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    readOnlyBox(Edit1);
    Edit1->setFrame(false);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Button2 = new QPushButton(QStringLiteral("X"), s);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {Button1, Button2}) {
        b->setFixedWidth(24);
        b->setAutoDefault(false);
    }
    firma->addWidget(Button1);
    firma->addWidget(Edit1, 1);
    firma->addWidget(Button2);
    izgara->addLayout(firma, 3, 0, 1, 2);

    CheckBox1 = new QCheckBox(
        QStringLiteral("Tüm firmalar borç alacak bakiyesi listelerken bakiyesi 0 olanlarda listelensin"), s);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBoxListeFirmaBazinda = new QCheckBox(QStringLiteral("Tahsilat,Tediye,Dekont listeleri firma bazında alınsın"), s);
    CheckBoxListeFirmaBazinda->setObjectName(QStringLiteral("CheckBoxListeFirmaBazinda"));
    CheckBoxTumFirmalariDahilEt = new WrappingCheckBox(
        QStringLiteral("\"Tüm Firm. Borç Alacak Bakiye Listesi\" raporunda iptal edilmiş firmaların "
                       "işlemleride rapora dahil edilsin."),
        s);
    CheckBoxTumFirmalariDahilEt->setObjectName(QStringLiteral("CheckBoxTumFirmalariDahilEt"));
    izgara->addWidget(CheckBox1, 4, 0, 1, 2);
    izgara->addWidget(CheckBoxListeFirmaBazinda, 5, 0, 1, 2);
    izgara->addWidget(CheckBoxTumFirmalariDahilEt, 6, 0, 1, 2);

    auto* panel = new QWidget(s);
    panel->setObjectName(QStringLiteral("PanelIlerleme"));
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("#PanelIlerleme { background: silver; }"));
    auto* ilerleme = new QGridLayout(panel);
    ilerleme->setContentsMargins(4, 2, 4, 2);
    lblCurrent = new QLabel(QStringLiteral("- -"), panel);
    lblCurrent->setObjectName(QStringLiteral("lblCurrent"));
    ProgressBar1 = new QProgressBar(panel);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    lblMax = new QLabel(QStringLiteral("- -"), panel);
    lblMax->setObjectName(QStringLiteral("lblMax"));
    ilerleme->addWidget(lblCurrent, 0, 0);
    ilerleme->addWidget(ProgressBar1, 0, 1, 1, 4);
    ilerleme->addWidget(lblMax, 0, 5);
    lblBaslangic = new QLabel(QStringLiteral("00:00:00"), panel);
    lblBaslangic->setObjectName(QStringLiteral("lblBaslangic"));
    lblGecenSure = new QLabel(QStringLiteral("00:00:00"), panel);
    lblGecenSure->setObjectName(QStringLiteral("lblGecenSure"));
    lblGecenSure->setStyleSheet(QStringLiteral("color: blue"));
    lblBitis = new QLabel(QStringLiteral("00:00:00"), panel);
    lblBitis->setObjectName(QStringLiteral("lblBitis"));
    ilerleme->addWidget(etiket(QStringLiteral("Başlangıç:"), panel), 1, 0);
    ilerleme->addWidget(lblBaslangic, 1, 1);
    ilerleme->addWidget(etiket(QStringLiteral("Geçen Süre:"), panel), 1, 2);
    ilerleme->addWidget(lblGecenSure, 1, 3);
    ilerleme->addWidget(etiket(QStringLiteral("Bitiş:"), panel), 1, 4);
    ilerleme->addWidget(lblBitis, 1, 5);
    izgara->addWidget(panel, 7, 0, 1, 2);

    auto* dugmeler = new QHBoxLayout;
    ChkExcel = new QCheckBox(QStringLiteral("Excel'e Çıkart"), s);
    ChkExcel->setObjectName(QStringLiteral("ChkExcel"));
    BitBtn1 = new QPushButton(QStringLiteral("&Rapor Hazırla"), s);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // The first tab is the one shown on opening, so its button starts as the default before any
    // tab change.
    BitBtn1->setDefault(true);
    dugmeler->addStretch(1);
    dugmeler->addWidget(ChkExcel);
    dugmeler->addWidget(BitBtn1);
    izgara->addLayout(dugmeler, 8, 0, 1, 2);
    izgara->setRowStretch(9, 1);

    connect(Button1, &QPushButton::clicked, this, command([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, command([this] { Button2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, command([this] { BitBtn1Click(); }));
}

void TfrmRaporlar::FormCreate()
{
    SecilenFirma = 0;
    const QDate bugun = Saat.today();
    DateTimePicker1->setDate(bugun);
    DateTimePicker2->setDate(bugun);
    // Kind 0 is the table's first row, so button 0 exists, and the group always starts with a kind
    // checked.
    RadioGroup1Items->button(0)->setChecked(true);
    RGHesapTuruItems->button(0)->setChecked(true);
    PageControl1->setCurrentIndex(0);
}

// The items come from RaporYillari for the current year. The index year - 1990 assumes the list
// starts at 1990; for example, 2025 selects index 35.
void TfrmRaporlar::YilListesiKur(QComboBox* yil, const QDate& bugun)
{
    yil->clear();
    yil->addItems(RaporYillari(bugun.year()));
    yil->setCurrentIndex(bugun.year() - 1990);
}

// The index counts from January; for example, March selects index 2.
void TfrmRaporlar::AyListesiKur(QComboBox* ay, const QDate& bugun)
{
    ay->clear();
    ay->addItems(RaporAylari());
    ay->setCurrentIndex(bugun.month() - 1);
}

// Returns -1 when no radio is checked, which RaporTuruBul turns into nullptr.
int TfrmRaporlar::RaporTuru() const { return RadioGroup1Items->checkedId(); }

// A kind with no radio is ignored, and the checked kind stays.
void TfrmRaporlar::setRaporTuru(int tur)
{
    if (auto* b = RadioGroup1Items->button(tur)) b->setChecked(true);
}

int TfrmRaporlar::HesapTuru() const { return RGHesapTuruItems->checkedId() + 1; }

void TfrmRaporlar::Button1Click()
{
    // The current code is the starting choice. The name is looked up only when the parsed result
    // is positive.
    const QString sonuc = FirmaSecimYap(QString::number(SecilenFirma), 0);
    SecilenFirma = sonuc.toInt();
    if (SecilenFirma > 0) Edit1->setText(FirmaAdiGetir(QString::number(SecilenFirma)));
}

void TfrmRaporlar::Button2Click()
{
    SecilenFirma = 0;
    Edit1->clear();
}

// Only the three pick-capable widgets react. Button3 and EditGiderTuru and their hooks are
// null-checked, because only the second tab's setup sets them.
void TfrmRaporlar::Action2Execute()
{
    QWidget* odak = focusWidget();
    if (!odak) return;
    if (odak == Button1 && Button1->isEnabled() && Button1->isVisible())
        Button1Click();
    else if (Button3 && odak == Button3 && Button3->isEnabled() && Button3->isVisible() && Button3Click)
        Button3Click();
    else if (EditGiderTuru && odak == EditGiderTuru && EditGiderTuruSec)
        EditGiderTuruSec();
}

// Close is switched too, so the dialog cannot be closed from its button while a report runs. The
// other tabs' buttons may be null and are skipped.
void TfrmRaporlar::ButonlarAcikKapali(bool Statu)
{
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn4, BitBtn2})
        if (b) b->setEnabled(Statu);
}

bool TfrmRaporlar::RaporAcik(const QString& RaporAdi) const { return ortam_.RaporAcik(RaporAdi); }

// The suggestion comes from RaporDosyaAdiOner for the kind and the current time; an empty return
// means no file was chosen.
QString TfrmRaporlar::DosyaAdiAl(int RB)
{
    const QString yol = KaydedilecekDosyaSec(RaporDosyaAdiOner(RB, Saat.now()));
    return yol.isEmpty() ? QString() : yol;
}

// Clears the counters, the bar and all three times. BitBtn1Click calls it before its checks, so
// the last run's numbers disappear even if the request is refused.
void TfrmRaporlar::SureSifirla()
{
    lblMax->setText(QStringLiteral("- -"));
    lblCurrent->setText(QStringLiteral("- -"));
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
    for (QLabel* l : {lblBaslangic, lblBitis, lblGecenSure}) l->setText(QStringLiteral("00:00:00"));
}

// The maximum is kept at least 1, because a QProgressBar whose maximum equals its minimum of 0
// shows a busy indicator instead of a fill. Events are processed without user input, so the panel
// repaints but no click can start another run.
void TfrmRaporlar::SureBaslat(int adimSayisi)
{
    sureBaslangic_ = Saat.now();
    sureSayaci_.start();
    lblBaslangic->setText(sureBaslangic_.time().toString(QStringLiteral("HH:mm:ss")));
    lblMax->setText(QString::number(adimSayisi));
    ProgressBar1->setMaximum(qMax(1, adimSayisi));
    ProgressBar1->setValue(0);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Each step records its own time as the end. The elapsed time comes from the timer in whole
// seconds, and an unstarted timer gives 00:00:00.
void TfrmRaporlar::SureAdim(int adim)
{
    const QDateTime simdi = Saat.now();
    lblCurrent->setText(QString::number(adim));
    ProgressBar1->setValue(adim);
    lblBitis->setText(simdi.time().toString(QStringLiteral("HH:mm:ss")));
    lblGecenSure->setText(sureMetni(sureSayaci_.isValid() ? sureSayaci_.elapsed() / 1000 : 0));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmRaporlar::SureBitir() { SureAdim(ProgressBar1->maximum()); }

// A snapshot of the first tab's controls. The report gets plain values and never reads the
// widgets.
RaporIstegi TfrmRaporlar::Istek() const
{
    RaporIstegi i;
    i.tur = RaporTuru();
    i.ilk = DateTimePicker1->date();
    i.son = DateTimePicker2->date();
    i.firma = SecilenFirma;
    i.dovizCinsi = HesapTuru();
    i.taslakDahil = ChkTaslakDahil->isChecked();
    i.excel = ChkExcel->isChecked();
    i.firmaBazinda = CheckBoxListeFirmaBazinda->isChecked();
    i.sifirBakiyeDahil = CheckBox1->isChecked();
    i.iptalFirmalarDahil = CheckBoxTumFirmalariDahilEt->isChecked();
    return i;
}

void TfrmRaporlar::BitBtn1Click()
{
    // The date checks come next. When runChecks does not pass, nothing runs, and the lambda lets
    // it find the failing control by its object name.
    SureSifirla();
    if (!runChecks(this,
                   periodChecks({{DateTimePicker1, QStringLiteral("HATA: Başlangıç tarihi girilmemiş!")},
                                 {DateTimePicker2, QStringLiteral("HATA: Bitiş tarihi girilmemiş!")}}),
                   [this](const QString& ad) { return findChild<QWidget*>(ad); }))
        return;
    const RaporIstegi istek = Istek();
    const RaporTuruTanimi* tanim = RaporTuruBul(istek.tur);
    if (!tanim || !tanim->calistir) return;
    // Checked here as well as in RaporCalistir. On screen it becomes a message with focus on the
    // firm button, instead of the UserError RaporCalistir would throw.
    if (tanim->firma == FirmaKosulu::Gerekli && istek.firma == 0) {
        showErrorMessage(QStringLiteral("HATA: Firma seçimi yapılmamış! Rapor alınamaz..."));
        Button1->setFocus();
        return;
    }
    RaporCalistir(ortam_, istek);
}

void RaporlarEkraniniKaydet()
{
    // Each open builds a new dialog on the stack over the shared DM1 and returns exec's result
    // code; the fields map is not used.
    ScreenRegistry::instance().add(QStringLiteral("TfrmRaporlar"), [](QWidget* ust, QVariantMap&) {
        TfrmRaporlar f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
