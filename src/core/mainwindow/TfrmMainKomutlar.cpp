// Toolbar, menus, the tabs' command buttons and context menus. Every command
// runs through the screen registry; a command nobody registered is disabled.
#include "core/mainwindow/TfrmMain.h"

#include "core/DM1.h"
#include "core/about/TfrmProgramHakkinda.h"
#include "core/mainwindow/AkisDuzeni.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/MainKomutlari.h"
#include "core/settings/SabitleriYukle.h"
#include "platform/Connection.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace kf {

namespace {

struct MenuOgesi {
    const char* baslik; // nullptr: separator
    const char* komut;  // registry name; nullptr for the window's own entries
    const char* kisayol = nullptr;
};

struct TabloDugmesi {
    const char* baslik;
    const char* komut;
};

const TabloDugmesi kTabloDugmeleri[] = {
    {"&Sabitler", komut::TfrmSabitler},
    {"&Dekont Belgeleri", komut::TfrmDekontBelge},
    {"Fatura Kalemleri", komut::TfrmFaturaKalemleri},
    {"KomisyonTipleri", komut::TfrmKomisyonTipi},
    {"&Bankalar", komut::TfrmBanka},
    {"&Gider Fişi Türleri", komut::TfrmGiderFisiTuru},
    {"&Tedarikçiler", komut::TfrmAdres},
    {"Masraf Satıcı Firma", komut::TfrmMasrafSatici},
    {"Dek.Masraf Tipleri", komut::TfrmMasrafTipleri},
    {"KDV İstisnaları", komut::TfrmKDVIstisna},
};

} // namespace

QAction* TfrmMain::KomutEylemi(const QString& baslik, const QString& komut, QObject* sahip)
{
    auto* a = new QAction(baslik, sahip ? sahip : this);
    connect(a, &QAction::triggered, this, [this, komut] { KomutCalistir(komut); });
    eylemler_.push_back({a, komut});
    a->setEnabled(KomutEtkin(komut));
    return a;
}

bool TfrmMain::KomutEtkin(const QString& komutAdi) const
{
    const auto it = pencereKomutlari_.find(komutAdi);
    if (it == pencereKomutlari_.end())
        return ScreenRegistry::instance().contains(komutAdi);
    return !it->second.etkin || it->second.etkin();
}

int TfrmMain::EkranAc(const QString& ekran, QVariantMap& alanlar)
{
    // The screen is gone when it throws; say what stopped it and carry on.
    int sonuc = -1;
    runCommand([&] { sonuc = ScreenRegistry::instance().open(ekran, this, alanlar); });
    return sonuc;
}

void TfrmMain::KomutCalistir(const QString& komutAdi)
{
    const auto kendi = pencereKomutlari_.find(komutAdi);
    if (kendi != pencereKomutlari_.end()) {
        kendi->second.calistir();
        return;
    }
    if (komutAdi == QLatin1String(komut::TfrmAdres)) {
        dm_.AdresGirID = 0;
        dm_.SecilenAdresTipi = 7; // suppliers
    }
    QVariantMap alanlar;
    EkranAc(komutAdi, alanlar);
    if (komutAdi == QLatin1String(komut::TfrmSabitler)) {
        runCommand([] { SabitleriYukle(); });
        EkranNesneleriniSabitlereGoreTazele();
        KategorileriAyarla();
        // The integrator setting decides whether a new invoice needs the new-invoice dialog.
        KomutDurumlariniGuncelle();
    }
}

void TfrmMain::KomutDurumlariniGuncelle()
{
    for (const KayitliEylem& k : eylemler_)
        k.eylem->setEnabled(KomutEtkin(k.komut));
    VeriCikarDurumu();
    EFaturaKomutDurumu();
}

void TfrmMain::VeriCikarDurumu()
{
    if (!VeriCikarEylemi)
        return;
    const bool ekranVar = KomutEtkin(QLatin1String(komut::TfrmVeriCikar));
    const bool ilkTip = dm_.Sabit.FaturaTuru == 0;
    VeriCikarEylemi->setEnabled(ekranVar && ilkTip);
    VeriCikarEylemi->setToolTip(
        ekranVar && !ilkTip
            ? QStringLiteral("Veri çıkarma yalnız \"Fatura Tipi (1)\" ile kullanılır: \"Sabitler\" > \"Belge Tipleri\" "
                             "> \" Fatura Tipi \" > \"Fatura Tipi (1)\" seçilip kaydedilince açılır.")
            : QString());
}

void TfrmMain::ProgramHakkinda()
{
    TfrmProgramHakkinda hakkinda(dm_.Uyarlama, dm_.Build, dm_.LOKASYONADI, this);
    hakkinda.exec();
}

