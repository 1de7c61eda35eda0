#include "core/settings/TfrmSabitler.h"
#include "platform/ui/FileDialogs.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/EkranSigdir.h"
#include "core/helpers/KlasorSecimi.h"
#include "core/helpers/Sorgu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "core/settings/FtpBaglantiTesti.h"
#include "core/settings/KontorSorgusu.h"
#include "core/numbering/NumaraHavuzu.h"
#include "core/settings/SabitAlanlari.h"
#include "core/settings/TfrmSabitEFaturaYil.h"
#include "core/settings/YerelHavuzDosyasi.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TextLimit.h"
#include "platform/Select.h"
#include "platform/ui/ReadOnlyBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kf {

namespace {

// Radio buttons on one line of an option group.
constexpr int kSecenekSutunu = 4;

const char* const kSekmeAdlari[] = {"Genel Değerler", "Belge Tipleri", "Firma Bilgileri", "Veri Çıkar Ayarlar",
                                    "e-Fatura && e-Arşiv"};

// Every column as wide as its header and values; `doldurulan` takes the rest.
QTableView* saltOkunurGrid(QWidget* ust, Dataset* ds, const QStringList& sutunlar, const QStringList& basliklar,
                           int doldurulan)
{
    auto* g = new QTableView(ust);
    auto* m = new DatasetModel(ds, g);
    m->setColumns(sutunlar, basliklar);
    m->setReadOnly(true);
    g->setModel(m);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    m->followSelection(g->selectionModel());
    g->setMinimumHeight(110);
    fitColumns(g, doldurulan);
    return g;
}

bool satirVar(Dataset* ds)
{
    return ds && ds->isOpen() && !ds->isEmpty();
}

QString logoSorarak(QWidget* ust)
{
    const QString dosya = QFileDialog::getOpenFileName(ust, QStringLiteral("Logo Seçimi"), dialogFolder(),
                                                       QStringLiteral("JPG,BMP,PNG Grafik Tipleri (*.jpg *.bmp *.png);;"
                                                                      "Tüm Dosyalar (*.*)"));
    rememberDialogFolder(dosya);
    return dosya;
}

} // namespace

TfrmSabitler::TfrmSabitler(TDM1& dm, QWidget* parent)
    : QDialog(parent)
    , LogoDosyasiSec(logoSorarak)
    , KlasorSec(KlasorSecSorarak)
    , dm_(dm)
{
    setWindowTitle(QStringLiteral("Sabitler"));
    Dataset* sira = dm_.AQEFaturaSira;
    sira->close();
    sira->setSql(Select{.from = {QStringLiteral("FTEFATURASIRA")}});
    sira->open();
    dm_.AQSabit->close();
    dm_.AQSabit->open();
    dm_.AQSabit->edit();

    binder_ = new Binder(*dm_.AQSabit, this);
    Yerlesim();

    const YerelHavuz havuz = YerelHavuzOku();
    YerelSeriKutusu->setText(havuz.seri);
    YerelNoKutusu->setText(havuz.no);
    // The export settings serve invoice layout 0 only.
    if (dm_.AQSabit->field(QStringLiteral("FTFATURATIPI")).asInteger() != 0)
        Sayfalar->removeTab(Sayfalar->indexOf(sekmeler_[int(SabitSekmesi::VeriCikar)]));
    FaturaFirmaBilgileriGetir();
    logoGoster();
    Sayfalar->setCurrentIndex(0);
}

TfrmSabitler::~TfrmSabitler() = default;

QString TfrmSabitler::alan(const char* sutun) const
{
    return dm_.AQSabit->field(QString::fromLatin1(sutun)).asString();
}

void TfrmSabitler::Yerlesim()
{
    auto* ana = new QVBoxLayout(this);
    Sayfalar = new QTabWidget(this);
    ana->addWidget(Sayfalar, 1);
    for (int s = 0; s < 5; ++s)
        sekmeler_ << sekmeKur(s);
    digerKontroller();
    for (int s = 0; s < 5; ++s)
        kaydirmaliEkle(sekmeler_[s], QString::fromUtf8(kSekmeAdlari[s]));

    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Right, true, QStringLiteral("KaydetDugmesi"),
                                               QStringLiteral("KapatDugmesi"));
    KaydetDugmesi = dugmeler.save;
    KapatDugmesi = dugmeler.close;
    ana->addLayout(dugmeler.layout);
    connect(KaydetDugmesi, &QPushButton::clicked, this, &TfrmSabitler::Kaydet);
    resize(EkranGenisligineSigdir(820), EkranYuksekligineSigdir(640));
}

