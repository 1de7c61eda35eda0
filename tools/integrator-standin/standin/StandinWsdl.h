#pragma once
#include "integrator/service/SoapArayuzu.h"
#include "platform/soap/SoapTypes.h"

#include <QByteArray>
#include <QString>

namespace kf::standin {

// A WSDL 1.1 description of a document/literal interface, written from the
// interface's operation table and the type registry the client and the
// stand-in both use: one schema per namespace with every registered class,
// array and enumeration, the wrapper elements of every operation, and the
// SOAP 1.1 binding with each operation's SOAPAction. What the tables say is
// required is required here too, so a strict client holds the stand-in to it.
QByteArray wsdlYaz(const integrator::SoapArayuzu& arayuz, const soap::TypeRegistry& tipler, const QString& servis,
                   const QString& port, const QString& adres);

// The integrator service's description, served at "?wsdl", with `adres` as
// the port's address.
QByteArray standinWsdl(const QString& adres);

} // namespace kf::standin
