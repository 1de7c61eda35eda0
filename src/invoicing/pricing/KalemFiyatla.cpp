/*
 * KalemFiyatla prices one item card by its FormulTipi. The four kinds are the standard fee with
 * the volume discount, the CIF$ brackets of CifHesap, a per-truck fee, or a per-declaration-item
 * fee. The result is then held between the card's floor and ceiling and secildi is set. An unknown
 * type, or a missing or zero dollar rate, returns before secildi is set; the rate case also
 * carries a message.
 */
#include "invoicing/pricing/KalemFiyatla.h"
#include <QLocale>
#include <algorithm>
#include "core/helpers/YerelAyarlar.h"
#include "invoicing/pricing/CifHesap.h"
#include "invoicing/pricing/FiyatMetinleri.h"

namespace kf {

QString FormulHesapYapilamazMesaji(const QDateTime& tescilTarihi)
{
    // Without a registration date the date part is empty and the rest of the message still reads.
    const QString tarih = tescilTarihi.isValid() ? QLocale().toString(tescilTarihi.date(), kisaTarihFormati()) : QString();
    return QStringLiteral("Formüllü hesaplama yapılabilmesi için faturaya beyannamenin bağlanmış olması, ") + tarih
        + QStringLiteral(" tarihine ait döviz kurlarının girilmiş olması ve ")
        + QStringLiteral("CIF değerinin beyannameden getirilmiş olması gerekmektedir! Ayrıca fatura üzerindeki CIF "
                         "değerinin TL cinsinden girilmiş olduğundan emin olunuz.")
        + QStringLiteral("Lütfen bu değerleri kontrol edip tekrar deneyiniz");
}

namespace {

Money kamyonBasi(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, FiyatKaynagi& kaynak,
                 QString& adi)
{
    const std::optional<KamyonKurali> kural = kaynak.kamyonKurali(kart.Id);
    // With no rule or no containers the fee is zero and the item's name is left as it was.
    if (!kural || fatura.KonteynerSayisi < 1)
        return {};
    // Example: 5 containers, 1 uncharged and a maximum of 3 gives 4, which is capped at 3, so the
    // fee is 3 × the per-truck fee.
    qint64 n = fatura.KonteynerSayisi - kural->EksikKamyonSayisi;
    n = std::min(n, kural->MaksimumKamyonSayisi);
    // More trucks left uncharged than the invoice has charges none, not a negative fee.
    n = std::max<qint64>(n, 0);
    const Money ucret = kural->KamyonBasiUcret * n;
    // adi is the answer's Adi, so the item's name is replaced by the calculation text.
    adi = kart.Adi + u' ' + sadeSayi(kural->KamyonBasiUcret) + QStringLiteral(" X ") + QString::number(n)
        + QStringLiteral(" = ") + sadeSayi(ucret);
    return ucret;
}

Money beyannameKalemi(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, FiyatKaynagi& kaynak)
{
    // A missing rule counts as zero exempt items at a zero fee, which prices the item at zero.
    const BeyannameKalemKurali kural = kaynak.beyannameKalemKurali(kart.Id).value_or(BeyannameKalemKurali{});
    if (fatura.DosyaYil < 1 || fatura.DosyaNo < 1)
        return {};
    const std::optional<qint64> kalemSayisi = kaynak.dosyaKalemSayisi(fatura.DosyaYil, fatura.DosyaNo);
    // Example: 12 items with 3 exempt at 50 each gives 9 × 50 = 450; exempting 12 or more charges
    // nothing.
    if (!kalemSayisi || kural.MuafKalemSayisi >= *kalemSayisi)
        return {};
    return kural.KalemBasiUcret * (*kalemSayisi - kural.MuafKalemSayisi);
}

} // namespace

KalemSecimCevabi KalemFiyatla(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura,
                              FiyatKaynagi& kaynak, const QDateTime& simdi)
{
    KalemSecimCevabi cevap;
    KalemFiyatSonucu& s = cevap.sonuc;
    s.Adi = kart.Adi;
    s.Kodu = kart.Kodu;
    Money ucret;
    switch (kart.FormulTipi) {
    case StandartDeger: {
        ucret = kart.StandartUcret;
        const HacimIndirimi ind = kaynak.hacimIndirimi(kart, fatura.DosyaYil, fatura.DosyaNo);
        if (ind.Uygulanir)
            ucret = IndirimUygula(ucret, ind.Oran);
        break;
    }
    case CifDolarFormul: {
        const std::optional<Decimal> kur = fatura.TescilTarihi.isValid()
            ? kaynak.dolarSatisKuru(fatura.TescilTarihi.date())
            : std::nullopt;
        // A stored rate of zero cannot convert lira to dollars either.
        if (!kur || kur->isZero()) {
            cevap.mesaj = FormulHesapYapilamazMesaji(fatura.TescilTarihi);
            return cevap;
        }
        // A FormulToplamaTipi of 0 selects the cumulative method; any other value takes only the
        // bracket reached.
        ucret = kart.FormulToplamaTipi == 0 ? CIFDOLARYZDHesap(kart, fatura, *kur, kaynak, simdi, s)
                                            : CIFDOLARYZDHesapToplamsiz(kart, fatura, *kur, kaynak, simdi, s);
        break;
    }
    case KamyonBasiUcret: {
        ucret = kamyonBasi(kart, fatura, kaynak, s.Adi);
        // The discount is looked up only for a positive truck fee; declaration-item fees get none.
        if (ucret > Money()) {
            const HacimIndirimi ind = kaynak.hacimIndirimi(kart, fatura.DosyaYil, fatura.DosyaNo);
            if (ind.Uygulanir)
                ucret = IndirimUygula(ucret, ind.Oran);
        }
        break;
    }
    case BeyannameKalemUcret:
        ucret = beyannameKalemi(kart, fatura, kaynak);
        break;
    default:
        return cevap;
    }
    // The floor is applied after any discount, so a fee of 450 with a floor of 500 becomes 500,
    // and so does a zero fee.
    if (kart.TabanUcretVar && ucret < kart.TabanUcret)
        ucret = kart.TabanUcret;
    // The ceiling is checked after the floor, so when the floor exceeds the ceiling the ceiling
    // wins.
    if (kart.TavanUcretVar && ucret > kart.TavanUcret)
        ucret = kart.TavanUcret;
    s.Ucret = ucret;
    cevap.secildi = true;
    return cevap;
}

} // namespace kf
