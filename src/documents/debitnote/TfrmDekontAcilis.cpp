// Opening the debit-note screen: the layout from the settings row, a new
// appended row with its defaults or the list's current row in edit mode,
// the side lists, the first focus and batch printing.
#include "documents/debitnote/TfrmDekont.h"

#include "core/DM1.h"
#include "core/dm/SatirAtamalari.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/debitnote/rules/YeniDekont.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ui/Command.h"
#include "platform/Select.h"

#include <QCheckBox>
#include <QDateTime>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace kf {

namespace {

// The settings row's layout and what a new note proposes from it.
struct Sabitler {
    int dekontTuru = 0;
    std::optional<DekontSabitleri> yeniDekont;
};

Sabitler SabitleriOku(TDM1& dm)
{
    Sabitler s;
    Dataset& sabit = *dm.AQSabit;
    sabit.close();
    sabit.open();
    if (!sabit.isEmpty()) {
        const RowReader r(sabit);
        s.dekontTuru = int(r.integer("FTDEKONTTIPI"));
        s.yeniDekont = DekontSabitleri{int(r.integer("FTDEFAULTFATURA")), r.text("FTFATURASERINO"),
                                       r.text("EFATURAHARFGRUBU"), r.text("EARSIVHARFGRUBU")};
    }
    sabit.close();
    if (s.dekontTuru < 0 || s.dekontTuru > 4)
        s.dekontTuru = 0;
    return s;
}

} // namespace

void TfrmDekont::FormCreate()
{
    std::optional<DekontSabitleri> yeniSabitler;
    setOpened(runCommand([&] {
        const Sabitler s = SabitleriOku(dm_);
        dm_.Sabit.DekontTuru = s.dekontTuru;
        yeniSabitler = s.yeniDekont;
    }));
    dekontTuru_ = dm_.Sabit.DekontTuru;
    EkraniKur();
    AlanKomutlariniBagla();
    SatirKomutlariniBagla();
    if (!opened())
        return;
    setOpened(runCommand([&] {
        Dataset& d = Dekont();
        if (dm_.YeniDekont) {
            if (!d.isOpen()) {
                // The list is closed: an empty set to append to, not the whole table.
                d.setSql(Select{.from = {QStringLiteral("FTDEKONT")}, .where = {QStringLiteral("1 = 0")}});
                d.open();
            }
            const QDateTime simdi = Pencereler.Saat.now();
            // A pool that gives no number (none left, no settings row) is said
            // now; the note opens all the same and its save says it again.
            std::optional<int> onerilen;
            runCommand([&] { onerilen = kDekontHavuzu.propose(*dm_.ADOConnection1, simdi.date().year()).no; });
            d.append();
            AtamalariUygula(d, YeniDekontDegerleri({.simdi = simdi,
                                                    .onerilenNo = onerilen,
                                                    .liraTuru = dm_.Sabit.LiraTuru,
                                                    .dekontTuru = dekontTuru_,
                                                    .kullanici = dm_.Kullanici.KullaniciLOGON,
                                                    .sabitler = yeniSabitler}));
            kaydedildi_ = false;
        } else {
            if (!d.isOpen() || d.isEmpty())
                return;
            d.edit();
            YanTablolariAc();
            kaydedildi_ = true;
        }
    }) && Dekont().isEditing());
    if (!opened())
        return;
    ScrollBox1->verticalScrollBar()->setValue(0);
    KodAdlariniGoster();
    ParaBirimiGoster();
    IslemYapanGoster();
    const QDateTime tarih = Dekont().field(QStringLiteral("FTDTARIH")).asDateTime();
    DosyaYil = tarih.isValid() ? QString::number(tarih.date().year()) : QString();
    DurumuUygula();
}

void TfrmDekont::YanTablolariAc()
{
    const QVariant id = Dekont().field(QStringLiteral("FTDEKONTID")).value();
    for (Dataset* ds : {dm_.AQDekontDetay, dm_.AQDProjeKodu, dm_.AQFtdFirmaReferans}) {
        ds->reopen(QStringLiteral("FTDEKONTID"), id);
    }
}

void TfrmDekont::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gosterildi_ || !opened())
        return;
    gosterildi_ = true;
    QWidget* odak = AlanWidget(dekontTuru_ == 3 ? QStringLiteral("FTDFATURANO") : QStringLiteral("FTDADI"));
    if (odak)
        odak->setFocus();
    // Batch printing runs once the window has painted.
    QTimer::singleShot(0, this, [this] {
        if (!dm_.OtomatikDekontDok)
            return;
        if (dm_.Sabit.TopluDekontDokumTip == 0 && AdvGlowButtonYaz->isEnabled()) {
            CheckBoxOngoruntuYaz->setChecked(false);
            Yaz();
            closeAfterBatchPrint();
        } else if (dm_.Sabit.TopluDekontDokumTip == 1 && AdvGlowButtonOngoruntu->isEnabled()) {
            Ongoruntu();
            closeAfterBatchPrint();
        }
    });
}

void TfrmDekont::closeDocument()
{
    for (Dataset* ds : {dm_.AQDekontDetay, dm_.AQDProjeKodu, dm_.AQFtdFirmaReferans})
        ds->close();
}

} // namespace kf
