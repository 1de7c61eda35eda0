#include "invoicing/screen/AlanKontrol.h"

namespace kf {

namespace {

const char* const kBeyannameAlanlari[] = {"FTTESCILTARIHI", "FTTESCILNO", "FTGUMRUGU",
                                          "FTCIFKIYMETI", "FTFATURATUTARI", "FTFATURADK"};
const char* const kTip1Alanlari[] = {"FTMIKTARI", "FTMIKTARBIRIMI", "FTKAPADETI", "FTESYANINBULUNDUGUYER",
                                     "FTITHALATCIIHRACACATCI", "FTKOMISYONTUTARI"};

bool bosMu(const QString& s) { return s.trimmed().isEmpty(); }

} // namespace

std::vector<AlanRengi> AlanKontrolRenkleri(int faturaTuru, const std::function<QString(const QString&)>& metin)
{
    std::vector<AlanRengi> r;
    auto ekle = [&](const char* sutun) {
        const QString s = QString::fromLatin1(sutun);
        r.push_back({s, bosMu(metin(s))});
    };
    for (const char* s : kBeyannameAlanlari)
        ekle(s);
    if (faturaTuru == 0) {
        for (const char* s : kTip1Alanlari)
            ekle(s);
        const bool gtipBos = bosMu(metin(QStringLiteral("FTGTIPSATIR1"))) && bosMu(metin(QStringLiteral("FTGTIPSATIR2")));
        r.push_back({QStringLiteral("FTGTIPSATIR1"), gtipBos});
        r.push_back({QStringLiteral("FTGTIPSATIR2"), gtipBos});
    }
    return r;
}

} // namespace kf
