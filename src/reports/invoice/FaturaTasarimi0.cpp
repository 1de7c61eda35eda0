// Layout 0: a one-page declaration-service invoice with the declaration and
// goods block, the enclosures, the firm and declaration references and the
// commission type.
#include "reports/invoice/FaturaTasarimlari.h"

#include "core/DM1.h"
#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

namespace {

using namespace report;

// The text box under "İLGİ" leaves room for the firm-references line when it prints.
constexpr double kIlgiReferansli = 38.6;
constexpr double kIlgiReferanssiz = 42.9;
// Without their captions the stationery form's reference lines start further in.
constexpr double kReferansX = 2.1;
constexpr double kReferansXBasliksiz = 46.3;

QString komisyonTipi(const QString& kodu)
{
    AramaSorgusu q(Select{.columns = QStringLiteral("KODU,ADI"), .from = {QStringLiteral("KOMISYONTIPI")},
                          .where = {QStringLiteral("KODU = :KODU")}},
                   {{QStringLiteral("KODU"), kodu}});
    if (!q.var())
        return QStringLiteral("KOMİSYON TİPİ:");
    return QStringLiteral("KOMİSYON TİPİ: (") + q.metin(QStringLiteral("KODU")) + QStringLiteral(") ")
        + q.metin(QStringLiteral("ADI"));
}

void hazirla(FaturaDokumu& d)
{
    const FaturaSatiri f(d.AQFatura);
    const FaturaAyarlari a = FaturaAyarlariOku(d.dm);
    const bool tam = d.form() == Form::Full;
    const QString para = ParaBirimiMetni(f.liraTuru());

    SirketBasligiYaz(d, a, tam || a.adresBas);
    d.label(QStringLiteral("LblIl")).text = tam || a.ilBas ? a.il : QString();
    d.label(QStringLiteral("LblVergiDaireNo")).text = tam || a.vergiDaireNoBas ? a.vergiDaireNo : QString();

    BeyannameTutarlariYaz(d, f, para);
    const bool birimVar = !f.isNull("FTMIKTARBIRIMI");
    const bool miktarVar = f.money("FTMIKTARI") > Money();
    d.label(QStringLiteral("LblMiktar")).text = FaturaMiktarMetni(
        f.money("FTMIKTARI"), birimVar,
        birimVar && miktarVar ? KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"), f.text("FTMIKTARBIRIMI")) : QString());

    const QString tik = QStringLiteral("Ö"); // a tick in the Symbol font
    d.label(QStringLiteral("LblTastikli")).text = f.flag("FTTASTIKLIFATURA") ? tik : QString();
    d.label(QStringLiteral("LblBeyannameSureti")).text = f.flag("FTBEYANNAMESURETI") ? tik : QString();
    d.label(QStringLiteral("LblDiger")).text = f.flag("FTDIGER") ? tik : QString();

    const bool baslikli = tam || a.referansNoStrYaz;
    Label& firma = d.label(QStringLiteral("LblFirmaReferans"));
    Label& beyanname = d.label(QStringLiteral("LblBeyannameReferans"));
    firma.visible = a.referansNoYaz;
    firma.text = firma.visible ? (baslikli ? QStringLiteral("FİRMA REFERANS: ") : QString())
            + FaturaFirmaReferanslari(d.dm, f.integer("FTFATURAID")).join(u',')
                               : QString();
    beyanname.text = (baslikli ? QStringLiteral("BEYANNAME REFERANS NO: ") : QString()) + f.text("FTREFERANSNUMARASI");
    firma.box.x = beyanname.box.x = baslikli ? kReferansX : kReferansXBasliksiz;
    d.dataField(QStringLiteral("FTILGI")).box.h = a.referansNoYaz ? kIlgiReferansli : kIlgiReferanssiz;
    d.label(QStringLiteral("LblKomisyonTipi")).text = komisyonTipi(f.text("FTKOMISYONTIPIKODU"));

    KomisyonToplamlariYaz(d, f, para);
    TutarYazisiYaz(d, f);
}

} // namespace

void FaturaTasarimi0(FaturaDokumu& d)
{
    FaturaCizimi c(d);
    const Font bas9 = arial(9);
    const Font bas9k = arial(9).bold();
    const Font veri9 = arial(9);
    const Font veri8 = arial(8);
    const Font bas8 = arial(8);
    const Qt::Alignment sag = Qt::AlignRight;

    // Header: company, seal circles, title, series and number, city and date.
    c.sirketBasligi(2.1, 8.5, 16.9, 72, times(10).bold(), times(10), 4.2, On::Both);
    c.daireler(80.4, 6.3, 23.5, 15.1);
    c.kutu(76.2, 33.9, 32.0, 10.0);
    c.baslik(139.7, 6.3, QStringLiteral("FATURA"), times(16).bold());
    c.baslik(129.1, 16.9, QStringLiteral("SERİ"), times(14));
    c.alan(QStringLiteral("FTFATURASERI"), 144.0, 16.9, 20, times(14)).on = On::FullOnly;
    c.baslik(129.1, 23.3, QStringLiteral("SIRA NO:"), times(14));
    c.alan(QStringLiteral("FTFATURANO"), 153.5, 23.3, 40, times(14)).on = On::FullOnly;
    c.etiket(QStringLiteral("LblIl"), 134.9, 40.2, 28, times(14), sag);
    // 10 pt keeps a date with its time of day inside the frame's right edge.
    c.alan(QStringLiteral("FTFATURATARIHI"), 164.5, 41.7, 31, times(10));

    // The frame and the customer block.
    c.kutu(0, 48.7, 195.8, 197.1);
    c.baslik(2.1, 50.6, QStringLiteral("Sayın:"), bas9k);
    c.musteri(14.0, 50.6, 104, 4.7, veri9);
    c.baslik(2.1, 74.0, QStringLiteral("Vergi Dairesi:"), bas9);
    c.alan(QStringLiteral("FTVERGIDAIRESI"), 24.5, 74.0, 94, veri9);
    c.baslik(2.1, 79.0, QStringLiteral("Vergi No:"), bas9);
    c.alan(QStringLiteral("FTVERGINO"), 24.5, 79.0, 94, veri9);
    c.dikey(120.7, 48.7, 40.2);
    c.etiket(QStringLiteral("LblVergiDaireNo"), 127.0, 55.0, 66, veri9);
    c.yatay(0, 88.9, 195.8);

    // The declaration (left) and the goods (right).
    c.dikey(88.9, 88.9, 51.9);
    c.baslik(2.1, 90.3, QStringLiteral("BEYANNAMENİN"), bas9k);
    c.baslik(91.0, 90.3, QStringLiteral("EŞYANIN"), bas9k);
    c.yatay(0, 95.2, 195.8);
    const double sol = 27.0;
    const double sag2 = 110.0;
    const double s[] = {97.0, 103.4, 109.8, 116.2, 122.6, 129.0};
    c.baslik(2.1, s[0], QStringLiteral("NUMARASI:"), bas9);
    c.alan(QStringLiteral("FTTESCILNO"), sol, s[0] + 0.4, 60, veri8);
    c.baslik(2.1, s[1], QStringLiteral("TES.TARİHİ:"), bas9);
    c.alan(QStringLiteral("FTTESCILTARIHI"), sol, s[1] + 0.4, 60, veri8);
    c.baslik(2.1, s[2], QStringLiteral("GÜMRÜĞÜ:"), bas9);
    c.etiket(QStringLiteral("LblGumruk"), sol, s[2] + 0.4, 60, veri8);
    c.baslik(2.1, s[3], QStringLiteral("CIF KIYMETİ:"), bas9);
    c.etiket(QStringLiteral("LblCif"), sol, s[3] + 0.4, 60, veri8);
    c.baslik(2.1, s[4], QStringLiteral("DÖVİZ TUT.:"), bas9);
    c.etiket(QStringLiteral("LblDovizTutar"), sol, s[4] + 0.4, 60, veri8);
    c.baslik(2.1, s[5], QStringLiteral("KAP ADEDİ:"), bas9);
    c.alan(QStringLiteral("FTKAPADETI"), sol, s[5] + 0.4, 60, veri8);
    c.baslik(91.0, s[0], QStringLiteral("GTİP:"), bas9);
    c.alan(QStringLiteral("FTGTIPSATIR1"), sag2, s[0] + 0.4, 84, veri8);
    c.alan(QStringLiteral("FTGTIPSATIR2"), sag2, s[0] + 3.9, 84, veri8);
    c.baslik(91.0, s[2], QStringLiteral("MAL CİNSİ:"), bas9);
    c.alan(QStringLiteral("FTMALCINSISATIR1"), sag2, s[2] + 0.4, 84, veri8);
    c.alan(QStringLiteral("FTMALCINSISATIR2"), sag2, s[2] + 3.9, 84, veri8);
    c.baslik(91.0, s[4], QStringLiteral("MİKTARI:"), bas9);
    c.etiket(QStringLiteral("LblMiktar"), sag2, s[4] + 0.4, 84, veri8);
    c.baslik(91.0, s[5], QStringLiteral("ANTREPO:"), bas9);
    c.alan(QStringLiteral("FTESYANINBULUNDUGUYER"), sag2, s[5] + 0.4, 84, veri8);
    c.yatay(0, 140.8, 195.8);

    c.baslik(2.1, 142.9, QStringLiteral("İTHALATCI/İHRACATCI FİRMASI:"), bas9);
    c.alan(QStringLiteral("FTITHALATCIIHRACACATCI"), 54.0, 142.9, 140, veri9);

    // "İLGİ" with the free text and the references; "EKLER" with the enclosure boxes and the signature.
    c.yatay(0, 148.2, 195.8);
    c.dikey(127.0, 148.2, 97.6);
    c.baslik(2.1, 149.7, QStringLiteral("İLGİ"), bas9k);
    c.baslik(129.0, 149.7, QStringLiteral("EKLER"), bas9k);
    DataField& ilgi = c.alan(QStringLiteral("FTILGI"), 2.1, 158.5, 124.9, veri9);
    ilgi.autoStretch = true;
    ilgi.box.h = kIlgiReferanssiz;
    const struct {
        const char* baslik;
        const char* etiket;
        double y;
    } ekler[] = {{"TASTİKLİ FATURA", "LblTastikli", 157.0},
                 {"BEYANNAME SURETİ", "LblBeyannameSureti", 163.5},
                 {"DİĞER", "LblDiger", 170.0}};
    for (const auto& e : ekler) {
        c.baslik(130.0, e.y, QString::fromUtf8(e.baslik), bas8);
        c.kutu(184.0, e.y - 0.4, 4.6, 4.6);
        c.etiket(QString::fromLatin1(e.etiket), 184.0, e.y - 0.5, 4.6, symbol(10).bold(), Qt::AlignHCenter);
    }
    c.baslik(127.0, 180.0, QStringLiteral("İMZA"), bas9k, 68.8, Qt::AlignHCenter);

    c.etiket(QStringLiteral("LblFirmaReferans"), kReferansX, 188.4, 124, veri9);
    c.etiket(QStringLiteral("LblBeyannameReferans"), kReferansX, 193.1, 124, veri9);
    // At the pitch of the two lines above it: one step lower its capitals sit on the totals' first rule.
    c.etiket(QStringLiteral("LblKomisyonTipi"), 2.1, 197.8, 124, veri9).text = QStringLiteral("KOMİSYON TİPİ:");

    // Totals: fee, VAT and total, the amounts ending at 118.2 and their currency at 120.7;
    // the rules end at the frame's middle rule rather than cross it.
    for (double y : {202.1, 209.4, 216.7, 224.0})
        c.yatay(0, y, 127.0);
    const struct {
        const char* baslik;
        const char* tutar;
        double y;
        bool kalin;
    } toplamlar[] = {{"Komisyon Tutarı:", "LblKomisyon", 203.7, false},
                     {"K.D.V.", "LblKdvTutari", 211.0, false},
                     {"Toplam Tutar:", "LblToplam", 218.3, true}};
    int n = 0;
    for (const auto& t : toplamlar) {
        c.baslik(2.1, t.y, QString::fromUtf8(t.baslik), t.kalin ? bas9k : bas9);
        c.etiket(QString::fromLatin1(t.tutar), 68.2, t.y, 50.0, t.kalin ? veri9.bold() : veri9, sag);
        c.etiket(QStringLiteral("LblPara%1").arg(++n), 120.7, t.y, 127.0 - 0.3 - 120.7, t.kalin ? veri9.bold() : veri9);
    }
    c.etiket(QStringLiteral("LblKdvOrani"), 15.0, 211.0, 20, veri9);

    c.baslik(2.1, 238.1, QStringLiteral("Yalnız:"), bas9k);
    // The words of a long amount take a second line (and are set smaller) rather
    // than cross the rule of the enclosures' column.
    Label& yazi = c.etiket(QStringLiteral("LblTutarYazi"), 15.5, 238.1, 127.0 - 0.5 - 15.5, veri9);
    yazi.wordWrap = true;
    yazi.box.h = 2 * BelgeCizimi::satir(veri9);

    d.DetailBand1.beforePrint = [&d](Band&, bool&) { hazirla(d); };
}

} // namespace kf
