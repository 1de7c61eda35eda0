#pragma once
// The seller import "Dosyadan Yükle (; .csv)": a text file, one seller per
// line, thirteen values each followed by ";" in the order of kMasrafFirmaSutunlari.
// A seller whose KOD1 is already stored is updated (the first such row), any
// other is appended; values are written as they stand. Empty lines are
// skipped. The first line that has fewer than thirteen values, or whose row
// the database refuses, stops the import with a UserError naming its line;
// the lines before it stay stored.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kf {
class Dataset;

inline constexpr std::array<const char*, 13> kMasrafFirmaSutunlari{
    "KOD1", "KOD2", "TURU", "ADI", "CADDE", "POSTAKODU", "IL", "ILCE", "ULKEKODU", "VERGIDAIRESI", "VERGINO",
    "TELEFON", "FAX"};

// The file's text: as its byte-order mark says; without one UTF-8 when the
// bytes are valid UTF-8, otherwise Windows-1254 (the office's older files).
QString MasrafFirmaDosyasiCoz(const QByteArray& bayt);

// The thirteen values of a line (the text before each of the first thirteen
// ";"); nullopt when the line has fewer.
std::optional<QStringList> MasrafFirmaDegerleri(const QString& satir);

// Imports the text into the sellers' dataset (open, over FTMASRAFFIRMA);
// answers how many lines were stored.
int MasrafFirmalariniAktar(Dataset& saticilar, const QString& metin);

} // namespace kf
