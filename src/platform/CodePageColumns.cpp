#include "platform/CodePageColumns.h"

#include "platform/Connection.h"
#include "platform/Dialect.h"

namespace kf {

QStringList unstorableInColumn(Connection& c, const QString& table, const QString& column, QStringView text)
{
    const QStringList letters = c.dialect().unstorableLetters(text);
    if (letters.isEmpty())
        return letters;
    for (const CatalogueColumn& k : c.catalogueColumns(table))
        if (k.name.compare(column, Qt::CaseInsensitive) == 0)
            return Dialect::isUnicodeType(k.declaredType) ? QStringList() : letters;
    return {};
}

} // namespace kf
