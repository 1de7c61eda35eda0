#pragma once
#include "platform/soap/SoapValue.h"
#include <QString>
#include <initializer_list>
#include <utility>

// Building and reading UBL-TR values in their generic form: there is no C++
// struct per UBL element; an element is an object of its registered class.
namespace kf::integrator::ubl {

using Attributes = std::initializer_list<std::pair<QString, QString>>;

// A basic component: element `element` (e.g. "ID", "IssueDate", "Name") with
// its content given as wire text and read by the element's data type
// (a decimal for amounts, a date for dates, ...), and its attributes by
// XML name ("currencyID", "name"). Throws soap::SoapParseError for content
// that is not of the element's data type, soap::SoapError for an unknown
// element or attribute.
soap::Value temelBilesen(const QString& element, const QString& content, Attributes attributes = {});

// An empty object of a registered UBL class ("PartyType", "CreditNoteLine").
soap::Object nesne(const QString& className);

// The content of a basic component as wire text (empty when absent).
QString icerik(const soap::Value& basicComponent);

} // namespace kf::integrator::ubl
