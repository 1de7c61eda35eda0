// An e-invoice reaches the integrator once. A proxy between the program and
// the stand-in breaks the send, the look-up of an unanswered send and the
// status query at every moment that matters (request held, connection dropped
// after the stand-in took it, fault, HTTP 500 with and without a body, half an
// answer, silence past the time-out); rows without an e-invoice number are
// numbered before anything goes out. After each, the stand-in holds the
// invoice at most once.
#include "TekGonderimTest.h"

#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GonderimIsareti.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"

#include <gtest/gtest.h>

using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;
using An = KesiciVekil::An;

namespace {

// ---- the network layer ---------------------------------------------------------

TEST_F(TekGonderim, ADroppedConnectionIsOneRequestAndATransportError)
{
    vekil->ayarla("EFaturaKalanKontorSorgula", An::AldiktanSonraKes);
    auto s = integrator::EFaturaEntegrasyon2ServisiGetir(false, vekil->adres().toString());
    const QString token = s->OturumAc("kelvo", "gizli");
    try {
        s->EFaturaKalanKontorSorgula(token);
        ADD_FAILURE();
    } catch (const integrator::ESOAPHTTPException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı"))) << e.Message().toStdString();
    }
    QTest::qWait(100); // a repeat would arrive within milliseconds
    EXPECT_EQ(vekil->gelen("EFaturaKalanKontorSorgula"), 1);
    EXPECT_EQ(islemler().count("EFaturaKalanKontorSorgula"), 1);
}

// ---- every moment of the send, the look-up and the status query ----------------

TEST_F(TekGonderim, NoBrokenMomentPutsASecondInvoiceAtTheIntegrator)
{
    enum class Asama { Gonderim, Arama, Sorgu };
    const An anlar[] = {An::IstegiTut,      An::AldiktanSonraKes, An::SoapHatasi, An::Http500Govdeli,
                        An::Http500Govdesiz, An::KesikGovde,       An::Sessiz};
    const struct {
        Asama asama;
        const char* ad;
        const char* islem;
    } asamalar[] = {{Asama::Gonderim, "send", "FaturaGonder"},
                    {Asama::Arama, "look-up of an unanswered send", "GidenFaturaOkuByInvoiceRef"},
                    {Asama::Sorgu, "status query", "GidenFaturaOku"}};
    int n = 100;
    for (const auto& a : asamalar) {
        for (const An an : anlar) {
            SCOPED_TRACE(std::string(a.ad) + " / " + KesiciVekil::ad(an));
            ++n;
            const QString no = QStringLiteral("EFA2024%1").arg(n, 9, 10, QChar('0'));
            qint64 oncekiId = 0;
            QVariantMap ek;
            if (a.asama == Asama::Arama) {
                // Killed earlier after the stand-in took it: the mark is all the row has.
                oncekiId = entegratordeVar(no);
                ek.insert("EFATURAPROVIDERID", kGonderimBasladi);
            } else if (a.asama == Asama::Sorgu) {
                oncekiId = entegratordeVar(no);
                ek.insert("EFATURAPROVIDERID", oncekiId);
                ek.insert("EFATURASTATUS", 4);
            }
            const qint64 id = efatura(n, ek);
            vekil->ayarla(a.islem, an);
            bas(id, a.asama == Asama::Sorgu);
            vekil->temizle();
            const QStringList mesaj = mesajlar.shown();
            const QString hataSinifi = an == An::SoapHatasi ? QStringLiteral("ERemotableException")
                                                            : QStringLiteral("ESOAPHTTPException");

            switch (a.asama) {
            case Asama::Gonderim:
                EXPECT_EQ(gonderimler(no), an == An::IstegiTut ? 0 : 1);
                EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
                EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), -1);
                ASSERT_EQ(mesaj.size(), 2) << mesaj.join(" | ").toStdString();
                EXPECT_TRUE(mesaj[0].startsWith(hataSinifi)) << mesaj[0].toStdString();
                EXPECT_EQ(mesaj[1], kFaturaIdYok);
                break;
            case Asama::Arama:
                EXPECT_EQ(gonderimler(no), 0);
                EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
                EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), -1);
                ASSERT_EQ(mesaj.size(), 2) << mesaj.join(" | ").toStdString();
                EXPECT_TRUE(mesaj[0].startsWith(hataSinifi)) << mesaj[0].toStdString();
                EXPECT_TRUE(mesaj[1].startsWith(kSorulamadi)) << mesaj[1].toStdString();
                break;
            case Asama::Sorgu:
                EXPECT_EQ(gonderimler(no), 0);
                EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), oncekiId);
                EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
                ASSERT_FALSE(mesaj.isEmpty());
                EXPECT_TRUE(mesaj[0].startsWith("Exception mesaj = " + hataSinifi)) << mesaj[0].toStdString();
                continue;
            }

            // The next press, with the line mended, completes the row.
            bas(id);
            EXPECT_LE(gonderimler(no), 1);
            EXPECT_EQ(saklanan(no), 1);
            const qint64 pid = sutun(id, "EFATURAPROVIDERID").toLongLong();
            EXPECT_GT(pid, 0);
            EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
            // A send found by the look-up keeps the copy a send keeps.
            EXPECT_TRUE(sutun(id, "FTEFGIDENXML").toString().contains(QStringLiteral(">%1</").arg(pid)));
            if (a.asama == Asama::Arama) {
                EXPECT_EQ(pid, oncekiId);
            }
        }
    }
}

