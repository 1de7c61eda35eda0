// Editing a dataset's current row in its buffer, and writing it: one
// parameterised INSERT or UPDATE by key on the update table the dataset names.
#include "platform/Dataset.h"
#include "platform/BlobParts.h"
#include "platform/Connection.h"
#include "platform/DatasetCells.h"
#include "platform/DatasetWindow.h"
#include "platform/DateText.h"
#include "platform/SortKeys.h"
#include "platform/Transaction.h"
#include "platform/TurkishText.h"
#include <QPointer>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace kf {

namespace {

// A write the database refused, told in the program's words: what was
// refused and the field it names, not the driver's wrapper around the
// database's own text (the embedded database's driver says "the row could
// not be fetched" of every failed statement). A failure of the program's own
// (no statement behind it) stands as it is.
DbError refusedWrite(Dataset& ds, const DbError& e, bool deleting)
{
    if (e.statement().isEmpty() || e.databaseMessage().startsWith(QStringLiteral("HATA: ")))
        return e;
    const DbRefusal& r = e.refusal();
    const QString field = !r.column.isEmpty() && ds.hasField(r.column) ? ds.field(r.column).displayLabel() : r.column;
    const QString outcome = deleting ? QStringLiteral("Kayıt silinemedi.") : QStringLiteral("Kayıt yazılamadı.");
    if (r.kind == DbRefusal::None)
        return DbError(QStringLiteral("HATA: %1 Veritabanının yanıtı: %2").arg(outcome, e.databaseMessage()),
                       e.statement(), r);
    return DbError(refusalText(r, field, deleting), e.statement(), r);
}

} // namespace

void Dataset::setUpdateTable(const QString& table, const QString& keyColumn, bool identityKey)
{
    m_updateTable = table;
    m_keyColumn = keyColumn;
    m_identityKey = identityKey;
}

void Dataset::append()
{
    requireOpen("append");
    checkBrowseMode();
    m_beforeInsert = m_cur;
    m_buffer.assign(m_fields.size(), QVariant());
    m_original = m_buffer;
    m_bufferCalcValid = false;
    m_state = State::Insert;
    m_eof = m_bof = false;
    emit bufferChanged();
}

void Dataset::edit()
{
    requireOpen("edit");
    if (isEditing())
        return;
    if (m_rows.empty())
        return append();
    m_buffer = rowFor(m_cur);
    m_original = m_buffer;
    m_bufferCalcValid = m_rows[std::size_t(m_cur)].calcValid;
    m_state = State::Edit;
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    const bool wasEdit = m_state == State::Edit;
    m_state = State::Browse;
    m_buffer.clear();
    m_original.clear();
    if (wasEdit) {
        emit dataChanged(m_cur);
    } else {
        m_cur = m_beforeInsert;
        if (m_cur >= recordCount())
            m_cur = recordCount() - 1;
    }
    m_eof = m_rows.empty();
    m_bof = m_rows.empty();
    emit afterCancel();
}

QVariant Dataset::bindValue(const Field& f, const QVariant& cell) const
{
    const Dialect& d = m_conn->dialect();
    switch (f.type()) {
    case FieldType::Integer:
        return cell.isValid() ? cell : QVariant(QMetaType::fromType<qlonglong>());
    case FieldType::Money:
        return cell.isValid() ? d.bindMoney(Money::fromRaw(cell.toLongLong())) : QVariant(QMetaType::fromType<double>());
    case FieldType::Decimal:
        return cell.isValid() ? cell : QVariant(QMetaType::fromType<double>());
    case FieldType::DateTime:
        return d.bindDateTime(localClock(cell.toDateTime()));
    case FieldType::Boolean:
        return cell.isValid() ? QVariant(cell.toBool() ? 1 : 0) : QVariant(QMetaType::fromType<int>());
    case FieldType::Blob:
        return cell.isValid() ? cell : QVariant(QMetaType::fromType<QByteArray>());
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return cell.isValid() ? cell : QVariant(QMetaType::fromType<QString>());
    }
    return cell;
}

