#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <memory>

#include "platform/Connection.h"

// A database file with the program's tables and one settings row
// (paper series "A" at 1, shared pool, every other counter at 1).
std::unique_ptr<kf::Connection> numaraVeritabaniAc(const QString& dosya);
// Stores an invoice row with the fields the pools look at.
void faturaEkle(kf::Connection& c, int tur, const QString& seri, int no, int yil);
// Runs this test program `adet` times at once, each copy running only the
// child process body `govde` (KF_CHILD_PROCESS) with `ortam`, and waits up to
// `beklemeMs` for each: every copy must end normally with exit code 0.
void istasyonlariCalistir(const QProcessEnvironment& ortam, const char* govde, int adet = 2);
