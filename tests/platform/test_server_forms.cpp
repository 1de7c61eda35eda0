#include <gtest/gtest.h>

#include "platform/ServerForms.h"

namespace test_server_forms {
using namespace kf;

// The server's forms are found wherever they stand in code, and nowhere
// inside a literal, a quoted name or a comment; the embedded database's own
// forms pass.
TEST(ServerForms, FoundInCodeOnly)
{
    const struct {
        const char* sql;
        const char* form; // "" for none
    } cases[] = {
        {"SELECT * FROM FTSABIT WITH(NOLOCK)", "WITH(NOLOCK)"},
        {"select * from A with ( updlock, holdlock ) where X = 1", "WITH(updlock)"},
        {"SELECT ISNULL (A, 0) FROM T", "ISNULL("},
        {"SELECT TOP 1 X FROM T", "TOP"},
        {"SELECT DISTINCT top(5) X FROM T", "top"},
        {"SELECT X FROM T WHERE Y IN (SELECT TOP 1 Y FROM U)", "TOP"},
        {"SELECT X FROM T WHERE A = :A COLLATE Turkish_CI_AS", "COLLATE Turkish_CI_AS"},
        {"UPDATE T SET D = GETDATE()", "GETDATE("},
        {"SELECT LEFT(A, 2) FROM T LEFT JOIN U ON 1 = 1", "LEFT("},
        {"SELECT * FROM T WHERE cast(D as date) = :G", "as date)"},
        {"SELECT CAST(CAST(D AS date) AS datetime) FROM T", "AS date)"},
        {"SELECT * FROM T WHERE D > {ts '2024-01-01 00:00:00'}", "{ts"},
        {"SELECT * FROM T WHERE D >= '2024-03-01T00:00:00.000'", "'2024-03-01T00:00:00.000'"},
        {"SELECT 'NO ' + CAST(N AS varchar(12)) FROM T", "+ 'NO '"},
        {"SELECT A + N' ' FROM T", "+ ' '"},
        // The embedded database's own text, and the server's words where
        // they mean something else.
        {"SELECT X FROM T ORDER BY X COLLATE TURKISH DESC LIMIT 1", ""},
        {"SELECT IFNULL(A, 0), A || ' ' || B, date(D), substr(A, 1, 2) FROM T", ""},
        {"WITH X AS (SELECT 1 AS A) SELECT A FROM X", ""},
        {"SELECT A + 1, B AS DATE FROM T LEFT JOIN U ON U.TOP = T.TOP", ""},
        {"SELECT 'WITH(NOLOCK) ISNULL( TOP' FROM [GETDATE(] -- TOP ISNULL(\n WHERE A = 'x''+'", ""},
        {"SELECT * FROM T WHERE D >= '2024-03-01 00:00:00' /* WITH(NOLOCK) */", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serverOnlyForm(QString::fromUtf8(c.sql)).toStdString(), std::string(c.form)) << c.sql;
}

} // namespace test_server_forms