void TfrmSabitler::kaydirmaliEkle(QWidget* sayfa, const QString& baslik)
{
    auto* k = new QScrollArea;
    k->setWidgetResizable(true);
    k->setWidget(sayfa);
    Sayfalar->addTab(k, baslik);
    // The tab is known by its page, whatever wraps it.
    sekmeler_[Sayfalar->indexOf(k)] = k;
}

QWidget* TfrmSabitler::sekmeKur(int sekme)
{
    auto* sayfa = new QWidget;
    auto* form = new QFormLayout(sayfa);
    Dataset& ds = *dm_.AQSabit;
    for (const SabitAlani& a : SabitAlanlari()) {
        if (int(a.sekme) != sekme)
            continue;
        const QString sutun = QString::fromLatin1(a.sutun);
        const QString etiket = QString::fromUtf8(a.etiket);
        // A check of the field names it by its caption.
        if (Field* alan = ds.findField(sutun)) {
            QString ad = etiket.trimmed();
            if (ad.endsWith(u':'))
                ad.chop(1);
            alan->setDisplayLabel(ad.trimmed());
        }
        switch (a.kontrol) {
        case SabitKontrolu::Metin:
        case SabitKontrolu::DuzMetin:
        case SabitKontrolu::Sifre:
        case SabitKontrolu::Tutar: {
            QLineEdit* e = a.kontrol == SabitKontrolu::Tutar ? new MoneyEdit(sayfa) : new QLineEdit(sayfa);
            if (a.kontrol == SabitKontrolu::Metin)
                BuyukHarfYaz(e);
            if (a.kontrol == SabitKontrolu::Sifre)
                e->setEchoMode(QLineEdit::Password);
            if (a.azami)
                limitText(e, a.azami);
            binder_->bind(e, sutun);
            form->addRow(etiket, e);
            kontroller_.insert(sutun, e);
            break;
        }
        case SabitKontrolu::Onay: {
            auto* k = new QCheckBox(etiket, sayfa);
            binder_->bind(k, sutun);
            form->addRow(k);
            kontroller_.insert(sutun, k);
            break;
        }
        case SabitKontrolu::Not: {
            auto* m = new QPlainTextEdit(sayfa);
            m->setMaximumHeight(80);
            binder_->bind(m, sutun);
            form->addRow(etiket, m);
            kontroller_.insert(sutun, m);
            break;
        }
        case SabitKontrolu::Secenek: {
            auto* g = new QGroupBox(etiket, sayfa);
            auto* h = new QGridLayout(g);
            auto* grup = new QButtonGroup(g);
            // Long option lists wrap, so that the page (and the values beside
            // the captions) stays within a small screen's width.
            int i = 0;
            for (const SabitSecenegi& s : a.secenekler) {
                auto* r = new QRadioButton(QString::fromUtf8(s.metin), g);
                grup->addButton(r, s.kod);
                h->addWidget(r, i / kSecenekSutunu, i % kSecenekSutunu);
                ++i;
            }
            h->setColumnStretch(kSecenekSutunu, 1);
            form->addRow(g);
            secenekler_.insert(sutun, grup);
            kontroller_.insert(sutun, g);
            connect(grup, &QButtonGroup::idClicked, this, [&ds, sutun](int kod) {
                if (!ds.isEditing())
                    ds.edit();
                ds.field(sutun).setInteger(kod);
            });
            auto goster = [&ds, grup, sutun] {
                if (!ds.isOpen() || ds.isEmpty())
                    return;
                if (QAbstractButton* b = grup->button(int(ds.field(sutun).asInteger())))
                    b->setChecked(true);
            };
            connect(&ds, &Dataset::bufferChanged, grup, goster);
            goster();
            break;
        }
        }
    }
    return sayfa;
}

QFormLayout* TfrmSabitler::sekmeFormu(SabitSekmesi s) const
{
    return static_cast<QFormLayout*>(sekmeler_[int(s)]->layout());
}

