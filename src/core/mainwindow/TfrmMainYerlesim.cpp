// Layout of the main window: status bar, side categories with the location
// panel, and the pages.
#include "core/mainwindow/TfrmMain.h"

#include "core/DM1.h"
#include "core/clock/TClock.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/mainwindow/KategoriPaneli.h"
#include "core/mainwindow/ListePaneli.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kf {

namespace {

struct KategoriOgesi {
    const char* baslik;
    int sayfa;
    int sekme; // -1: the page has no tabs
};

struct KategoriTanimi {
    const char* baslik;
    unsigned int renk;
    std::vector<KategoriOgesi> ogeler;
};

enum Sayfa { SayfaCari = 0, SayfaSair = 1, SayfaTablolar = 2, SayfaTakvim = 3, SayfaDestek = 4 };

const std::vector<KategoriTanimi>& kategoriTanimlari()
{
    static const std::vector<KategoriTanimi> t{
        {"Cari Gelir/Gider", 16771839,
         {{"Fatura", SayfaCari, 0}, {"Tahsil M.", SayfaCari, 1}, {"Dekont", SayfaCari, 2}, {"Tediye", SayfaCari, 3}}},
        {"Sair Gider", 16053492,
         {{"Gider Fat.", SayfaSair, 0}, {"Ödeme M.", SayfaSair, 1}, {"Gider Pus.", SayfaSair, 2}}},
        {"Diğer", 15395839,
         {{"Tablolar", SayfaTablolar, -1}, {"Takvim", SayfaTakvim, -1}, {"Destek", SayfaDestek, -1}}},
    };
    return t;
}

const char* const kDestekMetni =
    "Velsokard KelvoFatura\n\n"
    "Programla ilgili sorularınız ve destek talepleriniz için\n"
    "bilgi işlem sorumlunuza ya da program sağlayıcınızın destek hattına başvurunuz.\n\n"
    "Bildiriminizde kullanıcı adınızı, yaptığınız işlemi ve ekranda gördüğünüz\n"
    "mesajın tam metnini belirtiniz.";

} // namespace

void TfrmMain::YerlesimKur()
{
    DurumCubuguKur();

    SayfaKontrol = new QTabWidget(this);
    SayfaKontrol->setObjectName(QStringLiteral("SayfaKontrol"));
    CariSekmeler = new QTabWidget(SayfaKontrol);
    SairSekmeler = new QTabWidget(SayfaKontrol);
    SayfaKontrol->addTab(CariSekmeler, QStringLiteral("Cari Gelir/Gider"));
    SayfaKontrol->addTab(SairSekmeler, QStringLiteral("Sair Gider"));
    SayfaKontrol->addTab(TablolarSayfasiKur(), QStringLiteral("Tablolar"));
    SayfaKontrol->addTab(TakvimSayfasiKur(), QStringLiteral("Takvim"));
    SayfaKontrol->addTab(DestekSayfasiKur(), QStringLiteral("Destek"));
    ListeleriKur();

    auto* bolucu = new QSplitter(this);
    bolucu->addWidget(SolSutunKur());
    bolucu->addWidget(SayfaKontrol);
    bolucu->setStretchFactor(1, 1);
    bolucu->setCollapsible(1, false);
    setCentralWidget(bolucu);
}

void TfrmMain::DurumCubuguKur()
{
    const int genislikler[] = {150, 160, 250, 150};
    for (int i = 0; i < 4; ++i) {
        DurumPanelleri[std::size_t(i)] = new QLabel(this);
        DurumPanelleri[std::size_t(i)]->setMinimumWidth(genislikler[i]);
        statusBar()->addWidget(DurumPanelleri[std::size_t(i)]);
    }
    DurumPanelleri[0]->setText(QStringLiteral("Velsokard KelvoFatura"));
}

