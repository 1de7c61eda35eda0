#pragma once
// The program's own rules for the platform's edits, installed once at start:
// date edits complete what is typed the way the shared date helpers do, in
// the program's short date and long time formats; F10 in a money edit opens
// the calculator beside it and takes its result over.
namespace kf {

void AlanDuzenleyicileriniKur();

} // namespace kf