// What the tables of fields do not describe, tab by tab.
void TfrmSabitler::digerKontroller()
{
    genelSekmesiniTamamla();
    firmaSekmesiniTamamla();
    veriCikarSekmesiniTamamla();
    eFaturaSekmesiniTamamla();

    // The two lists are read while the tab that shows them is open.
    dm_.AQIBANListe->close();
    dm_.AQIBANListe->open();
    dm_.AQProjeFirmaKontrol->close();
    dm_.AQProjeFirmaKontrol->open();
}

void TfrmSabitler::genelSekmesiniTamamla()
{
    // The workstation's own pool, apart from the row.
    QFormLayout* genel = sekmeFormu(SabitSekmesi::Genel);
    YerelSeriKutusu = new QLineEdit(sekmeler_[0]);
    YerelNoKutusu = new QLineEdit(sekmeler_[0]);
    genel->insertRow(3, QStringLiteral("Fat.Seri No(Yerel):"), YerelSeriKutusu);
    genel->insertRow(4, QStringLiteral("Fat.Baş. No(Yerel):"), YerelNoKutusu);
    genel->insertRow(5, new QLabel(QStringLiteral("Genel - Tüm terminaller tarafından ortak kullanılacak fatura no\n"
                                                  "Yerel  - Yalnızca bu terminal tarafından kullanılacak fatura no")));

    // Yearly e-invoice start numbers.
    EFaturaSiraGrid = saltOkunurGrid(sekmeler_[0], dm_.AQEFaturaSira,
                                     {QStringLiteral("EFATURASIRAYIL"), QStringLiteral("EFATURASIRANO"),
                                      QStringLiteral("EARSIVSIRANO")},
                                     {QStringLiteral("Yıl"), QStringLiteral("EFT.Baş.No"), QStringLiteral("EAR.BaşNo")}, 2);
    EFaturaYilEkleDugmesi = new QPushButton(QStringLiteral("+"), sekmeler_[0]);
    EFaturaYilGuncelleDugmesi = new QPushButton(QStringLiteral("G"), sekmeler_[0]);
    auto* siraDugmeleri = new QHBoxLayout;
    siraDugmeleri->addWidget(EFaturaYilEkleDugmesi);
    siraDugmeleri->addWidget(EFaturaYilGuncelleDugmesi);
    siraDugmeleri->addStretch(1);
    genel->addRow(QStringLiteral("E-Fatura && E-Arsiv Baş.Nolar"), EFaturaSiraGrid);
    genel->addRow(siraDugmeleri);
    auto yilAc = [this](bool yeni) {
        if (!yeni && !satirVar(dm_.AQEFaturaSira))
            return;
        TfrmSabitEFaturaYil d(dm_, this);
        d.YeniKayit = yeni;
        d.exec();
    };
    connect(EFaturaYilEkleDugmesi, &QPushButton::clicked, this, [yilAc] { yilAc(true); });
    connect(EFaturaYilGuncelleDugmesi, &QPushButton::clicked, this, [yilAc] { yilAc(false); });
    connect(EFaturaSiraGrid, &QTableView::doubleClicked, this, [yilAc] { yilAc(false); });
}

void TfrmSabitler::firmaSekmesiniTamamla()
{
    // The debit-note logo.
    QFormLayout* firma = sekmeFormu(SabitSekmesi::FirmaBilgileri);
    auto* logoGrubu = new QGroupBox(QStringLiteral(" Dekont Firma Logo"), sekmeler_[2]);
    auto* logoDuzen = new QHBoxLayout(logoGrubu);
    Logo = new QLabel(logoGrubu);
    Logo->setFixedSize(180, 144);
    Logo->setFrameShape(QFrame::Box);
    LogoYukleDugmesi = new QPushButton(QStringLiteral("Logo Yükle"), logoGrubu);
    LogoSilDugmesi = new QPushButton(QStringLiteral("Logo Sil"), logoGrubu);
    auto* logoSag = new QVBoxLayout;
    logoSag->addWidget(LogoYukleDugmesi);
    logoSag->addWidget(LogoSilDugmesi);
    logoSag->addWidget(new QLabel(QStringLiteral("Dekont Tip 1 ve 2: 160px X 128px\nDekont Tip 3,4,5:   180px X "
                                                 "144px\nJPG ve BMP\nSadece dekont öngörüntüleri için geçerlidir.")));
    logoDuzen->addWidget(Logo);
    logoDuzen->addLayout(logoSag);
    firma->addRow(logoGrubu);
    connect(LogoYukleDugmesi, &QPushButton::clicked, this, &TfrmSabitler::LogoYukle);
    connect(LogoSilDugmesi, &QPushButton::clicked, this, [this] {
        dm_.AQSabit->field(QStringLiteral("FTDEKONTIMAGE")).clear();
        logoGoster();
    });
}

