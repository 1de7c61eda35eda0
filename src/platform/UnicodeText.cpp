#include "platform/UnicodeText.h"

#include <QVariant>
#include <mutex>

namespace kf {

QVariant unicodeTextValue(const QString& text)
{
    static std::once_flag once;
    std::call_once(once, [] { QMetaType::registerConverter<UnicodeText, QString>([](const UnicodeText& u) { return u.text; }); });
    return QVariant::fromValue(UnicodeText{text});
}

bool isUnicodeText(const QVariant& value) { return value.metaType() == QMetaType::fromType<UnicodeText>(); }

} // namespace kf
