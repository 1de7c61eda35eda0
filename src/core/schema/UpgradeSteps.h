#pragma once
// The fixed upgrade list that runs at every start, as one table of steps.

#include "core/schema/SchemaModel.h"

namespace kf::schema {

enum class StepKind {
    Kolonlar,         // column additions and width/precision changes of one table
    Indeksler,        // nonclustered indexes of one table
    KomisyonTipleri,  // default commission types, only into an empty table
    MarjinSatirlari,  // default page-margin rows of the listed margin sets
    Guncelleme,       // one UPDATE that repairs nulls
    YilSayaci,        // this year's e-invoice counter row
    SiralamaAnahtarlari, // the lists' text orders: key columns and their indexes (see SiralamaAnahtarlari.h)
    KelvoIndeksleri,  // the customs tables' look-up indexes, on the embedded database (see KelvoTablolari.h)
};

struct ColumnChange {
    enum class Op {
        Ekle,              // add when missing, with an extra text (default "null")
        VarsayilanliEkle,  // add with a default written into existing rows
        VarcharDegistir,   // widen a varchar found at exactly the old length
        NumericDegistir,   // change a numeric found at exactly the old precision/scale
        TamSayiGenislet,   // an int column found as int becomes bigint
    };
    Op op = Op::Ekle;
    QString column;
    ColumnType type;      // the new type
    ColumnType oldType;   // for the two change operations
    QString defaultValue; // for VarsayilanliEkle; "{TURKKEP}" stands for the service address
    QString extra = QStringLiteral("null");
};

// An index entry of the list is "NAME columns"; "-NAME" drops an index that
// an entry before it replaces.
struct IndexChange {
    QString name;
    QString columns;  // "[FTADRESID] ASC"
    bool drop = false;
};

struct UpgradeStep {
    int number = 0;  // 1-based position in the list
    StepKind kind = StepKind::Kolonlar;
    QString table;
    QList<ColumnChange> columns;
    QList<IndexChange> indexes;
    QList<int> marginSets;
    QString sql;
};

// Parses one column entry of the list:
//   "NAME type"                           add, extra "null"
//   "NAME type +EXTRA TEXT"               add with that extra text
//   "NAME type default LITERAL"           add with default, existing rows filled
//   "NAME varchar(a) to varchar(b) [+X]"  widen; numeric(p,s) to numeric(q,t) likewise
//   "NAME int to bigint [+X]"             widen an integer to 64 bits
ColumnChange parseColumnChange(QStringView text);

// The whole list, in order.
const QList<UpgradeStep>& yukseltmeAdimlari();

// Placeholder in a default that stands for the integrator's service address.
inline constexpr char16_t kServisAdresiYertutucu[] = u"{TURKKEP}";

}  // namespace kf::schema