void TfrmSabitler::veriCikarSekmesiniTamamla()
{
    // FTP test, export folders and the per-firm export settings.
    QFormLayout* veri = sekmeFormu(SabitSekmesi::VeriCikar);
    FtpTestDugmesi = new QPushButton(QStringLiteral("Bağlantı Test"), sekmeler_[3]);
    veri->insertRow(6, FtpTestDugmesi);
    connect(FtpTestDugmesi, &QPushButton::clicked, this, &TfrmSabitler::FtpTest);
    for (const char* s : {"FTEXPORTFOLDER", "FTEXPORTFOLDER2"}) {
        auto* e = static_cast<QLineEdit*>(kontrol(QString::fromLatin1(s)));
        auto* b = new QToolButton(sekmeler_[3]);
        b->setText(QStringLiteral(". . ."));
        int satir = -1;
        QFormLayout::ItemRole rol;
        veri->getWidgetPosition(e, &satir, &rol);
        auto* h = new QHBoxLayout;
        veri->removeWidget(e);
        h->addWidget(e, 1);
        h->addWidget(b);
        veri->setLayout(satir, QFormLayout::FieldRole, h);
        auto sec = [this, e, b] {
            if (!b->isEnabled() || !b->isVisible())
                return;
            const QString dosya = KlasorSec(this, e->text());
            if (dosya.isEmpty())
                return;
            const QString klasor = DosyaninKlasoru(dosya);
            e->setText(klasor);
            Q_EMIT e->textEdited(klasor);
        };
        connect(b, &QToolButton::clicked, this, sec);
        addFieldPickKey(e, this, sec);
    }
    auto* projeGrubu =
        new QGroupBox(QStringLiteral(" Proje İlişkilendirme Kontrole Tabi Firmalar (Firmaya Özel Ayarlar)"), sekmeler_[3]);
    auto* projeDuzen = new QVBoxLayout(projeGrubu);
    ProjeFirmaGrid = saltOkunurGrid(projeGrubu, dm_.AQProjeFirmaKontrol,
                                    {QStringLiteral("FIRMAADI"), QStringLiteral("EXPORTFOLDER"),
                                     QStringLiteral("YEDEKLENSINSTR"), QStringLiteral("EXPORTFOLDER2"),
                                     QStringLiteral("FIRMAYAOZELFTPVARSTR")},
                                    {QStringLiteral("Firma Adı"), QStringLiteral("Veri Çıkar Dizini"),
                                     QStringLiteral("Yedek"), QStringLiteral("Yedek Dizin"), QStringLiteral("Özel FTP")},
                                    0);
    projeDuzen->addWidget(ProjeFirmaGrid);
    auto* projeDugmeleri = new QHBoxLayout;
    auto* projeEkle = new QPushButton(QStringLiteral("+ &Ekle"), projeGrubu);
    auto* projeSil = new QPushButton(QStringLiteral("- &Sil"), projeGrubu);
    auto* projeGuncelle = new QPushButton(QStringLiteral("&Güncelle"), projeGrubu);
    for (QPushButton* b : {projeEkle, projeSil, projeGuncelle})
        projeDugmeleri->addWidget(b);
    projeDugmeleri->addStretch(1);
    projeDuzen->addLayout(projeDugmeleri);
    veri->addRow(projeGrubu);
    auto projeAc = [this](bool yeni) {
        if (!yeni && !satirVar(dm_.AQProjeFirmaKontrol))
            return;
        dm_.YeniProjeFirmaKontrol = yeni;
        QVariantMap alanlar;
        ScreenRegistry::instance().open(QStringLiteral("TfrmProjeFirmaKontrolGir"), this, alanlar);
    };
    connect(projeEkle, &QPushButton::clicked, this, [projeAc] { projeAc(true); });
    connect(projeGuncelle, &QPushButton::clicked, this, [projeAc] { projeAc(false); });
    connect(ProjeFirmaGrid, &QTableView::doubleClicked, this, [projeAc] { projeAc(false); });
    connect(projeSil, &QPushButton::clicked, this, [this] {
        Dataset* ds = dm_.AQProjeFirmaKontrol;
        if (satirVar(ds) && askOkCancel(QStringLiteral("Kontrole tabi firmayı listeden kaldırmak istiyor musunuz?")))
            ds->remove();
    });
    for (QPushButton* b : {projeEkle, projeGuncelle})
        b->setEnabled(ScreenRegistry::instance().contains(QStringLiteral("TfrmProjeFirmaKontrolGir")));
}

