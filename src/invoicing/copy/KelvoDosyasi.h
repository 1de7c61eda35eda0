#pragma once
// One customs file of the customs application (a row of DOSYALAR), with the
// columns that the copy into an invoice reads.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/Money.h"

namespace kf {
class Dataset;

struct KelvoDosyasi {
    qint64 DosyaId = 0;
    int DosyaYil = 0;
    qint64 DosyaNo = 0;
    QString BeyanTuru;
    qint64 GondericiAdresId = 0;
    qint64 AliciAdresId = 0;
    QString TescilNo;
    QDateTime TescilTarihi; // invalid when the file has none
    QString GonderilenGumrukKodu;
    QString ReferansNumarasi;
    Money FaturaTlKarsiligi;
    Money NavlunTlKarsiligi;
    Money SigortaTlKarsiligi;
    Money YurtDisiHarcamalarTlKarsiligi;
    QVariant FaturaTutari; // Money, or invalid when empty
    QString FaturaDk;
    QString CikistakiAracinTipininKodu;
    QVariant BrutAgirlik; // Money, or invalid when empty
    QVariant KapAdedi;    // whole number, or invalid when empty
    QString EsyaninBulunduguYer;
    QString ProjeAdi;
    QString GidecegiUlkeKodu;
    QString CikisUlkeKodu;
    QString TeslimSekli;
};

// The current row of a dataset over DOSYALAR.
KelvoDosyasi KelvoDosyasiOku(Dataset& dosya);

// "IM", "TRIM" and "AN" are imports: the receiver is billed. Every other
// kind is an export, which bills the sender.
bool IthalatTuruMu(const QString& beyanTuru);

} // namespace kf
