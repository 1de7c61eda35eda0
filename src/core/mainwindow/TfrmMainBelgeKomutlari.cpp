// The window's own commands: new and open on every tab, the searches,
// "F.K.B" and the layout change. The document screens belong to higher
// folders and are shown through the screen registry; parameters travel
// through the data module's flags and the screens' fields.
#include "core/mainwindow/TfrmMain.h"

#include "core/DM1.h"
#include "core/helpers/BeklemeImleci.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/MainKomutlari.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/ScreenRegistry.h"

#include <QComboBox>

namespace kf {

namespace {

bool kayitli(const char* ekran)
{
    return ScreenRegistry::instance().contains(QString::fromLatin1(ekran));
}

bool satirVar(Dataset* ds)
{
    return ds && ds->isOpen() && !ds->isEmpty();
}

// After a screen worked on the document of one row: true when the list
// already shows what it holds now (read again where it changed); false when
// the list is to be read again (the row sorts elsewhere, left the list, or
// could not be read).
bool satiriTazele(Dataset* ds, int satir)
{
    if (!satirVar(ds) || !ds->isWindowed() || ds->isEditing() || satir < 0 || satir >= ds->knownRecordCount())
        return false;
    try {
        return ds->window()->rereadRow(*ds, satir) != DatasetWindow::RowChange::Moved;
    } catch (const std::exception&) {
        return false; // the list's own reread shows what went wrong
    }
}

} // namespace

void TfrmMain::PencereKomutlariniKur()
{
    for (const ListeTanimi& t : ListeTanimlari()) {
        const Liste l = t.liste;
        const char* ekran = t.ekran;
        auto ekranVar = [ekran] { return kayitli(ekran); };
        pencereKomutlari_[QString::fromLatin1(t.yeniKomut)] = {[this, l] { YeniBelge(l); }, ekranVar};
        pencereKomutlari_[QString::fromLatin1(t.acKomut)] = {[this, l] { BelgeAc(l); }, ekranVar};
        pencereKomutlari_[QString::fromLatin1(t.araKomut)] = {[this, l] { ListeAra(l); }, {}};
    }
    // With an integrator the kind of a new invoice is chosen first.
    auto yeniFaturaVar = [this] {
        return kayitli(komut::TfrmFatura) && (dm_.Sabit.EFaturaService == 0 || kayitli(komut::TfrmFaturaTipiBelirle));
    };
    pencereKomutlari_[QString::fromLatin1(ListeTanimiGetir(Liste::Fatura).yeniKomut)].etkin = yeniFaturaVar;
    pencereKomutlari_[QLatin1String(komut::FKB)] = {[this] { FaturaKesilmemisBeyannameler(); },
                                                    [yeniFaturaVar] { return kayitli(komut::TfrmFKB) && yeniFaturaVar(); }};
    pencereKomutlari_[QLatin1String(komut::FaturaTipiDegistir)] = {[this] { FaturaTipiDegistir(); },
                                                                   [] { return kayitli(komut::TfrmFaturaTipiDegistir); }};
    SilmeVeDokumKomutlariniKur();
}

void TfrmMain::YeniBelge(Liste liste)
{
    // The document screens append to the list's dataset or edit its row.
    ListeyiHazirla(liste);
    if (liste == Liste::Fatura) {
        YeniFatura();
        return;
    }
    const ListeTanimi& t = ListeTanimiGetir(liste);
    QVariantMap alanlar;
    if (t.yeniBayragi)
        dm_.*(t.yeniBayragi) = true;
    else
        alanlar.insert(QStringLiteral("YeniKayit"), true);
    if (EkranAc(QString::fromLatin1(t.ekran), alanlar) < 0)
        return;

    switch (t.yeniSonrasi) {
    case YeniSonrasi::Fatura:
    case YeniSonrasi::SonaVeyaBasa:
        YeniBelgeSonrasi(liste);
        break;
    case YeniSonrasi::Dekont: {
        // The note just entered is the dataset's current row; it may lie
        // outside the period, and then the list goes to its end.
        Dataset* ds = ListeDataset(liste);
        const QString anahtar = QString::fromLatin1(t.anahtar);
        const QVariant id = satirVar(ds) ? ds->field(anahtar).value() : QVariant();
        ListeTazele(liste, false);
        if (id.isNull() || !satirVar(ds) || !ds->locate(anahtar, id))
            YeniBelgeSonrasi(liste);
        break;
    }
    case YeniSonrasi::Kaydedildiyse:
        if (alanlar.value(QStringLiteral("Kaydedildi")).toBool()) {
            BeklemeImleci kumSaati;
            ListeTazele(liste, false);
        }
        break;
    }
}

void TfrmMain::YeniBelgeSonrasi(Liste liste)
{
    ListeTazele(liste, false);
    Dataset* ds = ListeDataset(liste);
    if (!satirVar(ds))
        return;
    if (Panel(liste)->filtre().kucuktenBuyuge)
        ds->last();
    else
        ds->first();
}

void TfrmMain::BelgeAc(Liste liste)
{
    ListeyiHazirla(liste);
    Dataset* ds = ListeDataset(liste);
    if (!satirVar(ds))
        return;
    const ListeTanimi& t = ListeTanimiGetir(liste);
    QVariantMap alanlar;
    if (liste == Liste::Fatura) {
        // The invoice screen reads its invoice by id.
        dm_.YeniFatura = false;
        dm_.CalisilanFaturaID = int(ds->field(QStringLiteral("FTFATURAID")).asInteger());
    } else if (t.yeniBayragi) {
        dm_.*(t.yeniBayragi) = false;
    } else {
        alanlar.insert(QStringLiteral("YeniKayit"), false);
    }
    const int satir = ds->recNo();
    if (EkranAc(QString::fromLatin1(t.ekran), alanlar) < 0)
        return;
    switch (t.acSonrasi) {
    case AcSonrasi::Yok:
        break;
    case AcSonrasi::Tazele:
        // The screen read and wrote its document apart from the list: the
        // list reads that one row again, and the whole list only when the
        // row no longer stands where it stood.
        if (satiriTazele(ds, satir)) {
            if (liste == Liste::Fatura)
                EFaturaKomutDurumu();
            break;
        }
        ListeTazele(liste);
        break;
    case AcSonrasi::Kaydedildiyse:
        if (alanlar.value(QStringLiteral("Kaydedildi")).toBool()) {
            BeklemeImleci kumSaati;
            ListeTazele(liste);
        }
        break;
    }
}

void TfrmMain::YeniFatura()
{
    dm_.OtomatikFaturaDok = false;
    if (dm_.Sabit.EFaturaService != 0) {
        dm_.SecilenYeniFaturaTipi = -1;
        QVariantMap alanlar;
        if (FKBFirmaID > 0)
            alanlar.insert(QStringLiteral("SecilenFirmaID"), QString::number(FKBFirmaID));
        FKBFirmaID = 0;
        EkranAc(QLatin1String(komut::TfrmFaturaTipiBelirle), alanlar);
        if (dm_.SecilenYeniFaturaTipi == -1) {
            // Cancelled: a declaration carried from "F.K.B" must not reach the
            // next, unrelated new invoice.
            FKBDosyaYil = 0;
            FKBDosyaNo = 0;
            return;
        }
    } else {
        dm_.SecilenYeniFaturaTipi = 0;
        dm_.SecilenYeniFaturaTemelTicari = 0;
    }

    dm_.YeniFatura = true;
    QVariantMap alanlar;
    if (FKBDosyaYil > 0 && FKBDosyaNo > 0) {
        alanlar.insert(QStringLiteral("SecilenDosyaYil"), FKBDosyaYil);
        alanlar.insert(QStringLiteral("SecilenDosyaNo"), FKBDosyaNo);
    }
    FKBFirmaID = 0;
    FKBDosyaYil = 0;
    FKBDosyaNo = 0;
    if (EkranAc(QLatin1String(komut::TfrmFatura), alanlar) < 0)
        return;
    YeniBelgeSonrasi(Liste::Fatura);
}

void TfrmMain::FaturaKesilmemisBeyannameler()
{
    QVariantMap alanlar{{QStringLiteral("SorguYil"), Panel(Liste::Fatura)->secilenYil()}};
    if (EkranAc(QLatin1String(komut::TfrmFKB), alanlar) < 0)
        return;
    const int firma = alanlar.value(QStringLiteral("SecilenFirmaID")).toInt();
    if (alanlar.value(QStringLiteral("Sonuc")).toInt() != 1 || firma <= 0)
        return;
    FKBFirmaID = firma;
    FKBDosyaYil = alanlar.value(QStringLiteral("SecilenDosyaYil")).toInt();
    FKBDosyaNo = alanlar.value(QStringLiteral("SecilenDosyaNo")).toInt();
    YeniFatura();
}

void TfrmMain::FaturaTipiDegistir()
{
    if (!satirVar(ListeDataset(Liste::Fatura)))
        return;
    QVariantMap alanlar;
    EkranAc(QLatin1String(komut::TfrmFaturaTipiDegistir), alanlar);
}

} // namespace kf