void TfrmSabitler::eFaturaSekmesiniTamamla()
{
    // The issuing company, bank accounts and the integrator.
    QFormLayout* ef = sekmeFormu(SabitSekmesi::EFatura);
    FirmaAdiKutusu = new QLineEdit(sekmeler_[4]);
    FirmaVergiNoKutusu = new QLineEdit(sekmeler_[4]);
    readOnlyBox(FirmaAdiKutusu);
    FirmaVergiNoKutusu->setReadOnly(true);
    FirmaSecDugmesi = new QToolButton(sekmeler_[4]);
    FirmaSecDugmesi->setText(QStringLiteral(">"));
    FirmaTemizleDugmesi = new QToolButton(sekmeler_[4]);
    FirmaTemizleDugmesi->setText(QStringLiteral("X"));
    auto* firmaSatiri = new QHBoxLayout;
    firmaSatiri->addWidget(FirmaAdiKutusu, 2);
    firmaSatiri->addWidget(FirmaVergiNoKutusu, 1);
    firmaSatiri->addWidget(FirmaSecDugmesi);
    firmaSatiri->addWidget(FirmaTemizleDugmesi);
    ef->insertRow(0, QStringLiteral("e-Fatura Düzenleyen Firma"), firmaSatiri);
    ef->insertRow(1, new QLabel(QStringLiteral("(Firmanızı adresolarak kodlayıp buradan seçin)")));
    connect(FirmaSecDugmesi, &QToolButton::clicked, this, [this] {
        Field& f = dm_.AQSabit->field(QStringLiteral("EFATURAFIRMAID"));
        const QString secilen = FirmaSecimYap(QString::number(f.asInteger()), 0);
        f.setInteger(secilen.trimmed().toLongLong());
        FaturaFirmaBilgileriGetir();
    });
    connect(FirmaTemizleDugmesi, &QToolButton::clicked, this, [this] {
        dm_.AQSabit->field(QStringLiteral("EFATURAFIRMAID")).setInteger(0);
        FaturaFirmaBilgileriGetir();
    });

    auto* bankaGrubu = new QGroupBox(QStringLiteral(" Banka Hesapları "), sekmeler_[4]);
    auto* bankaDuzen = new QVBoxLayout(bankaGrubu);
    IbanGrid = saltOkunurGrid(bankaGrubu, dm_.AQIBANListe,
                              {QStringLiteral("FTHESAPADI"), QStringLiteral("FTIBAN"), QStringLiteral("FTHESAPDOVIZSTR"),
                               QStringLiteral("FTODEMENOT")},
                              {QStringLiteral("Hesap Adı"), QStringLiteral("IBAN"), QStringLiteral("Döviz"),
                               QStringLiteral("Ödeme Not")},
                              3);
    bankaDuzen->addWidget(IbanGrid);
    auto* bankaDugmeleri = new QHBoxLayout;
    auto* bankaEkle = new QPushButton(QStringLiteral("+ Ekle"), bankaGrubu);
    auto* bankaGuncelle = new QPushButton(QStringLiteral("Güncelle"), bankaGrubu);
    auto* bankaSil = new QPushButton(QStringLiteral("- Sil"), bankaGrubu);
    for (QPushButton* b : {bankaEkle, bankaGuncelle, bankaSil})
        bankaDugmeleri->addWidget(b);
    bankaDugmeleri->addStretch(1);
    bankaDuzen->addLayout(bankaDugmeleri);
    ef->insertRow(3, bankaGrubu);
    auto bankaAc = [this](bool yeni) {
        if (!yeni && !satirVar(dm_.AQIBANListe))
            return;
        QVariantMap alanlar{{QStringLiteral("YeniHesap"), yeni}};
        ScreenRegistry::instance().open(QStringLiteral("TfrmIBANListeGir"), this, alanlar);
    };
    connect(bankaEkle, &QPushButton::clicked, this, [bankaAc] { bankaAc(true); });
    connect(bankaGuncelle, &QPushButton::clicked, this, [bankaAc] { bankaAc(false); });
    connect(IbanGrid, &QTableView::doubleClicked, this, [bankaAc] { bankaAc(false); });
    connect(bankaSil, &QPushButton::clicked, this, [this] { KayitSilOnayli(*dm_.AQIBANListe); });
    for (QPushButton* b : {bankaEkle, bankaGuncelle})
        b->setEnabled(ScreenRegistry::instance().contains(QStringLiteral("TfrmIBANListeGir")));

    KontorSorgulaDugmesi = new QPushButton(QStringLiteral("Kontör Sorgula"), sekmeler_[4]);
    int satir = -1;
    QFormLayout::ItemRole rol;
    ef->getWidgetPosition(kontrol(QStringLiteral("EFATURATURKKEPSERVICEURL")), &satir, &rol);
    ef->insertRow(satir + 1, KontorSorgulaDugmesi);
    connect(KontorSorgulaDugmesi, &QPushButton::clicked, this, &TfrmSabitler::KontorSorgula);
    // Digital Planet is offered no more.
    for (const char* s : {"EFATURAFIRMAKISAKODU", "EFATURAUSERNAME", "EFATURAPASSWORD"})
        kontrol(QString::fromLatin1(s))->setEnabled(false);
}

