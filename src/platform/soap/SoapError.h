#pragma once
#include <QString>
#include <stdexcept>

namespace kf::soap {

// Raised when something cannot be written: an unregistered type, a value that
// does not fit the type the registration gives it.
class SoapError : public std::runtime_error
{
public:
    explicit SoapError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Raised when an answer cannot be read. `element` names the element whose
// content was wrong (empty when the document itself is not well formed).
// Callers that show the error turn the kind into their own error classes.
class SoapParseError : public SoapError
{
public:
    enum class Kind { NotWellFormed, BadValue };
    SoapParseError(Kind kind, const QString& element, const QString& message);
    Kind kind() const { return m_kind; }
    QString element() const { return m_element; }

private:
    Kind m_kind;
    QString m_element;
};

struct TypeRef;
// "Remotable Type %s not registered", naming the type (never the element that
// was to carry it).
SoapError notRegistered(const TypeRef& type);

} // namespace kf::soap
