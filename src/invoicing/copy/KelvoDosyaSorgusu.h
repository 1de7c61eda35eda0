#pragma once
// The query of the customs-file search: files of a year, of a firm as sender
// or receiver, or by registration number.

#include <QString>
#include <QVariantMap>

namespace kf {
class Dialect;

struct KelvoDosyaAramasi {
    QString tescilNo;            // empty: no registration-number filter
    bool tumTescilNolar = true;  // with a number: ignore it and list the year
    int yil = 0;
    bool tumFirmalar = true;
    qint64 firmaId = 0;
};

struct KelvoDosyaSorgusu {
    QString sql;
    QVariantMap parametreler;
    bool yilGorunur = true; // the year list takes part in the search
};

// With a registration number, the files of that number (matched whole,
// letter case ignored as the shared database compares it) unless "all
// registration numbers" is ticked, which lists the year; without one, the
// year's files, of the firm unless "all firms" is ticked. Year by year, the
// newest file numbers first. Typed values are bound, never spliced.
KelvoDosyaSorgusu SorguOlustur(const KelvoDosyaAramasi& arama, const Dialect& dialect);

} // namespace kf
