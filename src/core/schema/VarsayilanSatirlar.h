#pragma once
// Default rows that the upgrade list makes. Each insert is taken only when the
// rows are missing, under a write lock, and a clash with another workstation
// doing the same at that moment is tolerated once the rows are there.

namespace kf {
class Connection;
}

namespace kf::schema {

// Whether the function takes its own write transaction, or runs inside one
// that the caller already holds.
enum class IslemKipi { KendiIslemi, AcikIslemIcinde };

// The six default commission types, only when KOMISYONTIPI has no row at all.
void KomisyonTipleriniOlustur(Connection& db, IslemKipi kip = IslemKipi::KendiIslemi);

// The default page-margin row of a margin set when the set has none: margins
// of 10 mm and a 215.9 x 279.4 mm page for sets 1 to 4, only the set number
// for the others.
void VarsayilanMarjinOlustur(Connection& db, int marjinNo, IslemKipi kip = IslemKipi::KendiIslemi);

// The e-invoice counter row of a year (both counters at 1) when it is missing.
void YilSayacSatiriOlustur(Connection& db, int yil, IslemKipi kip = IslemKipi::KendiIslemi);

}  // namespace kf::schema
