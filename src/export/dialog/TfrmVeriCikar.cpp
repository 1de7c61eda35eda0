/*
 * A dialog that gathers what an export needs, namely a date range, an optional firm, invoices and
 * receipts, a target folder, a backup folder and FTP settings, and runs it with VeriCikar.
 * FormCreate fills the fields from the general export settings, and choosing a firm replaces them
 * with that firm's target. BitBtn1Click checks the dates and the request, asks for confirmation
 * and runs the export with callbacks for progress and reference warnings. While it runs,
 * calisiyor_ keeps the buttons, the F4 action and closing off. Firm picking, folder picking and
 * file opening go through FirmaSecimi, KlasorSec and DosyaAc.
 */
#include "export/dialog/TfrmVeriCikar.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/DM1.h"
#include "core/helpers/KlasorSecimi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "export/dialog/EkranParcalari.h"
#include "export/firmsettings/TfrmProjeFirmaKontrolGir.h"
#include "export/rules/ReferansListesi.h"
#include "export/rules/VeriCikarma.h"
#include "export/rules/VeriCikarmaAyarlari.h"
#include "export/rules/VeriCikarmaKontrolleri.h"
#include "platform/Clock.h"
#include "platform/ui/CheckRunner.h"
#include "platform/ui/Command.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReadOnlyBox.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kf {

using veri_cikar::kutu;

namespace {

// The object name lets a check that names this box find it through findChild.
QCheckBox* onay(const QString& baslik, const char* ad, QWidget* ust)
{
    auto* c = new QCheckBox(baslik, ust);
    c->setObjectName(QLatin1String(ad));
    return c;
}

} // namespace

