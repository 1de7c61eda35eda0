/*
 * Computes a service item's CIF$ bracket fee and its calculation log. CIFKiymetHesapla picks the
 * dollar value the brackets are measured against. cifHesapla serves both public methods through
 * the kumulatif flag. It first writes the log head, then reads the volume discount and the
 * brackets from FiyatKaynagi and builds one Dilim per applied bracket. A second pass sums them and
 * appends a log line and a detail text, code and amount for each. Because the three Detay lists of
 * the answer are appended together, their indices line up; an XINFO entry closes them when any
 * bracket applied.
 */
#include "invoicing/pricing/CifHesap.h"
#include "invoicing/pricing/FiyatMetinleri.h"

namespace kf {

// Example: an amount of 1 000 with yuzde 15 is taken as 85 percent, which gives 850.0000.
Money IndirimUygula(Money tutar, Decimal yuzde)
{
    // a − a/100 × p as one product, so the one rounding sees the whole result.
    return tutar.percent(Decimal::fromInt(100) - yuzde, FourDecimals);
}

Money CIFKiymetHesapla(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, Decimal kur,
                       FiyatKaynagi& kaynak)
{
    // Without chapters the TL value is divided by the rate: 350 000 TL at 35 gives 10 000 $.
    if (kart.Fasillar.trimmed().isEmpty())
        return fatura.CifKiymeti.dividedBy(kur, FourDecimals);
    // Chapters are named but there is no customs file, so a zero value is returned without asking
    // the source.
    if (fatura.DosyaYil <= 0 || fatura.DosyaNo <= 0)
        return {};
    // The pieces stay as typed: " 74" is a chapter that begins with a blank.
    return kaynak.fasilCifDolari(fatura.DosyaYil, fatura.DosyaNo, kart.Fasillar.split(u','),
                                 kart.FasilDahilHaric == 1);
}

namespace {

// kural points into the bracket list that cifHesapla holds, so a Dilim is valid only while that
// list lives.
struct Dilim {
    const CifKurali* kural;
    Money giren; // the part of the value the bracket covers (b)
    Money usd;
    Money tutar; // after the discount
};

QString dilimSatiri(const FaturaKalemKarti& kart, const Dilim& d, const QString& ind)
{
    const CifKurali& k = *d.kural;
    QString s = QStringLiteral("Kural ") + QString::number(k.KuralSiraNo) + QStringLiteral(": ") + kart.Kodu
        + u'/' + k.AltKod + QStringLiteral("  CIF$ Aralığı : ") + P2(k.BaslangicCif) + QStringLiteral(" - ")
        + P2(k.BitisCif) + QStringLiteral(" Değer Türü-> ");
    if (k.DegerTipi == 1)
        return s + QStringLiteral("[Yüzde] Dilime Giren Tutar: ") + P2(d.giren) + QStringLiteral("$  (%")
            + sadeSayi(k.CifYzd) + QStringLiteral(") (") + P2(d.usd) + QStringLiteral(" USD)") + ind
            + QStringLiteral("Eklenecek=") + P2(d.tutar) + QStringLiteral(" TL");
    return s + QStringLiteral("[Sabit] (") + P2(k.Deger) + QStringLiteral(" TL) Dilime Giren Tutar: ") + P2(d.giren)
        + QStringLiteral(" $ ") + ind + QStringLiteral("Eklenecek= ") + P2(d.tutar) + QStringLiteral(" TL");
}

// Unlike the log line, the slash and AltKod are written only when AltKod is not empty.
QString detayAciklamasi(const FaturaKalemKarti& kart, const Dilim& d, const QString& ind)
{
    const CifKurali& k = *d.kural;
    QString s = kart.Kodu;
    if (!k.AltKod.isEmpty())
        s += u'/' + k.AltKod;
    if (k.DegerTipi == 1)
        return s + QStringLiteral("  ") + P2(d.giren) + QStringLiteral(" USD %") + sadeSayi(k.CifYzd)
            + QStringLiteral(" - ") + P2(d.usd) + QStringLiteral(" USD") + ind;
    return s + QStringLiteral("  (Sabit Tutar)") + ind;
}

// Both methods: the head of the log, the brackets the method picks, the
// information line and the closing line.
Money cifHesapla(bool kumulatif, const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, Decimal kur,
                 FiyatKaynagi& kaynak, const QDateTime& simdi, KalemFiyatSonucu& cevap)
{
    // log refers to cevap.Formul, so lines are appended after any the caller already put there.
    QStringList& log = cevap.Formul;
    log << QStringLiteral("İşlem Zamanı          : ") + sadeTarih(simdi)
        << QStringLiteral("Beyanname Tescil No   : ") + fatura.TescilNo
        << QStringLiteral("Beyanname Tarihi      : ") + sadeTarih(fatura.TescilTarihi)
        << QStringLiteral("Beyanname CIF Kıymeti : ") + P2(fatura.CifKiymeti) + QStringLiteral(" TL")
        << sadeTarih(fatura.TescilTarihi) + QStringLiteral(" Tarihli $ Satış Kuru : ") + sadeSayi(kur)
               + QStringLiteral(" TL");
    const Money cif = CIFKiymetHesapla(kart, fatura, kur, kaynak);
    QString fasillar = QStringLiteral("Tüm Fasıllar");
    if (!kart.Fasillar.trimmed().isEmpty())
        fasillar = kart.Fasillar
            + (kart.FasilDahilHaric == 1 ? QStringLiteral(" OLANLAR") : QStringLiteral(" HARİÇ OLANLAR"));
    log << QStringLiteral("Hangi Fasıllar İçin   : ") + fasillar
        << (kumulatif ? QStringLiteral("Beyanname CIF$ Kıymeti: ") : QStringLiteral("Hesap CIF$ Kıymeti    : "))
               + P2(cif) + QStringLiteral(" $")
        << QString()
        << QStringLiteral("Fatura Kalem Kodu     : ") + kart.Kodu
        << (kumulatif ? QStringLiteral("Hesaplama Tipi        : CIF$ Formül - Dilimler Kümülatif Toplamlı")
                      : QStringLiteral("Hesaplama Tipi        : CIF$ Formül - Toplamsız (Sadece girdiği dilime göre "
                                       "hesaplama)"));
    // The discount is fetched once and applied to each bracket separately, each with its own
    // rounding.
    const HacimIndirimi indirim = kaynak.hacimIndirimi(kart, fatura.DosyaYil, fatura.DosyaNo);
    if (indirim.Uygulanir)
        log << QStringLiteral("İndirim Oranı(%)      : %") + sadeSayi(indirim.Oran);
    log << QString();

    const QList<CifKurali> kurallar = kaynak.cifKurallari(kart.Id);
    QList<Dilim> dilimler;
    for (const CifKurali& k : kurallar) {
        Dilim d{&k, {}, {}, {}};
        if (kumulatif) {
            // With a value of 25 000 and brackets 0–10 000 and 10 001–50 000, the first gives 10
            // 000 − 0 = 10 000 and the second gives 25 000 − 10 000 = 15 000. A start of 0 counts
            // as 1, so no unit is counted twice.
            if (k.BaslangicCif > cif)
                continue;
            // Both ends count: the bracket 1 to 10 000 is 10 000 wide.
            const Money bas = k.BaslangicCif.isZero() ? Money::fromInt(1) : k.BaslangicCif;
            d.giren = (k.BitisCif <= cif ? k.BitisCif : cif) - (bas - Money::fromInt(1));
        } else {
            // Both ends are inclusive and the rules come in ascending order, so a value lying on
            // two brackets takes the first; the break below stops after it.
            if (!(k.BaslangicCif <= cif && cif <= k.BitisCif))
                continue;
            d.giren = cif;
        }
        if (k.DegerTipi == 1) {
            // For a percentage bracket, 10 000 $ at 1.5 gives 150 $, which at a rate of 35 gives 5
            // 250 TL.
            d.usd = d.giren.percent(k.CifYzd, FourDecimals);
            d.tutar = d.usd.times(kur, FourDecimals);
        } else {
            // A fixed bracket adds its whole Deger whatever part of the value it covers.
            d.tutar = k.Deger;
        }
        if (indirim.Uygulanir)
            d.tutar = IndirimUygula(d.tutar, indirim.Oran);
        dilimler.append(d);
        if (!kumulatif)
            break;
    }

    Money toplam;
    QStringList tutarlar;
    for (const Dilim& d : dilimler) {
        toplam += d.tutar;
        tutarlar << P2(d.tutar) + QStringLiteral(" TL");
        // The discount mark; a fixed bracket of the cumulative method writes it without the colon.
        QString ind;
        if (indirim.Uygulanir)
            ind = (kumulatif && d.kural->DegerTipi != 1 ? QStringLiteral(" İND%") : QStringLiteral(" İND:%"))
                + sadeSayi(indirim.Oran);
        log << dilimSatiri(kart, d, ind);
        cevap.DetayAciklama << detayAciklamasi(kart, d, ind);
        cevap.DetayKodu << kart.Kodu;
        cevap.DetayDeger << d.tutar;
    }
    // The information line carries a zero amount and is written only when at least one bracket
    // applied.
    if (!dilimler.isEmpty()) {
        QString bilgi = QStringLiteral("CIF:") + P2(cif) + QStringLiteral(" USD  KUR:") + P4(kur);
        if (indirim.Uygulanir)
            bilgi += QStringLiteral("  İND:%") + sadeSayi(indirim.Oran) + QStringLiteral("  B.S:")
                + QString::number(indirim.BeyannameSayisi);
        cevap.DetayAciklama << bilgi;
        cevap.DetayKodu << QStringLiteral("XINFO");
        cevap.DetayDeger << Money();
    }
    log << QString();
    if (kumulatif)
        log << QStringLiteral("Toplam Aktarılacak Tutar: ") + P2(toplam) + QStringLiteral(" TL  (")
                + tutarlar.join(QStringLiteral(" + ")) + u')';
    else
        log << QStringLiteral("Aktarılacak Tutar: ") + P2(toplam) + QStringLiteral(" TL");
    // The sum of the discounted bracket amounts; the floor and ceiling are applied by the caller.
    return toplam;
}

} // namespace

Money CIFDOLARYZDHesap(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, Decimal kur,
                       FiyatKaynagi& kaynak, const QDateTime& simdi, KalemFiyatSonucu& cevap)
{
    return cifHesapla(true, kart, fatura, kur, kaynak, simdi, cevap);
}

Money CIFDOLARYZDHesapToplamsiz(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, Decimal kur,
                                FiyatKaynagi& kaynak, const QDateTime& simdi, KalemFiyatSonucu& cevap)
{
    return cifHesapla(false, kart, fatura, kur, kaynak, simdi, cevap);
}

} // namespace kf
