#pragma once
#include "integrator/standin/StandinDurumu.h"
#include "integrator/standin/StandinHttp.h"

namespace kf::standin {

struct StandinYanit {
    int httpDurum = 200;
    QByteArray neden = "OK";
    QByteArray icerikTuru = "text/xml; charset=utf-8";
    QByteArray govde;
    bool baglantiKopar = false;
    int gecikmeMs = 0;
};

// Answers one HTTP request as the integrator's service would, records it and
// applies any fault set for its operation. adres is the address served.
StandinYanit standinIstegiIsle(StandinDurumu& durum, const HttpIstek& istek, const QString& adres);

inline constexpr const char* kStandinYol = "/EFaturaEntegrasyon2.asmx";

} // namespace kf::standin
