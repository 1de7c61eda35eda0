#pragma once
#include "platform/soap/SoapTypes.h"

namespace kf::integrator {

// Registers data classes from a text table, one class a line:
//   <Class> <property>...
// A property is  name[=element]:type[[item]][?]  where "?" marks an optional
// property (written only while specified) and [item] the item element of a
// wrapped array property. Types are registry names (string int long boolean
// decimal dateTime base64Binary, or registered classes, arrays, enumerations).
// Each class is registered in ns under its own name. Aborts on a malformed
// line: the tables are part of the program.
void soapSiniflariKaydet(soap::TypeRegistry& tipler, const QString& ns, const char* tablo);

} // namespace kf::integrator
