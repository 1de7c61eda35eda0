#include "platform/SqliteFunctions.h"
#include "platform/Clock.h"
#include "platform/FloatAmount.h"
#include "platform/WideAmount.h"
#include "platform/Money.h"
#include "platform/TurkishText.h"
#include <QDateTime>
#include <QString>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace kf {

namespace {

// Dates are stored as "yyyy-MM-dd HH:mm:ss"; the parts sit at fixed places.
void datePart(sqlite3_context* ctx, sqlite3_value* v, int from, int len)
{
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* text = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    if (!text || n < from + len) {
        sqlite3_result_null(ctx);
        return;
    }
    int value = 0;
    for (int i = from; i < from + len; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            sqlite3_result_null(ctx);
            return;
        }
        value = value * 10 + (text[i] - '0');
    }
    sqlite3_result_int(ctx, value);
}

void fnYear(sqlite3_context* c, int, sqlite3_value** v) { datePart(c, v[0], 0, 4); }
void fnMonth(sqlite3_context* c, int, sqlite3_value** v) { datePart(c, v[0], 5, 2); }
void fnDay(sqlite3_context* c, int, sqlite3_value** v) { datePart(c, v[0], 8, 2); }

void fnGetDate(sqlite3_context* c, int, sqlite3_value**)
{
    const QByteArray now = Clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    sqlite3_result_text(c, now.constData(), int(now.size()), SQLITE_TRANSIENT);
}

QString textOf(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* c, const QString& s)
{
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(c, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// Length in characters without trailing blanks, as SQL Server counts it.
void fnLen(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) {
        sqlite3_result_null(c);
        return;
    }
    QString s = textOf(v[0]);
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    sqlite3_result_int64(c, n);
}

void fnLeft(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_type(v[0]) == SQLITE_NULL || sqlite3_value_type(v[1]) == SQLITE_NULL) {
        sqlite3_result_null(c);
        return;
    }
    resultText(c, textOf(v[0]).left(qMax<qint64>(0, sqlite3_value_int64(v[1]))));
}

void fnRight(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_type(v[0]) == SQLITE_NULL || sqlite3_value_type(v[1]) == SQLITE_NULL) {
        sqlite3_result_null(c);
        return;
    }
    resultText(c, textOf(v[0]).right(qMax<qint64>(0, sqlite3_value_int64(v[1]))));
}

void fnTurkishUpper(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) {
        sqlite3_result_null(c);
        return;
    }
    resultText(c, turkishUpper(textOf(v[0])));
}

// The stored sort key of a text (see turkishSortKey); a blob.
void fnSortKey(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) {
        sqlite3_result_null(c);
        return;
    }
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v[0]));
    const QByteArray key = turkishSortKey(QByteArrayView(p, sqlite3_value_bytes(v[0])));
    sqlite3_result_blob(c, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

// ---- MONEY_SUM ----------------------------------------------------------------

// Zeroed by SQLite when the first value comes.
struct MoneySumState {
    exact::Int128 raw; // ten-thousandths
    bool any;
    bool anyFraction; // a float or a text among the values
};

// A float as the amount it stands for: the shortest decimal that reads back
// as it (16 or 17 significant digits where another client wrote them so, not
// the 15 SQLite prints). Below 10^11 an amount of up to four decimals is found
// without formatting: × 10 000 lands within a thousandth of a whole number.
exact::Int128 rawOfDouble(double d)
{
    if (std::fabs(d) < 1e11) {
        const double scaled = d * Money::Scale;
        const double whole = std::nearbyint(scaled);
        if (std::fabs(scaled - whole) < 1e-3)
            return static_cast<exact::Int128>(whole);
    }
    if (std::fabs(d) < 9e14)
        return amountOfDouble(d).raw();
    return static_cast<exact::Int128>(std::llround(d * Money::Scale));
}

void moneySumStep(sqlite3_context* c, int, sqlite3_value** v)
{
    auto* s = static_cast<MoneySumState*>(sqlite3_aggregate_context(c, sizeof(MoneySumState)));
    if (!s)
        return sqlite3_result_error_nomem(c);
    exact::Int128 raw = 0;
    switch (sqlite3_value_type(v[0])) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        raw = exact::Int128(sqlite3_value_int64(v[0])) * Money::Scale;
        break;
    case SQLITE_FLOAT:
        raw = rawOfDouble(sqlite3_value_double(v[0]));
        s->anyFraction = true;
        break;
    default:
        if (const auto m = Money::parse(textOf(v[0]).trimmed()))
            raw = m->raw();
        else
            raw = rawOfDouble(sqlite3_value_double(v[0]));
        s->anyFraction = true;
        break;
    }
    s->any = true;
    if (__builtin_add_overflow(s->raw, raw, &s->raw))
        sqlite3_result_error(c, "MONEY_SUM overflow", -1);
}

void moneySumFinal(sqlite3_context* c)
{
    auto* s = static_cast<MoneySumState*>(sqlite3_aggregate_context(c, 0));
    if (!s || !s->any)
        return sqlite3_result_null(c);
    const bool fits = s->raw <= std::numeric_limits<qint64>::max() && s->raw >= std::numeric_limits<qint64>::min();
    if (!fits)
        return resultText(c, WideAmount::fromRaw(s->raw).toString(4));
    const Money m = Money::fromRaw(static_cast<qint64>(s->raw));
    if (!s->anyFraction && s->raw % Money::Scale == 0)
        return sqlite3_result_int64(c, static_cast<qint64>(s->raw / Money::Scale));
    const double d = m.toDouble();
    if (Money::parse(QString::number(d, 'g', 15)) == m)
        return sqlite3_result_double(c, d);
    resultText(c, m.toString(4));
}

int turkishCollation(void*, int na, const void* a, int nb, const void* b)
{
    return compareTurkish(QByteArrayView(static_cast<const char*>(a), na), QByteArrayView(static_cast<const char*>(b), nb));
}

} // namespace

bool registerSqliteFunctions(sqlite3* h)
{
    if (!h)
        return false;
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    struct Fn {
        const char* name;
        int args;
        int flags;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    const Fn fns[] = {
        {"YEAR", 1, det, fnYear},   {"MONTH", 1, det, fnMonth}, {"DAY", 1, det, fnDay},
        {"GETDATE", 0, SQLITE_UTF8, fnGetDate}, {"LEN", 1, det, fnLen},
        {"LEFTSTR", 2, det, fnLeft}, {"RIGHTSTR", 2, det, fnRight}, {"TR_UPPER", 1, det, fnTurkishUpper},
        {"TR_SORTKEY", 1, det, fnSortKey},
    };
    for (const Fn& f : fns) {
        if (sqlite3_create_function_v2(h, f.name, f.args, f.flags, nullptr, f.fn, nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    }
    if (!registerMoneySum(h, "MONEY_SUM"))
        return false;
    return sqlite3_create_collation_v2(h, "TURKISH", SQLITE_UTF8, nullptr, turkishCollation, nullptr) == SQLITE_OK;
}

bool registerMoneySum(sqlite3* h, const char* name)
{
    return h && sqlite3_create_function_v2(h, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, moneySumStep,
                                           moneySumFinal, nullptr) == SQLITE_OK;
}

} // namespace kf