int Dataset::keyIndex() const
{
    const auto it = m_byName.constFind(m_keyColumn.toUpper());
    return it == m_byName.cend() ? -1 : *it;
}

QVariant Dataset::keyValue(const Row& row) const
{
    const int k = keyIndex();
    return k < 0 ? QVariant() : row[std::size_t(k)];
}

void Dataset::reloadRow(Row& row, const QVariant& key, const QSet<QString>& written)
{
    // Defaults of the table and values the database set become visible. A
    // large value just written is what the row holds already: read back, it
    // would be in memory twice more (the database's and the driver's copy).
    QString columns = QStringLiteral("*");
    if (!written.isEmpty()) {
        QStringList read;
        for (const CatalogueColumn& c : m_conn->catalogueColumns(m_updateTable))
            if (!written.contains(c.name.toUpper()))
                read << c.name;
        columns = read.join(u',');
    }
    QSqlQuery q = m_conn->query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :K").arg(columns, m_updateTable, m_keyColumn),
                                {{QStringLiteral("K"), key}});
    if (!q.next())
        return;
    const QSqlRecord rec = q.record();
    const Dialect& d = m_conn->dialect();
    // Each column of the row to its field by the fields' index of names
    // (looking every field up among a wide table's columns took longer than
    // reading the row, in the write lock of a save).
    for (int col = 0; col < rec.count(); ++col) {
        const int i = m_byName.value(rec.fieldName(col).toUpper(), -1);
        if (i < 0 || i >= m_dataCount)
            continue;
        Field* f = m_fields[std::size_t(i)];
        row[std::size_t(i)] = canonicalCell(f->type(), q.value(col), d);
    }
}

DbError Dataset::readOnlyError() const
{
    return DbError(QStringLiteral("HATA: %1 salt okunur; değişiklik yazılamaz.").arg(objectName()));
}

QList<QPair<QString, QStringList>> Dataset::unstorableText()
{
    QList<QPair<QString, QStringList>> out;
    if (!isEditing() || m_updateTable.isEmpty())
        return out;
    QSet<QString> codePage;
    for (const CatalogueColumn& c : m_conn->catalogueColumns(m_updateTable))
        if (!Dialect::isUnicodeType(c.declaredType))
            codePage.insert(c.name.toUpper());
    for (int i = 0; i < m_dataCount; ++i) {
        const Field* f = m_fields[std::size_t(i)];
        const QVariant& v = m_buffer[std::size_t(i)];
        if (!codePage.contains(f->name().toUpper()) || v.typeId() != QMetaType::QString ||
            (m_state == State::Edit && sameCell(v, m_original[std::size_t(i)])))
            continue;
        if (const QStringList letters = m_conn->dialect().unstorableLetters(v.toString()); !letters.isEmpty())
            out.append({f->name(), letters});
    }
    return out;
}

