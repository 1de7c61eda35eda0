#pragma once
#include <QString>

namespace kf {

// Which invoices reached the customer, as every report of the first tab
// counts them: paper invoices (no integrator) and TÜRKKEP invoices whose
// status is not new or unsent (-1, 10), draft (0), Schematron error (3),
// rejected (8), failed (9) or a cancelled e-Arşiv (15). The lists filter by
// it as it stands; the account reports add it in parentheses.
QString TeslimEdilmisFaturaKosulu();

} // namespace kf
