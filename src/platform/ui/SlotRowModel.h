#pragma once
// The free line slots of one row as the rows of a table: a column group such
// as FTSERBEST1STR, FTSERBEST1DEGER … FTSERBEST14STR, FTSERBEST14DEGER is
// described once by its prefix, its number of slots and its suffixes.
//
//     SlotRowModel satirlar(*DM1->AQFatura, "FTSERBEST", 14, {"STR", "KODU", "DEGER", "TC"});
//     satirlar.setHeaders({"Açıklama", "Kodu", "Tutar", "TC"});
//     grid->setModel(&satirlar);                      // a grid over the slots, or
//     for (int n = 1; n <= 14; ++n)                   // one row of widgets per slot
//         binder.bind(aciklama[n], satirlar.fieldName(n, "STR"));
//
// Like the Binder, edits go into the dataset's edit buffer and are posted by
// the screen's save; changes of the buffer show at once.
#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

namespace kf {

class Dataset;
class Field;

class SlotRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SlotRowModel(Dataset& ds, QString prefix, int slotCount, QStringList suffixes, QObject* parent = nullptr);

    // "FTSERBEST", 3, "DEGER" → "FTSERBEST3DEGER" (slots count from 1).
    static QString fieldName(const QString& prefix, int slot, const QString& suffix);
    QString fieldName(int slot, const QString& suffix) const { return fieldName(m_prefix, slot, suffix); }
    // The field of a cell (row 0 is slot 1); nullptr outside the table or before open.
    Field* fieldAt(const QModelIndex& index) const;
    void setHeaders(const QStringList& headers);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A value the field refused: the "HATA: " text for the message layer.
    void editRefused(const QString& message);

private:
    void allChanged();

    QPointer<Dataset> m_ds;
    QString m_prefix;
    int m_slots;
    QStringList m_suffixes;
    QStringList m_headers;
};

} // namespace kf
