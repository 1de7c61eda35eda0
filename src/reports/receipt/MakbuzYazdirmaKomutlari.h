#pragma once
// The receipt screens' commands that the reports layer carries out: the
// margin editor on the receipt's margin set (3 collection, 4 payment).
namespace kf {
void MakbuzYazdirmaKomutlariniKaydet();
}
