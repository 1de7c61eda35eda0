#pragma once
#include <QString>

namespace kf {

// The address record of one firm as invoices, debit notes and receipts copy it.
struct AdresTekType {
    QString Isim;
    QString Cadde;
    QString PostaKodu;
    QString IlIlce;
    QString efatIlce;
    QString efatIl;
    QString UlkeKodu;
    QString Ulke;
    QString IsoA2Kodu;
    QString VergiDairesi;
    QString VergiNo;
    QString Yetkili1;
    QString Yetkili2;
    QString Telefon;
    QString Fax;
    QString EMail;
    QString MuhasebeCariKodu;
    QString AK_Adi;
    QString AK_VKN;
    QString AK_Sehir;
    QString AK_Ulke;
    bool GercekKisi = false;
    QString GercekKisiAdi;
    QString GercekKisiSoyadi;

    bool operator==(const AdresTekType&) const = default;
};

// The volume discount that applies to a service item for one customs file.
struct KalemIndirimBilgisi {
    bool Bulundu = false;
    int BeyannameSayisi = 0;
    double IndirimOrani = 0;
};

} // namespace kf
