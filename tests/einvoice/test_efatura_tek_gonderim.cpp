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
#include "einvoice/send/NumarasizIsaret.h"
#include "einvoice/send/OncekiGonderim.h"
#include "einvoice/send/TfrmGonderimIsareti.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSysInfo>
#include <iostream>
#include <gtest/gtest.h>

namespace test_efatura_tek_gonderim {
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
                EXPECT_TRUE(mesaj[1].startsWith(kSonucBilinmiyor)) << mesaj[1].toStdString();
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

            if (a.asama == Asama::Gonderim) {
                // Pressed again at once: the send may still be on its way to
                // the integrator, which is neither asked nor sent to.
                const int aramalar = islemler().count("GidenFaturaOkuByInvoiceRef");
                bas(id);
                EXPECT_EQ(gonderimler(no), an == An::IstegiTut ? 0 : 1);
                EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), aramalar);
                ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
                EXPECT_TRUE(mesajlar.shown()[0].contains(kBuIstasyonunGonderimi)) << mesajlar.shown()[0].toStdString();
                EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
                isaretiEskit(id);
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

// A redirect after the integrator took the send is an error that names where
// it pointed: following it would post the invoice again.
TEST_F(TekGonderim, ARedirectIsNeverFollowed)
{
    // The program's own path: the tests otherwise reach loopback only, and
    // the redirect points at loopback too.
    soap::SoapHttpTransport::setLoopbackOnly(false);
    struct YalnizYerel {
        ~YalnizYerel() { soap::SoapHttpTransport::setLoopbackOnly(true); }
    } geriAl;
    int n = 900;
    for (const An an : {An::Yonlendir307, An::Yonlendir308}) {
        SCOPED_TRACE(KesiciVekil::ad(an));
        const qint64 id = efatura(++n);
        const QString no = sutun(id, "EFATURAINVOICEID").toString();
        vekil->ayarla("FaturaGonder", an);
        bas(id);
        vekil->temizle();
        EXPECT_EQ(gonderimler(no), 1);
        EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
        const QStringList mesaj = mesajlar.shown();
        ASSERT_EQ(mesaj.size(), 2) << mesaj.join(" | ").toStdString();
        EXPECT_TRUE(mesaj[0].startsWith(QStringLiteral("ESOAPHTTPException"))) << mesaj[0].toStdString();
        EXPECT_TRUE(mesaj[0].contains(QStringLiteral("yönlendirdi (HTTP %1): %2")
                                          .arg(an == An::Yonlendir307 ? 307 : 308)
                                          .arg(entegrator.adres().toString())))
            << mesaj[0].toStdString();
        EXPECT_TRUE(mesaj[1].startsWith(kSonucBilinmiyor)) << mesaj[1].toStdString();

        // The next press, once the send's time has passed, finds the invoice
        // the integrator took.
        isaretiEskit(id);
        bas(id);
        EXPECT_EQ(gonderimler(no), 1);
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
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
    dm().Sabit.EFaturaPasswordTKEP = "yanlis";
    bas(ikinci);
    EXPECT_EQ(islemler().count("FaturaGonder"), 1);
    ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_TRUE(mesajlar.shown()[0].startsWith(kSorulamadi));
    EXPECT_EQ(sutun(ikinci, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);

    // An answer whose invoice has no number (an empty result element) is no
    // "not found" either: the service declares the number required.
    dm().Sabit.EFaturaPasswordTKEP = "gizli";
    entegrator.arizaEkle("GidenFaturaOkuByInvoiceRef", {standin::StandinAriza::SonucMetni, QString()});
    const qint64 ucuncu = efatura(302, {{"EFATURAPROVIDERID", kGonderimBasladi}});
    bas(ucuncu);
    entegrator.arizalariTemizle();
    EXPECT_EQ(islemler().count("FaturaGonder"), 1);
    ASSERT_EQ(mesajlar.shown().size(), 2) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_TRUE(mesajlar.shown()[0].startsWith(QStringLiteral("ESOAPDomConvertError"))) << mesajlar.shown()[0].toStdString();
    EXPECT_TRUE(mesajlar.shown()[1].startsWith(kSorulamadi));
    EXPECT_EQ(sutun(ucuncu, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
}

// A mark carries the time of its claim in UTC by the database's clock, and
// the desk that made it. While it is younger than the send's time it stands
// for a send on its way (here or at another desk): the integrator would not
// have it yet, so it is not asked, and nothing is sent; what the desk is told
// names where the send began. A claim dated ahead of the clock says the
// clocks differ. Only an older mark, or one claimed before claims carried
// their time, is looked up. An earlier version's claim carries only its local
// time and is aged by the database's local clock.
TEST_F(TekGonderim, OnlyAMarkOlderThanTheSendIsLookedUp)
{
    using namespace std::chrono_literals;
    const QDateTime utc = sunucuUtcSaati();
    const QDateTime yerel = sunucuSaati();
    const std::chrono::milliseconds sure = TalepSuresi(db().dialect());
    const auto once = [&](std::chrono::milliseconds ms) { return utc.addMSecs(-ms.count()); };
    const QString bu = BuBilgisayarinAdi();
    const QString baskasi = QStringLiteral("MUHASEBE-2");
    const struct {
        const char* ad;
        QVariant bilgisayar, zamanUtc, zamanYerel;
        const char* soylenen; // nullptr: looked up and sent
    } durumlar[] = {
        {"claimed before claims had their time", {}, {}, {}, nullptr},
        {"an earlier version's claim just now, in local time", {}, {}, yerel,
         "şu anda başka bir kullanıcı tarafından gönderiliyor (başka bir bilgisayardan başlatıldı)"},
        {"an earlier version's claim older than the send, in local time", {}, {}, yerel.addMSecs(-(sure + 1min).count()),
         nullptr},
        {"claimed just now by another computer", baskasi, utc,
         {}, "şu anda başka bir kullanıcı tarafından gönderiliyor (MUHASEBE-2 bilgisayarından az önce başlatıldı)"},
        {"claimed by this computer three minutes ago, the program started again since", bu, once(3min), {},
         "bu bilgisayardan başlatılan gönderiminin yanıtı gelmedi (bu bilgisayardan"},
        {"claimed two minutes short of the send's time", baskasi, once(sure - 2min), {}, "başka bir kullanıcı"},
        {"claimed a minute longer ago than the send's time", baskasi, once(sure + 1min), {}, nullptr},
        {"dated half a minute ahead", baskasi, once(-30s), {}, "başka bir kullanıcı"},
        {"dated 7 minutes ahead: the clocks differ", baskasi, once(-7min), {},
         "bilgisayarların saatleri arasında 7 dakika fark var"},
        {"another session of this computer, its user another", bu + QStringLiteral(" / MEHMET"), once(3min), {},
         "şu anda başka bir kullanıcı tarafından gönderiliyor"},
    };
    int n = 600;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const qint64 id = efatura(++n, {{"EFATURAPROVIDERID", kGonderimBasladi},
                                        {"EFATURAGONDEREN", d.bilgisayar},
                                        {"EFATURAGONDERIMUTC", d.zamanUtc},
                                        {"EFATURAGONDERIMZAMANI", d.zamanYerel}});
        const QString no = sutun(id, "EFATURAINVOICEID").toString();
        entegrator.istekleriTemizle();
        bas(id);
        EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), d.soylenen ? 0 : 1);
        EXPECT_EQ(gonderimler(no), d.soylenen ? 0 : 1);
        if (!d.soylenen) {
            EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
            continue;
        }
        ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.shown()[0].contains(QString::fromUtf8(d.soylenen))) << mesajlar.shown()[0].toStdString();
        // A claim dated ahead was not made "a moment ago" as far as anyone knows.
        if (d.zamanUtc.isValid() && d.zamanUtc.toDateTime() > utc.addSecs(60)) {
            EXPECT_FALSE(mesajlar.shown()[0].contains(QStringLiteral("az önce"))) << mesajlar.shown()[0].toStdString();
        }
        EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), -1);

        // "Fatura Durumu Sor" meanwhile says another desk's send is on its
        // way, and asks the integrator nothing it could not know yet. This
        // desk's own send it asks for (asking sends nothing): the integrator
        // does not have it, so the send may still be on its way.
        const bool buMasanin = d.bilgisayar.toString() == bu;
        bas(id, true);
        EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), buMasanin ? 1 : 0);
        EXPECT_EQ(gonderimler(no), 0);
        ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.shown()[0].startsWith(QStringLiteral("BİLGİ: %1 nolu faturanın gönderimi sürüyor").arg(no)))
            << mesajlar.shown()[0].toStdString();
        EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
    }
}

