#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kf {

// Text order and letter case as the shared database's Turkish,
// case-insensitive, accent-sensitive collation has them, for the embedded
// database and for the program's own sorting: the Turkish alphabet
// (… C Ç D … G Ğ H I İ J … O Ö P … S Ş T U Ü V …), capitals equal to small
// letters (I with ı, İ with i), an accent deciding only between otherwise
// equal texts; blanks and punctuation before digits, digits before letters.

// <0, 0 or >0. Works on UTF-8 as the embedded database hands it over.
int compareTurkish(QByteArrayView a, QByteArrayView b);
int compareTurkish(const QString& a, const QString& b);

// Bytes whose plain order (byte by byte, the shorter first) is the order of
// compareTurkish, equal exactly when the texts are equal under it: a column
// of these orders and seeks text by a plain index, which any SQLite reads.
// The letters' weights, a 0 byte, then the accents; trailing blanks left out.
// Never empty, so that no key reads as a missing one.
QByteArray turkishSortKey(QByteArrayView utf8);
QByteArray turkishSortKey(const QString& text);

// Turkish capitals: i → İ, ı → I, every other letter as usual.
QString turkishUpper(const QString& text);

// Every spelling of `text` that differs from it only in letter case, the
// Turkish way ("ıi" gives ıi, ıİ, Ii, Iİ), so that a search equal under the
// collation can ask a plain index for each; empty when there would be more
// than `limit`.
QStringList turkishCaseSpellings(const QString& text, qsizetype limit);

} // namespace kf
