#pragma once
// The debit-note screen's two cover-letter commands, "Üs&t Yazı Dök" (format
// 1) and "Üs&t Yazı Dök (2)" (format 2): each opens its screen modally on
// the letter of the debit note the screen shows.

namespace kf {

void UstYaziKomutlariniKaydet();

} // namespace kf