// A claim writes its time in UTC and the computer's name, and the local time
// too for a workstation whose program is not updated yet.
TEST_F(TekGonderim, AClaimCarriesItsTimeInUtcAndItsComputer)
{
    const qint64 id = efatura(650);
    vekil->ayarla("FaturaGonder", An::AldiktanSonraKes);
    const QDateTime once = sunucuUtcSaati();
    bas(id);
    vekil->temizle();
    const QDateTime sonra = sunucuUtcSaati();
    const QDateTime zaman = db().dialect().readDateTime(sutun(id, "EFATURAGONDERIMUTC"));
    EXPECT_TRUE(zaman >= once.addSecs(-1) && zaman <= sonra.addSecs(1))
        << zaman.toString(Qt::ISODate).toStdString() << " not in " << once.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(sutun(id, "EFATURAGONDEREN").toString(), BuBilgisayarinAdi());
    EXPECT_FALSE(sutun(id, "EFATURAGONDERIMZAMANI").isNull());

    // Released, the claim leaves no time or computer that a later claim of
    // an earlier version (which writes neither) could be aged by.
    isaretiEskit(id);
    bas(id);
    EXPECT_GT(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
    EXPECT_TRUE(sutun(id, "EFATURAGONDERIMUTC").isNull());
    EXPECT_TRUE(sutun(id, "EFATURAGONDEREN").isNull());
}

// A claim names the computer and the program's user: two sessions of one
// terminal server are two desks, neither of which takes the other's send for
// its own.
TEST_F(TekGonderim, AClaimNamesTheComputerAndItsUser)
{
    dm().Kullanici.KullaniciLOGON = QStringLiteral("MEHMET");
    const QString mehmet = BuBilgisayarinAdi();
    EXPECT_TRUE(mehmet.contains(QSysInfo::machineHostName())) << mehmet.toStdString();
    EXPECT_TRUE(mehmet.contains(QStringLiteral("MEHMET"))) << mehmet.toStdString();
    const qint64 id = efatura(655);
    vekil->ayarla("FaturaGonder", An::AldiktanSonraKes);
    bas(id);
    vekil->temizle();
    EXPECT_EQ(sutun(id, "EFATURAGONDEREN").toString(), mehmet);

    dm().Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
    bas(id);
    ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_TRUE(mesajlar.shown()[0].contains(QStringLiteral("şu anda başka bir kullanıcı tarafından gönderiliyor")))
        << mesajlar.shown()[0].toStdString();
    EXPECT_EQ(islemler().count("FaturaGonder"), 1);
}

// After this desk's own send ended without an answer, "Fatura Durumu Sor"
// asks the integrator at once (asking sends nothing) and stores what it
// holds; the message of the unanswered send promises nothing a desk of
// another version could break.
TEST_F(TekGonderim, TheStatusQueryAfterThisDesksUnansweredSendAsks)
{
    int n = 670;
    for (const An an : {An::AldiktanSonraKes, An::IstegiTut}) {
        SCOPED_TRACE(KesiciVekil::ad(an));
        const qint64 id = efatura(++n);
        const QString no = sutun(id, "EFATURAINVOICEID").toString();
        vekil->ayarla("FaturaGonder", an);
        bas(id);
        vekil->temizle();
        ASSERT_EQ(mesajlar.shown().size(), 2) << mesajlar.shown().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.shown()[1].startsWith(kSonucBilinmiyor)) << mesajlar.shown()[1].toStdString();
        EXPECT_FALSE(mesajlar.shown()[1].contains(QStringLiteral("ikinci kez gönderilmez")))
            << mesajlar.shown()[1].toStdString();
        const int gonderim = gonderimler(no);

        entegrator.istekleriTemizle();
        bas(id, true);
        EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), 1);
        EXPECT_EQ(islemler().count("FaturaGonder"), 0);
        ASSERT_FALSE(mesajlar.shown().isEmpty());
        if (gonderim == 1) {
            const qint64 pid = sutun(id, "EFATURAPROVIDERID").toLongLong();
            EXPECT_GT(pid, 0);
            EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
            EXPECT_EQ(mesajlar.shown()[0], BulunanFaturaMesaji(pid));
        } else {
            EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
            EXPECT_TRUE(mesajlar.shown()[0].contains(QStringLiteral("entegratörde henüz yok")))
                << mesajlar.shown()[0].toStdString();
        }
    }
}

