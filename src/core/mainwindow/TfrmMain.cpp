#include "core/mainwindow/TfrmMain.h"

#include "core/DM1.h"
#include "core/clock/TClock.h"
#include "core/login/TfrmLogon.h"
#include "core/startup/BaslangicIzi.h"
#include "core/mainwindow/KategoriPaneli.h"
#include "core/mainwindow/ListePaneli.h"
#include "platform/Clock.h"
#include "platform/ui/Messages.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace kf {

namespace {

QSettings pencereAyarlari()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KelvoFatura"),
                     QStringLiteral("Pencereler"));
}

enum Kategori { KategoriGelir = 0, KategoriGider = 1, KategoriDiger = 2 };

} // namespace

TfrmMain::TfrmMain(TDM1& dm, std::function<QDate()> bugun, QWidget* parent)
    : QMainWindow(parent)
    , Bugun(bugun ? std::move(bugun) : [] { return Clock().today(); })
    , dm_(dm)
{
    GirisEkrani = [](TDM1&, QWidget* sahip) {
        TfrmLogon giris(sahip);
        // The start-up's last step, for whoever traces it.
        QTimer::singleShot(0, &giris, [] { qCInfo(kfBaslangic) << "Giriş ekranı açık"; });
        giris.exec();
    };
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Velsokard KelvoFatura"));
    YerlesimKur();
    KomutlariKur();
}

TfrmMain::~TfrmMain() = default;

bool TfrmMain::FormCreate()
{
    if (GirisEkrani)
        GirisEkrani(dm_, this);
    if (!dm_.Kullanici.LogonOK) {
        dm_.DataModuleDestroy();
        return false;
    }

    DurumPanelleri[2]->setText(QStringLiteral("Kullanıcı: ") + dm_.Kullanici.KullaniciADI);
    DurumPanelleri[1]->setText(QStringLiteral("Uyarlama: ") + dm_.Uyarlama + QStringLiteral(" Derleme: ") + dm_.Build);

    const int buYil = Bugun().year();
    for (ListePaneli* p : paneller_) {
        const QSignalBlocker y(p->YilKutusu), s(p->SiralamaKutusu), d(p->YonKutusu);
        p->yilSec(buYil);
        p->SiralamaKutusu->setCurrentIndex(0);
        p->YonKutusu->setCurrentIndex(0);
    }
    EkranNesneleriniSabitlereGoreTazele();
    for (ListePaneli* p : paneller_) {
        // A stored preset outside the six periods leaves the box empty, which
        // the rebuild reads as the last 366 days.
        const QSignalBlocker b(p->DonemKutusu);
        p->DonemKutusu->setCurrentIndex(dm_.Sabit.AcilisKacGunluk);
    }
    FKBFirmaID = 0;
    FKBDosyaNo = 0;
    FKBDosyaYil = 0;

    // Only the list on screen reads its rows now; every other one has its
    // pieces ready and reads them when its tab is first shown.
    for (Liste l : {Liste::Fatura, Liste::Dekont, Liste::Tahsilat, Liste::Tediye, Liste::Virman,
                    Liste::GiderFaturasi, Liste::OdemeMakbuzu, Liste::GiderPusulasi}) {
        if (l == Liste::Fatura) {
            ListeSorguOlustur(l);
        } else {
            Parcalar(l) = SorguParcalariOlustur(ListeTanimiGetir(l), Panel(l)->filtre(), Bugun());
            bekleyen_[std::size_t(ListeNo(l))] = true;
        }
    }

    KategorileriAyarla();
    SaatPaneliniAyarla();
    restoreGeometry(pencereAyarlari().value(QStringLiteral("frmMain/geometri")).toByteArray());
    setWindowState(windowState() | Qt::WindowMaximized);
    LokasyonAdiGoster();
    return true;
}

void TfrmMain::KategorileriAyarla()
{
    Kategoriler->setAcik(KategoriGelir, dm_.Sabit.SolMenuGelirAcik);
    Kategoriler->setAcik(KategoriGider, dm_.Sabit.SolMenuGiderAcik);
    Kategoriler->setAcik(KategoriDiger, dm_.Sabit.SolMenuDigerAcik);
}

void TfrmMain::LokasyonAdiGoster()
{
    PanelDatabaseAdi->setText(dm_.LOKASYONADI);
    PanelDatabaseAdi->setVisible(!dm_.LOKASYONADI.trimmed().isEmpty());
}

void TfrmMain::EkranNesneleriniSabitlereGoreTazele()
{
    FaturaKalemleriDugmesi->setVisible(dm_.Sabit.FaturaTuru >= 3 && dm_.Sabit.FaturaTuru <= 6);

    // The firm-reference and project searches exist only for layout 0.
    auto turleriAyarla = [&](ListePaneli* p, bool tasarim0) {
        QComboBox* k = p->AramaTuruKutusu;
        bool vardi = false;
        for (const AramaTanimi& a : p->tanim().aramalar)
            vardi = vardi || (a.sadeceTasarim0 && k->findText(QString::fromUtf8(a.baslik)) >= 0);
        const QSignalBlocker b(k);
        k->clear();
        for (const AramaTanimi& a : p->tanim().aramalar)
            if (tasarim0 || !a.sadeceTasarim0)
                k->addItem(QString::fromUtf8(a.baslik));
        k->setCurrentIndex(0);
        return vardi && !tasarim0;
    };
    ListePaneli* fatura = Panel(Liste::Fatura);
    turleriAyarla(fatura, dm_.Sabit.FaturaTuru == 0);
    fatura->aramayiTemizle();
    fatura->aramaTuruUygula();

    ListePaneli* dekont = Panel(Liste::Dekont);
    const QString dekontTuru = dekont->AramaTuruKutusu->currentText();
    const bool kaldirildi = turleriAyarla(dekont, dm_.Sabit.DekontTuru == 0);
    if (!kaldirildi) {
        // The debit-note kind moves back to its first item only when its
        // layout-0 kinds were taken away.
        const int i = dekont->AramaTuruKutusu->findText(dekontTuru);
        const QSignalBlocker b(dekont->AramaTuruKutusu);
        dekont->AramaTuruKutusu->setCurrentIndex(i < 0 ? 0 : i);
    } else {
        dekont->aramayiTemizle();
    }
    dekont->aramaTuruUygula();
}

void TfrmMain::closeEvent(QCloseEvent* e)
{
    if (!askOkCancel(QStringLiteral("Programdan çıkmak istiyor musunuz?"))) {
        e->ignore();
        return;
    }
    for (Dataset* ds : {dm_.AQFaturaListe, dm_.AQDekont, dm_.AQTahsilMakbuzu, dm_.AQGiderFaturasi,
                        dm_.AQOdemeMakbuzu, dm_.AQGiderFisi}) {
        if (ds)
            ds->close();
    }
    auto ayar = pencereAyarlari();
    ayar.setValue(QStringLiteral("frmMain/geometri"), saveGeometry());
    e->accept();
}

void TfrmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!ilkGosterim_)
        return;
    ilkGosterim_ = false;
    SayfaKontrol->setCurrentIndex(0);
    CariSekmeler->setCurrentIndex(0);
    SairSekmeler->setCurrentIndex(0);
}

bool TfrmMain::eventFilter(QObject* nesne, QEvent* olay)
{
    // The calendar always shows today when it comes into view.
    if (nesne == Takvim && olay->type() == QEvent::Show && Takvim->selectedDate() != Bugun())
        Takvim->setSelectedDate(Bugun());
    return QMainWindow::eventFilter(nesne, olay);
}

} // namespace kf
