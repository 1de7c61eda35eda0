#include "platform/SqlTranslate.h"
#include <QRegularExpression>

namespace kf {

QString translateToSqlite(const QString& sql)
{
    static const QRegularExpression hint(QStringLiteral(R"(\s*\bWITH\s*\(\s*NOLOCK\s*\))"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ts(QStringLiteral(R"(\{\s*ts\s*('[^']*')\s*\})"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    out.replace(hint, QString());
    out.replace(ts, QStringLiteral("\\1"));
    return out;
}

} // namespace kf