// ---- desks of two versions --------------------------------------------------

// An office updates its desks one by one. A send claimed here whose answer
// never came leaves its UTC time and computer on the row; a desk of the
// previous release then claims the invoice as that release does: the mark one
// lower and its time in local time, nothing else. That claim is aged by the
// time it wrote, never by the stale UTC columns, and by the most cautious
// rule: where each desk's clock dates claims, a claim dated ahead, or younger
// than clocks apart could hide, sends nothing.
TEST_F(TekGonderim, APreviousReleasesClaimIsAgedByTheTimeItWrote)
{
    using namespace std::chrono_literals;
    const bool tekSaat = db().dialect().clockShared();
    const std::chrono::milliseconds sure = TalepSuresi(db().dialect());
    const struct {
        const char* ad;
        bool birakilmis;                 // the stale claim was followed by a number and a deleted draft
        std::chrono::milliseconds saat;  // the old desk's claim time against the database's clock now
        bool gonderilir;
    } denemeler[] = {
        {"old desk claims over a stale claim, clocks agreeing", false, 0ms, false},
        {"old desk claims again after its number's draft was deleted", true, 0ms, false},
        {"old desk's clock 7 min ahead", false, 7min, false},
        {"old desk's clock 7 min behind", false, -7min, tekSaat},
        {"old desk's claim older than a send takes", false, -(sure + 1min), true},
    };
    int n = 680;
    for (const auto& d : denemeler) {
        SCOPED_TRACE(d.ad);
        const QDateTime utc = sunucuUtcSaati(), yerel = sunucuSaati();
        const qint64 eski = -(sure + 1min).count();
        const qint64 id = efatura(++n, {{"EFATURAPROVIDERID", d.birakilmis ? QVariant(77) : QVariant(kGonderimBasladi)},
                                        {"EFATURASTATUS", d.birakilmis ? QVariant(10) : QVariant(-1)},
                                        {"EFATURAGONDEREN", QStringLiteral("MUHASEBE-2")},
                                        {"EFATURAGONDERIMUTC", utc.addMSecs(eski)},
                                        {"EFATURAGONDERIMZAMANI", yerel.addMSecs(eski)}});
        const QString no = sutun(id, "EFATURAINVOICEID").toString();
        const qint64 onceki = sutun(id, "EFATURAPROVIDERID").toLongLong();
        // The previous release's claim, as it writes it.
        const QString zaman = d.saat == 0ms ? db().dialect().currentTime() : QStringLiteral(":Z");
        QVariantMap p{{"M", SonrakiGonderimIsareti(onceki)}, {"I", id}, {"N", no}, {"O", onceki}};
        if (d.saat != 0ms)
            p.insert("Z", yerel.addMSecs(d.saat.count()));
        db().exec(QStringLiteral("UPDATE FTFATURA SET EFATURAPROVIDERID = :M, EFATURAGONDERIMZAMANI = %1 WHERE "
                                 "FTFATURAID = :I AND (EFATURASTATUS IS NULL OR EFATURASTATUS < 0 OR EFATURASTATUS = 10) "
                                 "AND EFATURAINVOICEID = :N AND EFATURAPROVIDERID = :O")
                      .arg(zaman),
                  p);
        ASSERT_EQ(db().rowsAffected(), 1);

        entegrator.istekleriTemizle();
        bas(id);
        const int gonderim = gonderimler(no);
        std::cout << "| " << d.ad << (tekSaat ? " (SQL Server)" : " (SQLite)") << " | " << gonderim << " | "
                  << mesajlar.shown().join(" / ").toStdString() << " |" << std::endl;
        EXPECT_EQ(gonderim, d.gonderilir ? 1 : 0);
        if (d.gonderilir)
            continue;
        EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), 0);
        ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.shown()[0].contains(QStringLiteral("ikinci kez gönderilmedi"))) << mesajlar.shown()[0].toStdString();
        // The stale claim's computer did not make this one.
        EXPECT_FALSE(mesajlar.shown()[0].contains(QStringLiteral("MUHASEBE-2"))) << mesajlar.shown()[0].toStdString();
        EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), SonrakiGonderimIsareti(onceki));
    }
}

