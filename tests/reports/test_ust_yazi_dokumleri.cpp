// The two cover-letter layouts on the stored letter and the debit note the
// data module stands on: what each prints, and each written as PDF (read
// back with pdftotext) and PNG into the build folder.
#include "PdfYazici.h"
#include "SayfaModeli.h"
#include "UstYaziTestDb.h"

#include "reports/coverletter/UstYaziDokumu.h"
#include "reports/engine/Preparer.h"

#include <gtest/gtest.h>

namespace test_ust_yazi_dokumleri {
using namespace kf;
using namespace kf::test;

namespace {

const QString kKlasor = QStringLiteral(KF_BINARY_DIR "/ust-yazi-dokumleri");

class UstYaziDokumleri : public UstYaziTest {
protected:
    // The letter of the note, stored; `ek` adds or overrides columns.
    void ustYaziEkle(QVariantMap ek = {})
    {
        QVariantMap u{{"FTDEKONTID", dekontId},   {"ISEMRITARIHI", "2024-03-01 00:00:00"},
                      {"ISEMRINO", "IE-2024/17"}, {"ALINANAVANSTUTARI", "200.00"},
                      {"DEKONTTOPLAM", "1000.00"}, {"BELGEYER", QStringLiteral("İZMİR")},
                      {"BELGETARIH", "2024-03-06 00:00:00"}};
        for (const char* s : {"BEYANNAMESURETI", "YATIRIMTESVIKBELGESI", "HIZMETFATURAMIZ", "BORCDEKONTUMUZ",
                              "KONTROLBELGESI", "ONSTATUBELGESI", "ALAN1CHECK", "ALAN2CHECK", "ALAN3CHECK",
                              "ALAN4CHECK", "ALAN5CHECK", "ALAN6CHECK"})
            u.insert(QString::fromLatin1(s), 0);
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            u.insert(it.key(), it.value());
        ekle("USTYAZI", u);
    }

    std::unique_ptr<UstYaziDokumu> dokum(int format)
    {
        listeyiAc(dekontId);
        std::unique_ptr<UstYaziDokumu> d = UstYaziDokumuYap(dm(), format);
        d->BelgeAc(dekontId);
        return d;
    }

