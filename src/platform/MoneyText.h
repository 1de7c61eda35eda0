#pragma once
// Amounts as the user reads and types them, in the program's locale (the
// default QLocale, Turkish unless the settings say otherwise): "1.234,56".
// Exact both ways: the text never passes through a binary fraction.
#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>
#include "platform/Money.h"

namespace kf {

// The amount with exactly `decimals` digits (0..4, rounded half to even) and
// the locale's grouping: 1234.5 → "1.234,50".
QString moneyToLocaleText(Money amount, int decimals, const QLocale& locale = QLocale());

// An amount as every list and grid shows it, the money format: grouped, two
// decimals, "1.234,50" (the one rule for money columns; edits keep their
// column's decimals).
QString moneyText(Money amount, const QLocale& locale = QLocale());

// The decimals a number mask shows at most, of its first section:
// "###,###.##" → 2, "#,##0.00000" → 5, "#,##0" → 0; -1 for no mask.
int maskDecimals(const QString& mask);

// Whether a number mask shows money: none, or a grouped one of at most two
// decimals ("###,###.##", "#,##0"). An ungrouped mask ("##########.##", a
// rate) or one of more decimals keeps its own form.
bool isMoneyMask(const QString& mask);

// Digits with an optional sign, group separators anywhere before the decimal
// separator (they only decorate), at most one decimal separator: "1.234,5",
// "1234,5", "-0,01". More than four decimals are rounded half to even.
// nullopt for empty text, anything else, or an amount too large to hold.
std::optional<Money> moneyFromLocaleText(QStringView text, const QLocale& locale = QLocale());

// The largest amount a numeric(precision, scale) column holds, as far as Money
// holds it: (6,2) → 9999.99; (18,2) → 922337203685477.58, Money's largest at
// two decimals. A precision of 0 stands for any column.
Money largestMoney(int precision, int scale);

} // namespace kf