// One INSERT (reading back the identity and the defaults the database set)
// or one UPDATE by key of the cells that changed.
void Dataset::writeRow(Row& row, bool inserting)
{
    // Amounts go out at their column's decimals, rounded by the program's
    // own rule: a server would round them itself, differently, and the
    // embedded database not at all.
    QSet<QString> columns, unicodeColumns;
    QHash<QString, int> moneyScale;
    for (const CatalogueColumn& c : m_conn->catalogueColumns(m_updateTable)) {
        columns.insert(c.name.toUpper());
        if (Dialect::isUnicodeType(c.declaredType))
            unicodeColumns.insert(c.name.toUpper());
        if (c.declaredType.contains(u',') && m_conn->dialect().isMoneyType(c.declaredType))
            moneyScale.insert(c.name.toUpper(), c.scale);
    }
    // Text columns the file orders by a stored key: the key is written with
    // its text, whatever the row holds of it.
    QHash<QString, SortKeyColumn> sortKeys;
    QSet<QString> keyColumns;
    for (const SortKeyColumn& k : sortKeyColumns(m_updateTable))
        if (columns.contains(k.key.toUpper()) && columns.contains(k.text.toUpper())) {
            sortKeys.insert(k.text.toUpper(), k);
            keyColumns.insert(k.key.toUpper());
        }
    const QString keyUpper = m_keyColumn.toUpper();
    QStringList names, holders;
    QVariantMap params;
    // Large binary values written onto the stored row after the statement
    // (where the back end can), so a file of tens of megabytes is not copied
    // into the statement; the statement and the bytes are one transaction.
    struct InPlace {
        QString column;
        QByteArray bytes;
    };
    std::vector<InPlace> inPlace;
    QSet<QString> largeWritten;
    const QVariant knownKey = inserting ? QVariant() : keyValue(m_original);
    const bool canWriteInPlace = inserting ? m_identityKey || keyValue(row).isValid() : knownKey.isValid();
    for (int i = 0; i < m_dataCount; ++i) {
        const Field* f = m_fields[std::size_t(i)];
        const QString upper = f->name().toUpper();
        if (!columns.contains(upper) || keyColumns.contains(upper))
            continue;
        QVariant& v = row[std::size_t(i)];
        if (f->type() == FieldType::Money && v.isValid() && moneyScale.contains(upper))
            v = Money::fromRaw(v.toLongLong()).rounded(moneyScale.value(upper)).raw();
        if (inserting) {
            if ((upper == keyUpper && m_identityKey) || !v.isValid())
                continue;
        } else if (upper == keyUpper || sameCell(v, m_original[std::size_t(i)])) {
            continue;
        }
        QVariant bound = bindValue(*f, v);
        // A Unicode column keeps every letter; one of the database's code
        // page is refused what it cannot hold, by the field's name, before
        // anything goes out.
        if (bound.typeId() == QMetaType::QString && !bound.isNull()) {
            const QString text = bound.toString();
            if (unicodeColumns.contains(upper))
                bound = m_conn->dialect().unicodeValue(text);
            else if (const QStringList letters = m_conn->dialect().unstorableLetters(text); !letters.isEmpty())
                throw DbError(unstorableLettersText(f->displayLabel(), letters));
        }
        const QString p = QStringLiteral("P%1").arg(params.size());
        names << f->name();
        const bool large = bound.typeId() == QMetaType::QByteArray && bound.toByteArray().size() >= LargeBytes;
        if (large)
            largeWritten.insert(upper);
        const QString inPlaceHolder = m_conn->dialect().bytesInPlace(u':' + p);
        if (large && canWriteInPlace && !inPlaceHolder.isEmpty()) {
            holders << inPlaceHolder;
            params.insert(p, qlonglong(bound.toByteArray().size()));
            inPlace.push_back({f->name(), bound.toByteArray()});
        } else {
            holders << u':' + p;
            params.insert(p, bound);
        }
        if (const auto k = sortKeys.constFind(upper); k != sortKeys.cend()) {
            const bool text = v.isValid() && !v.isNull();
            const QByteArray key = text ? turkishSortKey(v.toString()) : QByteArray();
            const QString kp = QStringLiteral("P%1").arg(params.size());
            names << k->key;
            holders << u':' + kp;
            params.insert(kp, text ? QVariant(key) : QVariant(QMetaType::fromType<QByteArray>()));
            if (const int at = m_byName.value(k->key.toUpper(), -1); at >= 0 && at < m_dataCount)
                row[std::size_t(at)] = text ? QVariant(key) : QVariant();
        }
    }
    std::optional<Transaction> together;
    if (!inPlace.empty())
        together.emplace(*m_conn, true);
    const auto writeInPlace = [&](const QVariant& key) {
        for (const InPlace& b : inPlace)
            BlobParts::writeInPlace(*m_conn, m_updateTable, m_keyColumn, b.column, key, b.bytes);
    };
    if (inserting) {
        const QString sql = names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_updateTable)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_updateTable, names.join(u','), holders.join(u','));
        QVariant key;
        if (m_identityKey) {
            key = QVariant(qlonglong(m_conn->insert(sql, params)));
            if (hasField(m_keyColumn))
                row[std::size_t(field(m_keyColumn).index())] = key;
        } else {
            m_conn->exec(sql, params);
            key = keyValue(row);
        }
        writeInPlace(key);
        if (key.isValid() && hasField(m_keyColumn))
            reloadRow(row, key, largeWritten);
    } else if (!names.isEmpty()) {
        const QVariant& key = knownKey;
        if (!key.isValid())
            throw DbError(QStringLiteral("HATA: %1: anahtar alanı (%2) boş; kayıt yazılamaz.").arg(objectName(), m_keyColumn));
        QStringList sets;
        for (int i = 0; i < names.size(); ++i)
            sets << names[i] + QStringLiteral(" = ") + holders[i];
        params.insert(QStringLiteral("KEYVALUE"), key);
        m_conn->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :KEYVALUE").arg(m_updateTable, sets.join(u", "), m_keyColumn),
                     params);
        if (m_conn->rowsAffected() == 0)
            throw DbError(QStringLiteral("HATA: Kayıt başka bir kullanıcı tarafından silinmiş; değişiklik yazılamadı."));
        writeInPlace(key);
    }
    if (together)
        together->commit();
}

