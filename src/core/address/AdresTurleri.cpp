#include "core/address/AdresTurleri.h"

namespace kf {

namespace {

const AdresTuru kTurler[AdresTuruSayisi] = {
    {0, "YURT İÇİ FİRMALAR", "Yurt İçi Firma"},
    {1, "YURT DIŞI FİRMALAR", "Yurt Dışı Firma"},
    {2, "MUHASEBECİ / MALİ MÜŞAVİRLER", "Muhasebeci / Mali Müşavir Giriş"},
    {3, "BEYAN SAHİBİ / TEMSİLCİLER", "Beyan Sahibi / Temsilci Giriş"},
    {4, "SORUMLULAR", "Sorumlu Kişi"},
    {5, "ADRES", "Adres"},
    {6, "TAŞIYICI(NAKLİYECİ) FİRMALAR", "Taşıyıcı(Nakliyeci) Firma"},
    {7, "İMALATÇI VE TEDARİKÇİLER", "İmalatçı ve Tedarikçi Firma"},
};

} // namespace

const AdresTuru* AdresTuruGetir(int deger)
{
    return deger >= 0 && deger < AdresTuruSayisi ? &kTurler[deger] : nullptr;
}

QString AdresGirisBasligi(int deger)
{
    const AdresTuru* t = AdresTuruGetir(deger);
    return (t ? QString::fromUtf8(t->girisAdi) : QString()) + QStringLiteral(" Giriş & Güncelleme");
}

bool AdresFirmaTuru(int deger)
{
    return deger == YurtIciFirma || deger == YurtDisiFirma || deger == Tedarikci;
}

} // namespace kf
