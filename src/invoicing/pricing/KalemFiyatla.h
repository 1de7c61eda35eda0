#pragma once
// Choosing a service item prices it: the item's method, its volume discount,
// then its floor and ceiling. Plain rules over values; the chooser window
// calls this and hands the answer to the invoice screen.
#include <QDateTime>
#include <QString>
#include "invoicing/pricing/FiyatKaynagi.h"
#include "invoicing/pricing/FiyatTanimlari.h"

namespace kf {

struct KalemSecimCevabi {
    // The chooser closes with the answer; otherwise it stays open and shows
    // `mesaj` when there is one.
    bool secildi = false;
    QString mesaj;
    KalemFiyatSonucu sonuc;
};

KalemSecimCevabi KalemFiyatla(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura,
                              FiyatKaynagi& kaynak, const QDateTime& simdi);

// The message of a CIF$ item that cannot be priced for want of a
// registration date or of that day's exchange rates.
QString FormulHesapYapilamazMesaji(const QDateTime& tescilTarihi);

} // namespace kf
