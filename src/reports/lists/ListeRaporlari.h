#pragma once
// The five list kinds of the report screen's first tab.
namespace kf {

class TfrmRaporlar;
class ListeRaporu;

void TahsilatListesiCalistir(TfrmRaporlar& ekran);
void TediyeListesiCalistir(TfrmRaporlar& ekran);
void DekontListesiCalistir(TfrmRaporlar& ekran);
void FaturaListesiCalistir(TfrmRaporlar& ekran);
void FirmaFaturaListesiCalistir(TfrmRaporlar& ekran);

// The list of kind `tur` (0 to 4) as the screen holds it, its query opened
// for the screen's choices (tests look at it after a run).
ListeRaporu& ListeRaporuAc(TfrmRaporlar& ekran, int tur);

} // namespace kf