void TfrmMain::KomutlariKur()
{
    PencereKomutlariniKur();

    // Toolbar
    AracCubugu = addToolBar(QStringLiteral("Araç Çubuğu"));
    AracCubugu->setObjectName(QStringLiteral("AracCubugu"));
    AracCubugu->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AracCubugu->addAction(KomutEylemi(QStringLiteral("Yeni &Fatura"), QStringLiteral("YeniFatura")));
    AracCubugu->addAction(KomutEylemi(QStringLiteral("Yeni &Tahsilat"), QStringLiteral("YeniTahsilMakbuzu")));
    AracCubugu->addAction(KomutEylemi(QStringLiteral("&Yeni &Dekont"), QStringLiteral("YeniDekont")));
    AracCubugu->addAction(KomutEylemi(QStringLiteral("Yeni T&ediye"), QStringLiteral("YeniTediyeMakbuzu")));
    AracCubugu->addAction(KomutEylemi(QStringLiteral("&Raporlar"), QLatin1String(komut::TfrmRaporlar)));
    QAction* cikis = AracCubugu->addAction(QStringLiteral("&Programdan Çıkış"));
    connect(cikis, &QAction::triggered, this, &QWidget::close);
    AracCubugu->addAction(KomutEylemi(QStringLiteral("Yeni Gider Fat&urası"), QStringLiteral("YeniGiderFaturasi")));

    // Menus
    auto menuDoldur = [this](QMenu* menu, std::initializer_list<MenuOgesi> ogeler) {
        for (const MenuOgesi& o : ogeler) {
            if (!o.baslik) {
                menu->addSeparator();
                continue;
            }
            QAction* a = KomutEylemi(QString::fromUtf8(o.baslik), QString::fromLatin1(o.komut), menu);
            if (o.kisayol)
                a->setShortcut(QKeySequence(QString::fromLatin1(o.kisayol)));
            menu->addAction(a);
        }
    };
    QMenu* islemler = menuBar()->addMenu(QStringLiteral("&İşlemler"));
    menuDoldur(islemler->addMenu(QStringLiteral("Cari Gelir/Gider")),
               {{"Yeni &Fatura...", "YeniFatura"},
                {"Yeni &Tahsil Makbuzu...", "YeniTahsilMakbuzu"},
                {"Yeni &Dekont...", "YeniDekont"},
                {"&Yeni Tediye...", "YeniTediyeMakbuzu"},
                {"Yeni &Virman...", "YeniVirman"},
                {nullptr, nullptr},
                {"Fatura &Sil", "FaturaSil"},
                {"Tahsil Makbuzu S&il", "TahsilMakbuzuSil"},
                {"D&ekont Sil", "DekontSil"},
                {"Tediye Si&l", "TediyeMakbuzuSil"},
                {"Vi&rman Sil", "VirmanSil"}});
    menuDoldur(islemler->addMenu(QStringLiteral("Sair Gider")),
               {{"Yeni Gider Faturası...", "YeniGiderFaturasi"},
                {"Yeni &Ödeme Makbuzu...", "YeniOdemeMakbuzu"},
                {"Yeni Gider Pusulası/Fişi...", "YeniGiderFisi"},
                {nullptr, nullptr},
                {"&Gider Faturası Sil", "GiderFaturasiSil"},
                {"Ödeme Makbuzu &Sil", "OdemeMakbuzuSil"},
                {"Gider Pusulası/Fişi Sil", "GiderFisiSil"}});
    menuDoldur(islemler, {{"Fatura Tipi Değiştir...", komut::FaturaTipiDegistir},
                          {"Toplu Fatura Dök...", komut::TopluFaturaDok},
                          {"Toplu Dekont Dök...", komut::TopluDekontDok}});
    QAction* menuCikis = islemler->addAction(QStringLiteral("Programdan Çı&kış"));
    menuCikis->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuCikis, &QAction::triggered, this, &QWidget::close);

    DigerMenusu = menuBar()->addMenu(QStringLiteral("&Diğer"));
    menuDoldur(DigerMenusu, {{"&Fatura,Makbuz,Dekont Raporları...", komut::TfrmRaporlar, "Ctrl+R"},
                             {"Dekont &Belge Araştır...", komut::TfrmDekontBelgeArastir},
                             {"&Veri Çıkar...", komut::TfrmVeriCikar}});
    VeriCikarEylemi = DigerMenusu->actions().constLast();
    QAction* baslik = DigerMenusu->addAction(QStringLiteral("Tablolar"));
    baslik->setEnabled(false);
    menuDoldur(DigerMenusu, {{"&Sabitler...", komut::TfrmSabitler},
                             {"D&ekont Belgeleri...", komut::TfrmDekontBelge},
                             {"F&atura Kalemleri...", komut::TfrmFaturaKalemleri},
                             {"&Tedarikçi Firmalar...", komut::TfrmAdres}});
    // The export suits only the first invoice layout; asked each time the menu opens.
    DigerMenusu->setToolTipsVisible(true);
    connect(DigerMenusu, &QMenu::aboutToShow, this, &TfrmMain::VeriCikarDurumu);

    QMenu* bilgi = menuBar()->addMenu(QStringLiteral("&Bilgi"));
    connect(bilgi->addAction(QStringLiteral("&Program Hakkında...")), &QAction::triggered, this,
            &TfrmMain::ProgramHakkinda);

    // The "Tablolar" page
    auto* tablolar = SayfaKontrol->widget(2);
    auto* izgara = static_cast<QGridLayout*>(tablolar->layout());
    int n = 0;
    for (const TabloDugmesi& t : kTabloDugmeleri) {
        auto* d = new QToolButton(tablolar);
        d->setDefaultAction(KomutEylemi(QString::fromUtf8(t.baslik), QString::fromLatin1(t.komut), d));
        d->setToolButtonStyle(Qt::ToolButtonTextOnly);
        d->setMinimumSize(160, 52);
        izgara->addWidget(d, n / 3, n % 3);
        if (QLatin1String(t.komut) == QLatin1String(komut::TfrmFaturaKalemleri))
            FaturaKalemleriDugmesi = d;
        ++n;
    }
    izgara->setRowStretch(n / 3 + 1, 1);
    izgara->setColumnStretch(3, 1);

    for (ListePaneli* p : paneller_)
        ListeKomutlariKur(p);

    // The status reset works anywhere in the window.
    QAction* sifirla = KomutEylemi(QString(), QLatin1String(komut::EFaturaStatuSifirla));
    sifirla->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+F")));
    sifirla->setShortcutContext(Qt::WindowShortcut);
    addAction(sifirla);

    connect(&ScreenRegistry::instance(), &ScreenRegistry::changed, this, &TfrmMain::KomutDurumlariniGuncelle);
    KomutDurumlariniGuncelle();
}