// A claim dated further ahead than clocks apart explain (a desk whose clock
// was a day ahead) refuses the send, but says so without blaming clocks that
// may have been put right since, and "Fatura Durumu Sor" asks the integrator
// and stores what it holds. Where the integrator has no such invoice, a clerk
// with the right to delete invoices may release the claim, once told what it
// risks; then the invoice goes out once.
TEST_F(TekGonderim, AClaimDatedADayAheadHasAWayOut)
{
    bool yetkili = false;
    EFaturaOrtami o = ortam();
    o.isaretKaldirabilir = [&] { return yetkili; };
    EFaturaGonderimKomutlariniKaydet(o);
    const auto ileride = [&](int n) {
        return efatura(n, {{"EFATURAPROVIDERID", kGonderimBasladi},
                           {"EFATURAGONDEREN", QStringLiteral("MUHASEBE-2")},
                           {"EFATURAGONDERIMUTC", sunucuUtcSaati().addDays(1)},
                           {"EFATURAGONDERIMZAMANI", sunucuSaati().addDays(1)}});
    };
    const QString soru = QStringLiteral("Gönderim işaretini kaldırmak istiyor musunuz?");

    // The integrator has it: stored as found, nothing sent.
    const qint64 bulunan = ileride(690);
    const qint64 pid = entegratordeVar(sutun(bulunan, "EFATURAINVOICEID").toString());
    entegrator.istekleriTemizle();
    bas(bulunan);
    EXPECT_EQ(islemler().count("FaturaGonder"), 0);
    ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_TRUE(mesajlar.shown()[0].contains(QStringLiteral("1440 dakika ileride"))) << mesajlar.shown()[0].toStdString();
    EXPECT_FALSE(mesajlar.shown()[0].contains(QStringLiteral("saatleri arasında 1440 dakika fark var")))
        << mesajlar.shown()[0].toStdString();
    EXPECT_TRUE(mesajlar.shown()[0].contains(QStringLiteral("\"Fatura Durumu Sor\""))) << mesajlar.shown()[0].toStdString();
    bas(bulunan, true);
    EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), 1);
    EXPECT_EQ(islemler().count("FaturaGonder"), 0);
    EXPECT_EQ(sutun(bulunan, "EFATURAPROVIDERID").toLongLong(), pid);
    EXPECT_EQ(sutun(bulunan, "EFATURASTATUS").toInt(), 4);
    EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();

    // Not there: without the right the claim stays; with it, only "Evet" to
    // the warning releases it.
    const qint64 yok = ileride(691);
    const QString no = sutun(yok, "EFATURAINVOICEID").toString();
    bas(yok, true);
    ASSERT_FALSE(mesajlar.shown().isEmpty());
    EXPECT_TRUE(mesajlar.shown()[0].contains(QStringLiteral("entegratörde bulunamadı"))) << mesajlar.shown()[0].toStdString();
    EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    EXPECT_EQ(sutun(yok, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
    yetkili = true;
    bas(yok, true, {{soru, false}});
    EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    EXPECT_EQ(sutun(yok, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
    bas(yok, true, {{soru, true}});
    const QString sorulan = mesajlar.shown().join(" | ");
    EXPECT_TRUE(sorulan.contains(QStringLiteral("iki kez"))) << sorulan.toStdString();
    EXPECT_EQ(sutun(yok, "EFATURAPROVIDERID").toLongLong(), 0);
    EXPECT_TRUE(sutun(yok, "EFATURAGONDERIMUTC").isNull());
    EXPECT_EQ(gonderimler(no), 0);
    bas(yok);
    EXPECT_EQ(gonderimler(no), 1);
    EXPECT_EQ(sutun(yok, "EFATURASTATUS").toInt(), 4);
}

// ---- rows without an e-invoice number -------------------------------------------

TEST_F(TekGonderim, ARowWithoutNumberIsNumberedAndPostedBeforeTheSend)
{
    const qint64 id = efatura(400, {{"EFATURAINVOICEID", QVariant()}, {"FTFATURASERI", "X"}});
    vekil->ayarla("FaturaGonder", An::AldiktanSonraKes);
    bas(id);
    vekil->temizle();
    isaretiEskit(id);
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

// A send an earlier version started without giving the row a number: every
// press used to end in a "check the connection" error that could never help.
// The dialog says what the clerk can do: ask by the number found on the
// integrator's portal, or (with the right to delete invoices) clear the mark.
TEST_F(TekGonderim, ASendStartedWithoutANumberHasAWayOut)
{
    IsaretCozumu cevap;
    bool yetkili = false;
    QList<bool> sorulan; // `kaldirabilir` of each dialog opened
    EFaturaOrtami o = ortam();
    o.diyaloglar.isaretCozumu = [&](QWidget*, const QString& aciklama, bool kaldirabilir) {
        EXPECT_EQ(aciklama, kNumarasizIsaretAciklamasi);
        sorulan << kaldirabilir;
        return cevap;
    };
    o.isaretKaldirabilir = [&] { return yetkili; };
    EFaturaGonderimKomutlariniKaydet(o);
    const QVariantMap numarasizIsaretli{{"EFATURAINVOICEID", QVariant()}, {"EFATURAPROVIDERID", kGonderimBasladi}};
    const qint64 bulunacak = efatura(450, numarasizIsaretli);
    const qint64 kaldirilacak = efatura(451, numarasizIsaretli);
    const auto ayni = [&](qint64 id) {
        EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
        EXPECT_TRUE(sutun(id, "EFATURAINVOICEID").toString().isEmpty());
    };

    // Closed: nothing is asked or sent.
    bas(bulunacak);
    EXPECT_EQ(sorulan, QList<bool>{false});
    EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), 0);
    EXPECT_EQ(islemler().count("FaturaGonder"), 0);
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    ayni(bulunacak);

    // An invoice the integrator holds that is not this one (neither its UUID
    // nor its number is the row's) is not taken.
    const QString baskasi = QStringLiteral("KLV2024000000777");
    entegratordeVar(baskasi);
    cevap = {IsaretCozumu::DurumSor, baskasi};
    bas(bulunacak);
    EXPECT_EQ(islemler().count("FaturaGonder"), 0);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown()[0].contains(QStringLiteral("bu fatura değil"))) << mesajlar.shown()[0].toStdString();
    ayni(bulunacak);

    // Found on the portal by the row's own number (its series, year and
    // number): stored as found, nothing sent.
    const QString portaldaki = QStringLiteral("EFA2024000000450");
    const qint64 pid = entegratordeVar(portaldaki);
    cevap = {IsaretCozumu::DurumSor, portaldaki};
    bas(bulunacak);
    EXPECT_EQ(islemler().count("FaturaGonder"), 0);
    EXPECT_EQ(mesajlar.shown(), QStringList{BulunanFaturaMesaji(pid)});
    EXPECT_EQ(sutun(bulunacak, "EFATURAINVOICEID").toString(), portaldaki);
    EXPECT_EQ(sutun(bulunacak, "EFATURAPROVIDERID").toLongLong(), pid);
    EXPECT_EQ(sutun(bulunacak, "EFATURASTATUS").toInt(), 4);

    // A number the integrator does not have changes nothing.
    cevap = {IsaretCozumu::DurumSor, QStringLiteral("KLV2024000000778")};
    bas(kaldirilacak);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown()[0].contains(QStringLiteral("bulunamadı"))) << mesajlar.shown()[0].toStdString();
    ayni(kaldirilacak);

    // Clearing the mark takes the right, whatever the dialog answered.
    cevap = {IsaretCozumu::IsaretiKaldir, {}};
    bas(kaldirilacak);
    ayni(kaldirilacak);
    yetkili = true;
    bas(kaldirilacak);
    EXPECT_EQ(sorulan.last(), true);
    EXPECT_EQ(sutun(kaldirilacak, "EFATURAPROVIDERID").toLongLong(), 0);
    EXPECT_EQ(islemler().count("FaturaGonder"), 0);
    // Then it goes out once, with a number of its own.
    bas(kaldirilacak);
    const QString no = sutun(kaldirilacak, "EFATURAINVOICEID").toString();
    EXPECT_EQ(no, QStringLiteral("KLV2024000000001"));
    EXPECT_EQ(gonderimler(no), 1);
    EXPECT_EQ(sutun(kaldirilacak, "EFATURASTATUS").toInt(), 4);
}

