// The fuzz target of one reader (FuzzOkuyuculari.h).
#include "FuzzOkuyuculari.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t n)
{
    static const bool sessiz = (kf::fuzz::sessiz(), true);
    (void)sessiz;
    kf::fuzz::isaretKapisi(veri, n);
    return 0;
}
