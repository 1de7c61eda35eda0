#pragma once
// Every screen and command of the program, registered under its name in the
// screen registry and the command tables; the program does it once at start,
// and a test that walks the screens does the same.
namespace kf {

void ProgramEkranlariniKaydet();

} // namespace kf
