#pragma once
// The rules of the five document lists: the texts each row shows and the
// totals each list keeps, without a window or a database.
#include <QString>

#include "platform/WideAmount.h"
#include "platform/Money.h"

namespace kf {

// An old-lira amount in new lira: ÷ 1 000 000, to the cent, halves to even.
Money EskiLiraYTL(Money eskiLira);

// "TAHS.MAKBUZU", "BANKA HAVALE", "ÇEK" for collection kinds 0 to 2; other kinds empty.
QString TahsilTuruMetni(int tahsilTuru);
// The series, " - " when there is one, the number.
QString MakbuzNoMetni(const QString& seri, qint64 no);
// The receipt-number column of the collection list: cash "seri-no" (the "-"
// also without a series), bank transfer the account number, cheque the cheque
// number, other kinds empty.
QString TahsilMakbuzNoKolonu(int tahsilTuru, const QString& seri, qint64 no, const QString& hesapNo,
                             const QString& cekNo);
// "TL", "TRY", "USD", "EUR" for currency kinds 0 to 3; other kinds empty.
QString LiraTuruKisaMetni(int liraTuru);
// Paper: series, " - " when there is one, number; e-Fatura and e-Arşiv: the
// e-invoice number; other kinds empty.
QString FaturaSeriNoMetni(int eFaturaTipi, const QString& seri, qint64 no, const QString& eFaturaNo);
// "Kağıt", "e-Fatura", "e-Arşiv".
QString EFaturaTipiMetni(int eFaturaTipi);

// The invoice's amount before VAT as the lists show it: the commission for
// layouts 0, 1, 5 and 6, the subtotal before VAT for the others.
Money FaturaNetTutari(int faturaTipKodu, Money komisyon, Money onToplam);
// multiplier × amount + total.
WideAmount DegerTopla(qint64 carpan, Money tutar, WideAmount toplam);

// The totals of a receipt or debit-note list: GenelToplam in the report's
// currency (for TRY in old lira, a million times the new-lira amounts, hence
// the wide type) and GenelToplamYTL in new lira.
struct MakbuzListeToplami {
    WideAmount GenelToplam;
    Money GenelToplamYTL;
    void ekle(int liraTuru, Money tutar);
};

// The eight totals of an invoice list: the first line in the report's
// currency (TRY in old lira), the second in new lira.
struct FaturaListeToplami {
    template <class T>
    struct Satir {
        T BeyannameKDV, CIF, Komisyon, Genel;
    };
    Satir<WideAmount> ilk;
    Satir<Money> ytl;
    // Adds one invoice; its net amount as FaturaNetTutari gives it.
    void ekle(int liraTuru, Money beyannameKdv, Money cif, Money net, Money genel);
};

// The net amount as the row prints it: old lira in new lira, others as stored.
Money FaturaNetGosterim(int liraTuru, Money net);

// "%20.2n" without the leading blanks.
QString ListeTutarMetni(Money tutar);
QString ListeTutarMetni(WideAmount tutar);

// The first summary line's caption and unit, and whether a second (new-lira) line prints.
QString ToplamBasligi(int dovizCinsi); // "TOPLAM (TL):", "TOPLAM (USD):", "TOPLAM (EUR):"
QString ToplamBirimi(int dovizCinsi);  // "TL", "USD", "EUR"

} // namespace kf
