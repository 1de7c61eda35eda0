#pragma once
// The seller import "Dosyadan Yükle (; .csv)": a text file read a line at a
// time in its own encoding (MetinSatirlari), one seller per line, thirteen
// values each followed by ";" in the order of kMasrafFirmaSutunlari. A seller
// whose KOD1 is already stored is updated (the first such row), any other is
// appended; values are written as they stand, cut to their columns. Empty
// lines are skipped.
//
// All lines are written in one transaction, so a file stores whole or not at
// all: a file whose first bytes are no text, an empty file, a line with fewer
// than thirteen values, with a character no text holds or with letters the
// server's code page lacks (named by the value's label), a row the database
// refuses (each a UserError naming the file or the line) and a cancelled
// import store nothing.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QIODevice;

namespace kf {
class Dataset;

inline constexpr std::array<const char*, 13> kMasrafFirmaSutunlari{
    "KOD1", "KOD2", "TURU", "ADI", "CADDE", "POSTAKODU", "IL", "ILCE", "ULKEKODU", "VERGIDAIRESI", "VERGINO",
    "TELEFON", "FAX"};
// The same values as the seller's entry window labels them: what a message
// calls a value of the file.
inline constexpr std::array<const char*, 13> kMasrafFirmaEtiketleri{
    "Kodu - 1", "Kodu - 2", "Türü", "Adı", "Cadde", "Posta Kodu", "İl", "İlçe", "Ülke Kodu", "Vergi Dairesi",
    "Vergi No", "Telefon", "Fax"};

// The thirteen values of a line (the text before each of the first thirteen
// ";"); nullopt when the line has fewer.
std::optional<QStringList> MasrafFirmaDegerleri(const QString& satir);

struct MasrafFirmaAktarimi {
    int yuklenen = 0;   // lines stored
    bool iptal = false; // cancelled: nothing stored
};

// Imports `dosya` (open for reading; `ad` names it in messages) into
// FTMASRAFFIRMA on the connection of the sellers' dataset (open: the sizes of
// its columns cut the values); the caller reads the dataset again. `ilerleme`
// hears the bytes read and the file's size after each line; its false cancels.
MasrafFirmaAktarimi MasrafFirmalariniAktar(Dataset& saticilar, QIODevice& dosya, const QString& ad,
                                           const std::function<bool(qint64, qint64)>& ilerleme = {});

} // namespace kf