    static QString metin(const report::PageModel& m, const char* kaynak)
    {
        const auto p = m.from(0, QString::fromLatin1(kaynak));
        return p.empty() ? QString() : p.front()->text;
    }
};

TEST_F(UstYaziDokumleri, Format1Letter)
{
    ustYaziEkle({{"BEYANNAMESURETI", 1}, {"BORCDEKONTUMUZ", 1}, {"ALAN1CHECK", 1},
                 {"ALAN1STR", QStringLiteral("MENŞE ŞAHADETNAMESİ")}, {"ALAN2STR", QStringLiteral("UNUTULAN")}});
    auto d = dokum(1);
    EXPECT_EQ(d->SinifAdi(), QStringLiteral("TQrpUstYazi"));
    EXPECT_EQ(d->title, QStringLiteral("Üst Yazı Dökümü"));
    const report::PageModel m = dokumDosyalariYaz(*d, kKlasor);
    ASSERT_EQ(m.pageCount(), 1);
    const std::pair<const char*, const char*> beklenen[] = {
        {"LblDekontToplami", "1.000,00"}, {"LblFaturaTutari", "500,00"}, {"LblToplam", "1.500,00"},
        {"LblAvans", "200,00"},           {"LblBakiye", "1.300,00"},     {"LblMalKiymeti", "12.345,60 EUR"},
        {"LblTescilTarihi", "28.02.2024"}, {"LblTescilNo", "24340100IM000123"},
        {"LblXBEYANNAMESURETI", "X"},     {"LblXBORCDEKONTUMUZ", "X"},   {"LblXHIZMETFATURAMIZ", ""},
        {"LblXAlan1", "X"},               {"LblAlan1", "MENŞE ŞAHADETNAMESİ"},
        {"LblXAlan2", ""},                {"LblAlan2", ". . . . . . . . . . ."},
    };
    for (const auto& [kaynak, yazi] : beklenen)
        EXPECT_EQ(metin(m, kaynak), QString::fromUtf8(yazi)) << kaynak;

    const QString pdf = pdfMetni(kKlasor + QStringLiteral("/TQrpUstYazi.pdf"));
    for (const char* s : {"Sayın;", "ÇAĞDAŞ DIŞ TİCARET A.Ş.", "KONAK / İZMİR", "İZMİR", "06.03.2024",
                          "01.03.2024 tarih ve", "IE-2024/17", "Saygılarımızla;", "KALAN BAKİYE", "1.300,00",
                          "MENŞE ŞAHADETNAMESİ", "Yatırım Teşvik Belgesi"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("UNUTULAN")));
}

// The invoice the note names is missing, or the note names none.
TEST_F(UstYaziDokumleri, Format1WithoutTheInvoice)
{
    ustYaziEkle();
    db().exec(QStringLiteral("UPDATE FTDEKONT SET FTDFATURANO = 99 WHERE FTDEKONTID = :ID"), {{"ID", dekontId}});
    report::PageModel m = report::prepare(*dokum(1));
    EXPECT_EQ(metin(m, "LblMalKiymeti"), QStringLiteral("--- ---"));
    EXPECT_EQ(metin(m, "LblTescilTarihi"), QStringLiteral("../../...."));
    EXPECT_EQ(metin(m, "LblTescilNo"), QStringLiteral("..........."));
    EXPECT_EQ(metin(m, "LblBakiye"), QStringLiteral("___,__"));
    EXPECT_EQ(metin(m, "LblDekontToplami"), QStringLiteral("1.000,00"));

    db().exec(QStringLiteral("UPDATE FTDEKONT SET FTDFATURASERI = '', FTDFATURANO = 0 WHERE FTDEKONTID = :ID"),
              {{"ID", dekontId}});
    m = report::prepare(*dokum(1));
    for (const char* bos : {"LblMalKiymeti", "LblTescilNo", "LblFaturaTutari", "LblToplam", "LblBakiye"})
        EXPECT_TRUE(metin(m, bos).isEmpty()) << bos;
    EXPECT_EQ(metin(m, "LblDekontToplami"), QStringLiteral("1.000,00"));
    EXPECT_EQ(metin(m, "LblAvans"), QStringLiteral("200,00"));
}

TEST_F(UstYaziDokumleri, Format2Form)
{
    // Row 3 a debit note, row 4 an e-invoice, row 5 marked but not found, row 6 typed but not marked.
    db().exec(QStringLiteral("UPDATE FTFATURA SET EFATURATYPE = 1, EFATURAINVOICEID = 'EFA2024000000013' "
                             "WHERE FTFATURANO = 13"));
    ustYaziEkle({{"ISEMRINO", "2024/000123"}, {"KONTROLBELGESI", 1}, {"ONSTATUBELGESI", 1},
                 {"ALAN1CHECK", 1}, {"ALAN1STR", "15"}, {"ALAN1YIL", 2024},
                 {"ALAN2CHECK", 1}, {"ALAN2STR", "A13"}, {"ALAN2YIL", 2024},
                 {"ALAN3CHECK", 1}, {"ALAN3STR", "ABC"}, {"ALAN3YIL", 2024},
                 {"ALAN4STR", "15"}, {"ALAN4YIL", 2024}});
    auto d = dokum(2);
    EXPECT_EQ(d->SinifAdi(), QStringLiteral("TfrmUstYazi2Dokum"));
    EXPECT_EQ(d->page.paper, report::PaperSize::LetterSmall);
    const report::PageModel m = dokumDosyalariYaz(*d, kKlasor);
    ASSERT_EQ(m.pageCount(), 1);
    const std::pair<const char*, const char*> beklenen[] = {
        {"LblDosyaNo", "2024/000123"},      {"LblKiymeti", "12.345,6 EUR"},
        {"LblBeyannameNo", "24340100IM000123"},
        {"LblTur1", "HİZMET FATURASI"},     {"LblNo1", "A12"},        {"LblTutar1", "500,00"},
        {"LblTur2", "BORÇ DEKONTU"},        {"LblNo2", "7"},          {"LblTutar2", "1.000,00"},
        {"LblTur3", "BORÇ DEKONTU"},        {"LblNo3", "15"},         {"LblTarih3", "01.02.2024"},
        {"LblTur4", "FATURA"},              {"LblNo4", "EFA2024000000013"}, {"LblTutar4", "1.234,56"},
        {"LblTur5", ""},                    {"LblNo5", ""},           {"LblTur6", ""},
        {"LblToplam", "2.985,06"},          {"LblXKONTROLBELGESI", "X"}, {"LblXBEYANNAMESURETI", ""},
    };
    for (const auto& [kaynak, yazi] : beklenen)
        EXPECT_EQ(metin(m, kaynak), QString::fromUtf8(yazi)) << kaynak;
    const QString pdf = pdfMetni(kKlasor + QStringLiteral("/TfrmUstYazi2Dokum.pdf"));
    for (const char* s : {"Sayın;", "ÇAĞDAŞ DIŞ TİCARET A.Ş.", "HİZMET FATURASI", "BORÇ DEKONTU", "2.985,06",
                          "EFA2024000000013"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s << "\n" << pdf.toStdString();

    // Without a registration number: no declaration and no kind on row 1.
    db().exec(QStringLiteral("UPDATE FTDEKONT SET FTDTESCILNO = NULL WHERE FTDEKONTID = :ID"), {{"ID", dekontId}});
    const report::PageModel bos = report::prepare(*dokum(2));
    EXPECT_TRUE(metin(bos, "LblBeyannameNo").isEmpty());
    EXPECT_TRUE(metin(bos, "LblKiymeti").isEmpty());
    EXPECT_TRUE(metin(bos, "LblTur1").isEmpty());
    EXPECT_EQ(metin(bos, "LblNo1"), QStringLiteral("A12"));
}

} // namespace
} // namespace test_ust_yazi_dokumleri
