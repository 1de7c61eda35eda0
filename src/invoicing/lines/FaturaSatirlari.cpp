#include "invoicing/lines/FaturaSatirlari.h"
#include "platform/DisplayFormat.h"

namespace kf {

TFaturaLine& TFaturaLines::ekle(TFaturaLine satir)
{
    satir.SatirNo = qint32(Satir.size() + 1);
    Satir.append(std::move(satir));
    Count = qint32(Satir.size());
    return Satir.last();
}

int Tip1FaturaSatirlari(const FaturaTutarlari& f, const QString& komisyonTipiAdi, TFaturaLines& FaturaSatirlari)
{
    TFaturaLine s;
    s.Aciklama = komisyonTipiAdi;
    s.Kod = f.FTKOMISYONTIPIKODU;
    s.Tutar = f.FTKOMISYONTUTARI;
    s.KDVOran = f.FTKDV;
    s.KDVTutar = f.FTKDVTUTARI;
    FaturaSatirlari.ekle(s);
    return FaturaSatirlari.Count;
}

int Tip2FaturaSatirlari(const FaturaTutarlari& f, TFaturaLines& FaturaSatirlari)
{
    TFaturaLine s;
    s.Aciklama = QStringLiteral("KOMİSYON TUTARI");
    s.Tutar = f.FTKOMISYONTUTARI;
    s.KDVOran = f.FTKDV;
    s.KDVTutar = f.FTKDVTUTARI;
    FaturaSatirlari.ekle(s);
    return FaturaSatirlari.Count;
}

int Tip3FaturaSatirlari(const FaturaTutarlari& f, TFaturaLines& FaturaSatirlari)
{
    const struct { Money tutar; QString aciklama; } tutarlar[] = {
        {f.FTKOMISYONTUTARI, f.FTILGI},
        {f.FTSUPALANTUTAR, QStringLiteral("SUPALAN İŞLEMLERİ İÇİN")},
        {f.FTKIMYAGERLIKTUTAR, QStringLiteral("KİMYAGERLİK İŞLEMLERİ")},
        {f.FTOZETBEYANTUTAR, QStringLiteral("ÖZETBEYAN İŞLEMLERİ")},
        {f.FTKONTROLBELGETUTAR, QStringLiteral("KONTROL BELGE İŞLEMLERİ")},
        {f.FTKOLCUMUHAFAZATUTAR, QStringLiteral("KOLCU MUHAFAZA İŞLEMLERİ")},
        {f.FTTIRKARNETUTAR, QStringLiteral("TIR KARNE İŞLEMLERİ")},
        {f.FTBANKADEKONTTUTAR, QStringLiteral("BANKA DEKONT İŞLEMLERİ")},
        {f.FTPULTUTAR, f.FTPULSTR},
        {f.satir(1).DEGER, f.satir(1).STR},
        {f.satir(2).DEGER, f.satir(2).STR},
        {f.satir(3).DEGER, f.satir(3).STR},
        {f.satir(4).DEGER, f.satir(4).STR},
    };
    const qint32 ilk = FaturaSatirlari.Count;
    Money kdvToplami;
    for (const auto& t : tutarlar) {
        if (t.tutar <= Money())
            continue;
        TFaturaLine s;
        s.Aciklama = t.aciklama;
        s.Tutar = t.tutar;
        s.KDVOran = f.FTKDV;
        // Two decimals whatever the currency kind; the last line settles the rest.
        s.KDVTutar = t.tutar.percent(f.FTKDV, Cents);
        kdvToplami += s.KDVTutar;
        FaturaSatirlari.ekle(s);
    }
    if (FaturaSatirlari.Count > ilk && kdvToplami != f.FTKDVTUTARI)
        FaturaSatirlari.Satir.last().KDVTutar += f.FTKDVTUTARI - kdvToplami;
    return FaturaSatirlari.Count;
}

namespace {

QString paraBirimi(int liraTuru)
{
    switch (liraTuru) {
    case 1: return QStringLiteral("TL");
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return {};
    }
}

} // namespace

int ArrayTipFaturaSatirlari(const FaturaTutarlari& f, int MaxSatirAdet, TFaturaLines& FaturaSatirlari)
{
    const QString c = paraBirimi(f.FTLIRATURU);
    const bool stopajli = f.FTFATURATIPKODU == 5 && f.FTMSF > Money();
    Money iskontoToplami, kdvToplami, stopajToplami;
    qsizetype sonPozitif = -1;
    const int adet = std::min(MaxSatirAdet, SerbestSatirSayisi);
    for (int k = 1; k <= adet; ++k) {
        const SerbestSatir& r = f.satir(k);
        if (r.STR.isEmpty())
            continue;
        TFaturaLine s;
        s.Aciklama = r.DEGER >= Money() ? r.STR
                                        : r.STR + QStringLiteral(" (") + defaultMoneyText(r.DEGER) + u' ' + c + u')';
        s.Kod = r.KODU;
        s.Tutar = r.DEGER;
        if (s.Tutar > Money()) {
            // The share is taken against the pre-total; without one there is no share.
            if (f.FTTOPLAMISKONTO > Money() && !f.FTONTOPLAMTUTAR.isZero()) {
                const Decimal p = Money::percentOf(s.Tutar, f.FTONTOPLAMTUTAR, HundredThousandths);
                s.ISKONTOTutar = f.FTTOPLAMISKONTO.percent(p, Cents);
                s.ISKONTOOran = Money::percentOf(s.ISKONTOTutar, s.Tutar, HundredThousandths);
                iskontoToplami += s.ISKONTOTutar;
            }
            s.KDVOran = f.FTKDV;
            s.KDVTutar = (s.Tutar - s.ISKONTOTutar).percent(s.KDVOran, Cents);
            kdvToplami += s.KDVTutar;
            if (stopajli) {
                s.STOPAJOran = f.FTMSFORAN;
                s.STOPAJTutar = (s.Tutar - s.ISKONTOTutar).percent(s.STOPAJOran, Cents);
                stopajToplami += s.STOPAJTutar;
            }
            sonPozitif = FaturaSatirlari.Satir.size();
        }
        FaturaSatirlari.ekle(s);
    }
    if (sonPozitif >= 0) {
        TFaturaLine& son = FaturaSatirlari.Satir[sonPozitif];
        if (iskontoToplami != f.FTTOPLAMISKONTO) {
            son.ISKONTOTutar += f.FTTOPLAMISKONTO - iskontoToplami;
            son.ISKONTOOran = Money::percentOf(son.ISKONTOTutar, son.Tutar, HundredThousandths);
        }
        if (kdvToplami != f.FTKDVTUTARI)
            son.KDVTutar += f.FTKDVTUTARI - kdvToplami;
        if (f.FTFATURATIPKODU == 5 && stopajToplami != f.FTMSF)
            son.STOPAJTutar += f.FTMSF - stopajToplami;
    }
    return FaturaSatirlari.Count;
}

int FaturaSatirlari(const FaturaTutarlari& f, const QString& komisyonTipiAdi, TFaturaLines& satirlar)
{
    switch (f.FTFATURATIPKODU) {
    case 0: return Tip1FaturaSatirlari(f, komisyonTipiAdi, satirlar);
    case 1: return Tip2FaturaSatirlari(f, satirlar);
    case 2: return Tip3FaturaSatirlari(f, satirlar);
    case 3:
    case 4: return ArrayTipFaturaSatirlari(f, 14, satirlar);
    case 5:
    case 6: return ArrayTipFaturaSatirlari(f, 5, satirlar);
    default: return satirlar.Count;
    }
}

int AciklamasizSerbestSatir(const FaturaTutarlari& f)
{
    if (f.EFATURATYPE != 1 && f.EFATURATYPE != 2)
        return 0;
    const int adet = std::min(SerbestSatirAdedi(f.FTFATURATIPKODU), SerbestSatirSayisi);
    for (int k = 1; k <= adet; ++k)
        if (!f.satir(k).DEGER.isZero() && f.satir(k).STR.trimmed().isEmpty())
            return k;
    return 0;
}

QString AciklamasizSerbestSatirMesaji(int satir)
{
    return QStringLiteral("HATA: %1. serbest satırda tutar var, açıklama yok! e-Fatura ve e-Arşiv faturalarında "
                          "tutarı olan her satırın açıklaması girilmelidir.")
        .arg(satir);
}

} // namespace kf