// "Fatura Durumu Sor" on a send started without a number asked the
// integrator by an empty reference and stopped there. It opens the way out
// that says what the look-up needs; an invoice found by its UUID is taken
// with the number the integrator gave it, series and number included.
TEST_F(TekGonderim, TheStatusQueryOfAStuckRowSaysWhatItNeeds)
{
    IsaretCozumu cevap;
    int sorulan = 0;
    EFaturaOrtami o = ortam();
    o.diyaloglar.isaretCozumu = [&](QWidget*, const QString& aciklama, bool) {
        EXPECT_EQ(aciklama, kNumarasizIsaretAciklamasi);
        ++sorulan;
        return cevap;
    };
    EFaturaGonderimKomutlariniKaydet(o);
    const QString portaldaki = QStringLiteral("KLV2024000000780");
    const qint64 pid = entegratordeVar(portaldaki);
    const QString uuid = entegrator.faturalar().last().uuid;
    const qint64 id = efatura(460, {{"EFATURAINVOICEID", QVariant()},
                                    {"EFATURAPROVIDERID", kGonderimBasladi},
                                    {"EFATURAUUID", uuid.toLower()}});

    bas(id, true);
    EXPECT_EQ(sorulan, 1);
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), 0);
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);

    cevap = {IsaretCozumu::DurumSor, portaldaki};
    bas(id, true);
    EXPECT_EQ(sorulan, 2);
    EXPECT_EQ(mesajlar.shown(), QStringList{BulunanFaturaMesaji(pid)});
    EXPECT_EQ(islemler().count("FaturaGonder"), 0);
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), pid);
    EXPECT_EQ(sutun(id, "EFATURAINVOICEID").toString(), portaldaki);
    EXPECT_EQ(sutun(id, "FTFATURASERI").toString(), QStringLiteral("KLV"));
    EXPECT_EQ(sutun(id, "FTFATURANO").toInt(), 780);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
}

