#pragma once
// FTP as the program uses it: a connection test (log in, change to a folder)
// and the upload of a few files, each stored over a remote file of the same
// name. Every call runs on a worker thread while the caller's thread goes on
// processing its events (the window repaints, a progress bar moves); user
// input waits until the call returns.
//
//     ftp::Server s{host, *ftp::portNumber(portText), user, password};
//     const bool ok = ftp::upload(s, {{localFile, ftp::remotePath(folder, name)}},
//                                 [&](int file, qint64 bytes) { bar->setValue(done + bytes); });
//
// The user name and password go to the server only in USER and PASS, never
// in an address. The password reaches no log line and no error text: the
// transfer's trace (category "kf.ftp", debug level) shows "PASS ****".
// Transfers use active mode (the server connects back), TYPE A, and give up
// when the server stays silent for the read time-out.
#include <QLoggingCategory>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(kfFtp)

namespace kf::ftp {

struct Server {
    QString host;
    int port = 21;
    QString user;
    QString password;
};

struct Timeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(15);
    std::chrono::milliseconds read = std::chrono::seconds(60);
};

// A port as typed: a whole number from 1 to 65535 (blanks around it allowed).
std::optional<int> portNumber(const QString& typed);

// Where a file goes on the server: the folder, "/" and the name; an empty
// folder gives "/" and the name (the server's root). Back slashes count as
// slashes and a folder's trailing slash is not doubled.
QString remotePath(const QString& folder, const QString& name);

// The first field holding a character the FTP dialogue cannot carry: a CR
// or LF would end its command early and send the rest of the value as a
// command of its own, a NUL would cut it, and no other control character
// (tab, escape …) is part of a name, password or folder. upload() and testConnection()
// refuse such values before they connect (a remote path counts as Folder);
// screens name the field from the answer.
enum class UnsafeField { None, Host, User, Password, Folder };
UnsafeField unsafeField(const Server& server, const QString& folder = {});
// True when the value holds no control character (CR, LF, NUL, tab, escape, DEL …).
bool safeValue(const QString& value);

// Logs in and changes to `folder` (the login folder when empty), then
// disconnects. True when all of it worked.
bool testConnection(const Server& server, const QString& folder, const Timeouts& timeouts = {});

struct Upload {
    QString localFile;
    QString remotePath; // as remotePath() makes it
};

// Stores the files in order over one connection. `progress` is called on the
// caller's thread with the index of the file under way and its bytes sent so
// far. False at the first failure; the files after it are not tried.
bool upload(const Server& server, const std::vector<Upload>& files,
            const std::function<void(int file, qint64 bytes)>& progress = {}, const Timeouts& timeouts = {});

} // namespace kf::ftp
