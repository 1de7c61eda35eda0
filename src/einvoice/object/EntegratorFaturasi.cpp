#include "einvoice/object/EntegratorFaturasi.h"

#include <stdexcept>

#include "core/DM1.h"
#include "einvoice/object/EntegratorFaturasiAdimlari.h"
#include "einvoice/object/FaturaNotlari.h"
#include "einvoice/object/FaturaSatirKaynagi.h"

namespace kf::einvoice {

using namespace kf::integrator;

EntegratorFaturaAyarlari EntegratorFaturaAyarlari::DM1den()
{
    return {EFaturaSaati::sistem(), DM1->Sabit.EFaturaFormatName1, DM1->Sabit.EFaturaFormatName2};
}

Invoice EntegratorFaturasiOlustur(Dataset& ds, const EntegratorFaturaAyarlari& ayarlar)
{
    const FaturaSatiri f(ds);
    const qint64 turNo = f.integer("FTFATURATIPKODU");
    const FaturaTuruBilgisi* tur = FaturaTuruBul(turNo);
    // Without a layout the invoice has neither lines nor a base amount: it
    // would reach the tax authority with its amounts missing.
    if (!tur)
        throw std::runtime_error(QStringLiteral("HATA: Fatura tipi tanımsız (%1)! Fatura gönderilemez.")
                                     .arg(turNo)
                                     .toStdString());

    Invoice fatura;
    adim::Taraflar(f, ayarlar.saat, fatura);
    adim::Baslik(f, ayarlar.saat, ayarlar.formatAdiEFatura, ayarlar.formatAdiEArsiv, fatura);
    const TFaturaLines satirlar = FaturaSatirlariniOlustur(f);
    adim::Satirlar(satirlar, fatura);
    adim::Tutarlar(f, *tur, fatura);
    fatura.EnvelopeDate = ayarlar.saat.simdi.now();
    adim::Irsaliye(f, ayarlar.saat, *tur, fatura);
    fatura.NoteList = FaturaNotlari(f, satirlar);
    if (std::vector<Document> ekler = adim::Ekler(f.integer("FTFATURAID")); !ekler.empty())
        fatura.Attachments = std::move(ekler);
    return fatura;
}

} // namespace kf::einvoice
