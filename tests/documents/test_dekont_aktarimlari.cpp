// Filling a debit note from a customs file or an invoice, on the screen with
// the customs-file search answered in its place.
#include "DekontEkraniTestDb.h"

#include "documents/debitnote/rules/DekontAktarimlari.h"
#include "platform/Dialect.h"
#include "platform/Select.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>

namespace test_dekont_aktarimlari {
using namespace kf;

namespace {

Money para(const char* metin) { return *Money::parse(QString::fromLatin1(metin)); }

class DekontAktarimi : public test::DekontEkraniTest {
protected:
    qint64 secilecekDosya = 0; // what the search answers (0: closed without a choice)
    int aramalar = 0;
    qint64 gondericiId = 0, aliciId = 0;

    void SetUp() override
    {
        DekontEkraniTest::SetUp();
        gondericiId = ekle("ADRES", {{"ADRESSAHIBICINSI", 1}, {"ADI", QStringLiteral("MÜLLER GMBH")}});
        aliciId = ekle("ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ALICI TİCARET A.Ş.")}});
        ekle("TASIMAARACLARI", {{"KODU", "30"}, {"ADI", QStringLiteral("KARAYOLU")}});
    }

    std::unique_ptr<TfrmDekont> ac(std::unique_ptr<TfrmDekont> f)
    {
        f->Pencereler.DosyaAra = [this] {
            ++aramalar;
            dm().SecilenKelvoDosyaNo = int(secilecekDosya);
        };
        goster(*f);
        return f;
    }

    qint64 dosya(int yil, int no, QVariantMap ek = {})
    {
        QVariantMap d{{"DOSYAYIL", yil}, {"DOSYANO", no}, {"TESCILNO", QStringLiteral("24340100EX%1").arg(no, 6, 10, QLatin1Char('0'))},
                      {"TESCILTARIHI", "2024-02-10 00:00:00"}, {"BEYANTURU", "EX"}, {"BRUTAGIRLIK", "1250.50"},
                      {"KAPADEDI", 42}, {"FATURATUTARI", "4250.00"}, {"FATURADK", "USD"},
                      {"CIKISTAKIARACINTIPININKODU", "30"}, {"CIKISTAKIARACINKIMLIGI", "34 ABC 12"},
                      {"GONDERICIADRESID", gondericiId}, {"ALICIADRESID", aliciId}, {"TESLIMSEKLI", "FOB"},
                      {"TICARETYAPILANULKEKODU", "004"}, {"PROJEADI", QStringLiteral("DOKUMA HATTI")}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        return ekle("DOSYALAR", d);
    }

    QStringList liste(const char* tablo, const char* sutun, qint64 dekont)
    {
        QStringList l;
        QSqlQuery q = db().query(Select{.columns = QLatin1String(sutun), .from = {QLatin1String(tablo)},
                                        .where = {QStringLiteral("FTDEKONTID = :ID")},
                                        .orderBy = {OrderTerm::byText(QLatin1String(sutun))}},
                                 {{"ID", dekont}});
        while (q.next())
            l << q.value(0).toString();
        return l;
    }
};

