/*
 * Turns a KodTablosuTanimi into working windows: the dataset is reached through the member pointer
 * into the data module, and the list's editor and delete callbacks are filled from the
 * description's flag, question and optional custom entry window.
 */
#include "core/sidetables/KodTablosu.h"

#include "core/DM1.h"
#include "core/helpers/Sorgu.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf {

namespace {

// The office's code tables are walked with a navigator under their grid.
KodListesiTanimi gezginli(KodListesiTanimi t)
{
    t.gezgin = true;
    return t;
}

} // namespace

// tanim_ is kept by reference, so the description must outlive the list; the list always gets a
// navigator, whatever the description says.
KodTablosuListesi::KodTablosuListesi(TDM1& dm, const KodTablosuTanimi& tanim, QWidget* parent)
    : KodListesiEkrani(*(dm.*tanim.dataset), gezginli(tanim.liste), parent)
    , dm_(dm)
    , tanim_(tanim)
{
    // The data module's flag is set before GirisAc, so it already holds when the entry window is
    // built.
    Duzenleyici = [this](bool yeni) {
        if (tanim_.yeniBayragi)
            dm_.*tanim_.yeniBayragi = yeni;
        GirisAc(yeni);
    };
    // Without a table question the shared confirmed delete is used; with one, only OK removes the
    // row.
    Silici = [this] {
        if (!tanim_.silmeSorusu)
            KayitSilOnayli(dataset());
        else if (askOkCancel(QString::fromUtf8(tanim_.silmeSorusu)))
            dataset().remove();
    };
}

void KodTablosuListesi::GirisAc(bool yeni)
{
    if (tanim_.girisPenceresi) {
        tanim_.girisPenceresi(dm_, yeni, this);
        return;
    }
    KodTablosuGir g(dm_, tanim_, yeni, this);
    g.exec();
}

KodTablosuGir::KodTablosuGir(TDM1& dm, const KodTablosuTanimi& tanim, bool yeni, QWidget* parent)
    : KayitGir(*(dm.*tanim.dataset), yeni, tanim.giris, parent)
{
}

} // namespace kf
