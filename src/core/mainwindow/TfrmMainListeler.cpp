// The eight lists: building their SQL from the tab's boxes, opening and
// rereading them, counts.
#include "core/mainwindow/TfrmMain.h"

#include "core/DM1.h"
#include "core/helpers/BeklemeImleci.h"
#include "core/mainwindow/FaturaSatirRengi.h"
#include "core/mainwindow/ListeAramasi.h"
#include "core/mainwindow/ListePaneli.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>

namespace kf {

namespace {

// A list reads the rows on screen and some around them, page by page, by
// statements written from the same description as its SQL.
void SorguyuKur(Dataset* ds, const SorguParcalari& parcalar, const Dialect& dialect)
{
    ds->setSql(SorguMetni(parcalar, dialect));
    ds->clearParams();
    for (auto it = parcalar.Parametreler.cbegin(); it != parcalar.Parametreler.cend(); ++it)
        ds->setParam(it.key(), it.value());
    ds->setWindow(DatasetWindow::forQuery(parcalar.Sorgu));
}

} // namespace

Dataset* TfrmMain::ListeDataset(Liste liste) const
{
    return dm_.*(ListeTanimiGetir(liste).dataset);
}

void TfrmMain::ListeleriKur()
{
    const int buYil = Bugun().year();
    for (const ListeTanimi& t : ListeTanimlari()) {
        auto* panel = new ListePaneli(t, dm_.*(t.dataset), buYil, this);
        paneller_[std::size_t(ListeNo(t.liste))] = panel;
        QTabWidget* sekmeler = QString::fromUtf8(t.sayfa) == QStringLiteral("Sair Gider") ? SairSekmeler : CariSekmeler;
        sekmeler->addTab(panel, QString::fromUtf8(t.sekme));
        const Liste l = t.liste;
        connect(panel, &ListePaneli::filtreDegisti, this, [this, l] { FiltreDegisti(l); });
        connect(panel, &ListePaneli::tazeleIstendi, this, [this, l] { ListeTazele(l); });
        connect(panel, &ListePaneli::temizleIstendi, this, [this, l] {
            Panel(l)->aramayiTemizle();
            ListeSorguOlustur(l);
        });
        if (l == Liste::Fatura)
            connect(panel, &ListePaneli::satirDegisti, this, &TfrmMain::EFaturaKomutDurumu);
    }
    for (QTabWidget* w : {SayfaKontrol, CariSekmeler, SairSekmeler})
        connect(w, &QTabWidget::currentChanged, this, &TfrmMain::GorunenListeyiAc);
}

void TfrmMain::GorunenListeyiAc()
{
    auto* sekmeler = qobject_cast<QTabWidget*>(SayfaKontrol->currentWidget());
    auto* gorunen = sekmeler ? qobject_cast<ListePaneli*>(sekmeler->currentWidget()) : nullptr;
    // A list out of sight lets go of what it counts and reads beside the
    // window, so that the list in sight is counted and read first; it asks
    // again for what it still lacks when it is shown.
    for (const ListeTanimi& t : ListeTanimlari())
        if (Panel(t.liste) != gorunen && ListeDataset(t.liste)->window())
            ListeDataset(t.liste)->window()->hide();
    if (!gorunen)
        return;
    const Liste liste = gorunen->tanim().liste;
    ListeyiHazirla(liste);
    if (Dataset* ds = ListeDataset(liste); ds->window())
        ds->window()->show(*ds);
}

void TfrmMain::ListeyiHazirla(Liste liste)
{
    if (ListeBekliyor(liste))
        ListeAc(liste, Parcalar(liste));
}

void TfrmMain::FiltreDegisti(Liste liste)
{
    // Day periods belong to the current year; a past year lists all of it.
    ListePaneli* p = Panel(liste);
    if (p->secilenYil() != Bugun().year() && p->DonemKutusu->currentIndex() != DonemTumYil) {
        const QSignalBlocker b(p->DonemKutusu);
        p->DonemKutusu->setCurrentIndex(DonemTumYil);
    }
    ListeSorguOlustur(liste);
}

void TfrmMain::ListeSorguOlustur(Liste liste)
{
    const ListeTanimi& t = ListeTanimiGetir(liste);
    ListeAc(liste, SorguParcalariOlustur(t, Panel(liste)->filtre(), Bugun()));
}

bool TfrmMain::ListeAc(Liste liste, const SorguParcalari& parcalar, bool satirKorunsun)
{
    const bool acildi = SorguyuCalistir(liste, parcalar, satirKorunsun);
    if (acildi)
        Parcalar(liste) = parcalar;
    return acildi;
}

bool TfrmMain::ListeTazele(Liste liste, bool satirKorunsun)
{
    // The description last opened, a search's included.
    return ListeAc(liste, SorguParcalari(Parcalar(liste)), satirKorunsun);
}

void TfrmMain::ListeAra(Liste liste)
{
    ListePaneli* p = Panel(liste);
    const AramaSonucu s = AramaOlustur(ListeTanimiGetir(liste), p->aramaKutulari(), p->filtre(), Parcalar(liste),
                                       Bugun(), *dm_.ADOConnection1);
    switch (s.durum) {
    case AramaSonucu::Durum::Yok:
        return;
    case AramaSonucu::Durum::Hata:
        // The list keeps what it showed; the user corrects the box.
        showErrorMessage(s.hata);
        p->aramaKutusunaOdaklan(s.hataliKutu);
        return;
    case AramaSonucu::Durum::Ara:
        if (!s.tarihMetni.isEmpty())
            p->AramaKutusu1->setText(s.tarihMetni);
        ListeAc(liste, s.parcalar);
        return;
    }
}

bool TfrmMain::SorguyuCalistir(Liste liste, const SorguParcalari& parcalar, bool satirKorunsun)
{
    const Dialect& dialect = dm_.ADOConnection1->dialect();
    Dataset* ds = ListeDataset(liste);
    ListePaneli* panel = Panel(liste);
    const char* anahtar = ListeTanimiGetir(liste).anahtar;
    bekleyen_[std::size_t(ListeNo(liste))] = false;

    const bool eskiAcik = ds->isOpen();
    QVariant eskiAnahtar;
    int eskiSatir = -1;
    if (eskiAcik && !ds->isEmpty()) {
        eskiSatir = ds->recNo();
        if (ds->hasField(QString::fromLatin1(anahtar)))
            eskiAnahtar = ds->field(QString::fromLatin1(anahtar)).value();
    }
    auto satiraDon = [&] {
        if (eskiSatir < 0 || ds->isEmpty())
            return;
        if (eskiAnahtar.isValid() && ds->locate(QString::fromLatin1(anahtar), eskiAnahtar))
            return;
        ds->setRecNo(std::min(eskiSatir, ds->recordCount() - 1));
    };

    bool acildi = false;
    {
        BeklemeImleci kumSaati;
        try {
            ds->close();
            SorguyuKur(ds, parcalar, dialect);
            ds->open();
            acildi = true;
            if (satirKorunsun)
                satiraDon();
        } catch (const std::exception& e) {
            // Show what went wrong and put the rows shown before back; when
            // even that fails (the database went away) the list stays empty.
            showError(e);
            SorguyuKur(ds, Parcalar(liste), dialect);
            if (eskiAcik) {
                try {
                    ds->close();
                    ds->open();
                    satiraDon();
                } catch (const std::exception&) {
                    ds->close();
                }
            }
        }
    }
    if (ds->isOpen() && ds->isWindowed() && ds->window()->countPending()) {
        // The first rows are on screen at once; the count follows, counted
        // by the database on a second connection while the window takes input.
        panel->kayitSayisiGoster(-1);
        ds->window()->countInBackground(*ds, panel, [panel, ds = QPointer<Dataset>(ds), sql = ds->sql()] {
            if (ds && ds->isOpen() && ds->sql() == sql)
                panel->kayitSayisiGoster(ds->recordCount());
        });
    } else {
        panel->kayitSayisiGoster(ds->isOpen() ? ds->recordCount() : 0);
    }
    panel->gorunumuEsitle();
    if (liste == Liste::Fatura)
        EFaturaKomutDurumu();
    return acildi;
}

void TfrmMain::EFaturaKomutDurumu()
{
    Dataset* ds = ListeDataset(Liste::Fatura);
    // A row whose page is still being read is looked at when it comes in
    // (the panel tells), not read here while the window waits.
    const bool eFaturaSatiri = ds && ds->isOpen() && !ds->isEmpty() && !DatasetWindow::readLater(*ds, ds->recNo()) &&
                               ds->hasField(QStringLiteral("EFATURATYPE")) &&
                               EFaturaSorgulanabilir(ds->field(QStringLiteral("EFATURATYPE")).asInteger());
    for (const KayitliEylem& k : eylemler_) {
        if (k.eylem == EFaturaSorguDugmesi || k.eylem == EFaturaDurumuSorgulama)
            k.eylem->setEnabled(eFaturaSatiri && KomutEtkin(k.komut));
    }
}

} // namespace kf
