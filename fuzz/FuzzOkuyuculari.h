#pragma once
// Every reader of bytes from outside, as the fuzz targets and the ordinary
// tests (tests/core/test_fuzz_regresyonlari.cpp) call it: one function per
// target, fed any bytes, that reads them the way the program does and lets
// nothing but the reader's own refusal pass (FuzzOkuyuculari.cpp). A target
// is fuzz_<name>.cpp, its seeds corpus/<name>/, every input that ever failed
// regressions/<name>/.
#include <cstddef>
#include <cstdint>

namespace kf::fuzz {

void xmlIsaret(const uint8_t* veri, size_t n);
void isaretKapisi(const uint8_t* veri, size_t n);
void kitap(const uint8_t* veri, size_t n);
void saticiDosyasi(const uint8_t* veri, size_t n);
void soapYaniti(const uint8_t* veri, size_t n);
void ubl(const uint8_t* veri, size_t n);
// Qt's own warnings about a damaged document are no finding.
void sessiz();

struct Okuyucu {
    const char* ad; // the target's name: fuzz_<ad>, corpus/<ad>, regressions/<ad>
    void (*oku)(const uint8_t*, size_t);
};

inline constexpr Okuyucu kOkuyucular[] = {
    {"xml_isaret", xmlIsaret}, {"isaret_kapisi", isaretKapisi}, {"kitap", kitap},
    {"satici_dosyasi", saticiDosyasi}, {"soap_yaniti", soapYaniti}, {"ubl", ubl},
};

} // namespace kf::fuzz
