/*
 * Presents the pivot's pages to a Qt view as a flat read-only table. Column 0 is the invoice id,
 * columns 1 to 8 are the fixed fields, and each column from 9 on is the code at position c - 9 of
 * the pages' codes. Every cell asks the pages for its row by index, so reading follows the rows
 * the view requests. The captions are built once in the constructor, so a model must be made again
 * once the pages change.
 */
#include "reports/itemreport/KalemPivotModeli.h"

#include "core/helpers/YerelAyarlar.h"
#include "reports/engine/NumberText.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"

namespace kf {

namespace {
// Code column c reads code c - kSabitKolon: column 9 is the first code and column 12 the fourth.
constexpr int kSabitKolon = 9; // the id and the eight fixed columns
} // namespace

KalemPivotModeli::KalemPivotModeli(KalemPivotSayfalari& sayfalar, QObject* parent)
    : QAbstractTableModel(parent), sayfalar_(sayfalar), tarihBicimi_(kisaTarihFormati())
{
    // The id's caption comes first because the pages' captions start at the date; this keeps each
    // caption on its data column.
    basliklar_ << QStringLiteral("FTFATURAID") << sayfalar_.basliklar();
}

int KalemPivotModeli::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : sayfalar_.satirSayisi();
}

int KalemPivotModeli::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(basliklar_.size());
}

QVariant KalemPivotModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole && role != Qt::TextAlignmentRole))
        return {};
    const int c = index.column();
    // The invoice number (column 3) and every code column are right-aligned as numbers.
    const bool sayi = c == 3 || c >= kSabitKolon;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment((sayi ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    // Alignment is answered before this line, so layout queries cost no page read.
    const KalemPivotSatiri s = sayfalar_.satir(index.row());
    const bool metin = role == Qt::DisplayRole;
    switch (c) {
    case 0: return metin ? QVariant(QString::number(s.faturaId)) : QVariant(s.faturaId);
    case 1: return metin ? QVariant(s.tarih.date().toString(tarihBicimi_)) : QVariant(s.tarih);
    case 2: return metin ? QVariant(s.seri) : QVariant();
    case 3:
        // An invoice without a number gives empty text and an invalid value, not zero.
        if (!s.no) return metin ? QVariant(QString()) : QVariant();
        return metin ? QVariant(QString::number(*s.no)) : QVariant(*s.no);
    case 4: return metin ? QVariant(s.eFaturaNo) : QVariant();
    case 5: return metin ? QVariant(s.uuid) : QVariant();
    case 6: return metin ? QVariant(s.firma) : QVariant();
    case 7: return metin ? QVariant(s.vergiNo) : QVariant();
    case 8: return metin ? QVariant(s.statu) : QVariant();
    default: {
        const auto it = s.tutarlar.constFind(sayfalar_.kodlar().value(c - kSabitKolon));
        // A code the invoice has no amount for stays empty rather than showing 0.
        if (it == s.tutarlar.cend()) return metin ? QVariant(QString()) : QVariant();
        // Two decimals in the locale's grouping, padded to width 20 and then trimmed; UserRole
        // gives the amount itself for sorting or copying.
        return metin ? QVariant(report::formatN(QStringLiteral("%20.2n"), *it).trimmed()) : QVariant::fromValue(*it);
    }
    }
}

QVariant KalemPivotModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return basliklar_.value(section);
}

} // namespace kf