// The stand-in tells an unknown reference by an invoice numbered 0: only
// that answer lets a started send go out.
TEST_F(TekGonderim, OnlyADefiniteNotFoundLetsAStartedSendGoOut)
{
    const qint64 id = efatura(300, {{"EFATURAPROVIDERID", kGonderimBasladi}});
    bas(id);
    const QString no = sutun(id, "EFATURAINVOICEID").toString();
    EXPECT_EQ(gonderimler(no), 1);
    EXPECT_EQ(saklanan(no), 1);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);

    // A failed login during the look-up learns nothing and sends nothing.
    const qint64 ikinci = efatura(301, {{"EFATURAPROVIDERID", kGonderimBasladi}});
    entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::BosToken);
    dm().EFaturaPasswordTKEP = "yanlis";
    bas(ikinci);
    EXPECT_EQ(islemler().count("FaturaGonder"), 1);
    ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_TRUE(mesajlar.shown()[0].startsWith(kSorulamadi));
    EXPECT_EQ(sutun(ikinci, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
}

// ---- rows without an e-invoice number -------------------------------------------

TEST_F(TekGonderim, ARowWithoutNumberIsNumberedAndPostedBeforeTheSend)
{
    const qint64 id = efatura(400, {{"EFATURAINVOICEID", QVariant()}, {"FTFATURASERI", "X"}});
    vekil->ayarla("FaturaGonder", An::AldiktanSonraKes);
    bas(id);
    vekil->temizle();
    const QString no = sutun(id, "EFATURAINVOICEID").toString();
    EXPECT_EQ(no, QStringLiteral("KLV2024000000001"));
    EXPECT_EQ(sutun(id, "FTFATURASERI").toString(), QStringLiteral("KLV"));
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
    EXPECT_EQ(deger("SELECT EFATURASIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2024").toInt(), 2);
    EXPECT_EQ(gonderimler(no), 1);

    bas(id);
    EXPECT_EQ(gonderimler(no), 1);
    EXPECT_EQ(saklanan(no), 1);
    EXPECT_EQ(entegrator.faturalar().size(), 1);
    EXPECT_GT(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
}

TEST_F(TekGonderim, ANumberOfAnotherFormIsRefusedByName)
{
    struct Durum {
        const char* ad;
        QVariant no;
        const char* seri; // the pool's series
        QString adlanan;
    };
    const Durum durumlar[] = {
        {"typed short", "EFA-17", "KLV", "EFA-17"},
        {"lower case", "efa2024000000017", "KLV", "efa2024000000017"},
        {"pool series of two", QVariant(), "KL", "KL2024000000001"},
    };
    int n = 500;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        db().exec(QStringLiteral("UPDATE FTSABIT SET EFATURAHARFGRUBU = :S"), {{"S", d.seri}});
        const qint64 id = efatura(++n, {{"EFATURAINVOICEID", d.no}});
        bas(id);
        ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.shown()[0].startsWith(QStringLiteral("HATA: \"%1\"").arg(d.adlanan)))
            << mesajlar.shown()[0].toStdString();
        EXPECT_EQ(islemler().count("FaturaGonder"), 0);
        EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
        EXPECT_EQ(sutun(id, "EFATURAINVOICEID").toString(), d.no.toString());
    }
    // The refused number was given back: the pool did not move.
    const QVariant havuz = deger("SELECT EFATURASIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2024");
    EXPECT_TRUE(havuz.isNull() || havuz.toInt() <= 1) << havuz.toString().toStdString();
    EXPECT_TRUE(EFaturaNoBicimiUygun(QStringLiteral("EFA2024000000017")));
}

} // namespace
