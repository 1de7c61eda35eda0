#include "platform/FieldTypes.h"
#include "platform/Dialect.h"
#include <QRegularExpression>
#include <QSqlField>

namespace kf {

namespace {
int sizeIn(const QString& t)
{
    static const QRegularExpression re(QStringLiteral(R"(\(\s*(\d+))"));
    const auto m = re.match(t);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
} // namespace

FieldSpec fieldSpecFromDeclaredType(const Dialect& dialect, const QString& declared)
{
    const QString t = declared.trimmed().toUpper();
    if (dialect.isMoneyType(t))
        return {FieldType::Money, 0};
    if (t.startsWith(u"NUMERIC") || t.startsWith(u"DECIMAL") || t.startsWith(u"FLOAT") || t.startsWith(u"REAL")
        || t.startsWith(u"DOUBLE"))
        return {FieldType::Decimal, 0};
    if (t.startsWith(u"BIT") || t.startsWith(u"BOOL"))
        return {FieldType::Boolean, 0};
    if (t.contains(u"INT"))
        return {FieldType::Integer, 0};
    if (t.startsWith(u"DATE") || t.startsWith(u"SMALLDATETIME") || t == u"TIME")
        return {FieldType::DateTime, 0};
    if (t.startsWith(u"NTEXT"))
        return {FieldType::WideMemo, 0};
    if (t.startsWith(u"TEXT") || t.startsWith(u"CLOB"))
        return {FieldType::Memo, 0};
    if (t.contains(u"CHAR")) {
        if (t.contains(u"MAX"))
            return {t.startsWith(u'N') ? FieldType::WideMemo : FieldType::Memo, 0};
        return {FieldType::String, sizeIn(t)};
    }
    if (t.contains(u"BLOB") || t.startsWith(u"IMAGE") || t.contains(u"BINARY") || t == u"TIMESTAMP" || t == u"ROWVERSION")
        return {FieldType::Blob, 0};
    if (t.startsWith(u"UNIQUEIDENTIFIER"))
        return {FieldType::String, 38};
    return {FieldType::String, 0};
}

FieldSpec fieldSpecFromDriver(const QString& driverName, const QSqlField& f)
{
    if (driverName.startsWith(u"QODBC")) {
        // typeID() is the ODBC SQL type here (of Qt's driver and of the
        // tests' stand-in for it); precision() the decimals.
        switch (f.typeID()) {
        case 2:  // SQL_NUMERIC
        case 3:  // SQL_DECIMAL
            return {f.precision() >= 0 && f.precision() <= 4 ? FieldType::Money : FieldType::Decimal, 0};
        case 6: case 7: case 8: // SQL_FLOAT, SQL_REAL, SQL_DOUBLE
            return {FieldType::Decimal, 0};
        case 4: case 5: case -5: case -6: // INTEGER, SMALLINT, BIGINT, TINYINT
            return {FieldType::Integer, 0};
        case -7: // SQL_BIT
            return {FieldType::Boolean, 0};
        case 9: case 11: case 91: case 93: // dates and timestamps
            return {FieldType::DateTime, 0};
        case 1: case 12: case -8: case -9: // (W)CHAR, (W)VARCHAR
            return {FieldType::String, f.length() > 0 && f.length() < 8000 ? int(f.length()) : 0};
        case -1:
            return {FieldType::Memo, 0};
        case -10:
            return {FieldType::WideMemo, 0};
        case -2: case -3: case -4:
            return {FieldType::Blob, 0};
        default:
            break;
        }
    }
    switch (f.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
        return {FieldType::Integer, 0};
    case QMetaType::Double: case QMetaType::Float:
        return {FieldType::Decimal, 0};
    case QMetaType::Bool:
        return {FieldType::Boolean, 0};
    case QMetaType::QDateTime: case QMetaType::QDate: case QMetaType::QTime:
        return {FieldType::DateTime, 0};
    case QMetaType::QByteArray:
        return {FieldType::Blob, 0};
    default:
        return {FieldType::String, 0};
    }
}

} // namespace kf
