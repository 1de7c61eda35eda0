#pragma once
// What the format-1 cover letter prints beside its fixed text: the
// declaration of the service invoice the debit note names and the account
// table (debit-note total, service invoice, their sum, advance, balance).
#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/Money.h"

namespace kf {

struct HizmetFaturasi {
    Money FTTOPLAMTUTAR;
    Money FTFATURATUTARI;
    QString FTFATURADK;
    QDateTime FTTESCILTARIHI;
    QString FTTESCILNO;
    int FTLIRATURU = 0;
};

// The invoice of series `seri` and number `no` (and of year `yil` when it is
// above 0), the first stored; series, number and the year's dates bound.
std::optional<HizmetFaturasi> HizmetFaturasiBul(const QString& seri, qint64 no, int yil);

struct UstYazi1Metinleri {
    QString MalKiymeti, TescilTarihi, TescilNo;
    QString DekontToplami, FaturaTutari, Toplam, Avans, Bakiye;
};

// `referans`: the debit note names an invoice; `fatura`: what was found for it.
// Without a reference the invoice's fields stay empty; a reference that finds
// nothing prints the placeholders. A debit note and an invoice in different
// currencies (`dekontLiraTuru` and the invoice's) each carry their currency
// text: old lira and lira are added in lira as AyniParadaTopla adds them (the
// advance in the debit note's currency), other currencies not at all (the sum
// and the balance stay empty).
UstYazi1Metinleri UstYazi1Hesapla(bool referans, const std::optional<HizmetFaturasi>& fatura, Money dekontToplami,
                                  Money avans, int dekontLiraTuru);

// An amount as the letters print it: grouping and two decimals ("1.500,00").
QString UstYaziTutari(Money tutar);

} // namespace kf
