#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kf {

// Every build of the program and of the updater carries its build number and
// its kind in its file as a mark: "KFDERLEMENO=", the number in ten decimal
// digits, ':' and what the file is ("KelvoFatura" or "guncelle", the names
// the stores sign them under). The administrator's tool signs the number it
// finds in the file it publishes and refuses a file of the other kind for a
// store; a workstation reads the mark of the file it would replace, and the
// kind of a stored file before it writes it: so the number and the kind of a
// build are whatever its file says, wherever the file came from. A reader
// that knows only the number (an older workstation) stops at the ':'.

// The mark's first bytes; the digits follow.
inline constexpr char kDerlemeNoIsareti[] = "KFDERLEMENO=";

struct DerlemeIsareti {
    quint64 no = 0;  // 0: no mark (a file from before numbered builds, or no build of ours)
    QString tur;     // empty: a build from before its kind was marked
};

// The first mark in `bytes` followed by digits.
DerlemeIsareti DerlemeIsaretiBul(QByteArrayView bytes);
inline quint64 DerlemeNumarasiBul(QByteArrayView bytes) { return DerlemeIsaretiBul(bytes).no; }

// The same, over a file that comes in parts (a stored build read from the
// database): a mark cut between two parts is found all the same.
class DerlemeIsaretiArayici {
public:
    void ekle(QByteArrayView parca);
    // After the last part.
    DerlemeIsareti sonuc();

private:
    QByteArray kalan_;
    bool bulundu_ = false;
    DerlemeIsareti isaret_;
};

// The build number of a program file on disk that is of the kind `tur`,
// read without loading it into memory; 0 when it has none, cannot be read,
// or is another kind of file (the program where the updater should be, as
// an older tool's update could leave it): any valid stored build of the
// right kind then takes its place.
quint64 DosyaninDerlemeNumarasi(const QString& dosya, const QString& tur);

} // namespace kf
