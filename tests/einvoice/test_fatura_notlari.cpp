// The invoice's notes to the integrator: the customs file's data of each
// layout, the registration line, the discount lines and the closing line.
#include "FaturaFixture.h"
#include "XmlBindTest.h"

#include "einvoice/object/FaturaNotlari.h"
#include "einvoice/object/FaturaSatirKaynagi.h"

namespace test_fatura_notlari {
using namespace kftest;
using kf::einvoice::FaturaNotlari;
using kf::einvoice::FaturaSatiri;
using kf::einvoice::FaturaSatirlariniOlustur;

namespace {

// The closing line, 34 dashes. Every expected list that holds any note ends with it, and layout
// 2's empty list in the second test shows it is dropped when no note comes before it.
const QString kKapanis(34, u'-');

class FaturaNotlariTest : public FaturaFixture {
protected:
    // The notes with the lines the invoice is sent with.
    QStringList notlar(const QVariantMap& degisiklik, const QVariantMap& kayitli = {})
    {
        const FaturaSatiri f(faturaAc(degisiklik, kayitli));
        // The notes are built from the invoice row together with the lines made from it, and come
        // back as a QStringList, the form every expectation uses.
        return FaturaNotlari(f, FaturaSatirlariniOlustur(f));
    }

    // Every column a layout can name, filled.
    QVariantMap doluFatura(int tur)
    {
        // Each call stores the commission type that FTKOMISYONTIPIKODU names. The doubled quote in
        // the SQL literal stores the code K'9, which the notes print back as "(K'9) ÖZEL". The
        // first test deletes this row after each layout because it calls this once per layout.
        db().exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI) VALUES ('K''9', 'ÖZEL')"));
        // Traced to the expectations: "1234567.5" is shown grouped with two decimals as
        // 1.234.567,50 TL. "1530.5" reads 1.530,50 in layout 0 but 1530,5 elsewhere. The empty
        // FTGTIPSATIR2 leaves a trailing space after the first GTİP part. Only the two negative
        // free rows become İNDİRİM lines; the positive service row gives no note.
        return {
            {"FTFATURATIPKODU", tur},
            {"FTTESCILNO", "24340100IM000123"},
            {"FTTESCILTARIHI", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
            {"FTGUMRUGU", "340100"},
            {"FTCIFKIYMETI", "1234567.5"},
            {"FTFATURATUTARI", "25000"},
            {"FTFATURADK", "USD"},
            {"FTGTIPSATIR1", "8471.30.00.00.00"},
            {"FTGTIPSATIR2", ""},
            {"FTMALCINSISATIR1", "DİZÜSTÜ BİLGİSAYAR"},
            {"FTMALCINSISATIR2", "VE AKSAMI"},
            {"FTKAPADETI", 12},
            {"FTMIKTARI", "1530.5"},
            {"FTMIKTARBIRIMI", "KG"},
            {"FTNETAGIRLIK", "1400.25"},
            {"FTESYANINBULUNDUGUYER", "AMBARLI ANTREPO"},
            {"FTITHALATCIIHRACACATCI", "ÖZGÜR DIŞ TİCARET"},
            {"FTREFERANSNUMARASI", "REF-2024-17"},
            {"FTKOMISYONTIPIKODU", "K'9"},
            {"FTILGI", "İTHALAT İŞLEMLERİ"},
            {"FTTASTIKLIFATURA", true},
            {"FTBEYANNAMESURETI", false},
            {"FTDIGER", true},
            {"FTGETIRENVASITA", "34 ABC 123"},
            {"FTGELENFATURANO", 4711},
            {"FTDEKONTNO", "D-15"},
            {"FTISLEM", "İTHALAT"},
            {"FTREFERANSINIZ", "SZ-1"},
            {"FTREFERANSIMIZ", "2024/000017"},
            {"FTGELDIGIGITTIGIULKE", "400"},
            {"FTALICI", "ALICI LTD"},
            {"FTTESLIMSEKLI", "CIF"},
            {"FTKONTEYNERSAYISI", 2},
            // Free rows: a service and two discounts.
            {"FTSERBEST1STR", "GÜMRÜKLEME HİZMETİ"},
            {"FTSERBEST1DEGER", "1000"},
            {"FTSERBEST2STR", "NAVLUN"},
            {"FTSERBEST2DEGER", "-25"},
            {"FTSERBEST3STR", "ARDİYE"},
            {"FTSERBEST3DEGER", "-10.5"},
        };
    }
};

} // namespace

// Compares each layout's whole list, so both which notes appear and their order are fixed for all
// seven layouts.
TEST_F(FaturaNotlariTest, EachLayoutWritesItsOwnNotesInOrder)
{
    // Heads every layout's list: FTTESCILTARIHI as dd.MM.yyyy (2024-03-01 gives 01.03.2024), then
    // FTTESCILNO.
    const QString tescil = QStringLiteral("BEYANNAME TESCİL TARİHİ / NO: 01.03.2024 / 24340100IM000123");
    // Indexed by layout code 0 to 6. Layout 2 keeps only the registration and closing lines. The
    // firm references PO-1 and PO-2 appear only in layout 0, joined by a comma.
    const QStringList beklenen[] = {
        {tescil, "GÜMRÜK: İSTANBUL GÜMRÜK MÜDÜRLÜĞÜ", "CIF KIYMETİ: 1.234.567,50 TL", "DÖVİZ TUTARI: 25.000,00 USD",
         "GTİP: 8471.30.00.00.00 ", "MAL CİNSİ: DİZÜSTÜ BİLGİSAYAR VE AKSAMI", "KAP ADET: 12",
         "MİKTARI: 1.530,50 KİLOGRAM", "ANTREPO: AMBARLI ANTREPO", "İTH./İHR.FİRMA: ÖZGÜR DIŞ TİCARET",
         "FİRMA REFERANS: PO-1,PO-2", "BEYANNAME REFERANS NO: REF-2024-17", "KOMİSYON TİPİ: (K'9) ÖZEL",
         "İLGİ: İTHALAT İŞLEMLERİ", "EKLER: Tastikli Fatura [X] Beyanname Sureti [ ] Diğer [X]", kKapanis},
        {tescil, "GETİREN VASITA: 34 ABC 123", "DÖVİZ KIYMETİ: 25.000,00 USD", "KAP ADET: 12",
         "GELEN FATURA NO: 4711", "CIF KIYMETİ: 1.234.567,50 TL", "BRÜT KG: 1530,5", "CİNSİ: DİZÜSTÜ BİLGİSAYAR",
         "AÇIKLAMA: İTHALAT İŞLEMLERİ", kKapanis},
        {tescil, kKapanis},
        {tescil, "DEKONT NO: D-15", "GÜMRÜK: İSTANBUL GÜMRÜK MÜDÜRLÜĞÜ", "İŞLEM: İTHALAT", "REFERANSINIZ: SZ-1",
         "REFERANSIMIZ & DOSYA NO: 2024/000017", "GELDİĞİ/GİTTİĞİ ÜLKE: ABD", "GÖNDEREN/ALICI: ÖZGÜR DIŞ TİCARET",
         "ALICI: ALICI LTD", "MALIN CİNSİ: DİZÜSTÜ BİLGİSAYAR", "MALIN KIYMETİ: 1.234.567,50 TL", "KAP & KG: 12 - 1530,5",
         "TESLİM ŞEKLİ: CIF", "AÇIKLAMA: İTHALAT İŞLEMLERİ", kKapanis},
        {tescil, "ARAÇ PLAKA NO (IWK-Kennz / Truck - Nr.): 34 ABC 123", "KAMYON/KONTEYNER SAYISI: 2",
         "GÖNDEREN/ALICI (Absender / Dispatcher): ÖZGÜR DIŞ TİCARET",
         "BRÜT AĞIRLIK (Brutto Cewicht / Gross Weight): 1530,5", "NET AĞIRLIK (Netto Cewicht / Net Weight): 1400,25",
         "DOSYA NO: 2024/000017", "GÜMRÜK: İSTANBUL GÜMRÜK MÜDÜRLÜĞÜ", "KIYMETİ: 25.000,00 USD",
         "İNDİRİM: NAVLUN (-25 TL)", "İNDİRİM: ARDİYE (-10,5 TL)", "AÇIKLAMA: İTHALAT İŞLEMLERİ", kKapanis},
        {tescil, "BEYANNAME REFERANS NO: REF-2024-17", "İNDİRİM: NAVLUN (-25 TL)", "İNDİRİM: ARDİYE (-10,5 TL)",
         "AÇIKLAMA: İTHALAT İŞLEMLERİ", kKapanis},
        {tescil, "GÖNDERİCİ/ALICI FİRMA: ÖZGÜR DIŞ TİCARET", "KAP ADET: 12", "MİKTAR: 1530,5 KİLOGRAM",
         "GÜMRÜĞÜ: İSTANBUL GÜMRÜK MÜDÜRLÜĞÜ", "DÖVİZİN MİKTARI/CİNSİ: 25.000,00 USD", "CIF KIYMETİ: 1.234.567,50 TL",
         "İNDİRİM: NAVLUN (-25 TL)", "İNDİRİM: ARDİYE (-10,5 TL)", "AÇIKLAMA: İTHALAT İŞLEMLERİ", kKapanis},
    };
    for (int tur = 0; tur <= 6; ++tur) {
        SCOPED_TRACE(tur);
        const QVariantMap satir = doluFatura(tur);
        // The filled map goes in as the stored row with no changes on top of it, where the notlar
        // helper passes its map as the changes.
        const FaturaSatiri f(faturaAc({}, satir));
        // These rows are added after FaturaSatiri is built and still show up in layout 0, so they
        // are read when the notes are made.
        for (const char* no : {"PO-1", "PO-2"})
            ekle("FTFIRMAREFERANS", {{"FTFATURAID", faturaId}, {"FIRMAREFERANSNO", no}});
        EXPECT_EQ(FaturaNotlari(f, FaturaSatirlariniOlustur(f)), beklenen[tur]);
        // Removes the commission type so the next pass's doluFatura inserts it into a table
        // without that code.
        db().exec(QStringLiteral("DELETE FROM KOMISYONTIPI WHERE KODU = 'K''9'"));
    }
}

// No registration columns are set here, so no list has a registration line. For layout 0, lines of
// only white space, the missing goods line and a null box count drop out. The value and quantity
// notes stay, as 0,00 with an empty unit. FTLIRATURU picks the currency after a value: 0 gives TL,
// 2 gives USD, 3 gives EUR.
TEST_F(FaturaNotlariTest, EmptyValuesLeaveOutOnlyWhatTheirConditionAllows)
{
    // Nothing to say on layout 2: no closing line either.
    EXPECT_EQ(notlar({{"FTFATURATIPKODU", 2}}), QStringList());

    // Layout 0 always carries its values, the quantity and the boxes.
    EXPECT_EQ(notlar({{"FTFATURATIPKODU", 0}, {"FTLIRATURU", 0}, {"FTGTIPSATIR1", " "}, {"FTGTIPSATIR2", "\t"},
                      {"FTMALCINSISATIR1", ""}, {"FTKAPADETI", QVariant()}}),
              (QStringList{"CIF KIYMETİ: 0,00 TL", "DÖVİZ TUTARI: 0,00 ", "MİKTARI: 0,00",
                           "EKLER: Tastikli Fatura [ ] Beyanname Sureti [ ] Diğer [ ]", kKapanis}));

    // A code missing from its table gives an empty name, the note stays.
    EXPECT_EQ(notlar({{"FTFATURATIPKODU", 3}, {"FTGUMRUGU", "999999"}, {"FTLIRATURU", 2}}).mid(0, 4),
              (QStringList{"GÜMRÜK: ", "REFERANSIMIZ & DOSYA NO: ", "GELDİĞİ/GİTTİĞİ ÜLKE: ", "MALIN KIYMETİ: 0,00 USD"}));
    // A package count of 0 is a value; layout 6 keeps a quantity without unit.
    EXPECT_EQ(notlar({{"FTFATURATIPKODU", 6}, {"FTKAPADETI", 0}, {"FTMIKTARI", "7"}, {"FTLIRATURU", 3}}),
              (QStringList{"KAP ADET: 0", "MİKTAR: 7 ", "GÜMRÜĞÜ: ", "DÖVİZİN MİKTARI/CİNSİ: 0,00 ",
                           "CIF KIYMETİ: 0,00 EUR", kKapanis}));
}

} // namespace test_fatura_notlari
