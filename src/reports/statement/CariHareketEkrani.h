#pragma once
// Kinds 5 and 6 of the report screen.
namespace kf {
class TfrmRaporlar;
// Reads the first tab's boxes and runs the statement of the chosen kind.
void CariHareketCalistir(TfrmRaporlar& ekran);
} // namespace kf
