#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>
#include "platform/Money.h"

namespace kf {

class Connection;
class Dataset;

enum class FieldType { Integer, String, Money, Decimal, DateTime, Boolean, Blob, Memo, WideMemo };

// One column of a dataset, seen at the dataset's current record (or, while the
// dataset is editing, at its edit buffer). Cells are kept in one canonical
// form per type: Integer qlonglong, String/Memo/WideMemo QString, Money
// qlonglong ten-thousandths, Decimal double, DateTime QDateTime, Boolean bool,
// Blob QByteArray; a null cell is an invalid QVariant.
class Field {
public:
    Field(Dataset* owner, int index, QString name, FieldType type, int size, bool calculated);

    const QString& name() const { return m_name; }
    FieldType type() const { return m_type; }
    int size() const { return m_size; }
    int index() const { return m_index; }
    bool isCalculated() const { return m_calculated; }

    bool isNull() const;
    qint64 asInteger() const;       // null → 0
    QString asString() const;       // null → ""
    Money asMoney() const;          // null → 0
    long double asDecimal() const;  // null → 0
    QDateTime asDateTime() const;   // null → invalid
    bool asBoolean() const;         // null → false
    QByteArray asBytes() const;
    // Money comes as a kf::Money inside the QVariant; everything else in its canonical form.
    QVariant value() const;

    // Converts the value to the field's type; a value that does not fit
    // (text in a number field, more characters than the size) throws DbError
    // with a "HATA: " message before anything is written.
    void setValue(const QVariant& v);
    void setInteger(qint64 v);
    void setString(const QString& v);
    void setMoney(Money v);
    void setDecimal(long double v);
    void setDateTime(const QDateTime& v);
    void setBoolean(bool v);
    void setBytes(const QByteArray& v);
    void clear();

    // Masks in the style "###,###,###,##0.00" for numbers and
    // "dd.mm.yyyy hh:mm:ss" for dates; empty shows the default text.
    void setDisplayFormat(const QString& mask) { m_displayFormat = mask; }
    const QString& displayFormat() const { return m_displayFormat; }
    QString displayText() const;
    void setDisplayLabel(const QString& label) { m_label = label; }
    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    // Text of any stored cell of this field, as displayText() would show it.
    QString formatCell(const QVariant& cell) const;

private:
    friend class Dataset;
    Dataset* m_ds;
    int m_index;
    QString m_name;
    FieldType m_type;
    int m_size;
    bool m_calculated;
    QString m_displayFormat;
    QString m_label;
};

// A named, re-openable query with parameters and a static client-side copy of
// its rows, a current record, editing by key on one update table, and
// calculated fields filled per row by a handler.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Dataset(Connection* connection = nullptr, const QString& name = {}, QObject* parent = nullptr);
    ~Dataset() override;

    void setConnection(Connection* c) { m_conn = c; }
    Connection* connection() const { return m_conn; }

    void setSql(const QString& sql) { m_sql = sql; }
    const QString& sql() const { return m_sql; }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const { return m_params.value(name); }
    void clearParams() { m_params.clear(); }
    const QVariantMap& params() const { return m_params; }

    void open();
    void close();
    // Reopens and returns to the row with the same key (or the same position).
    void refresh();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    int recordCount() const { return int(m_rows.size()); }
    int recNo() const { return m_cur; }
    void setRecNo(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.empty(); }

    Field& field(const QString& name);
    Field& fieldByName(const QString& name) { return field(name); }
    Field* findField(const QString& name);
    bool hasField(const QString& name) const { return m_byName.contains(name.toUpper()); }
    std::vector<Field*> fields() const;
    int fieldCount() const { return int(m_fields.size()); }
    Field& fieldAt(int i) { return *m_fields[std::size_t(i)]; }

    // Declared fields (before open): only these columns are kept, typed as
    // declared. Without declarations every column of the query is kept and
    // typed from the query's column types.
    Field& addField(const QString& name, FieldType type, int size = 0);
    Field& addCalcField(const QString& name, FieldType type, int size = 0);
    void setCalcHandler(std::function<void(Dataset&)> handler);

    void setUpdateTable(const QString& table, const QString& keyColumn, bool identityKey = true);
    const QString& updateTable() const { return m_updateTable; }
    const QString& keyColumn() const { return m_keyColumn; }

    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    bool locate(const QString& column, const QVariant& value);

    // Cells by row for views; calculated cells are computed on first use.
    QVariant cell(int row, int column);
    QString cellText(int row, int column);

signals:
    void afterOpen();
    void afterClose();
    void afterScroll();
    void beforePost();
    void afterPost();
    void dataChanged(int row);
    // Rows were added, removed or reread: views must reset.
    void rowsReset();
    void rowInserted(int row);
    void rowRemoved(int row);

private:
    friend class Field;
    using Row = std::vector<QVariant>;
    const QVariant& activeCell(int column);
    void writeActive(int column, QVariant value);
    void ensureCalculated(int row);
    void invalidateCalc(int row);
    void scrolled();
    void requireBrowse(const char* what) const;
    void requireEditing(const char* what) const;
    void setCurrent(int row);

    Connection* m_conn = nullptr;
    QString m_sql;
    QVariantMap m_params;
    State m_state = State::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, int> m_byName;
    int m_declaredCount = 0;
    int m_calcCount = 0;
    std::vector<Row> m_rows;
    std::vector<char> m_calcValid;
    Row m_buffer;
    bool m_bufferCalcValid = false;
    int m_cur = -1;
    int m_calcRow = -2; // row whose calculated fields the handler is filling; -1 = buffer
    bool m_eof = true;
    bool m_bof = true;
    std::function<void(Dataset&)> m_calcHandler;
    QString m_updateTable;
    QString m_keyColumn;
    bool m_identityKey = true;
    std::vector<char> m_dbColumn; // per field: read from the query
    std::vector<QString> m_declTypes;
};

} // namespace kf

Q_DECLARE_METATYPE(kf::Money)
