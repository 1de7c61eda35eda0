#pragma once
#include <QString>
#include <stdexcept>

namespace kf::xmlbind {

// What a bound document refuses. Callers that show it turn it into their own
// message; the text names the element or value concerned.
class BindingError : public std::runtime_error
{
public:
    enum class Kind {
        NotAnEntry, // the type has no entry of that name and kind: a fault of the caller
        Index,      // an item index outside the list
        Conversion, // a Boolean or number element whose text is not one
        NotText,    // a text read or write on an element that holds child elements
        WrongRoot,  // the document element is not the binding's root
        NotXml,     // not well-formed, or carries a document type declaration
    };

    BindingError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message)
    {
    }

    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }

private:
    Kind m_kind;
    QString m_message;
};

} // namespace kf::xmlbind
