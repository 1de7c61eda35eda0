#pragma once
#include "integrator/xmlbind/BindingSchema.h"
#include <QDomElement>
#include <QList>
#include <QString>

// Walks a document from its root and checks every element and attribute
// against the table of the type that holds it: the check the tests of the
// envelope build and of the UBL viewer run on what they produce or load.
namespace kf::xmlbind {

struct Finding
{
    enum class Kind {
        WrongRoot, // the document element is not the binding's root
        Unbound,   // an element or attribute the holding type has no entry for
        Repeated,  // a second occurrence of a single entry, reachable only generically
        NotText,   // a text entry that holds child elements
        BadValue,  // a Boolean or number entry whose text is not one
    };
    Kind kind;
    QString path; // "/Invoice/cac:InvoiceLine[2]/cbc:Note", "/Invoices/@x"
    QString detail;

    // "unbound /Invoice/cac:Delivery", the detail after a colon where there is one.
    QString toString() const;
    bool operator==(const Finding&) const = default;
};

QList<Finding> checkConformance(const Schema& schema, const QDomElement& root);
QStringList toStrings(const QList<Finding>& findings);

// Whether the element is the binding's document element.
bool isRoot(const Schema& schema, const QDomElement& e);

} // namespace kf::xmlbind
