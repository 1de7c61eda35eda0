// The demo office exports at once: its controlled firm has invoices with
// customs files and debit notes with lines this month and in the last week,
// every one with a firm reference.

#include <QDate>
#include <gtest/gtest.h>

#include "DemoVeritabani.h"
#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/lookup/AramaSorgusu.h"
#include "export/packages/VeriPaketi.h"
#include "platform/Dataset.h"

namespace test_paket_demo {
using namespace kf;

TEST(DemoPaketleri, ControlledFirmExportsFullPackages)
{
    test::DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    Connection& db = ofis.db();
    const qint64 firma = db.scalar("SELECT FIRMAID FROM PROJEFIRMAKONTROL").toLongLong();
    ASSERT_GT(firma, 0);
    ASSERT_TRUE(FirmaKontroleTabi(firma));

    const QDate bugun = QDate::currentDate();
    const struct {
        const char* ad;
        QDate ilk;
    } donemler[] = {{"this month", QDate(bugun.year(), bugun.month(), 1)}, {"last 7 days", bugun.addDays(-6)}};
    for (const auto& d : donemler) {
        SCOPED_TRACE(d.ad);
        const VeriPaketi f = VeriPaketiOlustur(firma, d.ilk, bugun, PaketTuru::Fatura);
        EXPECT_GT(f.belgeSayisi, 0);
        EXPECT_TRUE(f.xml.contains("<kalemler><kalem>"));
        const VeriPaketi k = VeriPaketiOlustur(firma, d.ilk, bugun, PaketTuru::Dekont);
        EXPECT_GT(k.belgeSayisi, 0);
        EXPECT_TRUE(k.xml.contains("<belgeler><belge>"));

        // No document of the firm lacks a reference, so the export runs without a warning.
        for (PaketTuru tur : {PaketTuru::Fatura, PaketTuru::Dekont}) {
            const auto belgeler = PaketBelgeleriniAc(baglanti(), firma, d.ilk, bugun, tur);
            const bool fatura = tur == PaketTuru::Fatura;
            for (belgeler->first(); !belgeler->eof(); belgeler->next())
                EXPECT_GT(db.scalar(fatura ? "SELECT COUNT(*) FROM FTFIRMAREFERANS WHERE FTFATURAID = :ID"
                                              : "SELECT COUNT(*) FROM FTDFIRMAREFERANS WHERE FTDEKONTID = :ID",
                                       {{"ID", belgeler->field(fatura ? "FTFATURAID" : "FTDEKONTID").value()}})
                              .toInt(),
                          0);
        }
    }
    // Over the year the customs files bring their invoices, freight and warehouse openings along.
    const VeriPaketi yil = VeriPaketiOlustur(firma, QDate(bugun.year(), 1, 1), bugun, PaketTuru::Fatura);
    for (const char* e : {"<beyannamefaturalar>", "<navlunlar>", "<tcgb_acmalar>", "<firma_referans_nolar>"})
        EXPECT_TRUE(yil.xml.contains(e)) << e;
}

} // namespace test_paket_demo