// A stuck row without series, number or UUID: nothing of the integrator's
// invoice can be matched to it, so the clerk is shown the integrator's
// invoice beside the row (date, receiver, total) and decides. "Hayır" leaves
// the row as it was; "Evet" stores the integrator's number and state, and
// nothing is sent.
TEST_F(TekGonderim, AStuckRowWithoutANumberIsAttachedOnceTheClerkHasComparedTheInvoices)
{
    IsaretCozumu cevap;
    EFaturaOrtami o = ortam();
    o.diyaloglar.isaretCozumu = [&](QWidget*, const QString&, bool) { return cevap; };
    EFaturaGonderimKomutlariniKaydet(o);
    standin::StandinFatura t;
    t.kullanici = "kelvo";
    t.faturaNo = QStringLiteral("KLV2024000000790");
    t.durum = 4;
    t.uuid = QStringLiteral("6A1B7C3E-0000-4000-8000-000000000790");
    t.duzenlemeTarihi = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15));
    t.ubl = "<Invoice/>";
    t.gonderilen.CustomerParty.edit().Name_ = QStringLiteral("ŁÓDŹ LOJİSTİK");
    t.gonderilen.CustomerParty->TaxOrIdNo = QStringLiteral("1234567890");
    t.gonderilen.TotalPayableAmount = soap::SoapDecimal::parse(u"1180.50");
    const qint64 pid = entegrator.faturaEkle(t);
    const qint64 id = efatura(470, {{"EFATURAINVOICEID", QVariant()}, {"EFATURAPROVIDERID", kGonderimBasladi}});
    db().exec(QStringLiteral("UPDATE FTFATURA SET FTFATURASERI = NULL, FTFATURANO = NULL WHERE FTFATURAID = :I"),
              {{"I", id}});
    cevap = {IsaretCozumu::DurumSor, t.faturaNo};
    const QString soru = QStringLiteral("Entegratördeki fatura bu fatura mı?");

    bas(id, false, {{soru, false}});
    ASSERT_FALSE(mesajlar.shown().isEmpty());
    const QString sorulan = mesajlar.shown()[0];
    EXPECT_TRUE(sorulan.contains(QStringLiteral("Entegratördeki fatura: tarih 05.03.2024, alıcı ŁÓDŹ LOJİSTİK "
                                                "(1234567890), tutar 1.180,50")))
        << sorulan.toStdString();
    EXPECT_TRUE(sorulan.contains(QStringLiteral("Bu fatura: tarih "))) << sorulan.toStdString();
    EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);
    EXPECT_TRUE(sutun(id, "EFATURAINVOICEID").toString().isEmpty());

    bas(id, false, {{soru, true}});
    EXPECT_EQ(mesajlar.shown().last(), BulunanFaturaMesaji(pid));
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), pid);
    EXPECT_EQ(sutun(id, "EFATURAINVOICEID").toString(), t.faturaNo);
    EXPECT_EQ(sutun(id, "FTFATURASERI").toString(), QStringLiteral("KLV"));
    EXPECT_EQ(sutun(id, "FTFATURANO").toInt(), 790);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
    EXPECT_EQ(islemler().count("FaturaGonder"), 0);
}