QWidget* TfrmMain::SolSutunKur()
{
    auto* sutun = new QWidget(this);
    auto* l = new QVBoxLayout(sutun);
    l->setContentsMargins(0, 0, 0, 0);
    Kategoriler = new KategoriPaneli(sutun);
    Kategoriler->setObjectName(QStringLiteral("Kategoriler"));
    for (const KategoriTanimi& k : kategoriTanimlari()) {
        const int no = Kategoriler->kategoriEkle(QString::fromUtf8(k.baslik), WindowsRengi(k.renk));
        for (const KategoriOgesi& o : k.ogeler) {
            QAbstractButton* d = Kategoriler->ogeEkle(no, QString::fromUtf8(o.baslik));
            connect(d, &QAbstractButton::clicked, this, [this, o] {
                SayfaKontrol->setCurrentIndex(o.sayfa);
                if (o.sekme >= 0)
                    (o.sayfa == SayfaCari ? CariSekmeler : SairSekmeler)->setCurrentIndex(o.sekme);
            });
        }
    }
    // On a low screen the categories scroll rather than set the window's height.
    auto* kaydirma = new QScrollArea(sutun);
    kaydirma->setWidget(Kategoriler);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->addWidget(kaydirma, 1);

    PanelDatabaseAdi = new QLabel(sutun);
    PanelDatabaseAdi->setObjectName(QStringLiteral("PanelDatabaseAdi"));
    PanelDatabaseAdi->setAlignment(Qt::AlignCenter);
    PanelDatabaseAdi->setWordWrap(true);
    PanelDatabaseAdi->setStyleSheet(QStringLiteral("QLabel { color: blue; font-weight: bold; }"));
    l->addWidget(PanelDatabaseAdi);
    sutun->setMinimumWidth(140);
    return sutun;
}

QWidget* TfrmMain::TablolarSayfasiKur()
{
    // Buttons are filled in with their commands by KomutlariKur.
    auto* sayfa = new QWidget(this);
    sayfa->setObjectName(QStringLiteral("TablolarSayfasi"));
    new QGridLayout(sayfa);
    return sayfa;
}

QWidget* TfrmMain::TakvimSayfasiKur()
{
    auto* sayfa = new QWidget(this);
    auto* l = new QHBoxLayout(sayfa);
    auto* saatSutunu = new QVBoxLayout;
    Clock1 = new TClock(sayfa);
    Clock1->setObjectName(QStringLiteral("Clock1"));
    Clock1->setFixedSize(160, 160);
    Clock1->setSecArrow(true);
    SaatPaneli = new QLabel(sayfa);
    SaatPaneli->setObjectName(QStringLiteral("SaatPaneli"));
    SaatPaneli->setAlignment(Qt::AlignCenter);
    QFont f = SaatPaneli->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 2);
    SaatPaneli->setFont(f);
    saatSutunu->addWidget(Clock1, 0, Qt::AlignHCenter);
    saatSutunu->addWidget(SaatPaneli);
    saatSutunu->addStretch();
    connect(Clock1, &TClock::OnMinute, this, [this] {
        SaatPaneliniAyarla();
        if (Takvim->isVisible() && Takvim->selectedDate() != Bugun())
            Takvim->setSelectedDate(Bugun());
    });

    Takvim = new QCalendarWidget(sayfa);
    Takvim->setObjectName(QStringLiteral("Takvim"));
    Takvim->installEventFilter(this);
    l->addLayout(saatSutunu);
    l->addWidget(Takvim, 0, Qt::AlignTop);
    l->addStretch();
    return sayfa;
}

QWidget* TfrmMain::DestekSayfasiKur()
{
    auto* etiket = new QLabel(QString::fromUtf8(kDestekMetni), this);
    etiket->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiket->setMargin(16);
    return etiket;
}

void TfrmMain::SaatPaneliniAyarla()
{
    quint16 h, m, s;
    Clock1->ClkTime(h, m, s);
    SaatPaneli->setText(SifirDoldur(h, 2) + QStringLiteral(":") + SifirDoldur(m, 2));
}

} // namespace kf
