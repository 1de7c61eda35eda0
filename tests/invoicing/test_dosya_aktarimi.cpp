// The copy of a customs file into an invoice, without a window: what is read
// from seeded files and what lands in the invoice row, by declaration kind and
// layout; the VAT of the customs answers; the earlier-invoice text; and the
// customs-file search's query on the embedded database.
#include "KelvoDosyalari.h"
#include "LookupFixture.h"

#include "core/DM1.h"
#include "invoicing/copy/BeyannameKdv.h"
#include "invoicing/copy/DosyaAtamalari.h"
#include "invoicing/copy/DosyaOku.h"
#include "invoicing/copy/KelvoDosyaSorgusu.h"
#include "invoicing/copy/OncekiFatura.h"
#include "platform/Dataset.h"

#include <gtest/gtest.h>

namespace test_dosya_aktarimi {
using namespace kf;
using namespace kf::test;

namespace {

class DosyaAktarimi : public LookupFixture {
protected:
    std::unique_ptr<KelvoDosyalari> k;

    void SetUp() override
    {
        LookupFixture::SetUp();
        k = std::make_unique<KelvoDosyalari>(db());
        k->kodlarVeFirmalar();
    }

    DosyaAktarimGirdisi oku(qint64 dosyaId, int faturaTuru = 0)
    {
        const auto g = DosyaAktarimGirdisiOku(dm(), dosyaId, faturaTuru);
        EXPECT_TRUE(g.has_value());
        EXPECT_FALSE(dm().AQKelvoDosya->isOpen()); // the file's dataset is closed again
        return g.value_or(DosyaAktarimGirdisi{});
    }

    // A new invoice row of a layout with the copy of the file written into it.
    Dataset& kopyala(qint64 dosyaId, int faturaTuru, const QVariantMap& once = {})
    {
        Dataset& f = *dm().AQFatura;
        f.close();
        f.setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = 0"));
        f.open();
        f.append();
        for (auto it = once.cbegin(); it != once.cend(); ++it)
            f.field(it.key()).setValue(it.value());
        AtamalariUygula(f, DosyaAtamalari(oku(dosyaId, faturaTuru)));
        return f;
    }

