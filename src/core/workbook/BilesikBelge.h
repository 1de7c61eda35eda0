#pragma once
// The streams of an OLE compound file, the container of old-format .xls
// books. A stream lies in sectors chained through the file's allocation
// table (small ones in 64-byte sectors of the root's own stream); every step
// of a chain is checked against the file, so a damaged or hostile file (a
// chain that loops, points past the end or is shorter than its stream) is
// refused instead of followed. Nothing is read whole: a stream is read where
// it is asked for, and what is kept of the file (its allocation tables, a
// stream's list of sectors) comes to about a hundredth of its size.
//
//     BilesikBelge belge;
//     if (!belge.ac(dosya))
//         return hata;
//     auto akis = belge.akis(u"Workbook");      // nullopt: no such stream
//     char bas[4];
//     if (akis && akis->oku(bas, 4)) …
#include <QFile>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kf {

// One stream; it reads through its compound file, which must outlive it.
class BelgeAkisi {
public:
    qint64 boyut() const { return boyut_; }
    qint64 konum() const { return konum_; }
    // False past the end.
    bool konumla(qint64 konum);
    // Exactly `n` bytes from the position on; false when the stream ends
    // first or the file cannot be read.
    bool oku(char* hedef, qint64 n);

private:
    friend class BilesikBelge;
    QFile* dosya_ = nullptr;
    std::vector<qint64> birimler_; // where each sector of the stream begins in the file
    qint64 birimBoyu_ = 512;
    qint64 boyut_ = 0;
    qint64 konum_ = 0;
};

class BilesikBelge {
public:
    // False when the file is no compound file or its tables are damaged.
    bool ac(const QString& dosya);
    // The stream of that name (letter case aside); nullopt when there is
    // none or its chain is damaged.
    std::optional<BelgeAkisi> akis(QStringView ad);

private:
    struct Girdi {
        QString ad;
        int tur = 0; // 2 a stream, 5 the root
        quint32 bas = 0;
        qint64 boyut = 0;
    };
    bool sektorOku(quint32 sektor, char* hedef);
    // The first sectors of the chain from `bas`, at most `enFazla` of them;
    // false when any step of it leads outside the table or back to a sector
    // the chain has passed.
    bool zincir(quint32 bas, const std::vector<quint32>& tablo, qint64 enFazla, std::vector<quint32>& sonuc) const;
    qint64 sektorKonumu(quint32 sektor) const { return (qint64(sektor) + 1) * sektorBoyu_; }

    std::unique_ptr<QFile> dosya_;
    qint64 sektorBoyu_ = 512;
    quint32 sektorSayisi_ = 0; // the sectors the file holds whole
    quint32 miniEsik_ = 4096;  // streams below it lie in the mini stream
    quint32 miniFatBasi_ = 0;
    quint32 dizinBasi_ = 0;
    bool eskiSurum_ = true; // version 3: 512-byte sectors, sizes of 32 bits
    std::vector<quint32> fat_;
};

} // namespace kf
