#pragma once
// The settings screen's bound controls, one line each: the tab, the column
// of FTSABIT, the caption and how the control edits it. The screen walks the
// table to build itself; tests walk it to round-trip every field.
#include <vector>

namespace kf {

enum class SabitSekmesi { Genel, BelgeTipleri, FirmaBilgileri, VeriCikar, EFatura };

enum class SabitKontrolu {
    Metin,      // edit, typed letters in Turkish upper case
    DuzMetin,   // edit taking characters as typed
    Sifre,      // masked edit, as typed
    Tutar,      // amount or rate edit
    Onay,       // check box
    Secenek,    // radio group storing the option's code
    Not,        // memo
};

struct SabitSecenegi {
    int kod;
    const char* metin;
};

struct SabitAlani {
    SabitSekmesi sekme;
    const char* sutun;
    const char* etiket;
    SabitKontrolu kontrol;
    std::vector<SabitSecenegi> secenekler = {};
    int azami = 0; // characters at most; 0: the column's
    // A number pool's counter: the save takes only a whole number from 1 to
    // this top (0: no counter).
    int sayacUstu = 0;
};

const std::vector<SabitAlani>& SabitAlanlari();

} // namespace kf
