#pragma once
// The values the pricing rules of the service-item catalogue work on: one
// item card with its rules, the invoice's customs data, and the answer that
// the chooser hands back to the invoice screen. Filled from the database by
// VeritabaniFiyatKaynagi, or by tests directly.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include "platform/Decimal.h"
#include "platform/Money.h"

namespace kf {

// FORMULTIPI: how an item prices itself.
enum FormulTipiKodu { StandartDeger = 0, CifDolarFormul = 1, KamyonBasiUcret = 2, BeyannameKalemUcret = 3 };

// One row of FTFATURAKALEM.
struct FaturaKalemKarti {
    qint64 Id = 0;
    QString Adi;
    QString Kodu;
    Money StandartUcret;
    int FormulTipi = StandartDeger;
    int FormulToplamaTipi = 0; // 0 brackets cumulative, otherwise only the bracket reached
    qint64 FirmaId = 0;
    bool TabanUcretVar = false;
    Money TabanUcret;
    bool TavanUcretVar = false;
    Money TavanUcret;
    int FasilDahilHaric = 0; // 1 only the chapters, otherwise all but them
    QString Fasillar;        // comma-separated tariff chapters as typed
};

// One CIF$ bracket (FTFKFORMULCIF).
struct CifKurali {
    int KuralSiraNo = 0;
    QString AltKod;
    Money BaslangicCif;
    Money BitisCif;
    int DegerTipi = 0; // 1 a percentage of CIF$, otherwise a fixed amount
    Money Deger;
    Decimal CifYzd;
};

// FTFKFORMULKSAYI: the fee per truck.
struct KamyonKurali {
    qint64 EksikKamyonSayisi = 0;
    qint64 MaksimumKamyonSayisi = 0;
    Money KamyonBasiUcret;
};

// FTFKBEYANNAMEKALEM: the fee per declaration item.
struct BeyannameKalemKurali {
    qint64 MuafKalemSayisi = 0;
    Money KalemBasiUcret;
};

// The volume discount that applies to an item for a customs file.
struct HacimIndirimi {
    bool Uygulanir = false;
    int BeyannameSayisi = 0;
    Decimal Oran; // percent
};

// The invoice columns the rules read.
struct FaturaGumrukBilgisi {
    QString TescilNo;
    QDateTime TescilTarihi; // invalid when the invoice has none
    Money CifKiymeti;       // TL
    int DosyaYil = 0;
    qint64 DosyaNo = 0;
    qint64 KonteynerSayisi = 0;
};

// What the chooser answers: the row's text, code and amount, and for the CIF$
// methods the calculation log with one detail line per applied bracket.
struct KalemFiyatSonucu {
    QString Adi;
    QString Kodu;
    Money Ucret;
    QStringList Formul;
    QStringList DetayAciklama;
    QStringList DetayKodu;
    QList<Money> DetayDeger;
};

} // namespace kf
