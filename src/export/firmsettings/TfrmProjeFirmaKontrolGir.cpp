#include "export/firmsettings/TfrmProjeFirmaKontrolGir.h"

#include "core/DM1.h"
#include "core/helpers/KlasorSecimi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "export/dialog/EkranParcalari.h"
#include "core/settings/FtpBaglantiTesti.h"
#include "platform/Dataset.h"
#include "platform/ui/FormBuilder.h"
#include "platform/UserError.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReadOnlyBox.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kf {

using veri_cikar::kutu;

namespace {

QHBoxLayout* yanYana(std::initializer_list<QWidget*> w)
{
    auto* h = new QHBoxLayout;
    for (QWidget* x : w)
        h->addWidget(x, qobject_cast<QLineEdit*>(x) ? 1 : 0);
    return h;
}

} // namespace

TfrmProjeFirmaKontrolGir::TfrmProjeFirmaKontrolGir(TDM1& dm, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , ds_(*dm.AQProjeFirmaKontrol)
{
    setObjectName(QStringLiteral("frmProjeFirmaKontrolGir"));
    setWindowTitle(QStringLiteral("Kontrole Tabi Firma Giriş & Güncelleme (Dizin Belirleme)"));
    FirmaSecimi = AdresSecimi(0);
    KlasorSec = KlasorSecSorarak;

    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Button1 = form::smallButton(QStringLiteral(">"), QStringLiteral("Button1"), this);
    DBEdit6 = kutu("DBEdit6", this);
    readOnlyBox(DBEdit6);
    DBEdit6->setFocusPolicy(Qt::NoFocus);
    Button2 = form::smallButton(QStringLiteral("X"), QStringLiteral("Button2"), this);
    form->addRow(QStringLiteral("Firma:"), yanYana({Button1, DBEdit6, Button2}));
    DBEdit21 = kutu("DBEdit21", this);
    BitBtn3 = form::smallButton(QStringLiteral(". . ."), QStringLiteral("BitBtn3"), this);
    form->addRow(QStringLiteral("Veri Çıkarma Dizini (Fatura Tip (1) için)"), yanYana({DBEdit21, BitBtn3}));
    DBCheckBox12 = new QCheckBox(QStringLiteral("Çıkarılan Veri Yedeklensin"), this);
    DBCheckBox12->setObjectName(QStringLiteral("DBCheckBox12"));
    form->addRow(QString(), DBCheckBox12);
    DBEdit27 = kutu("DBEdit27", this);
    BitBtn7 = form::smallButton(QStringLiteral(". . ."), QStringLiteral("BitBtn7"), this);
    form->addRow(QStringLiteral("Yedek Dizin"), yanYana({DBEdit27, BitBtn7}));
    DBEdit1 = kutu("DBEdit1", this);
    form->addRow(QStringLiteral("FTP Klasör"), DBEdit1);
    auto* not1 = new QLabel(
        QStringLiteral("(Firmaya özel FTP ayarları belirtilmemişse GENEL FTP ayarlarındaki sunucu klasörü içindir!)"), this);
    not1->setStyleSheet(QStringLiteral("color: red;"));
    not1->setWordWrap(true);
    form->addRow(QString(), not1);
    ana->addLayout(form);

    auto* ozel = new QGroupBox(QStringLiteral(" Firmaya Özel FTP Ayarları "), this);
    ozel->setObjectName(QStringLiteral("GroupBox1"));
    ozel->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
    auto* of = new QFormLayout(ozel);
    DBCheckBox11 = new QCheckBox(
        QStringLiteral("Bu firmaya ait özel FTP ayarları var (Bu alan işaretlenmezse genel FTP ayarları geçerlidir)"), ozel);
    DBCheckBox11->setObjectName(QStringLiteral("DBCheckBox11"));
    DBEdit22 = kutu("DBEdit22", ozel);
    DBEdit23 = kutu("DBEdit23", ozel);
    DBEdit23->setMaximumWidth(90);
    DBEdit24 = kutu("DBEdit24", ozel);
    DBEdit25 = kutu("DBEdit25", ozel);
    DBEdit25->setEchoMode(QLineEdit::Password);
    BitBtn4 = commandButton(QStringLiteral("Bağlantı Test"), "BitBtn4", ozel);
    of->addRow(DBCheckBox11);
    of->addRow(QStringLiteral("FTP Sunucu Adı/IP:"), DBEdit22);
    of->addRow(QStringLiteral("FTP Sunucu PORT:"), DBEdit23);
    of->addRow(QStringLiteral("FTP Kullanıcı Adı:"), DBEdit24);
    of->addRow(QStringLiteral("FTP Kullanıcı Şifre:"), DBEdit25);
    of->addRow(QString(), BitBtn4);
    ana->addWidget(ozel);

    const SaveCloseRow dugmeler =
        saveCloseRow(this, ButtonPlacement::Right, true, QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2"));
    BitBtn1 = dugmeler.save;
    BitBtn2 = dugmeler.close;
    ana->addLayout(dugmeler.layout);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(QStringLiteral("F4:Tablo"), StatusBar1));
    ana->addWidget(StatusBar1);

    Action2 = addPickKey(this, [this] { Action2Execute(); }, QStringLiteral("Action2"));

    // FormCreate: a new row with both flags off, or the current row in edit mode.
    if (!ds_.isOpen())
        ds_.open();
    if (dm_.YeniProjeFirmaKontrol) {
        ds_.append();
        ds_.field(QStringLiteral("YEDEKLENSIN")).setBoolean(false);
        ds_.field(QStringLiteral("FIRMAYAOZELFTPVAR")).setBoolean(false);
    } else {
        ds_.edit();
    }
    binder_ = new Binder(ds_, this);
    binder_->bind(DBEdit21, QStringLiteral("EXPORTFOLDER"));
    binder_->bind(DBCheckBox12, QStringLiteral("YEDEKLENSIN"));
    binder_->bind(DBEdit27, QStringLiteral("EXPORTFOLDER2"));
    binder_->bind(DBEdit1, QStringLiteral("FTPDIR"));
    binder_->bind(DBCheckBox11, QStringLiteral("FIRMAYAOZELFTPVAR"));
    binder_->bind(DBEdit22, QStringLiteral("FTPHOSTNAME"));
    binder_->bind(DBEdit23, QStringLiteral("FTPPORT"));
    binder_->bind(DBEdit24, QStringLiteral("FTPUSER"));
    binder_->bind(DBEdit25, QStringLiteral("FTPPASSWORD"));
    firmaGoster();

    connect(Button1, &QPushButton::clicked, this, command([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, command([this] { Button2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, command([this] { BitBtn3Click(); }));
    connect(BitBtn7, &QPushButton::clicked, this, command([this] { BitBtn7Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, command([this] { BitBtn4Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (BitBtn1Click())
            accept();
    });
    setMinimumWidth(640);
}

TfrmProjeFirmaKontrolGir::~TfrmProjeFirmaKontrolGir()
{
    if (ds_.isEditing())
        ds_.cancel();
}

void TfrmProjeFirmaKontrolGir::firmaGoster()
{
    const qint64 id = ds_.field(QStringLiteral("FIRMAID")).asInteger();
    DBEdit6->setText(id > 0 ? FirmaAdiGetir(QString::number(id)) : QString());
}

void TfrmProjeFirmaKontrolGir::Button1Click()
{
    Field& f = ds_.field(QStringLiteral("FIRMAID"));
    f.setInteger(FirmaSecimi(QString::number(f.asInteger())).trimmed().toLongLong());
    firmaGoster();
}

void TfrmProjeFirmaKontrolGir::Button2Click()
{
    ds_.field(QStringLiteral("FIRMAID")).setInteger(0);
    firmaGoster();
}

void TfrmProjeFirmaKontrolGir::klasorSec(QLineEdit* alan)
{
    const QString dosya = KlasorSec(this, alan->text());
    if (dosya.isEmpty())
        return;
    binder_->fieldOf(alan)->setString(DosyaninKlasoru(dosya));
}

void TfrmProjeFirmaKontrolGir::BitBtn3Click() { klasorSec(DBEdit21); }
void TfrmProjeFirmaKontrolGir::BitBtn7Click() { klasorSec(DBEdit27); }

void TfrmProjeFirmaKontrolGir::Action2Execute()
{
    veri_cikar::F4(focusWidget(), {{Button1, Button1}, {DBEdit21, BitBtn3}, {DBEdit27, BitBtn7}});
}

QLineEdit* TfrmProjeFirmaKontrolGir::ftpKutusu(FtpAlani a) const
{
    QLineEdit* const kutular[] = {DBEdit22, DBEdit23, DBEdit24, DBEdit25, DBEdit1};
    return kutular[int(a)];
}

FtpAyarlari TfrmProjeFirmaKontrolGir::ftpAyarlari() const
{
    return {DBEdit22->text(), DBEdit23->text(), DBEdit24->text(), DBEdit25->text(), DBEdit1->text()};
}

void TfrmProjeFirmaKontrolGir::BitBtn4Click()
{
    // What the fields show, saved or not, whether or not the own-FTP box is ticked.
    const FtpTestSonucu s = FtpBaglantiTesti(ftpAyarlari());
    showMessage(s.basarili ? MessageKind::Information : MessageKind::Error, s.mesaj);
    if (s.alan)
        ftpKutusu(*s.alan)->setFocus();
}

bool TfrmProjeFirmaKontrolGir::BitBtn1Click()
{
    if (ds_.field(QStringLiteral("FIRMAID")).asInteger() <= 0) {
        showErrorMessage(QStringLiteral("HATA: Firma seçimi yapılmamış! Lütfen firma seçimi yapınız."));
        Button1->setFocus();
        return false;
    }
    if (const std::optional<FtpAyarHatasi> h = FtpKarakterDenetimi(ftpAyarlari())) {
        showErrorMessage(h->mesaj);
        ftpKutusu(h->alan)->setFocus();
        return false;
    }
    return runCommand([this] { ds_.post(); });
}

void TfrmProjeFirmaKontrolGir::done(int r)
{
    // "&Kapat" and Esc drop what was not saved (a new row with it).
    if (ds_.isEditing())
        ds_.cancel();
    QDialog::done(r);
}

void ProjeFirmaKontrolEkraniniKaydet()
{
    ScreenRegistry::instance().add(QStringLiteral("TfrmProjeFirmaKontrolGir"), [](QWidget* ust, QVariantMap&) {
        TfrmProjeFirmaKontrolGir f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