TEST_F(DekontAktarimi, DeclarationCopyAsATableOfCases)
{
    struct Durum {
        const char* ad;
        const char* beyanTuru;
        std::vector<std::pair<const char*, const char*>> kalemler; // CIFDOLAR, ISTATISTIKIKIYMET
        const char* cif;
        const char* tescilTarihi;
        int yil;
    };
    const Durum durumlar[] = {
        {"export sums the statistical values", "EX", {{"9", "1000.50"}, {"9", "2000.25"}}, "3000.75", "2024-02-10 00:00:00", 2024},
        {"import sums the CIF dollars", "IM", {{"100.10", "1"}, {"200.20", "1"}}, "300.30", "2024-02-10 00:00:00", 2024},
        {"no items", "EX", {}, "0.00", "2024-02-10 00:00:00", 2024},
        {"another year, no registration date", "IM", {{"5", "5"}}, "5.00", nullptr, 2022},
    };
    int no = 100;
    for (const Durum& d : durumlar) {
        QVariantMap ek{{"BEYANTURU", d.beyanTuru}, {"TESCILTARIHI", d.tescilTarihi ? QVariant(d.tescilTarihi) : QVariant()}};
        secilecekDosya = dosya(d.yil, ++no, ek);
        for (const auto& [cif, ist] : d.kalemler)
            ekle("KALEMLER", {{"DOSYAID", secilecekDosya}, {"CIFDOLAR", cif}, {"ISTATISTIKIKIYMET", ist}});
        const qint64 id = dekontEkle({{"FTDTESCILTARIHI", "2024-01-01 00:00:00"}, {"FTDCINSI", QStringLiteral("KUMAŞ")},
                                      {"FTDPROJEADI", QStringLiteral("ESKİ PROJE")}});
        ekle("FTDPROJEKODU", {{"FTDEKONTID", id}, {"KODU", "ESKİ"}});
        auto f = ac(kayitliAc(id));
        f->BeyannameBilgisiGetir();
        EXPECT_EQ(f->Dekont().field("FTDCIFKIYMETI").asMoney(), para(d.cif)) << d.ad;
        EXPECT_EQ(f->DosyaYil, QString::number(d.yil)) << d.ad;
        EXPECT_EQ(f->DosyaNo, QString::number(no)) << d.ad;
        EXPECT_EQ(f->Dekont().field("FTDTESCILTARIHI").asDateTime().date(),
                  d.tescilTarihi ? QDate(2024, 2, 10) : QDate(2024, 1, 1)) << d.ad;
        EXPECT_EQ(f->Dekont().field("FTDMIKTARI").asMoney(), para("1250.50")) << d.ad;
        EXPECT_EQ(alan(*f, "FTDGETIRENVASITA"), QStringLiteral("KARAYOLU")) << d.ad;
        EXPECT_EQ(alan(*f, "FTDITHALATCIIHRACATCI"), QStringLiteral("MÜLLER GMBH")) << d.ad;
        EXPECT_EQ(alan(*f, "FTDALICI"), QStringLiteral("ALICI TİCARET A.Ş.")) << d.ad;
        EXPECT_EQ(alan(*f, "FTDKONSIMENTONO"), QStringLiteral("34 ABC 12")) << d.ad;
        EXPECT_EQ(alan(*f, "FTDGELDIGIGITTIGIULKE"), QStringLiteral("004")) << d.ad;
        // Office, goods, client, project, references and codes stay.
        EXPECT_EQ(alan(*f, "FTDGUMRUGU"), QStringLiteral("340100")) << d.ad;
        EXPECT_EQ(alan(*f, "FTDCINSI"), QStringLiteral("KUMAŞ")) << d.ad;
        EXPECT_EQ(alan(*f, "FTDFIRMA"), QString::number(firmaId)) << d.ad;
        EXPECT_EQ(alan(*f, "FTDPROJEADI"), QStringLiteral("ESKİ PROJE")) << d.ad;
        EXPECT_EQ(liste("FTDPROJEKODU", "KODU", id), QStringList{QStringLiteral("ESKİ")}) << d.ad;
        kapat(*f);
    }
    // Cancelling the search writes nothing.
    secilecekDosya = 0;
    const qint64 id = dekontEkle();
    auto f = ac(kayitliAc(id));
    f->BeyannameBilgisiGetir();
    EXPECT_FALSE(f->Dekont().isModified());
    kapat(*f);
}

