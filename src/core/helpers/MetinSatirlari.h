#pragma once
// A text file read a line at a time, in the encodings the office's files come
// in: as a byte-order mark says; without one each line as UTF-8 when it is
// valid UTF-8, otherwise as Windows-1254, which the office's older programs
// write (decided line by line: a file joined from both keeps each line's own). Lines end with CR LF, LF or CR. Only the
// line at hand is held, so a file of any size reads in little memory.
//
//     MetinSatirlari satirlar(dosya);        // an open QIODevice
//     if (satirlar.metinDegil()) ...         // a zip, a workbook, a program
//     QString satir;
//     while (satirlar.oku(satir)) ...        // UserError on an over-long line
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringConverter>
#include <QStringDecoder>

namespace kf {

class MetinSatirlari {
public:
    explicit MetinSatirlari(QIODevice& dosya);

    // The first bytes hold a character no text file has (NUL or another
    // control character besides tab, line and page ends): the file is no text.
    bool metinDegil() const { return metinDegil_; }
    // The next line without its end; false at the end of the file. A line
    // longer than a megabyte throws UserError naming its number.
    bool oku(QString& satir);
    // The number of the line oku() gave last, from 1.
    int satirNo() const { return satirNo_; }
    // Bytes read so far and in all (for a progress).
    qint64 okunan() const { return dosya_.pos(); }
    qint64 boyut() const { return dosya_.size(); }

private:
    bool doldur();
    QString coz(const QByteArray& satir);

    QIODevice& dosya_;
    bool utf8_ = false;      // a byte-order mark said so (or UTF-16/32, read as UTF-8 once decoded)
    QStringDecoder genis_;   // UTF-16 or UTF-32 after their mark
    bool metinDegil_ = false;
    QByteArray tampon_;      // bytes read ahead (UTF-8 once decoded, for UTF-16/32)
    qsizetype konum_ = 0;
    bool crBekliyor_ = false; // a CR ended the last line; an LF right after it belongs to it
    int satirNo_ = 0;
};

} // namespace kf
