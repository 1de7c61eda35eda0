#pragma once
// The pick list as the screens call it: caption, table, listed columns,
// returned column, the field's current value, order by name, address kind
// (9 or more: no kind filter; only "ADRES" is filtered by kind).
#include <QString>
#include <functional>

namespace kf {

// The chosen row's returned column, trimmed; the current value exactly as
// passed when nothing was chosen (cancelled, or the column was empty).
QString SecimYap(const QString& ekranBaslik, const QString& tablo, const QString& listelenecek,
                 const QString& donecekAlan, const QString& mevcutDeger, bool trkli, int adresTuru);
void SecimYap(const QString& ekranBaslik, const QString& tablo, const QString& listelenecek,
              const QString& donecekAlan, const QString& mevcutDeger, bool trkli, int adresTuru,
              QString& sonuc);

// The firm pick list: "Adres Seçimi" over ADRES, listing name, tax number and
// id, answering the chosen firm's id as text (`mevcut` when none was chosen).
QString FirmaSecimYap(const QString& mevcut, int adresTuru);
// The same as a value a screen keeps (tests put their own in its place).
std::function<QString(const QString& mevcut)> AdresSecimi(int adresTuru);

} // namespace kf
