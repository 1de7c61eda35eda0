#include "core/login/TfrmLogon.h"

#include "core/DM1.h"
#include "core/login/DomainLogon.h"
#include "core/login/IlkKullanici.h"
#include "core/login/LoginAyarlari.h"
#include "core/helpers/MetinYardimcilari.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "platform/PamLogon.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace kf {

LogonOrtami LogonOrtami::sistem()
{
    return {&CurrentWindowsUserName, &DomainLogonCheck};
}

TfrmLogon::TfrmLogon(QWidget* parent, LogonOrtami ortam)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ortam_(std::move(ortam))
{
    const QString baslik = QStringLiteral("KelvoFatura Kullanıcı Girişi");
    setWindowTitle(baslik);

    DsKullanici = new Dataset(DM1->ADOConnection1, QStringLiteral("DsKullanici"), this);
    DsKullanici->setSql(QStringLiteral("SELECT * FROM KULLANICI\nWHERE LOGONADI = :LOGONADI"));

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 8);
    auto* ustPanel = new QLabel(baslik, this);
    ustPanel->setAlignment(Qt::AlignCenter);
    ustPanel->setMinimumHeight(36);
    ustPanel->setStyleSheet(QStringLiteral("background-color: navy; color: white; font-weight: bold;"));
    ana->addWidget(ustPanel);

    auto* form = new QFormLayout;
    form->setContentsMargins(16, 8, 16, 0);
    kullanici_ = new QLineEdit(this);
    sifre_ = new QLineEdit(this);
    sifre_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Kullanıcı"), kullanici_);
    form->addRow(QStringLiteral("Şifre"), sifre_);
    ana->addLayout(form);

    lokasyon_ = new QLabel(QStringLiteral("- - - - -"), this);
    lokasyon_->setAlignment(Qt::AlignCenter);
    ana->addWidget(lokasyon_);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setContentsMargins(16, 0, 16, 0);
    dugmeler->addStretch(1);
    tamam_ = new QPushButton(QStringLiteral("&Tamam"), this);
    vazgec_ = new QPushButton(QStringLiteral("&Vazgeç"), this);
    tamam_->setDefault(true);
    dugmeler->addWidget(tamam_);
    dugmeler->addWidget(vazgec_);
    ana->addLayout(dugmeler);
    setTabOrder(kullanici_, sifre_);
    setTabOrder(sifre_, tamam_);
    setTabOrder(tamam_, vazgec_);

    connect(tamam_, &QPushButton::clicked, this, &TfrmLogon::tamamTikla);
    connect(vazgec_, &QPushButton::clicked, this, &QDialog::reject);
    // Each typed character is turned into Turkish upper case.
    connect(kullanici_, &QLineEdit::textEdited, this, [this](const QString& metin) {
        const QString buyuk = TurkceBuyukHarfeCevir(metin);
        if (buyuk != metin) {
            const int imlec = kullanici_->cursorPosition();
            kullanici_->setText(buyuk);
            kullanici_->setCursorPosition(imlec);
        }
    });
    auto* kilitAc = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U), this);
    connect(kilitAc, &QShortcut::activated, this, &TfrmLogon::kullaniciKilidiAc);

    resize(340, 190);
    if (const QScreen* ekran = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    // An office that uses domain accounts proposes the system's user name; only
    // a super user may then log on as somebody else.
    if (DM1->DOMAINUSERKULLANILACAK) {
        // System account names are lower case; logon names are kept in Turkish
        // upper case ("ali" is stored as "ALİ").
        const QString windowsAdi =
            ortam_.windowsKullaniciAdi ? TurkceBuyukHarfeCevir(ortam_.windowsKullaniciAdi()) : QString();
        if (!windowsAdi.isEmpty()) {
            const bool bulundu = kullaniciBul(windowsAdi);
            const bool superKullanici = bulundu && DsKullanici->field(QStringLiteral("SUPERUSER")).asInteger() != 0;
            DsKullanici->close();
            kullanici_->setText(windowsAdi);
            if (!superKullanici)
                kullaniciKilitle();
            sifre_->setFocus();
        }
    }
    denemeSayisi_ = 0;
    lokasyon_->setText(DM1->LOKASYONADI);
}

