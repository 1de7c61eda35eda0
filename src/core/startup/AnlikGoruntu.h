#pragma once
// The server's snapshot for the reports, as the administrator's tool shows
// and turns it on: where the database allows it, a report reads the moment
// of its click holding no other workstation's save (ReadingMoment.h);
// where it does not, a save that meets a report's rows waits a few seconds
// and is refused.
#include <QString>

namespace kf {

class Connection;

// What the database allows, in the tool's words ("BİLGİ: …" where it is on
// or the back end needs none, "UYARI: …" with the command that turns it on
// where it is off).
QString AnlikGoruntuDurumu(Connection& c);

// Turns it on and says what the database answers now (on, or on once the
// transactions open at the moment end). Throws DbError when the server
// refuses (a login without the right to alter the database).
QString AnlikGoruntuAc(Connection& c);

} // namespace kf
