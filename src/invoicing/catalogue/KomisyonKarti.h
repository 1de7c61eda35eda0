#pragma once
// The rules behind the service-item catalogue screens: what a firm's card
// holds, deleting an item or a whole card with every rule row, copying a card
// to a firm that has none, and the defaults of new rule rows. No widgets.
//
// Every write here runs in one transaction on the given connection: an error
// leaves nothing half-deleted or half-copied, and is thrown (DbError) to the
// caller, who shows it.

#include <QString>
#include <span>

namespace kf {
class Connection;
class Dataset;

// "0": the general items; "999999999": own items chosen, no firm yet.
inline constexpr char kGenelKart[] = "0";
inline constexpr char kFirmaSecilmedi[] = "999999999";

// Number of items on the card of a firm (0: the general card).
int KomisyonKartiKalemSayisi(Connection& c, qint64 firmaId);

// One item and its bracket, per-truck, per-declaration-item and discount rows
// (with the discount's firms).
void FaturaKalemSil(Connection& c, qint64 kalemId);

// Every item of the firm's own card with all their rule rows.
void FirmaKomisyonKartiSil(Connection& c, qint64 firmaId);

enum class KopyaSonucu {
    Kopyalandi,
    HedefSecilmedi, // "HATA: Lütfen hedef firma seçimi yapınız!"
    HedefDoluydu,   // the target firm has items already
};
// Copies every item of the source card (0: general) to the target firm as its
// own items (FTKELVOFRDAHIL false) with new ids, and each item's rule rows to
// the new item. The target must have no item yet.
KopyaSonucu KomisyonKartiKopyala(Connection& c, qint64 kaynakFirmaId, qint64 hedefFirmaId);
QString KopyaMesaji(KopyaSonucu s);

// The next bracket rule number: the last rule's in the dataset's order + 1,
// 1 for an item without rules (the dataset lists the rules by KURALSIRANO).
int YeniKuralSiraNo(Dataset& kurallar);

// A new volume-discount row's scales.
struct IndirimKapsami {
    const char* onEk; // "IM_" or "EX_"
    int no;           // 1 to 3
    int bas;
    int son;
    int oran;
};
std::span<const IndirimKapsami> IndirimVarsayilanlari();
// Writes the defaults into the current (appended) row.
void IndirimVarsayilanlariniYaz(Dataset& indirim);

// Which controls of the item editor a method enables.
struct YontemDenetimleri {
    bool standartUcret;
    bool cif;    // "CIF$ Formül", the chapter radio group and "Fasıllar"
    bool kamyon; // "Kamyon Başı Ücret Formül"
    bool indirim;
    bool tcgb;   // "TCGB Kalem Formül"
};
YontemDenetimleri YontemDenetimleriGetir(int formulTipi);

} // namespace kf
