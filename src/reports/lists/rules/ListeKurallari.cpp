/*
 * Implements the per-row texts and the totals of the document lists. Code-to-text functions return
 * an empty string for unknown codes. Both totals keep an old-lira-based line and a new-lira line.
 * Kind 0 amounts are old lira and are divided by a million for the new-lira line. Kind 1 (TRY)
 * amounts are multiplied by a million into the first line. USD and EUR go unchanged into both
 * lines.
 */
#include "reports/lists/rules/ListeKurallari.h"

#include "platform/Decimal.h"
#include "reports/engine/NumberText.h"

namespace kf {

namespace {
constexpr qint64 kMilyon = 1000000;
}

// Example: 1 500 000 old lira gives 1.50.
Money EskiLiraYTL(Money eskiLira) { return eskiLira.dividedBy(Decimal::fromInt(kMilyon), Cents); }

QString TahsilTuruMetni(int tahsilTuru)
{
    switch (tahsilTuru) {
    case 0: return QStringLiteral("TAHS.MAKBUZU");
    case 1: return QStringLiteral("BANKA HAVALE");
    case 2: return QStringLiteral("ÇEK");
    default: return {};
    }
}

QString MakbuzNoMetni(const QString& seri, qint64 no)
{
    // Example: series "A", number 12 gives "A - 12"; an empty series gives "12".
    return seri + (seri.isEmpty() ? QString() : QStringLiteral(" - ")) + QString::number(no);
}

QString TahsilMakbuzNoKolonu(int tahsilTuru, const QString& seri, qint64 no, const QString& hesapNo,
                             const QString& cekNo)
{
    switch (tahsilTuru) {
    case 0: return seri + u'-' + QString::number(no);
    case 1: return hesapNo;
    case 2: return cekNo;
    default: return {};
    }
}

QString LiraTuruKisaMetni(int liraTuru)
{
    switch (liraTuru) {
    case 0: return QStringLiteral("TL");
    case 1: return QStringLiteral("TRY");
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return {};
    }
}

QString FaturaSeriNoMetni(int eFaturaTipi, const QString& seri, qint64 no, const QString& eFaturaNo)
{
    if (eFaturaTipi == 0) return MakbuzNoMetni(seri, no);
    if (eFaturaTipi == 1 || eFaturaTipi == 2) return eFaturaNo;
    return {};
}

QString EFaturaTipiMetni(int eFaturaTipi)
{
    switch (eFaturaTipi) {
    case 0: return QStringLiteral("Kağıt");
    case 1: return QStringLiteral("e-Fatura");
    case 2: return QStringLiteral("e-Arşiv");
    default: return {};
    }
}

// The layout codes not listed, including unknown ones, take the subtotal.
Money FaturaNetTutari(int faturaTipKodu, Money komisyon, Money onToplam)
{
    switch (faturaTipKodu) {
    case 0:
    case 1:
    case 5:
    case 6: return komisyon;
    default: return onToplam;
    }
}

// Example: DegerTopla(1000000, 2.50, 10) gives 2 500 010.
WideAmount DegerTopla(qint64 carpan, Money tutar, WideAmount toplam) { return WideAmount(tutar) * carpan + toplam; }

// Example: kind 0, 3 000 000 adds 3 000 000 to GenelToplam and 3.00 to GenelToplamYTL. Kind 1,
// 3.00 adds the same two amounts. Kinds outside 0 to 3 add nothing.
void MakbuzListeToplami::ekle(int liraTuru, Money tutar)
{
    switch (liraTuru) {
    case 0:
        GenelToplam += tutar;
        GenelToplamYTL += EskiLiraYTL(tutar);
        break;
    case 1:
        GenelToplam = DegerTopla(kMilyon, tutar, GenelToplam);
        GenelToplamYTL += tutar;
        break;
    case 2:
    case 3:
        GenelToplam += tutar;
        GenelToplamYTL += tutar;
        break;
    default: break;
    }
}

void FaturaListeToplami::ekle(int liraTuru, Money beyannameKdv, Money cif, Money net, Money genel)
{
    // The multiplier is 1 for amounts already in the first line's unit and kMilyon for TRY, which
    // the first line keeps in old lira.
    const auto ilkEkle = [this](qint64 carpan, Money b, Money c, Money n, Money g) {
        ilk.BeyannameKDV = DegerTopla(carpan, b, ilk.BeyannameKDV);
        ilk.CIF = DegerTopla(carpan, c, ilk.CIF);
        ilk.Komisyon = DegerTopla(carpan, n, ilk.Komisyon);
        ilk.Genel = DegerTopla(carpan, g, ilk.Genel);
    };
    const auto ytlEkle = [this](Money b, Money c, Money n, Money g) {
        ytl.BeyannameKDV += b;
        ytl.CIF += c;
        ytl.Komisyon += n;
        ytl.Genel += g;
    };
    switch (liraTuru) {
    case 0:
        ilkEkle(1, beyannameKdv, cif, net, genel);
        // Each amount is divided separately, so the new-lira line is a sum of rounded values.
        ytlEkle(EskiLiraYTL(beyannameKdv), EskiLiraYTL(cif), EskiLiraYTL(net), EskiLiraYTL(genel));
        break;
    case 1:
        ilkEkle(kMilyon, beyannameKdv, cif, net, genel);
        ytlEkle(beyannameKdv, cif, net, genel);
        break;
    case 2:
    case 3:
        ilkEkle(1, beyannameKdv, cif, net, genel);
        ytlEkle(beyannameKdv, cif, net, genel);
        break;
    default: break;
    }
}

Money FaturaNetGosterim(int liraTuru, Money net) { return liraTuru == 0 ? EskiLiraYTL(net) : net; }

// The width-20 padding is trimmed away, so captions can sit next to the figure.
QString ListeTutarMetni(Money tutar) { return report::formatN(QStringLiteral("%20.2n"), tutar).trimmed(); }
QString ListeTutarMetni(WideAmount tutar) { return report::formatN(QStringLiteral("%20.2n"), tutar).trimmed(); }

QString ToplamBasligi(int dovizCinsi)
{
    // Currencies 0 and 1, and any unknown code, fall to TL.
    switch (dovizCinsi) {
    case 2: return QStringLiteral("TOPLAM (USD):");
    case 3: return QStringLiteral("TOPLAM (EUR):");
    default: return QStringLiteral("TOPLAM (TL):");
    }
}

QString ToplamBirimi(int dovizCinsi)
{
    switch (dovizCinsi) {
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return QStringLiteral("TL");
    }
}

} // namespace kf
