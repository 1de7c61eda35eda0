// One picture of the invoice screen per layout (FaturaTuru 0 to 6) and kind
// (paper, e-Fatura, e-Arşiv), written to the build folder's
// "fatura-ekranlari" for a person to compare with the layouts' description.
#include "FaturaEkraniTestDb.h"

#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace test_fatura_ekran_goruntuleri {
using namespace kf;
using namespace kf::test;

namespace {

class FaturaEkranGoruntuleri : public FaturaEkraniTest {
protected:
    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        dm().Sabit.EFaturaTURKKEPServiceUrl = QStringLiteral("http://127.0.0.1:9/EFaturaEntegrasyon2.asmx");
        ekle("KOMISYONTIPI", {{"KODU", "GM"}, {"ADI", QStringLiteral("GÜMRÜK MÜŞAVİRLİĞİ")}});
        ekle("KDVISTISNALARI", {{"KODU", "301"}, {"ADI", QStringLiteral("11/1-a Mal ihracatı")}});
    }

    // An invoice with the fields a user fills on that layout.
    QVariantMap ornek(int tur, int tip)
    {
        QVariantMap d{{"FTDOSYAYIL", 2024},
                      {"FTDOSYANO", 1532},
                      {"FTCADDE", QStringLiteral("LİMAN CAD. NO:5")},
                      {"FTPOSTAKODU", "35210"},
                      {"FTILILCE", tur ? QStringLiteral("İZMİR") : QStringLiteral("KONAK / İZMİR")},
                      {"FTILCE", QStringLiteral("KONAK")},
                      {"FTULKE", QStringLiteral("TÜRKİYE")},
                      {"FTULKEISOA2KODU", "TR"},
                      {"FTVERGIDAIRESI", QStringLiteral("KONAK")},
                      {"FTTESCILTARIHI", "2024-03-04 00:00:00"},
                      {"FTCIFKIYMETI", "125000.00"},
                      {"FTFATURATUTARI", "4250.00"},
                      {"FTFATURADK", "USD"},
                      {"FTBEYANNAMEKDVTUTARI", "25000.00"},
                      {"FTREFERANSNUMARASI", "REF-2024-0042"},
                      {"FTESYANINBULUNDUGUYER", QStringLiteral("ALSANCAK LİMANI")},
                      {"FTGTIPSATIR1", "8471.30.00.00.00-8473.30.20.00.00"},
                      {"FTMALCINSISATIR1", QStringLiteral("DİZÜSTÜ BİLGİSAYAR")},
                      {"FTMIKTARI", "1250.00"},
                      {"FTMIKTARBIRIMI", "KGM"},
                      {"FTKAPADETI", 42},
                      {"FTITHALATCIIHRACACATCI", QStringLiteral("EURO ELECTRONICS GMBH")},
                      {"FTKOMISYONTIPIKODU", "GM"},
                      {"FTILGI", QStringLiteral("BEYANNAME BEDELİ")},
                      {"FTPROJEADI", QStringLiteral("PROJE 7")},
                      {"FTTASTIKLIFATURA", 1},
                      {"FTBEYANNAMESURETI", 1},
                      {"FTGETIRENVASITA", "35 ABC 123"},
                      {"FTIRSALIYENO", "IRS-000145"},
                      {"FTIRSALIYETARIHI", "2024-03-05 00:00:00"},
                      {"FTONTOPLAMTUTAR", "1000.00"},
                      {"FTPULSTR", QStringLiteral("PUL-BEYANNAME VE FOTOKOPİ")},
                      {"FTPULTUTAR", "20.05"},
                      {"FTSUPALANTUTAR", "150.00"},
                      {"FTDEKONTNO", "DK-88"},
                      {"FTISLEM", "IM4000"},
                      {"FTREFERANSINIZ", "PO-5531"},
                      {"FTREFERANSIMIZ", "REF-2024-0042"},
                      {"FTGELDIGIGITTIGIULKE", "052"},
                      {"FTALICI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                      {"FTTESLIMSEKLI", "FOB"},
                      {"FTKONTEYNERSAYISI", 2},
                      {"FTNETAGIRLIK", "1180.00"},
                      {"FTSTOPAJORAN", 15},
                      {"FTMSFORAN", tip == 5 ? 20 : 0},
                      {"FTTOPLAMISKONTOORAN", 0},
                      {"FTGUNCELLEYEN", "MEHMET"},
                      {"FTGUNCELLEMEZAMANI", "2024-03-06 09:15:00"}};
        const char* kalemler[] = {"GÜMRÜK MÜŞAVİRLİK ÜCRETİ", "ANTREPO HİZMETİ", "NAKLİYE", "EVRAK ÜCRETİ",
                                  "TERCÜME"};
        for (int n = 1; n <= 5; ++n) {
            d.insert(QStringLiteral("FTSERBEST%1STR").arg(n), QString::fromUtf8(kalemler[n - 1]));
            d.insert(QStringLiteral("FTSERBEST%1KODU").arg(n), QStringLiteral("ITH-%1").arg(n));
            d.insert(QStringLiteral("FTSERBEST%1DEGER").arg(n), QStringLiteral("%1.00").arg(n * 100));
            d.insert(QStringLiteral("FTSERBEST%1TC").arg(n), n <= 2 ? 1 : 0);
        }
        if (tur > 0) {
            d.insert("EFATURATEMELTICARI", tur == 1 ? 1 : 0);
            d.insert("EFATURASTATUS", tur == 1 ? 4 : 10);
            d.insert("EFATURAUUID", "5f3c1a8e-7d2b-4c1e-9a6f-2b8d4e1f0a37");
            d.insert("EFATURAPROVIDERID", 100234);
            d.insert("EARSIVEPOSTA", tur == 1 ? "urn:mail:defaultpk@cagdas.com.tr" : "muhasebe@cagdas.com.tr");
            d.insert("EARSIVELEKTRONIK", tur == 2 ? 1 : 0);
            d.insert("EFFATURAISLEMTIPI", 1);
            d.insert("EFIBAN", "TR330006100519786457841326");
            d.insert("EFHESAPDOVIZ", 1);
            d.insert("EFODEMESEKLIKODU", "30");
            d.insert("EFODEMENOT", QStringLiteral("30 GÜN VADELİ"));
        }
        return d;
    }
};

TEST_F(FaturaEkranGoruntuleri, HerYerlesimVeTurIcinBirResim)
{
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/fatura-ekranlari");
    QDir().mkpath(klasor);
    const char* turAdi[] = {"kagit", "efatura", "earsiv"};
    for (int tip = 0; tip <= 6; ++tip) {
        for (int tur = 0; tur <= 2; ++tur) {
            SCOPED_TRACE(QStringLiteral("tip %1 tür %2").arg(tip).arg(tur).toStdString());
            auto f = kayitliAc(faturaEkle(tur, tip, ornek(tur, tip)));
            ASSERT_TRUE(f->opened());
            goster(*f);
            // The whole form at once: as tall as its content, beyond the screen.
            QWidget* icerik = f->ScrollBox1->widget();
            const int ek = f->height() - f->ScrollBox1->viewport()->height();
            const int ekGenislik = f->width() - f->ScrollBox1->viewport()->width();
            f->resize(std::max(1010, icerik->sizeHint().width() + ekGenislik + 4), icerik->sizeHint().height() + ek + 4);
            QCoreApplication::processEvents();
            const QImage resim = f->grab().toImage();
            const QString yol = klasor + QStringLiteral("/fatura-tip%1-%2.png").arg(tip + 1).arg(turAdi[tur]);
            ASSERT_TRUE(resim.save(yol));
            EXPECT_GT(resim.height(), 700);
            f->close();
        }
    }
    EXPECT_EQ(QDir(klasor).entryList({"fatura-tip*.png"}).size(), 21);
}

} // namespace
} // namespace test_fatura_ekran_goruntuleri