void TfrmSabitler::FaturaFirmaBilgileriGetir()
{
    const qint64 id = dm_.AQSabit->field(QStringLiteral("EFATURAFIRMAID")).asInteger();
    if (id <= 0) {
        Adres = {};
        FirmaAdiKutusu->clear();
        FirmaVergiNoKutusu->clear();
        return;
    }
    Adres = AdresBilgisiGetir(id);
    FirmaAdiKutusu->setText(Adres.Isim);
    FirmaVergiNoKutusu->setText(Adres.VergiNo);
}

void TfrmSabitler::logoGoster()
{
    QPixmap p;
    p.loadFromData(dm_.AQSabit->field(QStringLiteral("FTDEKONTIMAGE")).asBytes());
    Logo->setPixmap(p.isNull() ? QPixmap() : p.scaled(Logo->size(), Qt::KeepAspectRatio));
}

void TfrmSabitler::LogoYukle()
{
    const QString dosya = LogoDosyasiSec ? LogoDosyasiSec(this) : QString();
    if (dosya.isEmpty())
        return;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        showErrorMessage(QStringLiteral("HATA: Dosya yüklenemedi!"));
        return;
    }
    dm_.AQSabit->field(QStringLiteral("FTDEKONTIMAGE")).setBytes(f.readAll());
    logoGoster();
}

