/*
 * Registers the receipt screens' preview, print and margin commands. Preview and print both go
 * through DokumIle. It builds the layout for the screen's kind and form, applies the kind's margin
 * set and makes sure the line dataset holds this receipt's lines. It then opens the stored receipt
 * and passes the layout to the action. The unique_ptr frees the layout when DokumIle returns or
 * throws.
 */
#include "reports/receipt/MakbuzYazdirmaKomutlari.h"

#include "core/DM1.h"
#include "documents/receipt/MakbuzEkrani.h"
#include "documents/receipt/MakbuzKomutlari.h"
#include "documents/receipt/rules/MakbuzKaydet.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "platform/Dataset.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/margins/MarjinUygula.h"
#include "reports/margins/TfrmMarjin.h"
#include "reports/receipt/MakbuzDokumu.h"

namespace kf {

namespace {

template <class Is>
void DokumIle(MakbuzEkrani& e, report::Form form, Is is)
{
    const MakbuzTanimi& t = e.Tanim();
    std::unique_ptr<MakbuzDokumu> d = MakbuzDokumuYap(e.Dm(), t, form);
    // The margins go on the page before the receipt is opened.
    MarjinUygula(e.Dm(), t.marjinId, d->page);
    const QString anahtar = QString::fromLatin1(t.anahtar);
    const qint64 id = e.Belge().field(anahtar).asInteger();
    // The layout lists the lines of the data module's line dataset: they must be this receipt's.
    Dataset& satirlar = e.Satirlar();
    // Lines are reopened only when the dataset is closed or holds another receipt. A dataset
    // already on this receipt is left as it is.
    if (!satirlar.isOpen() || satirlar.param(anahtar).toLongLong() != id)
        MakbuzSatirlariniAc(satirlar, t, id);
    d->BelgeAc(id);
    is(*d);
}

} // namespace

void MakbuzOngoruntu(MakbuzEkrani& e)
{
    DokumIle(e, report::Form::Full, [&](MakbuzDokumu& d) { report::previewModal(d, &e, true); });
}

void MakbuzYaz(MakbuzEkrani& e)
{
    DokumIle(e, report::Form::Stationery, [&](MakbuzDokumu& d) {
        // The screen's "preview before printing" setting decides between a modal preview and a
        // direct print.
        if (e.OngoruntuYaz())
            report::previewModal(d, &e, true);
        else
            report::printReport(d);
    });
}

void MakbuzYazdirmaKomutlariniKaydet()
{
    MakbuzKomutlari::add(MakbuzKomutu::Ongoruntu, MakbuzOngoruntu);
    MakbuzKomutlari::add(MakbuzKomutu::Yaz, MakbuzYaz);
    MakbuzKomutlari::add(MakbuzKomutu::MarjinAyar, [](MakbuzEkrani& e) {
        MarjinAyarla(e.Dm(), e.Tanim().marjinId, &e);
    });
}

} // namespace kf
