#pragma once
#include "standin/StandinDurumu.h"
#include "standin/StandinHttp.h"

namespace kf::standin {

struct StandinYanit {
    int httpDurum = 200;
    QByteArray neden = "OK";
    QByteArray icerikTuru = "text/xml; charset=utf-8";
    QByteArray govde;
    bool baglantiKopar = false;
    int gecikmeMs = 0;
    bool tutulur = false; // sent when the test releases it
    // An answer too large to hold: `bas`, then `boyut` filler bytes, then `son`.
    struct Akis {
        QByteArray bas, son;
        qint64 boyut = 0;
        bool uzunlukBildir = true;
    } akis;
};

// Answers one HTTP request as the integrator's service would, records it and
// applies any fault set for its operation. adres is the address served.
StandinYanit standinIstegiIsle(StandinDurumu& durum, const HttpIstek& istek, const QString& adres);

// The answer to a request whose body is larger than the stand-in reads: a
// SOAP fault naming the limit, recorded in the log like any other answer.
StandinYanit standinBuyukIstek(StandinDurumu& durum, const HttpIstek& basliklar, qint64 sinir);

// The text as a log line may carry it: control characters written as
// escapes, so that a line feed in a user name cannot start a forged line.
QString gunlukMetni(const QString& metin);

inline constexpr const char* kStandinYol = "/EFaturaEntegrasyon2.asmx";

} // namespace kf::standin