TEST_F(DekontAktarimi, FileReferencesReplaceTheNotesAfterTheQuestion)
{
    secilecekDosya = dosya(2024, 123);
    ekle("FIRMAREFERANS", {{"DOSYAID", secilecekDosya}, {"FIRMAREFERANSNO", "PO-1"}});
    ekle("FIRMAREFERANS", {{"DOSYAID", secilecekDosya}, {"FIRMAREFERANSNO", "PO-2"}});
    ekle("PROJEKODU", {{"DOSYAID", secilecekDosya}, {"KODU", "PRJ-9"}});
    const qint64 id = dekontEkle({{"FTDTESCILNO", "24340100EX000123"}});
    ekle("FTDFIRMAREFERANS", {{"FTDEKONTID", id}, {"FIRMAREFERANSNO", "ESKİ"}});
    auto f = ac(kayitliAc(id));
    const QString soru = QStringLiteral("UYARI: 2024/000123 Kelvo dosyasındaki FİRMA REFERANS, PROJE ADI ve PROJE "
                                        "KODLARI dekonta aktarılacaktır.\rOnaylıyor musunuz?");
    mesajlar.expectQuestion(soru, false);
    f->Bilesen<QAbstractButton>("BitBtnKelvoDosya")->click();
    EXPECT_EQ(liste("FTDFIRMAREFERANS", "FIRMAREFERANSNO", id), QStringList{QStringLiteral("ESKİ")});
    EXPECT_EQ(dm().SecimFirma, int(firmaId));

    mesajlar.expectQuestion(soru, true);
    f->Bilesen<QAbstractButton>("BitBtnTescilNodan")->click();
    EXPECT_EQ(dm().SecimTescilNo, QStringLiteral("24340100EX000123"));
    EXPECT_EQ(dm().SecimFirma, 0);
    EXPECT_EQ(liste("FTDFIRMAREFERANS", "FIRMAREFERANSNO", id), (QStringList{"PO-1", "PO-2"}));
    EXPECT_EQ(liste("FTDPROJEKODU", "KODU", id), QStringList{"PRJ-9"});
    EXPECT_EQ(alan(*f, "FTDPROJEADI"), QStringLiteral("DOKUMA HATTI"));
    EXPECT_EQ(dm().AQFtdFirmaReferans->recordCount(), 2);
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    kapat(*f);
}