    static QString metin(Dataset& f, const char* sutun) { return f.field(QString::fromLatin1(sutun)).asString(); }
};

TEST_F(DosyaAktarimi, DeclarationValuesLandInTheInvoiceRow)
{
    const qint64 id = k->dosya();
    k->kalemler(id, {"845710100000", "520812160000"});
    Dataset& f = kopyala(id, 0, {{"FTMALCINSISATIR1", QStringLiteral("ESKİ MAL")}});
    EXPECT_EQ(f.field("FTDOSYAYIL").asInteger(), 2024);
    EXPECT_EQ(f.field("FTDOSYANO").asInteger(), 15);
    EXPECT_EQ(metin(f, "FTTESCILNO"), "24340100IM000015");
    EXPECT_EQ(f.field("FTTESCILTARIHI").asDateTime(), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    EXPECT_EQ(metin(f, "FTGUMRUGU"), "340100");
    EXPECT_EQ(metin(f, "FTREFERANSNUMARASI"), "KLV-2024-0015");
    EXPECT_EQ(metin(f, "FTREFERANSIMIZ"), "KLV-2024-0015");
    // CIF: the TL equivalents of the goods' invoice, freight, insurance and foreign costs.
    EXPECT_EQ(f.field("FTCIFKIYMETI").asMoney(), Money::fromRaw(1042504000));
    EXPECT_EQ(f.field("FTFATURATUTARI").asMoney(), Money::fromRaw(31255000));
    EXPECT_EQ(metin(f, "FTFATURADK"), "EUR");
    EXPECT_EQ(metin(f, "FTGETIRENVASITA"), "KARAYOLU");
    EXPECT_EQ(metin(f, "FTGTIPSATIR1"), "845710100000-520812160000");
    EXPECT_EQ(metin(f, "FTGTIPSATIR2"), "");
    EXPECT_EQ(metin(f, "FTMALCINSISATIR1"), "");
    EXPECT_EQ(f.field("FTMIKTARI").asMoney(), Money::fromRaw(12505000));
    EXPECT_EQ(metin(f, "FTMIKTARBIRIMI"), "KGM");
    EXPECT_EQ(f.field("FTKAPADETI").asInteger(), 42);
    EXPECT_EQ(metin(f, "FTESYANINBULUNDUGUYER"), "HALKALI ANTREPO");
    EXPECT_EQ(metin(f, "FTPROJEADI"), "DOKUMA HATTI");

    // A file without a registration date empties the invoice's.
    const qint64 tarihsiz = k->dosya({{"DOSYANO", 16}, {"TESCILTARIHI", QVariant()}});
    EXPECT_TRUE(kopyala(tarihsiz, 0, {{"FTTESCILTARIHI", QDateTime(QDate(2024, 1, 1), QTime(0, 0))}})
                    .field("FTTESCILTARIHI")
                    .isNull());
    EXPECT_FALSE(DosyaAktarimGirdisiOku(dm(), 999, 0).has_value());
}

TEST_F(DosyaAktarimi, ImportKindsBillTheReceiverOtherKindsTheSender)
{
    struct Durum {
        const char* tur;
        bool alici;
    };
    for (const Durum d : {Durum{"IM", true}, {"TRIM", true}, {"AN", true}, {"EX", false}, {"TREX", false}, {"", false}}) {
        const qint64 id = k->dosya({{"BEYANTURU", QString::fromLatin1(d.tur)}});
        const SatirAtamalari a = DosyaAtamalari(oku(id));
        EXPECT_EQ(AtananDeger(a, "FTADRESID").toLongLong(), d.alici ? k->alici : k->gonderici) << d.tur;
        // The other firm is named as the importer or exporter.
        EXPECT_EQ(AtananDeger(a, "FTITHALATCIIHRACACATCI").toString(),
                  d.alici ? QStringLiteral("MÜLLER MASCHINENBAU GMBH") : QStringLiteral("ANADOLU TEKSTİL SANAYİ A.Ş."))
            << d.tur;
    }
}

TEST_F(DosyaAktarimi, TariffCodesThreePerLineTheSeventhAndLaterDropped)
{
    struct Durum {
        int kalem;
        const char* satir1;
        const char* satir2;
    };
    const QStringList gtipler{"8401", "8402", "8403", "8404", "8405", "8406", "8407", "8408"};
    int no = 100;
    for (const Durum d : {Durum{0, "", ""}, {1, "8401", ""}, {3, "8401-8402-8403", ""}, {4, "8401-8402-8403", "8404"},
                          {7, "8401-8402-8403", "8404-8405-8406"}, {8, "8401-8402-8403", "8404-8405-8406"}}) {
        const qint64 id = k->dosya({{"DOSYANO", ++no}});
        k->kalemler(id, gtipler.mid(0, d.kalem));
        Dataset& f = kopyala(id, 0, {{"FTGTIPSATIR1", "ESKİ"}, {"FTGTIPSATIR2", "ESKİ"}});
        EXPECT_EQ(metin(f, "FTGTIPSATIR1"), QLatin1String(d.satir1)) << d.kalem;
        EXPECT_EQ(metin(f, "FTGTIPSATIR2"), QLatin1String(d.satir2)) << d.kalem;
    }
}

TEST_F(DosyaAktarimi, DeclarationVatFromTheChosenAnswer)
{
    using Vergiler = QList<QPair<QString, QString>>;
    struct Cevap {
        int onayli;
        Vergiler vergiler;
    };
    struct Durum {
        const char* ne;
        QList<Cevap> cevaplar;
        const char* kdv; // nullptr: the invoice keeps its value
    };
    const Vergiler kdv100{{"20", "7.00"}, {"40", "100.00"}};
    const Vergiler kdv200{{" 40", "200.00"}};
    const Vergiler kdv300{{"40 ", "300.00"}, {"40", "301.00"}};
    const QList<Durum> durumlar{
        {"approved answer first", {{3, kdv100}, {1, kdv200}, {0, kdv300}}, "200.00"},
        {"then the first 3", {{0, kdv100}, {3, kdv200}, {3, kdv300}}, "200.00"},
        {"else the last answer", {{0, kdv100}, {2, kdv200}, {5, kdv300}}, "300.00"},
        {"chosen answer without VAT", {{1, {{"20", "7.00"}}}, {3, kdv100}}, nullptr},
        {"no answer", {}, nullptr},
    };
    int no = 200;
    for (const Durum& d : durumlar) {
        const qint64 id = k->dosya({{"DOSYANO", ++no}});
        for (const Cevap& c : d.cevaplar)
            k->cevap(id, c.onayli, c.vergiler);
        Dataset& f = kopyala(id, 0, {{"FTBEYANNAMEKDVTUTARI", "55.00"}});
        EXPECT_EQ(f.field("FTBEYANNAMEKDVTUTARI").asMoney(), *Money::parse(QString::fromLatin1(d.kdv ? d.kdv : "55.00")))
            << d.ne;
    }
    EXPECT_EQ(DosyaCevabiSec({}), -1);
}

TEST_F(DosyaAktarimi, LayoutTwoSubjectTextForImportAndExport)
{
    const qint64 ithalat = k->dosya();
    EXPECT_EQ(metin(kopyala(ithalat, 2), "FTILGI"),
              QStringLiteral("FİRMANIZ ADINA YURT DIŞINDAN GÖNDERİLEN 42 KAP 1250,5 KG. 3.126 EUR KIYMETİNDEKİ "
                             "MALZEMENİN HALKALI GÜMRÜK MÜDÜRLÜĞÜ 'NDEN 04.03.2024 TARİH 24340100IM000015 SAYILI "
                             "GİRİŞ BEYANNAMESİYLE İTHALİ İÇİN ÜCRETİMİZ."));
    const qint64 ihracat = k->dosya({{"DOSYANO", 16},
                                     {"BEYANTURU", "EX"},
                                     {"TESCILNO", "24340100EX000016"},
                                     {"TESCILTARIHI", "2024-03-08 10:30:00"},
                                     {"FATURATUTARI", "1234567.49"},
                                     {"BRUTAGIRLIK", "14300.00"},
                                     {"KAPADEDI", 7}});
    EXPECT_EQ(metin(kopyala(ihracat, 2), "FTILGI"),
              QStringLiteral("FİRMANIZ ADINA YURT DIŞINA GÖNDERİLEN 7 KAP 14300 KG. 1.234.567 EUR KIYMETİNDEKİ "
                             "MALZEMENİN HALKALI GÜMRÜK MÜDÜRLÜĞÜ 'NDEN 08.03.2024 10:30:00 TARİH 24340100EX000016 "
                             "SAYILI ÇIKIŞ BEYANNAMESİYLE İHRACI İÇİN ÜCRETİMİZ."));
    // Other layouts keep their subject and project name.
    Dataset& f = kopyala(ithalat, 3, {{"FTILGI", "KONU"}, {"FTPROJEADI", "PROJE"}});
    EXPECT_EQ(metin(f, "FTILGI"), "KONU");
    EXPECT_EQ(metin(f, "FTPROJEADI"), "PROJE");
}

TEST_F(DosyaAktarimi, LayoutThreeCountryAndTermsByKind)
{
    Dataset& ithal = kopyala(k->dosya(), 3);
    EXPECT_EQ(metin(ithal, "FTGELDIGIGITTIGIULKE"), "004"); // where the goods left
    EXPECT_EQ(metin(ithal, "FTTESLIMSEKLI"), "FCA");
    Dataset& ihrac = kopyala(k->dosya({{"DOSYANO", 16}, {"BEYANTURU", "EX"}, {"GIDECEGIULKEKODU", "001"}}), 3);
    EXPECT_EQ(metin(ihrac, "FTGELDIGIGITTIGIULKE"), "001"); // where they go
}

TEST_F(DosyaAktarimi, LayoutFourTrucksOnlyWhenTheActivityRowCountsSome)
{
    struct Durum {
        const char* ne;
        QVariant aracSayisi; // invalid: no activity row
        qint64 beklenen;
    };
    int no = 300;
    for (const Durum& d : {Durum{"three trucks", 3, 3}, {"zero", 0, 9}, {"empty", QVariant(QMetaType::fromType<int>()), 9},
                           {"no activity row", QVariant(), 9}}) {
        const qint64 id = k->dosya({{"DOSYANO", ++no}});
        if (d.aracSayisi.isValid() || d.aracSayisi.metaType().isValid())
            k->ekle("FAALIYETRAPOREK", {{"DOSYAID", id}, {"HATDURUMU", 0}, {"ARACSAYISI", d.aracSayisi}});
        EXPECT_EQ(kopyala(id, 4, {{"FTKONTEYNERSAYISI", 9}}).field("FTKONTEYNERSAYISI").asInteger(), d.beklenen) << d.ne;
    }
    // Other layouts leave the trucks alone even when the file has some.
    const qint64 id = k->dosya({{"DOSYANO", 399}});
    k->ekle("FAALIYETRAPOREK", {{"DOSYAID", id}, {"ARACSAYISI", 4}});
    EXPECT_EQ(kopyala(id, 1, {{"FTKONTEYNERSAYISI", 9}}).field("FTKONTEYNERSAYISI").asInteger(), 9);
}

TEST_F(DosyaAktarimi, EarlierInvoiceTextSkipsVoidOnesAndTheOpenInvoice)
{
    const qint64 dosyaId = k->dosya();
    auto fatura = [&](const char* seri, int no, int iptal, int dosyaNo = 15) {
        return ekle("FTFATURA", {{"FTFATURASERI", seri}, {"FTFATURANO", no}, {"FTFATURATARIHI", "2024-03-05 14:30:15"},
                                 {"FTDOSYAYIL", 2024}, {"FTDOSYANO", dosyaNo}, {"FTIPTAL", iptal}});
    };
    fatura("B", 3, 0, 16); // another file
    EXPECT_EQ(OncekiFaturaMetni(dosyaId, 0), "");
    fatura("A", 11, 1); // void
    EXPECT_EQ(OncekiFaturaMetni(dosyaId, 0), "");
    const qint64 canli = fatura("A", 12, 0);
    EXPECT_EQ(OncekiFaturaMetni(dosyaId, 0), "A 12 (05.03.2024 14:30:15)");
    EXPECT_EQ(OncekiFaturaMetni(dosyaId, canli), ""); // the invoice being copied into
    EXPECT_EQ(OncekiFaturaMetni(999, 0), "");
    EXPECT_EQ(OncekiFaturaSorusu("A 12 (05.03.2024 14:30:15)"),
              QStringLiteral("A 12 (05.03.2024 14:30:15) fatura no ile bu beyanname için zaten fatura kesilmiş! "
                             "Yeni fatura kesmek istiyor musunuz?"));
}

TEST_F(DosyaAktarimi, SearchByYearFirmAndRegistrationNumber)
{
    const qint64 ucuncu = ekle("ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "EGE GIDA LTD."}});
    k->dosya({{"DOSYANO", 1}, {"TESCILNO", "24340100IM000001"}});
    k->dosya({{"DOSYANO", 3}, {"BEYANTURU", "EX"}, {"GONDERICIADRESID", k->alici}, {"ALICIADRESID", ucuncu},
              {"TESCILNO", "24340100EX000003"}});
    k->dosya({{"DOSYANO", 2}, {"GONDERICIADRESID", ucuncu}, {"ALICIADRESID", ucuncu}, {"TESCILNO", "24340100IM000002"}});
    k->dosya({{"DOSYAYIL", 2023}, {"DOSYANO", 9}, {"TESCILNO", "23340100IM000009"}});

    auto listele = [&](const KelvoDosyaAramasi& a) {
        const KelvoDosyaSorgusu s = SorguOlustur(a, db().dialect());
        Dataset ds(&db());
        ds.setSql(s.sql);
        for (auto it = s.parametreler.cbegin(); it != s.parametreler.cend(); ++it)
            ds.setParam(it.key(), it.value());
        ds.open();
        QStringList dosyalar;
        for (ds.first(); !ds.eof(); ds.next())
            dosyalar << QStringLiteral("%1/%2").arg(ds.field("DOSYAYIL").asInteger()).arg(ds.field("DOSYANO").asInteger());
        return dosyalar;
    };
    struct Durum {
        const char* ne;
        KelvoDosyaAramasi arama;
        QStringList beklenen;
        bool yilGorunur;
    };
    const QList<Durum> durumlar{
        {"the year, newest numbers first", {{}, true, 2024, true, 0}, {"2024/3", "2024/2", "2024/1"}, true},
        {"a firm as sender or receiver", {{}, true, 2024, false, k->alici}, {"2024/3", "2024/1"}, true},
        {"a firm in another year", {{}, true, 2023, false, k->alici}, {"2023/9"}, true},
        // Compared as the shared database's Turkish collation does: "ex" is "EX" (but "im" is "İM").
        {"a registration number, letter case ignored", {"24340100ex000003", false, 2023, false, ucuncu},
         {"2024/3"}, false},
        {"only the whole number", {"24340100IM00000", false, 2024, true, 0}, {}, false},
        {"wildcards taken literally", {"24340100IM00000_", false, 2024, true, 0}, {}, false},
        {"quotes find nothing", {"24340100IM000001' OR '1'='1", false, 2024, true, 0}, {}, false},
        {"all registration numbers: the year, no firm", {"24340100IM000002", true, 2024, false, ucuncu},
         {"2024/3", "2024/2", "2024/1"}, true},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(listele(d.arama), d.beklenen) << d.ne;
        EXPECT_EQ(SorguOlustur(d.arama, db().dialect()).yilGorunur, d.yilGorunur) << d.ne;
    }
    // Files of several years come year by year.
    db().exec("UPDATE DOSYALAR SET DOSYAYIL = 2024 WHERE DOSYANO = 9");
    db().exec("UPDATE DOSYALAR SET DOSYAYIL = 2023 WHERE DOSYANO = 1");
    EXPECT_EQ(listele({"24340100IM000001", false, 0, true, 0}), QStringList{"2023/1"});
    EXPECT_EQ(listele({{}, true, 2024, true, 0}), (QStringList{"2024/9", "2024/3", "2024/2"}));
}

} // namespace
} // namespace test_dosya_aktarimi