void Dataset::addPostCheck(QObject* owner, std::function<void()> check)
{
    m_postChecks.emplace_back(owner, std::move(check));
}

void Dataset::post()
{
    requireOpen("post");
    if (!isEditing())
        return;
    const bool inserting = m_state == State::Insert;
    if (m_updateTable.isEmpty() && (inserting || isModified()))
        throw readOnlyError();
    std::erase_if(m_postChecks, [](const auto& c) { return c.first.isNull(); });
    for (const auto& check : std::vector(m_postChecks))
        if (check.first)
            check.second();
    emit beforePost();
    // Written from a copy: a failure leaves the buffer as the user left it.
    Row row = m_buffer;
    if (!m_updateTable.isEmpty()) {
        CommandTimeout timeout(*m_conn, m_commandTimeout);
        try {
            writeRow(row, inserting);
        } catch (const DbError& e) {
            throw refusedWrite(*this, e, false);
        }
    }
    keepForRollback(inserting);
    // Written: the buffer becomes the row.
    m_buffer.clear();
    m_original.clear();
    m_state = State::Browse;
    // The written row stays unpacked, its calculated fields computed afresh
    // on the next read; every unpacked row is listed once for trimming.
    PackedRow packed = pack(row);
    if (inserting) {
        const int at = recordCount();
        emit rowAboutToBeInserted(at);
        m_rows.push_back({std::move(packed), std::make_unique<Row>(std::move(row))});
        m_unpacked.push_back(at);
        m_cur = at;
        forgetUnpackedRows(at);
        emit rowInserted(at);
    } else {
        Slot& slot = m_rows[std::size_t(m_cur)];
        slot.packed = std::move(packed);
        if (!slot.full)
            m_unpacked.push_back(m_cur);
        slot.full = std::make_unique<Row>(std::move(row));
        slot.calcValid = false;
        emit dataChanged(m_cur);
    }
    m_eof = m_bof = false;
    emit afterPost();
    if (inserting)
        emit afterScroll();
}

void Dataset::remove()
{
    requireOpen("remove");
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (m_rows.empty() || m_cur < 0)
        throw DbError(QStringLiteral("HATA: %1: silinecek kayıt yok.").arg(objectName()));
    if (m_updateTable.isEmpty())
        throw readOnlyError();
    emit beforeDelete();
    {
        const QVariant key = keyIndex() < 0 ? QVariant() : cell(m_cur, keyIndex());
        if (!key.isValid())
            throw DbError(QStringLiteral("HATA: %1: anahtar alanı (%2) boş; kayıt silinemez.").arg(objectName(), m_keyColumn));
        CommandTimeout timeout(*m_conn, m_commandTimeout);
        try {
            m_conn->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :KEYVALUE").arg(m_updateTable, m_keyColumn),
                         {{QStringLiteral("KEYVALUE"), key}});
        } catch (const DbError& e) {
            throw refusedWrite(*this, e, true);
        }
    }
    const int at = m_cur;
    if (m_conn && Transaction::active(*m_conn)) {
        Transaction::onRollback(*m_conn, [self = QPointer<Dataset>(this), generation = m_generation, row = rowFor(at), at] {
            if (self && self->m_generation == generation)
                self->undoRemove(row, at);
        });
    }
    eraseRow(at);
    m_cur = std::min(at, recordCount() - 1);
    m_eof = m_bof = m_rows.empty();
    emit afterDelete();
    emit afterScroll();
}