TEST_F(DekontAktarimi, FailingReplaceKeepsTheOldListsAndName)
{
    secilecekDosya = dosya(2024, 124);
    for (const char* r : {"PO-1", "PO-2", "PO-3"})
        ekle("FIRMAREFERANS", {{"DOSYAID", secilecekDosya}, {"FIRMAREFERANSNO", r}});
    const qint64 id = dekontEkle({{"FTDPROJEADI", QStringLiteral("ESKİ PROJE")}});
    ekle("FTDFIRMAREFERANS", {{"FTDEKONTID", id}, {"FIRMAREFERANSNO", "ESKİ"}});
    ekle("FTDPROJEKODU", {{"FTDEKONTID", id}, {"KODU", "KOD"}});
    db().exec(QStringLiteral("CREATE TRIGGER UCUNCU BEFORE INSERT ON FTDFIRMAREFERANS WHEN NEW.FIRMAREFERANSNO = 'PO-3' "
                             "BEGIN SELECT RAISE(ABORT, 'bozuk'); END"));
    auto f = ac(kayitliAc(id));
    mesajlar.expectQuestion(QStringLiteral("Kelvo dosyasındaki FİRMA REFERANS"), true);
    f->Bilesen<QAbstractButton>("BitBtnKelvoDosya")->click();
    ASSERT_EQ(mesajlar.shown().size(), 2) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_TRUE(mesajlar.shown().back().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().back().toStdString();
    EXPECT_EQ(liste("FTDFIRMAREFERANS", "FIRMAREFERANSNO", id), QStringList{QStringLiteral("ESKİ")});
    EXPECT_EQ(liste("FTDPROJEKODU", "KODU", id), QStringList{"KOD"});
    EXPECT_EQ(alan(*f, "FTDPROJEADI"), QStringLiteral("ESKİ PROJE"));
    kapat(*f);
}

TEST_F(DekontAktarimi, FileCommandsNeedAStoredNoteAndAnUnknownFileIsReported)
{
    auto yeni = ac(yeniAc());
    EXPECT_FALSE(yeni->Bilesen<QAbstractButton>("BitBtnKelvoDosya")->isEnabled());
    EXPECT_FALSE(yeni->Bilesen<QAbstractButton>("BitBtnTescilNodan")->isEnabled());
    EXPECT_TRUE(yeni->Bilesen<QAbstractButton>("BitBtnFaturaGetir")->isEnabled());
    EXPECT_TRUE(yeni->Bilesen<QAbstractButton>("ButtonTescilNodanGetir")->isEnabled());
    kapat(*yeni);

    auto f = ac(kayitliAc(dekontEkle()));
    f->TescilNodanGetir();
    EXPECT_EQ(mesajlar.shown().back(),
              QStringLiteral("HATA: Tescil No girişi yapılmadığından Tescil Nodan sorgu yapılamaz!"));
    EXPECT_EQ(aramalar, 0);
    f->DosyaYil = QStringLiteral("2024");
    f->DosyaNo = QStringLiteral("77");
    f->DosyaReferanslariAktar();
    EXPECT_EQ(mesajlar.shown().back(), QStringLiteral("HATA: 2024/000077 numaralı Kelvo dosyası bulunamadı!"));
    const int gosterilen = int(mesajlar.shown().size());
    f->DosyaNo = QStringLiteral("7X");
    f->DosyaReferanslariAktar();
    EXPECT_EQ(mesajlar.shown().size(), gosterilen);
    kapat(*f);
}

class DekontFaturadan : public DekontAktarimi {
protected:
    qint64 fatura(const char* seri, int no, const char* tarih, QVariantMap ek = {})
    {
        QVariantMap d{{"FTFATURASERI", seri}, {"FTFATURANO", no}, {"FTFATURATARIHI", tarih}, {"FTADRESID", firmaId},
                      {"FTGUMRUGU", "340100"}, {"FTTESCILNO", "24340100IM000001"}, {"FTCIFKIYMETI", "1500.00"},
                      {"FTMALCINSISATIR1", QStringLiteral("TEKSTİL")}, {"FTGELDIGIGITTIGIULKE", "004"},
                      {"FTPROJEADI", QString::fromLatin1(tarih).left(4)}, {"EFATURATYPE", 0}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        return ekle("FTFATURA", d);
    }
};

TEST_F(DekontFaturadan, LatestInvoiceOfTheSeriesNumberAndYear)
{
    fatura("A", 123, "2023-05-01 10:00:00");
    fatura("A", 123, "2024-02-01 10:00:00");
    struct Durum { int yil; const char* proje; };
    for (const Durum& d : {Durum{0, "2024"}, Durum{2023, "2023"}, Durum{2024, "2024"}}) {
        mesajlar.clear();
        auto f = ac(yeniAc());
        f->Dekont().field("FTDFATURASERI").setString("A");
        f->Dekont().field("FTDFATURANO").setInteger(123);
        f->Dekont().field("FTDFATURAYIL").setValue(d.yil);
        f->Bilesen<QAbstractButton>("BitBtnFaturaGetir")->click();
        EXPECT_EQ(alan(*f, "FTDPROJEADI"), QLatin1String(d.proje)) << d.yil;
        // An unsaved note takes header and firm only, without a message.
        EXPECT_EQ(alan(*f, "FTDFIRMA"), QString::number(firmaId));
        EXPECT_EQ(alan(*f, "FTDADI"), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
        EXPECT_EQ(alan(*f, "FTDCINSI"), QStringLiteral("TEKSTİL"));
        EXPECT_EQ(f->Dekont().field("FTDCIFKIYMETI").asMoney(), para("1500"));
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
        kapat(*f);
    }
}

TEST_F(DekontFaturadan, BadSeriesNumberOrUnknownInvoiceAreReported)
{
    struct Durum { const char* seri; int no; const char* mesaj; const char* odak; };
    const Durum durumlar[] = {{"   ", 5, "HATA: Fatura seri no girilmemiş!", "FTDFATURASERI"},
                              {"A", 0, "HATA: Fatura no girilmemiş!", "FTDFATURANO"},
                              {"A'B", 5, "HATA: Aranılan fatura numarası bulunamadı!", nullptr}};
    for (const Durum& d : durumlar) {
        auto f = ac(kayitliAc(dekontEkle({{"FTDFATURASERI", d.seri}, {"FTDFATURANO", d.no}})));
        mesajlar.clear();
        f->FaturaGetir();
        EXPECT_EQ(mesajlar.shown(), QStringList{QString::fromUtf8(d.mesaj)}) << d.seri;
        if (d.odak) {
            EXPECT_EQ(QApplication::focusWidget(), f->AlanWidget(QString::fromLatin1(d.odak))) << d.seri;
        }
        EXPECT_FALSE(f->Dekont().isModified()) << d.seri;
        kapat(*f);
    }
}

TEST_F(DekontFaturadan, StoredNoteTakesReferencesAndCodesAndControlledFirmIsWarned)
{
    struct Durum { bool kontrollu; bool referansli; bool mesaj; };
    const Durum durumlar[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    int no = 500;
    for (const Durum& d : durumlar) {
        db().exec(QStringLiteral("DELETE FROM PROJEFIRMAKONTROL"));
        if (d.kontrollu)
            ekle("PROJEFIRMAKONTROL", {{"FIRMAID", firmaId}});
        const qint64 ft = fatura("B", ++no, "2024-03-01 09:00:00");
        if (d.referansli)
            ekle("FTFIRMAREFERANS", {{"FTFATURAID", ft}, {"FIRMAREFERANSNO", "SİP-7"}});
        ekle("FTPROJEKODU", {{"FTFATURAID", ft}, {"KODU", "K-1"}});
        const qint64 id = dekontEkle({{"FTDFATURASERI", "B"}, {"FTDFATURANO", no}, {"FTDFIRMA", 0}, {"FTDADI", ""}});
        ekle("FTDFIRMAREFERANS", {{"FTDEKONTID", id}, {"FIRMAREFERANSNO", "ESKİ"}});
        auto f = ac(kayitliAc(id));
        mesajlar.clear();
        f->FaturaGetir();
        EXPECT_EQ(liste("FTDFIRMAREFERANS", "FIRMAREFERANSNO", id),
                  d.referansli ? QStringList{QStringLiteral("SİP-7")} : QStringList{});
        EXPECT_EQ(liste("FTDPROJEKODU", "KODU", id), QStringList{"K-1"});
        EXPECT_EQ(mesajlar.shown().size(), d.mesaj ? 1 : 0) << d.kontrollu << d.referansli;
        if (d.mesaj) {
            EXPECT_TRUE(mesajlar.shown().front().startsWith(QStringLiteral("HATA: Bu firma proje ilişkilendirmede")));
        }
        EXPECT_EQ(f->Bilesen<QLineEdit>("EditUlkeAdi") ? f->Bilesen<QLineEdit>("EditUlkeAdi")->text() : QString(),
                  QString());
        kapat(*f);
    }
}

TEST_F(DekontFaturadan, InvoiceWithoutFirmLeavesTheAddress)
{
    fatura("C", 9, "2024-03-01 09:00:00", {{"FTADRESID", 0}});
    auto f = ac(kayitliAc(dekontEkle({{"FTDFATURASERI", "C"}, {"FTDFATURANO", 9}, {"FTDCADDE", "ESKİ ADRES"}})));
    f->FaturaGetir();
    EXPECT_EQ(alan(*f, "FTDFIRMA"), "0");
    EXPECT_EQ(alan(*f, "FTDCADDE"), QStringLiteral("ESKİ ADRES"));
    kapat(*f);
}

} // namespace
} // namespace test_dekont_aktarimlari
