/*
 * Lists the blocks the invoice screen's field lock switches for one layout, each paired with the
 * ';'-terminated names of controls inside it that the lock skips. Firm and declaration blocks come
 * first, then the layout's own blocks, then three blocks of the e-invoice area with nothing
 * excluded; an unknown layout number falls to the default case and gets layout 0's blocks.
 */
#include "invoicing/screen/KilitBloklari.h"

namespace kf {

namespace {

// Widgets without a component name of their own are named "DB" + their column.
const char kToplamlar[] = "DBFTONTOPLAMTUTAR;DBFTKDVTUTARI;DBFTTOPLAMTUTAR;";

std::vector<LockBlock> yerlesimBloklari(int faturaTuru)
{
    // An empty second entry means every direct child of that block is locked.
    switch (faturaTuru) {
    case 1:
        return {{"Panel15", ""},
                {"Panel16", "DBFTSTOPAJORAN;DBFTSTOPAJ;DBFTSTOPAJBAKIYE;DBFTMSFORAN;DBFTMSF;DBFTKDVTUTARI;"
                            "DBFTONTOPLAMTUTAR;DBFTTOPLAMTUTAR;"}};
    case 2:
        // Layouts 2 and 3 share kToplamlar, the three total displays, each name ended by ';' as
        // the exclusion list format needs.
        return {{"Panel17Ust", ""}, {"Panel17Serbest", ""}, {"Panel17Toplam", kToplamlar}};
    case 3:
        return {{"Panel18Ust", "Edit8;"}, {"Panel19", kToplamlar}};
    case 4:
        return {{"Panel20Ust", ""},
                {"Panel20Satirlar", "DBEdit197;SpeedButton27;SpeedButton28;DBFTONTOPLAMTUTAR;DBFTKDVTUTARI;"
                                    "DBFTTOPLAMTUTAR;"}};
    case 5:
        return {{"Panel21Satirlar", "DBFTKOMISYONTUTARI;DBFTKDVTUTARI;DBFTONTOPLAMTUTAR;DBGvtTutari;"
                                    "DBKesintiToplami;DBFTTOPLAMTUTAR;"}};
    case 6:
        return {{"Panel22Ust", ""}, {"Panel22Satirlar", "DBFTKOMISYONTUTARI;DBFTKDVTUTARI;DBFTTOPLAMTUTAR;"}};
    default:
        return {{"Panel13Mal", ""},
                {"Panel13Ithalatci", ""},
                {"Panel13Ekler", ""},
                {"Panel5", "EditKomisyonTipiAdi;"},
                {"Panel13Ilgi", ""}};
    }
}

} // namespace

std::vector<LockBlock> KilitBloklari(int faturaTuru)
{
    // The firm and declaration blocks always lead, leaving their name displays DBEditFirmaAdi and
    // EditGumrukAdi alone.
    std::vector<LockBlock> v{{"Panel6Firma", "DBEditFirmaAdi;"}, {"Panel7Beyanname", "EditGumrukAdi;"}};
    for (const LockBlock& b : yerlesimBloklari(faturaTuru))
        v.push_back(b);
    for (const char* ad : {"PanelAciklamaUst", "PanelOdeme", "PanelHarcamaBirimi"})
        v.push_back({ad, ""});
    return v;
}

} // namespace kf