void TfrmSabitler::Kaydet()
{
    const struct {
        const char* sutun;
        const char* mesaj;
    } seriler[] = {
        {"EFATURAHARFGRUBU", "HATA: eFatura Harf Seri bilgisi en az 3 karakter uzunluğunda olmalıdır!"},
        {"EARSIVHARFGRUBU", "HATA: eArşiv Harf Seri bilgisi en az 3 karakter uzunluğunda olmalıdır!"},
    };
    for (const auto& s : seriler) {
        auto* e = static_cast<QLineEdit*>(kontrol(QString::fromLatin1(s.sutun)));
        if (e->text().trimmed().size() < 3) {
            showErrorMessage(QString::fromUtf8(s.mesaj));
            Sayfalar->setCurrentIndex(0);
            e->setFocus();
            return;
        }
    }
    // A pool's counter outside its range would hand out a number no document
    // can take; an empty one starts at 1, as its pool reads it.
    struct Sayac {
        QLineEdit* kutu;
        QString etiket;
        int ust;
    };
    std::vector<Sayac> sayaclar;
    for (const SabitAlani& a : SabitAlanlari())
        if (a.sayacUstu > 0)
            sayaclar.push_back({static_cast<QLineEdit*>(kontrol(QString::fromLatin1(a.sutun))),
                                QString::fromUtf8(a.etiket), a.sayacUstu});
    sayaclar.push_back({YerelNoKutusu, QStringLiteral("Fat.Baş. No(Yerel):"), kNumaraUstu});
    for (const Sayac& s : sayaclar) {
        if (s.kutu->text().trimmed().isEmpty())
            continue;
        bool sayi = false;
        const qint64 n = s.kutu->text().trimmed().toLongLong(&sayi);
        if (sayi && n >= 1 && n <= s.ust)
            continue;
        QString etiket = s.etiket.trimmed();
        if (etiket.endsWith(u':'))
            etiket.chop(1);
        showErrorMessage(QStringLiteral("HATA: \"%1\" 1 ile %2 arasında bir sayı olmalıdır! Lütfen düzeltiniz.")
                             .arg(etiket)
                             .arg(s.ust));
        Sayfalar->setCurrentIndex(0);
        s.kutu->setFocus();
        return;
    }
    // What the upload would send as it stands is refused here already (where
    // the export settings are shown at all).
    const bool veriCikar = Sayfalar->indexOf(sekmeler_[int(SabitSekmesi::VeriCikar)]) >= 0;
    if (const std::optional<FtpAyarHatasi> h = veriCikar ? FtpKarakterDenetimi(ftpAyarlari()) : std::nullopt) {
        showErrorMessage(h->mesaj);
        ftpAlaninaGit(h->alan);
        return;
    }
    dm_.AQSabit->post();
    try {
        YerelHavuzYaz(YerelSeriKutusu->text(), YerelNoKutusu->text());
    } catch (const UserError& e) {
        showErrorMessage(e.message());
        return;
    }
    accept();
}

FtpAyarlari TfrmSabitler::ftpAyarlari() const
{
    auto metin = [this](FtpAlani a) { return static_cast<QLineEdit*>(ftpKutusu(a))->text(); };
    return {metin(FtpAlani::Sunucu), metin(FtpAlani::Port), metin(FtpAlani::Kullanici), metin(FtpAlani::Sifre),
            metin(FtpAlani::Klasor)};
}

QWidget* TfrmSabitler::ftpKutusu(FtpAlani a) const
{
    static const char* const sutunlar[] = {"FTFTPHOSTNAME", "FTFTPPORT", "FTFTPUSER", "FTFTPPASSWORD", "FTFTPDIR"};
    return kontrol(QString::fromLatin1(sutunlar[int(a)]));
}

void TfrmSabitler::ftpAlaninaGit(FtpAlani a)
{
    Sayfalar->setCurrentWidget(sekmeler_[int(SabitSekmesi::VeriCikar)]);
    ftpKutusu(a)->setFocus();
}

void TfrmSabitler::FtpTest()
{
    const FtpTestSonucu s = FtpBaglantiTesti(ftpAyarlari());
    showMessage(s.basarili ? MessageKind::Information : MessageKind::Error, s.mesaj);
    if (s.alan)
        ftpAlaninaGit(*s.alan);
}

void TfrmSabitler::KontorSorgula()
{
    auto metin = [this](const char* s) { return static_cast<QLineEdit*>(kontrol(QString::fromLatin1(s)))->text(); };
    const QString m =
        KalanKontorMesaji(metin("EFATURATURKKEPSERVICEURL"), metin("EFATURAUSERNAMETKEP"), metin("EFATURAPASSWORDTKEP"));
    if (m.startsWith(QStringLiteral("TÜRKKEP")))
        showInfoMessage(m);
    else
        showErrorMessage(m);
}

void TfrmSabitler::done(int r)
{
    // Whatever was not saved is dropped.
    if (dm_.AQSabit->isEditing())
        dm_.AQSabit->cancel();
    dm_.AQSabit->close();
    dm_.AQProjeFirmaKontrol->close();
    dm_.AQEFaturaSira->close();
    dm_.AQIBANListe->close();
    QDialog::done(r);
}

void SabitlerEkraniniKaydet()
{
    ScreenRegistry::instance().add(QStringLiteral("TfrmSabitler"), [](QWidget* ust, QVariantMap&) {
        TfrmSabitler f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