void TfrmMain::ListeKomutlariKur(ListePaneli* p)
{
    const ListeTanimi& t = p->tanim();
    // New and open sit on the tab's buttons and in the list's context menu;
    // their keys work while the tab is on screen.
    QAction* yeni = KomutEylemi(QString::fromUtf8(t.yeniBaslik), QString::fromLatin1(t.yeniKomut), p);
    yeni->setShortcut(QKeySequence(Qt::Key_F6));
    QAction* ac = KomutEylemi(QString::fromUtf8(t.acBaslik), QString::fromLatin1(t.acKomut), p);
    ac->setShortcut(QKeySequence(Qt::Key_F2));
    for (QAction* a : {yeni, ac})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    p->YeniDugmesi->setDefaultAction(yeni);
    p->AcDugmesi->setDefaultAction(ac);
    p->Grid->addAction(yeni);
    p->Grid->addAction(ac);
    p->addAction(yeni);
    p->addAction(ac);
    connect(p->Grid, &QTableView::doubleClicked, ac, [ac] {
        if (ac->isEnabled())
            ac->trigger();
    });
    const QString araKomut = QString::fromLatin1(t.araKomut);
    connect(p->BulDugmesi, &QAbstractButton::clicked, this, [this, araKomut] { KomutCalistir(araKomut); });

    if (t.liste != Liste::Fatura)
        return;

    struct EFaturaKomutu {
        const char* dugme;
        const char* menu;
        const char* komut;
        const char* kisayol;
    };
    const EFaturaKomutu komutlar[] = {
        {"e-Fatura Sorgu [F5]", "e-Fatura Durumu Sorgulama", komut::EFaturaStatuSorgula, "F5"},
        {"e-Fatura Tpl Sorgu [F9]", "e-Fatura Toplu Durum Sorgula", komut::EFaturaTopluStatuSorgula, "F9"},
        {"e-Fatura PDF [Ctrl+F5]", "e-Fatura PDF Getir", komut::EFaturaPDFSorgula, "Ctrl+F5"},
        {"e-Fatura Toplu PDF [Ctrl+F9]", "e-Fatura Toplu PDF Getir", komut::EFaturaTopluPDFSorgula, "Ctrl+F9"},
    };
    auto* eh = static_cast<AkisDuzeni*>(p->EFaturaPaneli->layout());
    int yer = 0;
    for (const EFaturaKomutu& k : komutlar) {
        auto* d = new QToolButton(p->EFaturaPaneli);
        QAction* dugme = KomutEylemi(QString::fromUtf8(k.dugme), QString::fromLatin1(k.komut), d);
        d->setDefaultAction(dugme);
        d->setToolButtonStyle(Qt::ToolButtonTextOnly);
        eh->insertWidget(yer++, d);
        QAction* menu = KomutEylemi(QString::fromUtf8(k.menu), QString::fromLatin1(k.komut), p);
        menu->setShortcut(QKeySequence(QString::fromLatin1(k.kisayol)));
        menu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        p->Grid->addAction(menu);
        p->addAction(menu);
        if (k.komut == komut::EFaturaStatuSorgula) {
            EFaturaSorguDugmesi = dugme;
            EFaturaDurumuSorgulama = menu;
        }
    }
    auto* fkb = new QToolButton(p->EFaturaPaneli);
    QAction* fkbEylemi = KomutEylemi(QStringLiteral("F.K.B"), QLatin1String(komut::FKB), fkb);
    fkbEylemi->setToolTip(QStringLiteral("Fatura kesilmemiş beyannameler"));
    fkb->setDefaultAction(fkbEylemi);
    fkb->setToolButtonStyle(Qt::ToolButtonTextOnly);
    eh->addWidget(fkb);
}

} // namespace kf
