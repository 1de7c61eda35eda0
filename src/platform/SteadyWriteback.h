#pragma once
// A long file written on the disk that holds the office's database: the
// system keeps what is written in memory and writes it out in bursts, half a
// minute's worth at a time (hundreds of megabytes for a year's report), and
// while a burst is on every other write on that disk waits behind it:
// another desk's save for the sync of its commit, the writer itself for its
// next write into a page being written out. Asking for each few megabytes to
// be written out as soon as they are in keeps every burst to those few. The
// asking is done on a thread of its own (the kernel holds whoever asks while
// the disk is busy): the writer only hands the request over and never waits
// for the disk here.
//
//     SteadyWriteback steady;
//     file.write(bytes);
//     steady.written(file.handle(), file.size());
//
// SteadySaveFile is a QSaveFile that does it as it is written, and whose
// finish() syncs the whole file and puts it in place away from the window.
#include <QSaveFile>

namespace kf {

class SteadyWriteback {
public:
    SteadyWriteback();

    // Bytes asked to be written out at a time.
    static constexpr qint64 kStep = 4 << 20;

    // The first `end` bytes of the file `fd` are written: once a step of
    // them has not been asked for, they are asked for now.
    void written(int fd, qint64 end);

    // Waits until every write-out handed over so far has been asked of the
    // system (tests, before they look at the requests).
    static void settle();

    // What asks the system to write bytes [from, to) of `fd` out, called on
    // the write-out thread with a handle of its own on the file; tests count
    // the requests. Answers the one it replaces.
    using WriteOut = void (*)(int fd, qint64 from, qint64 to);
    static WriteOut setWriteOut(WriteOut writeOut);

private:
    quint64 m_owner; // the file's requests, told apart from other writers'
    qint64 m_asked = 0; // from the file's start
};

class SteadySaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

    // commit() done on a thread of its own: the sync of the finished file
    // (which a disk busy with another writer stretches to a second) and its
    // rename into place, so that the file appears only whole. The calling
    // thread, where it is the window's, turns its events meanwhile, input
    // aside (nothing starts a second save), and returns when it is done.
    // False, no file put in place and nothing half-written left, when the
    // sync or the rename fails; errorString() says why.
    bool finish();

    // What syncs the finished file, called with its handle before the rename
    // (tests watch or fail it); 0 or -1 with errno. Answers the one it
    // replaces; null puts the system's back.
    using Sync = int (*)(int fd);
    static Sync setSync(Sync sync);

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    SteadyWriteback m_steady;
};

} // namespace kf
