#include "platform/soap/SoapError.h"

namespace kf::soap {

SoapError::SoapError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

SoapParseError::SoapParseError(Kind kind, const QString& element, const QString& message)
    : SoapError(message), m_kind(kind), m_element(element)
{
}

} // namespace kf::soap