TfrmLogon::~TfrmLogon() = default;

void TfrmLogon::kullaniciKilitle()
{
    kilitli_ = true;
    kullanici_->setReadOnly(true);
    QPalette p = kullanici_->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    kullanici_->setPalette(p);
    kullanici_->setFocusPolicy(Qt::ClickFocus);
}

void TfrmLogon::kullaniciKilidiAc()
{
    if (!kilitli_)
        return;
    kilitli_ = false;
    kullanici_->setReadOnly(false);
    kullanici_->setPalette(sifre_->palette());
    kullanici_->setFocusPolicy(Qt::StrongFocus);
    kullanici_->setFocus();
}

bool TfrmLogon::kullaniciBul(const QString& logonAdi)
{
    DsKullanici->reopen(QStringLiteral("LOGONADI"), logonAdi);
    return !DsKullanici->isEmpty();
}

void TfrmLogon::durBirak(QWidget* odak)
{
    DsKullanici->close();
    odak->setFocus();
}

void TfrmLogon::tamamTikla()
{
    ++denemeSayisi_;
    if (denemeSayisi_ > 5) {
        showErrorMessage(QStringLiteral("HATA: Kullanıcı adı ve şifre deneme hakkınız dolmuştur..."));
        reject();
        return;
    }
    const QString kullaniciAdi = kullanici_->text();
    if (kullaniciAdi.trimmed().isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Kullanıcı adı boş geçilemez!"));
        kullanici_->setFocus();
        return;
    }
    if (!kullaniciBul(kullaniciAdi)) {
        const QString ilkKullanici = IlkKullaniciMesaji(*DM1->ADOConnection1);
        showErrorMessage(ilkKullanici.isEmpty() ? QStringLiteral("HATA: Bu isimde bir kullanıcı tanımlı değil!") : ilkKullanici);
        durBirak(kullanici_);
        return;
    }

    auto alan = [this](const char* ad) -> Field& { return DsKullanici->field(QLatin1String(ad)); };
    if (!alan("WINDOWSYETKILENDIRME").asBoolean()) {
        const LoginAyarlari ayar = LoginAyarlari::oku();
        const QString kayitli = MetinSifrele(alan("SIFRE").asString(), ayar.anahtar, false, ayar.kripto);
        if (kayitli != TurkceBuyukHarfeCevir(sifre_->text())) {
            showErrorMessage(QStringLiteral("HATA: Hatalı şifre girişi!"));
            durBirak(sifre_);
            return;
        }
    } else {
        const QString domain = alan("DOMAINADI").asString();
        QString hata;
        if (!ortam_.domainLogon || !ortam_.domainLogon(domain, kullaniciAdi, sifre_->text(), hata)) {
            showErrorMessage(QStringLiteral("HATA: ") + hata + QStringLiteral(" (Windows Etki Alanı: ") + domain
                       + QStringLiteral(")"));
            durBirak(sifre_);
            return;
        }
    }

    const int superUser = int(alan("SUPERUSER").asInteger());
    if (superUser != 1 && !alan("FATURAUSER").asBoolean()) {
        showErrorMessage(QStringLiteral("HATA: Bu kullanıcının KelvoFatura programını kullanma yetkisi yoktur!"));
        durBirak(sifre_);
        return;
    }
    DM1->Kullanici.KullaniciId = int(alan("KULLANICIID").asInteger());
    DM1->Kullanici.KullaniciLOGON = alan("LOGONADI").asString();
    DM1->Kullanici.KullaniciADI = alan("ADISOYADI").asString();
    DM1->Kullanici.SuperKullanici = superUser;
    DM1->Kullanici.GiderPusulasiAcik = alan("GIDERPUSULASIACIK").asBoolean();
    DM1->Kullanici.FaturaSilebilir = alan("FATURASILEBILIR").asBoolean();
    DM1->Kullanici.LogonOK = true;
    DsKullanici->close();
    accept();
}

} // namespace kf
