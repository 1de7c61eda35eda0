#pragma once
// A key an amount edit can not take (a letter, a third decimal) is told to
// the user with "HATA: " instead of vanishing without a word; what the edit
// holds stays as it was.
class QWidget;

namespace kf {

inline constexpr char kTutarHatasi[] = "HATA: Tutar alanlarına yalnızca sayı girilebilir!";

// Every money edit under `ekran`.
void TutarUyarisiKur(QWidget* ekran);

} // namespace kf
