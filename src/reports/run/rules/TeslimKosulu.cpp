/*
 * Returns the same fixed SQL condition on EFATURASERVICE and EFATURASTATUS on every call, for the
 * report queries to splice into their WHERE clauses.
 */
#include "reports/run/rules/TeslimKosulu.h"

namespace kf {

QString TeslimEdilmisFaturaKosulu()
{
    return QStringLiteral("(EFATURASERVICE = 0) OR (EFATURASERVICE = 2 AND EFATURASTATUS <> -1 AND EFATURASTATUS <> 0 "
                          "AND EFATURASTATUS <> 10 AND EFATURASTATUS <> 3 AND EFATURASTATUS <> 8 AND "
                          "EFATURASTATUS <> 9 AND EFATURASTATUS <> 15)");
}

} // namespace kf
