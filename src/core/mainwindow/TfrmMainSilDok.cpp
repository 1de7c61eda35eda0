// The deletes of the eight tabs and the batch printing of the invoice and
// debit-note lists. The batch opens each document's screen through the
// screen registry with the data module's batch flag set; the screen prints
// and closes itself.
#include "core/mainwindow/TfrmMain.h"

#include "core/DM1.h"
#include "core/mainwindow/BelgeSilme.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/MainKomutlari.h"
#include "platform/Dataset.h"
#include "platform/ui/BatchPrintRun.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>

namespace kf {

namespace {

bool satirVar(Dataset* ds)
{
    return ds && ds->isOpen() && !ds->isEmpty();
}

const char* dekontEkrani()
{
    return ListeTanimiGetir(Liste::Dekont).ekran;
}

// The rows of the invoice list that are paper invoices (an empty kind is paper).
std::vector<int> KagitFaturaSatirlari(Dataset& ds)
{
    const int tur = ds.field(QStringLiteral("EFATURATYPE")).index();
    std::vector<int> satirlar;
    for (int r = 0; r < ds.recordCount(); ++r)
        if (ds.cell(r, tur).toLongLong() == 0)
            satirlar.push_back(r);
    return satirlar;
}

} // namespace

void TfrmMain::SilmeVeDokumKomutlariniKur()
{
    for (const ListeTanimi& t : ListeTanimlari()) {
        const Liste l = t.liste;
        pencereKomutlari_[QString::fromLatin1(t.silKomut)] = {[this, l] { BelgeSilKomutu(l); }, {}};
    }
    pencereKomutlari_[QLatin1String(komut::TopluFaturaDok)] = {
        [this] { TopluFaturaDok(); },
        [] { return ScreenRegistry::instance().contains(QLatin1String(komut::TfrmFatura)); }};
    pencereKomutlari_[QLatin1String(komut::TopluDekontDok)] = {
        [this] { TopluDekontDok(); },
        [] {
            return ScreenRegistry::instance().contains(QLatin1String(dekontEkrani())) &&
                   ScreenRegistry::instance().contains(QLatin1String(komut::DekontDokumleri));
        }};
}

void TfrmMain::ListeyeGec(Liste liste)
{
    ListePaneli* p = Panel(liste);
    for (QTabWidget* sekmeler : {CariSekmeler, SairSekmeler}) {
        if (sekmeler->indexOf(p) >= 0) {
            SayfaKontrol->setCurrentWidget(sekmeler);
            sekmeler->setCurrentWidget(p);
        }
    }
    ListeyiHazirla(liste);
}

void TfrmMain::BelgeSilKomutu(Liste liste)
{
    ListeyiHazirla(liste);
    Dataset* ds = ListeDataset(liste);
    if (!satirVar(ds))
        return;
    // A transfer's failure reaches the standard error box; the others report
    // their own after the rollback.
    runCommand([&] { BelgeSil(dm_, liste, [this, liste] { ListeyeGec(liste); }); });
    Panel(liste)->kayitSayisiGoster(ds->isOpen() ? ds->recordCount() : 0);
}

void TfrmMain::TopluFaturaDok()
{
    ListeyeGec(Liste::Fatura);
    Dataset* ds = ListeDataset(Liste::Fatura);
    if (!satirVar(ds)) {
        showErrorMessage(QStringLiteral(
            "HATA: Fatura listesinde herhangi bir fatura olmadığı için toplu fatura dökümü yapılamaz!"));
        return;
    }
    const std::vector<int> kagitlar = KagitFaturaSatirlari(*ds);
    if (kagitlar.empty()) {
        showErrorMessage(QStringLiteral("HATA: Toplu fatura dökümü sadece kağıt faturalar için yapılabilir! Fatura "
                                  "listesinde herhangi bir kağıt fatura olmadığı için toplu fatura dökümü "
                                  "yapılamaz."));
        return;
    }
    if (!askYesNo(QStringLiteral("Toplam %1 adet kağıt fatura toplu dökümü yapılacaktır. Onaylıyor musunuz?")
                           .arg(kagitlar.size())))
        return;

    const int kalinan = ds->recNo();
    QTableView* grid = Panel(Liste::Fatura)->Grid;
    grid->setUpdatesEnabled(false);
    BatchPrintRun dokum;
    {
        // However the batch ends, the next invoice opened by hand must not print itself.
        const auto bitis = qScopeGuard([&] {
            dm_.OtomatikFaturaDok = false;
            if (ds->isOpen() && kalinan >= 0 && kalinan < ds->recordCount())
                ds->setRecNo(kalinan);
            grid->setUpdatesEnabled(true);
        });
        for (int satir : kagitlar) {
            ds->setRecNo(satir);
            dm_.OtomatikFaturaDok = true;
            dm_.YeniFatura = false;
            dm_.CalisilanFaturaID = int(ds->field(QStringLiteral("FTFATURAID")).asInteger());
            QVariantMap alanlar;
            // A screen that failed has said why; the rest of the batch waits for the user.
            if (EkranAc(QLatin1String(komut::TfrmFatura), alanlar) < 0)
                return;
            // Without a printer every further invoice would fail the same way.
            if (dokum.failed())
                break;
        }
    }
    if (dokum.failed())
        showErrorMessage(dokum.summary(QStringLiteral("fatura"), int(kagitlar.size())));
}

void TfrmMain::TopluDekontDok()
{
    ListeyeGec(Liste::Dekont);
    Dataset* ds = ListeDataset(Liste::Dekont);
    if (!satirVar(ds)) {
        showErrorMessage(QStringLiteral(
            "HATA: Dekont listesinde herhangi bir dekont olmadığı için toplu dekont dökümü yapılamaz!"));
        return;
    }
    if (!runCommand([this] {
            Dataset* sabit = dm_.AQSabit;
            const bool acikti = sabit->isOpen();
            if (!acikti)
                sabit->open();
            dm_.Sabit.TopluDekontDokumTip =
                sabit->isEmpty() ? 0 : int(sabit->field(QStringLiteral("FTTOPLUDEKONTDOKUMTIP")).asInteger());
            if (!acikti)
                sabit->close();
        }))
        return;
    if (!askYesNo(QStringLiteral("Toplam %1 adet dekont toplu dökümü yapılacaktır. Onaylıyor musunuz?")
                           .arg(ds->recordCount())))
        return;

    const int kalinan = ds->recNo();
    QTableView* grid = Panel(Liste::Dekont)->Grid;
    grid->setUpdatesEnabled(false);
    bool tamam = true;
    BatchPrintRun dokum;
    {
        const auto bitis = qScopeGuard([&] {
            dm_.OtomatikDekontDok = false;
            if (ds->isOpen() && kalinan >= 0 && kalinan < ds->recordCount())
                ds->setRecNo(kalinan);
            grid->setUpdatesEnabled(true);
        });
        for (int satir = 0; satir < ds->recordCount(); ++satir) {
            ds->setRecNo(satir);
            dm_.OtomatikDekontDok = true;
            dm_.YeniDekont = false;
            QVariantMap alanlar;
            if (EkranAc(QLatin1String(dekontEkrani()), alanlar) < 0 || dokum.failed()) {
                tamam = false;
                break;
            }
        }
    }
    if (dokum.failed())
        showErrorMessage(dokum.summary(QStringLiteral("dekont"), ds->recordCount()));
    if (tamam)
        showInfoMessage(QStringLiteral("BİLGİ: Toplu dekont döküm işlemi tamamlanmıştır."));
}

} // namespace kf
