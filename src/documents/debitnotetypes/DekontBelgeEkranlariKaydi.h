#pragma once
// Registers "TfrmDekontBelge", the list of the debit-note document types, with
// the ScreenRegistry for the main window's "&Dekont Belgeleri" commands.
namespace kf {

void DekontBelgeEkranlariniKaydet();

} // namespace kf