// The dialog itself: the number must have the e-invoice form (typed in any
// case), and the mark can be cleared only by a user with the right.
TEST(GonderimIsaretiDiyalogu, AsksByAWellFormedNumberAndClearsOnlyWithTheRight)
{
    for (const bool yetkili : {false, true}) {
        TfrmGonderimIsareti d(nullptr, kNumarasizIsaretAciklamasi, yetkili);
        d.show();
        EXPECT_EQ(d.Aciklama->toPlainText(), kNumarasizIsaretAciklamasi);
        EXPECT_EQ(d.BtnIsaretiKaldir->isVisible(), yetkili);
        EXPECT_FALSE(d.BtnDurumSor->isEnabled());
        QTest::keyClicks(d.EditFaturaNo, QStringLiteral("klv2024"));
        EXPECT_FALSE(d.BtnDurumSor->isEnabled());
        QTest::keyClicks(d.EditFaturaNo, QStringLiteral("000000777"));
        ASSERT_TRUE(d.BtnDurumSor->isEnabled());
        d.BtnDurumSor->click();
        EXPECT_EQ(d.Sonuc.secim, IsaretCozumu::DurumSor);
        EXPECT_EQ(d.Sonuc.faturaNo, QStringLiteral("KLV2024000000777"));
    }
    TfrmGonderimIsareti kapat(nullptr, {}, true);
    kapat.show();
    kapat.BtnKapat->click();
    EXPECT_EQ(kapat.Sonuc.secim, IsaretCozumu::Kapat);
    TfrmGonderimIsareti kaldir(nullptr, {}, true);
    kaldir.show();
    kaldir.BtnIsaretiKaldir->click();
    EXPECT_EQ(kaldir.Sonuc.secim, IsaretCozumu::IsaretiKaldir);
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
} // namespace test_efatura_tek_gonderim