TfrmVeriCikar::TfrmVeriCikar(TDM1& dm, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
{
    setObjectName(QStringLiteral("frmVeriCikar"));
    setWindowTitle(QStringLiteral("Veri Çıkar"));
    // The click handlers call these three members, not the pickers directly; they are set here,
    // before any widget exists.
    FirmaSecimi = AdresSecimi(0);
    KlasorSec = KlasorSecSorarak;
    DosyaAc = [](const QString& dosya) { return QDesktopServices::openUrl(QUrl::fromLocalFile(dosya)); };

    auto* ana = new QVBoxLayout(this);

    auto* tarihler = new QGroupBox(QStringLiteral("Çıkarılacak veriye esas"), this);
    auto* t = new QHBoxLayout(tarihler);
    // The cast relies on form::lineEdit building a DateEdit for Kind::Date, since date() and
    // setDate() are used on these fields.
    DateTimePicker1 = static_cast<DateEdit*>(form::lineEdit(QStringLiteral("DateTimePicker1"), tarihler, 11, form::Kind::Date));
    DateTimePicker2 = static_cast<DateEdit*>(form::lineEdit(QStringLiteral("DateTimePicker2"), tarihler, 11, form::Kind::Date));
    t->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi"), tarihler));
    t->addWidget(DateTimePicker1);
    t->addSpacing(16);
    t->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi"), tarihler));
    t->addWidget(DateTimePicker2);
    t->addStretch(1);
    ana->addWidget(tarihler);

    auto* form = new QGridLayout;
    int satir = 0;
    Button1 = form::smallButton(QStringLiteral(">"), QStringLiteral("Button1"), this);
    Edit1 = kutu("Edit1", this);
    readOnlyBox(Edit1);
    // The firm's name is only shown and changes through Button1 and Button2; as the field takes no
    // focus, F4 is paired with Button1 itself.
    Edit1->setFocusPolicy(Qt::NoFocus);
    Button2 = form::smallButton(QStringLiteral("X"), QStringLiteral("Button2"), this);
    auto* firma = new QHBoxLayout;
    firma->addWidget(Button1);
    firma->addWidget(Edit1, 1);
    firma->addWidget(Button2);
    form->addWidget(new QLabel(QStringLiteral("Firma"), this), satir, 0);
    form->addLayout(firma, satir++, 1);

    ChkFaturalar = onay(QStringLiteral("Faturalar"), "ChkFaturalar", this);
    ChkDekontlar = onay(QStringLiteral("Dekontlar"), "ChkDekontlar", this);
    ChkFaturalar->setChecked(true);
    ChkDekontlar->setChecked(true);
    auto* turler = new QHBoxLayout;
    turler->addWidget(ChkFaturalar);
    turler->addWidget(ChkDekontlar);
    turler->addStretch(1);
    form->addLayout(turler, satir++, 1);

    // The lambda holds the grid and the row counter by reference, so each call adds the next row:
    // rows 2 and 4 hold the two folders, with the backup check box between them.
    auto klasorSatiri = [&](const QString& etiket, QLineEdit*& alan, const char* alanAdi, QPushButton*& secici,
                            const char* seciciAdi) {
        alan = kutu(alanAdi, this);
        secici = form::smallButton(QStringLiteral(". . ."), QString::fromLatin1(seciciAdi), this);
        auto* h = new QHBoxLayout;
        h->addWidget(alan, 1);
        h->addWidget(secici);
        form->addWidget(new QLabel(etiket, this), satir, 0);
        form->addLayout(h, satir++, 1);
    };
    klasorSatiri(QStringLiteral("Veri Çıkarma Dizini"), Edit2, "Edit2", BitBtn3, "BitBtn3");
    ChkYedeklensin = onay(QStringLiteral("Yedeklensin"), "ChkYedeklensin", this);
    form->addWidget(ChkYedeklensin, satir++, 1);
    klasorSatiri(QStringLiteral("Veri Çıkarma Yedek Dizini"), Edit3, "Edit3", BitBtn4, "BitBtn4");
    ChkOtomatikFTP = onay(QStringLiteral("Otomatik FTP ile FTP sunucusuna dosyaları gönder"), "ChkOtomatikFTP", this);
    form->addWidget(ChkOtomatikFTP, satir++, 1);
    form->setColumnStretch(1, 1);
    ana->addLayout(form);

    auto* ftp = new QGroupBox(QStringLiteral(" FTP Ayarları"), this);
    auto* f = new QFormLayout(ftp);
    EditFTPHostName = kutu("EditFTPHostName", ftp);
    EditFTPPort = kutu("EditFTPPort", ftp);
    EditFTPPort->setMaximumWidth(90);
    EditFTPUser = kutu("EditFTPUser", ftp);
    EditFTPPassword = kutu("EditFTPPassword", ftp);
    EditFTPPassword->setEchoMode(QLineEdit::Password);
    EditFTPFolder = kutu("EditFTPFolder", ftp);
    f->addRow(QStringLiteral("FTP Sunucu Adı/IP:"), EditFTPHostName);
    f->addRow(QStringLiteral("FTP Sunucu Port:"), EditFTPPort);
    f->addRow(QStringLiteral("FTP Kullanıcı Adı:"), EditFTPUser);
    f->addRow(QStringLiteral("FTP Kullanıcı Şifre:"), EditFTPPassword);
    f->addRow(QStringLiteral("FTP Klasör:"), EditFTPFolder);
    ana->addWidget(ftp);

    Label5 = new QLabel(QStringLiteral("İşlem Durumu"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setStyleSheet(QStringLiteral("color: blue;"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ana->addWidget(Label5);
    ana->addWidget(ProgressBar1);

    auto* dugmeler = new QHBoxLayout;
    BitBtn1 = commandButton(QStringLiteral("&Rapor Hazırla"), "BitBtn1", this);
    BitBtn1->setDefault(true);
    BitBtn5 = commandButton(QStringLiteral("Referans Hatalıları Göster"), "BitBtn5", this);
    BitBtn2 = commandButton(QStringLiteral("&Kapat"), "BitBtn2", this);
    dugmeler->addWidget(BitBtn1);
    dugmeler->addWidget(BitBtn5);
    dugmeler->addStretch(1);
    dugmeler->addWidget(BitBtn2);
    ana->addLayout(dugmeler);

    // The pick key is kept as Action2 so calisiyor can switch it off along with the buttons.
    Action2 = addPickKey(this, [this] { Action2Execute(); }, QStringLiteral("Action2"));

    connect(Button1, &QPushButton::clicked, this, command([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, command([this] { Button2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, command([this] { BitBtn3Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, command([this] { BitBtn4Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, command([this] { BitBtn1Click(); }));
    connect(BitBtn5, &QPushButton::clicked, this, command([this] { BitBtn5Click(); }));
    // Kapat goes through the reject override, so it is refused during a run as well.
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmVeriCikar::reject);

    setMinimumWidth(620);
    FormCreate();
}

TfrmVeriCikar::~TfrmVeriCikar() = default;

void TfrmVeriCikar::FormCreate()
{
    const GenelVeriCikarmaAyarlari a = GenelVeriCikarmaAyarlariGetir();
    // The folders and the backup flag are taken only when a settings row exists; the FTP flag and
    // HataliDevam are taken even when none does.
    if (a.satirVar) {
        Edit2->setText(a.hedef.dizin);
        ChkYedeklensin->setChecked(a.hedef.yedeklensin);
        Edit3->setText(a.hedef.yedekDizin);
    }
    ChkOtomatikFTP->setChecked(a.hedef.ftpGonder);
    HataliDevam = a.hataliDevam;
    const QDate bugun = Clock().today();
    DateTimePicker1->setDate(bugun);
    DateTimePicker2->setDate(bugun);
    // The bar stays at zero until a run sets its own range.
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(0);
}

VeriCikarmaHedefi TfrmVeriCikar::hedef() const
{
    // Field order follows VeriCikarmaHedefi, the FTP part being host, port, user, password and
    // folder; hedefGoster writes the same fields back.
    return {Edit2->text(),
            ChkYedeklensin->isChecked(),
            Edit3->text(),
            ChkOtomatikFTP->isChecked(),
            {EditFTPHostName->text(), EditFTPPort->text(), EditFTPUser->text(), EditFTPPassword->text(),
             EditFTPFolder->text()}};
}

void TfrmVeriCikar::hedefGoster(const VeriCikarmaHedefi& h)
{
    Edit2->setText(h.dizin);
    ChkYedeklensin->setChecked(h.yedeklensin);
    Edit3->setText(h.yedekDizin);
    ChkOtomatikFTP->setChecked(h.ftpGonder);
    EditFTPHostName->setText(h.ftp.sunucu);
    EditFTPPort->setText(h.ftp.port);
    EditFTPUser->setText(h.ftp.kullanici);
    EditFTPPassword->setText(h.ftp.sifre);
    EditFTPFolder->setText(h.ftp.klasor);
}

void TfrmVeriCikar::Button1Click()
{
    // The current code is passed to the picker; a result that is not a number parses to 0, which
    // leaves no firm chosen.
    FirmaKodu = FirmaSecimi(QString::number(FirmaKodu)).trimmed().toLongLong();
    if (FirmaKodu > 0)
        Edit1->setText(FirmaAdiGetir(QString::number(FirmaKodu)));
    // The target shown is replaced by what FirmaVeriCikarmaHedefi returns for this code, given the
    // target now on screen.
    hedefGoster(FirmaVeriCikarmaHedefi(FirmaKodu, hedef()));
}

void TfrmVeriCikar::Button2Click()
{
    // Only the firm is cleared; the folders and FTP fields taken from it stay as they are.
    FirmaKodu = 0;
    Edit1->clear();
}

void TfrmVeriCikar::klasorSec(QLineEdit* alan)
{
    const QString dosya = KlasorSec(this, alan->text());
    // An empty result leaves the field unchanged; otherwise the field gets the folder of the
    // returned path.
    if (!dosya.isEmpty())
        alan->setText(DosyaninKlasoru(dosya));
}

void TfrmVeriCikar::BitBtn3Click() { klasorSec(Edit2); }
void TfrmVeriCikar::BitBtn4Click() { klasorSec(Edit3); }

void TfrmVeriCikar::Action2Execute()
{
    // Edit2 and Edit3 open their folder pickers, and Button1 is paired with itself because Edit1
    // cannot take focus; for any other widget F4 does nothing.
    veri_cikar::F4(focusWidget(), {{Button1, Button1}, {Edit2, BitBtn3}, {Edit3, BitBtn4}});
}

void TfrmVeriCikar::BitBtn5Click()
{
    const QString dosya = ReferansListesiDosyasi();
    if (!QFile::exists(dosya)) {
        showErrorMessage(QStringLiteral("HATA: FirmaReferansHatalilar.txt dosyası bulunamadı!"));
        return;
    }
    // DosyaAc returns false when the file could not be opened.
    if (!DosyaAc(dosya))
        showErrorMessage(QStringLiteral("HATA: FirmaReferansHatalilar.txt açılamadı!"));
}

VeriCikarmaIstegi TfrmVeriCikar::Istek() const
{
    const VeriCikarmaHedefi h = hedef();
    VeriCikarmaIstegi i;
    i.ilkGun = DateTimePicker1->date();
    i.sonGun = DateTimePicker2->date();
    i.firmaId = FirmaKodu;
    i.faturalar = ChkFaturalar->isChecked();
    i.dekontlar = ChkDekontlar->isChecked();
    i.dizin = h.dizin;
    i.yedeklensin = h.yedeklensin;
    i.yedekDizin = h.yedekDizin;
    i.ftpGonder = h.ftpGonder;
    i.ftp = h.ftp;
    // HataliDevam comes from the settings read in FormCreate, not from a widget.
    i.hataliDevam = HataliDevam;
    return i;
}

void TfrmVeriCikar::calisiyor(bool evet)
{
    calisiyor_ = evet;
    // Kapat is switched off too, and the flag makes reject and BitBtn1Click return at once.
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, BitBtn3, BitBtn4, BitBtn1, BitBtn5, BitBtn2})
        w->setEnabled(!evet);
    Action2->setEnabled(!evet);
}

void TfrmVeriCikar::BitBtn1Click()
{
    if (calisiyor_)
        return;
    auto bul = [this](const QString& ad) { return findChild<QWidget*>(ad); };
    // The run stops at the first failing date check; bul turns a widget name into this dialog's
    // widget.
    if (!runChecks(this,
                   periodChecks({{DateTimePicker1, QStringLiteral("HATA: Başlangıç tarihi girilmemiş!")},
                                 {DateTimePicker2, QStringLiteral("HATA: Bitiş tarihi girilmemiş!")}}),
                   bul))
        return;
    const VeriCikarmaIstegi istek = Istek();
    // A result from VeriCikarmaKontrolu carries the message and the name of the field to focus; it
    // is shown as information, and nothing runs.
    if (const auto h = VeriCikarmaKontrolu(istek)) {
        runChecks(this, {{FailedCheck::Information, h->mesaj, h->odak}}, bul);
        return;
    }
    if (!askOkCancel(QStringLiteral("Veri çıkarma işlemini onaylıyor musunuz?")))
        return;

    calisiyor(true);
    // Its destructor turns the controls back on however the method leaves, also on an exception
    // from VeriCikar.
    struct Bitis {
        TfrmVeriCikar* f;
        ~Bitis() { f->calisiyor(false); }
    } bitis{this};
    VeriCikarmaAdimlari adimlar;
    // With devamSorusu the user chooses whether to go on; without it the warning is shown and
    // false is returned.
    adimlar.referansUyarisi = [](const QString& uyari, bool devamSorusu) {
        if (devamSorusu)
            return askOkCancel(uyari);
        showWarningMessage(uyari);
        return false;
    };
    // The window repaints and the bar moves while the packages are written
    // (the buttons stay off until the run ends).
    QElapsedTimer sonOlaylar;
    sonOlaylar.start();
    adimlar.ilerleme = [this, &sonOlaylar](int konum, int azami) {
        ProgressBar1->setRange(0, azami);
        ProgressBar1->setValue(konum);
        // Events are handled at most every 50 ms, about 200 times in a ten-second run, so progress
        // calls do not slow the export; user input is not processed in these calls.
        if (sonOlaylar.elapsed() >= 50) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sonOlaylar.restart();
        }
    };
    adimlar.ftpDurumu = [this](bool ftp) {
        Label5->setText(ftp ? QStringLiteral("İşlem Durumu (FTP)") : QStringLiteral("İşlem Durumu"));
    };
    const VeriCikarmaSonucu s = VeriCikar(istek, adimlar);
    switch (s.durum) {
    case VeriCikarmaSonucu::VeriYok:
        // No data for the period: shown as information, with focus put on the start date.
        runChecks(this, {{FailedCheck::Information, s.mesaj, QStringLiteral("DateTimePicker1")}}, bul);
        break;
    case VeriCikarmaSonucu::Durduruldu:
        break;
    case VeriCikarmaSonucu::Bitti:
        // A finished run reports failure and success in the same message field, told apart by
        // s.hata.
        showMessage(s.hata ? MessageKind::Error : MessageKind::Information, s.mesaj);
        break;
    }
}

// Escape also reaches this override through QDialog's key handling, so it is refused during a run
// too.
void TfrmVeriCikar::reject()
{
    // Not while an export or an upload runs.
    if (!calisiyor_)
        QDialog::reject();
}

void VeriCikarEkranlariniKaydet()
{
    // Each opening of the screen builds the dialog on DM1 and runs it modally, returning exec's
    // result to the registry.
    ScreenRegistry::instance().add(QStringLiteral("TfrmVeriCikar"), [](QWidget* ust, QVariantMap&) {
        TfrmVeriCikar f(*DM1, ust);
        return f.exec();
    });
    // The firm control screen is registered along with this one.
    ProjeFirmaKontrolEkraniniKaydet();
}

} // namespace kf
