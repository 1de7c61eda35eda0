#pragma once
// The pick list as the screens call it: caption, table, listed columns,
// returned column, the field's current value, order by name, address kind
// (9 or more: no kind filter; only "ADRES" is filtered by kind).
#include <QString>

namespace kf {

// The chosen row's returned column, trimmed; the current value exactly as
// passed when nothing was chosen (cancelled, or the column was empty).
QString SecimYap(const QString& ekranBaslik, const QString& tablo, const QString& listelenecek,
                 const QString& donecekAlan, const QString& mevcutDeger, bool trkli, int adresTuru);
void SecimYap(const QString& ekranBaslik, const QString& tablo, const QString& listelenecek,
              const QString& donecekAlan, const QString& mevcutDeger, bool trkli, int adresTuru,
              QString& sonuc);

} // namespace kf