void Dataset::eraseRow(int at)
{
    emit rowAboutToBeRemoved(at);
    m_rows.erase(std::size_t(at));
    std::erase(m_unpacked, at);
    for (int& r : m_unpacked)
        if (r > at)
            --r;
    if (m_cur >= recordCount())
        m_cur = recordCount() - 1;
    if (m_windowed)
        m_window->rowsMoved(*this);
    emit rowRemoved(at);
}

// ---- following a rollback ---------------------------------------------------
// A post or delete inside a transaction changes the rows in memory at once; if
// the transaction then rolls back, the rows and the buffer go back to what the
// database still holds, so the user can correct and save again.

void Dataset::keepForRollback(bool inserting)
{
    if (!m_conn || !Transaction::active(*m_conn))
        return;
    Transaction::onRollback(*m_conn, [self = QPointer<Dataset>(this), generation = m_generation, buffer = m_buffer,
                                      original = m_original, inserting, row = inserting ? recordCount() : m_cur,
                                      before = m_beforeInsert] {
        if (self && self->m_generation == generation)
            self->undoPost(buffer, original, inserting, row, before);
    });
}

void Dataset::undoPost(const Row& buffer, const Row& original, bool inserted, int row, int beforeInsert)
{
    if (!isOpen() || row >= recordCount())
        return;
    if (inserted) {
        eraseRow(row);
        m_beforeInsert = beforeInsert;
        m_cur = std::min(beforeInsert, recordCount() - 1);
        m_state = State::Insert;
    } else {
        Slot& slot = m_rows[std::size_t(row)];
        slot.packed = pack(original);
        if (!slot.full)
            m_unpacked.push_back(row);
        slot.full = std::make_unique<Row>(original);
        slot.calcValid = false;
        m_cur = row;
        m_state = State::Edit;
    }
    m_buffer = buffer;
    m_original = original;
    m_bufferCalcValid = false;
    m_eof = m_bof = false;
    if (m_cur >= 0)
        emit dataChanged(m_cur);
    emit afterScroll();
}

void Dataset::undoRemove(const Row& row, int at)
{
    if (!isOpen() || at > recordCount() || isEditing())
        return;
    emit rowAboutToBeInserted(at);
    for (int& r : m_unpacked)
        if (r >= at)
            ++r;
    m_rows.insert(std::size_t(at), Slot{pack(row), std::make_unique<Row>(row)});
    m_unpacked.push_back(at);
    forgetUnpackedRows(at);
    if (m_windowed)
        m_window->rowsMoved(*this);
    emit rowInserted(at);
    m_cur = at;
    m_eof = m_bof = false;
    emit afterScroll();
}

// ---- the buffer ---------------------------------------------------------------

bool Dataset::isModified() const
{
    if (!isEditing())
        return false;
    for (int i = 0; i < m_dataCount; ++i) {
        const QVariant& now = m_buffer[std::size_t(i)];
        const QVariant& was = m_original[std::size_t(i)];
        if (sameCell(now, was))
            continue;
        // Text typed and wiped again is no change to the user.
        const bool text = now.typeId() == QMetaType::QString || was.typeId() == QMetaType::QString;
        if (text && now.toString().isEmpty() && was.toString().isEmpty())
            continue;
        return true;
    }
    return false;
}

DbError Dataset::pendingChangesError() const
{
    return DbError(QStringLiteral("HATA: %1: kaydedilmemiş değişiklikler var; önce kaydedin ya da vazgeçin.").arg(objectName()));
}

} // namespace kf
