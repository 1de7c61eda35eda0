#pragma once
// The columns of an invoice row (FTFATURA) that the totals, the line builders
// and the maximum-fee check read and write, as plain values; members carry the
// columns' names. Rates are Decimal, amounts Money: nothing here is a double.
// FaturaTutarlariSatiri.h moves them between the row and this value.
#include <QDateTime>
#include <QString>
#include <array>
#include "platform/Decimal.h"
#include "platform/Money.h"

namespace kf {

// One free row: FTSERBESTnSTR, …KODU, …DEGER, …TC.
struct SerbestSatir {
    QString STR;
    QString KODU;
    Money DEGER;
    bool TC = false;
    bool operator==(const SerbestSatir&) const = default;
};

inline constexpr int SerbestSatirSayisi = 14;

struct FaturaTutarlari {
    int FTFATURATIPKODU = 0; // the layout, FaturaTuru 0..6
    int FTLIRATURU = 1;      // currency kind; 0 "TL(E)" rounds VAT and withholding to whole units
    int EFATURATYPE = 0;     // 0 paper, 1 e-Fatura, 2 e-Arşiv
    QDateTime FTFATURATARIHI;

    Money FTKOMISYONTUTARI;
    Decimal FTKDV; // VAT rate, percent
    Money FTKDVTUTARI;
    Money FTONTOPLAMTUTAR;
    Money FTTOPLAMTUTAR;
    Decimal FTSTOPAJORAN;
    Money FTSTOPAJ;
    Money FTSTOPAJBAKIYE;
    Decimal FTMSFORAN;
    Money FTMSF;

    QString FTPULSTR;
    Money FTPULTUTAR;
    Money FTSUPALANTUTAR;
    Money FTKIMYAGERLIKTUTAR;
    Money FTOZETBEYANTUTAR;
    Money FTKONTROLBELGETUTAR;
    Money FTKOLCUMUHAFAZATUTAR;
    Money FTTIRKARNETUTAR;
    Money FTBANKADEKONTTUTAR;

    std::array<SerbestSatir, SerbestSatirSayisi> Serbest; // row n is Serbest[n - 1]

    Money FTTOPLAMISKONTO;
    Decimal FTTOPLAMISKONTOORAN;

    QString FTKOMISYONTIPIKODU;
    QString FTILGI;
    QString HESAPACIKLAMA;

    SerbestSatir& satir(int n) { return Serbest[std::size_t(n - 1)]; }
    const SerbestSatir& satir(int n) const { return Serbest[std::size_t(n - 1)]; }
    bool operator==(const FaturaTutarlari&) const = default;
};

// The number of free rows a layout shows: 14 for FaturaTuru 3 and 4, 5 for 5
// and 6, 4 for 2 (its four free rows among the fixed ones), 0 otherwise.
int SerbestSatirAdedi(int faturaTuru);

} // namespace kf
