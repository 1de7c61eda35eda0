// Two workstations on one database send the same e-invoice: each is a process
// of its own with the invoice open on its screen, both released by one file
// to press "Fatura &Gönder" at the same moment, on a row with an e-invoice
// number, on one without (the pool numbers it), and on one whose earlier send
// was never answered (both ask the integrator first). And one workstation
// whose screen was opened before another sent the invoice, and one that opens
// it while another's send is held on its way to the integrator. The
// integrator takes FaturaGonder once; the other workstation sends nothing,
// and says so.
#include "Bekle.h"
#include "ChildProcess.h"
#include "CocuktaGonderim.h"
#include "SaatAyarlari.h"
#include "TekGonderimTest.h"

#include "einvoice/send/FaturaSatiriYazimi.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace test_efatura_iki_masa {
using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;

namespace {

const QString kBaskasi = QStringLiteral("başka bir kullanıcı tarafından");
// Longer than any trial takes: a request held at the proxy is answered once
// the test lets it go, never given up by its desk first.
constexpr int kMasaZamanAsimiMs = 60 * 60 * 1000;

// Run by the tests below as a separate process: opens the invoice, says it is
// ready and presses send when released; writes the messages it showed.
KF_CHILD_PROCESS(IkiMasaPressesSendOnRelease)
{
    // A desk waits for its answer as long as the test holds it back, however
    // loaded the machine: no clock decides a trial.
    if (const int ms = qEnvironmentVariableIntValue("KF_MASA_ZAMAN_ASIMI_MS"); ms > 0)
        soap::SoapHttpTransport::setDefaultTimeoutMs(ms);
    // The desk's own clock, where the test sets one.
    if (const QString saat = qEnvironmentVariable("KF_MASA_SAATI"); !saat.isEmpty())
        veritabaniSaatiniSabitle(QDateTime::fromString(saat, Qt::ISODateWithMs));
    const QStringList m = CocuktaGonder(qEnvironmentVariable("KF_MASA_DB"), qEnvironmentVariable("KF_MASA_ADRES"),
                                        qEnvironmentVariableIntValue("KF_MASA_ID"), qEnvironmentVariable("KF_MASA_HAZIR"),
                                        qEnvironmentVariable("KF_MASA_SALINIM"), qEnvironmentVariable("KF_MASA_BILGISAYAR"));
    QFile f(qEnvironmentVariable("KF_MASA_MESAJ"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(m.join(u'\n').toUtf8());
}

class IkiMasa : public TekGonderim {
protected:
    QTemporaryDir isaretler;

    struct Masa {
        std::unique_ptr<QProcess> surec;
        QString hazir;
        QString mesajDosyasi;
        QString mesajlar() const
        {
            QFile f(mesajDosyasi);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        }
    };

    // `ortam`: more of the desk's environment (its zone, its clocks).
    Masa masa(qint64 id, const QString& ad, const QString& salinim, const QUrl& adres = {},
              const QMap<QString, QString>& ortam = {})
    {
        Masa m;
        m.hazir = isaretler.filePath(ad + QStringLiteral(".hazir"));
        m.mesajDosyasi = isaretler.filePath(ad + QStringLiteral(".mesaj"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KF_MASA_DB", klasor().filePath("kf.db"));
        env.insert("KF_MASA_ADRES", (adres.isEmpty() ? entegrator.adres() : adres).toString());
        env.insert("KF_MASA_ID", QString::number(id));
        env.insert("KF_MASA_HAZIR", m.hazir);
        env.insert("KF_MASA_SALINIM", salinim);
        env.insert("KF_MASA_MESAJ", m.mesajDosyasi);
        env.insert("KF_MASA_ZAMAN_ASIMI_MS", QString::number(kMasaZamanAsimiMs));
        // Each desk is a computer of its own.
        env.insert("KF_MASA_BILGISAYAR", ad);
        for (auto it = ortam.cbegin(); it != ortam.cend(); ++it)
            env.insert(it.key(), it.value());
        m.surec = std::make_unique<QProcess>();
        m.surec->setProcessEnvironment(env);
        m.surec->setProcessChannelMode(QProcess::MergedChannels);
        m.surec->start(QCoreApplication::applicationFilePath(), childProcessArguments("IkiMasaPressesSendOnRelease"));
        EXPECT_TRUE(kf::test::basladi(*m.surec));
        return m;
    }

    // Both workstations open the invoice, then one file releases them.
    std::pair<Masa, Masa> birlikteBas(qint64 id, const QString& deneme)
    {
        const QString salinim = isaretler.filePath(deneme + QStringLiteral(".salinim"));
        Masa a = masa(id, deneme + QStringLiteral("-a"), salinim);
        Masa b = masa(id, deneme + QStringLiteral("-b"), salinim);
        const auto calisiyor = [](const Masa& m) { return m.surec->state() != QProcess::NotRunning; };
        while (!(QFile::exists(a.hazir) && QFile::exists(b.hazir)) && calisiyor(a) && calisiyor(b))
            QTest::qWait(5);
        EXPECT_TRUE(QFile::exists(a.hazir) && QFile::exists(b.hazir)) << "the workstations did not open the invoice";
        QFile s(salinim);
        EXPECT_TRUE(s.open(QIODevice::WriteOnly));
        s.close();
        for (Masa* m : {&a, &b}) {
            EXPECT_TRUE(m->surec->waitForFinished(-1));
            EXPECT_EQ(m->surec->exitCode(), 0) << m->surec->readAll().toStdString();
        }
        return {std::move(a), std::move(b)};
    }

    // Another workstation sends the invoice, start to end.
    QString baskaMasadanGonder(qint64 id)
    {
        Masa m = masa(id, QStringLiteral("baska-%1").arg(id), {});
        EXPECT_TRUE(m.surec->waitForFinished(-1));
        EXPECT_EQ(m.surec->exitCode(), 0) << m.surec->readAll().toStdString();
        return m.mesajlar();
    }

    // The closing note's table: the trial, FaturaGonder at the integrator,
    // the row's end state and what each workstation showed.
    void tabloSatiri(const QString& deneme, qint64 id, int gonderim, const QString& a, const QString& b)
    {
        const auto gosterilen = [](QString m) { return m.replace(u'\n', QStringLiteral(" / ")).toStdString(); };
        std::cout << "| " << deneme.toStdString() << (backEndAdi()) << " | " << gonderim << " | "
                  << "EFATURAINVOICEID " << sutun(id, "EFATURAINVOICEID").toString().toStdString()
                  << ", EFATURAPROVIDERID " << sutun(id, "EFATURAPROVIDERID").toLongLong() << ", EFATURASTATUS "
                  << sutun(id, "EFATURASTATUS").toInt() << " | A: " << gosterilen(a) << " | B: " << gosterilen(b)
                  << " |" << std::endl;
    }

    static std::string backEndAdi() { return sqlServerRun() ? " (SQL Server)" : " (SQLite)"; }
};

TEST_F(IkiMasa, PressedAtOnceTheInvoiceGoesOutOnce)
{
    enum class Satir { Numarali, Numarasiz, OncedenIsaretli };
    const struct {
        Satir satir;
        const char* ad;
    } denemeler[] = {
        {Satir::Numarali, "with a number"},
        {Satir::Numarasiz, "without a number"},
        {Satir::OncedenIsaretli, "earlier send unanswered"},
    };
    constexpr int kTekrar = 3;
    int n = 700;
    for (const auto& d : denemeler) {
        for (int tekrar = 0; tekrar < kTekrar; ++tekrar) {
            const QString deneme = QStringLiteral("%1 #%2").arg(QLatin1String(d.ad)).arg(tekrar + 1);
            SCOPED_TRACE(deneme.toStdString());
            QVariantMap ek;
            if (d.satir == Satir::Numarasiz)
                ek.insert("EFATURAINVOICEID", QVariant());
            if (d.satir == Satir::OncedenIsaretli)
                ek.insert("EFATURAPROVIDERID", kGonderimBasladi);
            const qint64 id = efatura(++n, ek);
            entegrator.istekleriTemizle();
            const int onceki = entegrator.faturalar().size();

            const auto [a, b] = birlikteBas(id, QStringLiteral("t%1").arg(n));
            const QString no = sutun(id, "EFATURAINVOICEID").toString();
            const int gonderim = islemler().count("FaturaGonder");
            const QString ma = a.mesajlar(), mb = b.mesajlar();
            tabloSatiri(deneme, id, gonderim, ma, mb);
            EXPECT_EQ(gonderim, 1);
            EXPECT_EQ(entegrator.faturalar().size(), onceki + 1);
            EXPECT_EQ(saklanan(no), 1);
            EXPECT_GT(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
            EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
            // One says it sent the invoice, the other that another workstation did.
            const QString gonderildi = QStringLiteral("Fatura gönderildi.");
            EXPECT_NE(ma.contains(gonderildi), mb.contains(gonderildi)) << ma.toStdString() << " / " << mb.toStdString();
            // The other was told: by the claim it lost, or (a look-up coming after the
            // winner's send) by the integrator, whose invoice it then stored.
            EXPECT_TRUE((ma + mb).contains(kBaskasi) || (ma + mb).contains(QStringLiteral("daha önce entegratöre gönderilmiş")))
                << ma.toStdString() << " / " << mb.toStdString();
            EXPECT_FALSE((ma + mb).contains(kFaturaIdYok));
        }
    }
    // The rows without a number took one each from the pool: the losers took none.
    EXPECT_EQ(deger("SELECT EFATURASIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2024").toInt(), kTekrar + 1);
}

TEST_F(IkiMasa, AScreenOpenedBeforeAnotherSentItSendsNothing)
{
    for (const bool numarali : {true, false}) {
        SCOPED_TRACE(numarali ? "with a number" : "without a number");
        const qint64 id = efatura(numarali ? 800 : 801, numarali ? QVariantMap{} : QVariantMap{{"EFATURAINVOICEID", QVariant()}});
        auto ekran = hazirAc(id);
        // Another workstation sends it meanwhile.
        const QString baskasi = baskaMasadanGonder(id);
        const QString no = sutun(id, "EFATURAINVOICEID").toString();
        const qint64 pid = sutun(id, "EFATURAPROVIDERID").toLongLong();
        ASSERT_GT(pid, 0);
        entegrator.istekleriTemizle();

        ekran->BitBtn10->click();
        const int gonderim = islemler().count("FaturaGonder");
        tabloSatiri(numarali ? QStringLiteral("stale screen, with a number") : QStringLiteral("stale screen, without a number"),
                    id, gonderim, mesajlar.shown().join(u'\n'), baskasi);
        EXPECT_EQ(gonderim, 0);
        EXPECT_EQ(saklanan(no), 1);
        ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.shown()[0].contains(kBaskasi + QStringLiteral(" gönderildi")))
            << mesajlar.shown()[0].toStdString();
        // The row keeps what the other workstation stored, and the screen shows it.
        EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), pid);
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
        EXPECT_EQ(ekran->Fatura().field("EFATURAPROVIDERID").asInteger(), pid);
        EXPECT_EQ(ekran->Fatura().field("EFATURAINVOICEID").asString(), no);
        EXPECT_FALSE(ekran->BitBtn10->isEnabled());
        ekran->close();
    }
    EXPECT_EQ(deger("SELECT EFATURASIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2024").toInt(), 2);
}

} // namespace

namespace {

// Desk A presses send; its FaturaGonder is held on its way to the integrator.
// Desk B opens the invoice meanwhile, sees A's mark and presses send: the
// integrator has no invoice of that number yet, so asking it would answer
// "not found". B sends nothing and says another workstation is sending it;
// A's request, let go, is the one invoice.
TEST_F(IkiMasa, AnotherDeskOpeningItWhileTheSendIsOnItsWaySendsNothing)
{
    int n = 850;
    for (const bool numarali : {true, false}) {
        const QString deneme = numarali ? QStringLiteral("B opens while A is in flight, with a number")
                                        : QStringLiteral("B opens while A is in flight, without a number");
        SCOPED_TRACE(deneme.toStdString());
        const qint64 id = efatura(++n, numarali ? QVariantMap{} : QVariantMap{{"EFATURAINVOICEID", QVariant()}});
        entegrator.istekleriTemizle();
        const int gelen = vekil->gelen("FaturaGonder");
        vekil->ayarla("FaturaGonder", KesiciVekil::An::Beklet);
        Masa a = masa(id, QStringLiteral("yolda-a-%1").arg(n), {}, vekil->adres());
        // A has claimed the row once its request stands at the proxy; a desk
        // that ends first sent nothing.
        while (vekil->gelen("FaturaGonder") == gelen && a.surec->state() != QProcess::NotRunning)
            QTest::qWait(5);
        ASSERT_GT(vekil->gelen("FaturaGonder"), gelen) << "desk A sent nothing: " << a.surec->readAll().toStdString();
        // A second send would go straight through.
        vekil->ayarla("FaturaGonder", KesiciVekil::An::Gecir);

        const int aramalar = islemler().count("GidenFaturaOkuByInvoiceRef");
        Masa b = masa(id, QStringLiteral("yolda-b-%1").arg(n), {}, vekil->adres());
        EXPECT_TRUE(b.surec->waitForFinished(-1));
        EXPECT_EQ(b.surec->exitCode(), 0) << b.surec->readAll().toStdString();
        const int gonderimB = islemler().count("FaturaGonder");
        // Nor was the integrator asked for an invoice it does not have yet.
        EXPECT_EQ(islemler().count("GidenFaturaOkuByInvoiceRef"), aramalar);
        vekil->birak("FaturaGonder");
        EXPECT_TRUE(a.surec->waitForFinished(-1));
        EXPECT_EQ(a.surec->exitCode(), 0) << a.surec->readAll().toStdString();

        const QString no = sutun(id, "EFATURAINVOICEID").toString();
        const int gonderim = islemler().count("FaturaGonder");
        const QString ma = a.mesajlar(), mb = b.mesajlar();
        tabloSatiri(deneme, id, gonderim, ma, mb);
        EXPECT_EQ(gonderimB, 0) << "desk B sent while A's send was on its way";
        EXPECT_EQ(gonderim, 1);
        EXPECT_EQ(saklanan(no), 1);
        EXPECT_GT(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
        EXPECT_TRUE(ma.contains(QStringLiteral("Fatura gönderildi."))) << ma.toStdString();
        EXPECT_FALSE(ma.contains(kFaturaIdYok)) << ma.toStdString();
        EXPECT_TRUE(mb.contains(kBaskasi + QStringLiteral(" gönderiliyor"))) << mb.toStdString();
        EXPECT_FALSE(mb.contains(QStringLiteral("Fatura gönderildi."))) << mb.toStdString();
    }
    // A's row without a number took one from the pool; B took none.
    EXPECT_EQ(deger("SELECT EFATURASIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2024").toInt(), 2);
}

// The same with the desks' zones and clocks apart. A claim is dated and aged
// in UTC by the database's clock: the server's, one for both desks whatever
// theirs say; on the embedded file the clock its desk's process reads, each
// set here on its own. A desk whose clock is behind the claim's is told the
// clocks differ, and sends nothing either. The last night of daylight
// saving, the claim made at 02:58 summer time and B pressing three minutes
// later at 02:01 winter time, is such a night for both back ends; so are
// claims whose UTC digits fall in the local hour either night skips or
// repeats (a UTC time read as local there is no time, or two). Every
// clock stands still at the trial's moment; B waits for its answers as long
// as an office's desk does, which sets how long it takes A's claim for a
// send on its way.
TEST_F(IkiMasa, ZonesAndClocksApartTheInvoiceStillGoesOutOnce)
{
    using namespace std::chrono_literals;
    const QDateTime sonYazGecesi(QDate(2024, 10, 27), QTime(0, 58), Qt::UTC); // 02:58 CEST
    const struct {
        const char* ad;
        const char* bolgeA;
        const char* bolgeB;
        std::chrono::minutes saatA, saatB;     // each desk's clock from the trial's moment
        QDateTime an;                          // the trial's moment; invalid: now
        const char* sunucuBolgesi;
        std::chrono::minutes sunucuA, sunucuB; // the server's clock from it as each desk reads it
        const char* soylenen;                  // what B is told on the embedded file; else another is sending
    } denemeler[] = {
        {"A on Istanbul, B on UTC", "Europe/Istanbul", "UTC", 0min, 0min, {}, "Europe/Istanbul", 0min, 0min, nullptr},
        {"A on Istanbul, B on Berlin", "Europe/Istanbul", "Europe/Berlin", 0min, 0min, {}, "Europe/Istanbul", 0min,
         0min, nullptr},
        {"B's clock 7 min ahead", "Europe/Istanbul", "Europe/Istanbul", 0min, 7min, {}, "Europe/Istanbul", 0min, 0min,
         nullptr},
        {"B's clock 7 min behind", "Europe/Istanbul", "Europe/Istanbul", 0min, -7min, {}, "Europe/Istanbul", 0min, 0min,
         "bilgisayarların saatleri arasında 7 dakika fark var"},
        {"A's clock 10 min behind", "Europe/Istanbul", "Europe/Istanbul", -10min, 0min, {}, "Europe/Istanbul", 0min,
         0min, nullptr},
        {"daylight saving's last night, B 3 min later", "Europe/Berlin", "Europe/Berlin", 0min, 3min, sonYazGecesi,
         "Europe/Berlin", 0min, 3min, nullptr},
        // The claim's UTC digits in the local hour the spring night skips,
        // and in the hour the autumn night repeats.
        {"spring night, claimed 02:30 UTC, B 3 min later", "Europe/Berlin", "Europe/Berlin", 0min, 3min,
         QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC), "Europe/Berlin", 0min, 3min, nullptr},
        {"spring night, claimed 02:58 UTC, B 3 min later", "Europe/Berlin", "Europe/Berlin", 0min, 3min,
         QDateTime(QDate(2026, 3, 29), QTime(2, 58), Qt::UTC), "Europe/Berlin", 0min, 3min, nullptr},
        {"autumn night, claimed 02:58 UTC, B 3 min later", "Europe/Berlin", "Europe/Berlin", 0min, 3min,
         QDateTime(QDate(2026, 10, 25), QTime(2, 58), Qt::UTC), "Europe/Berlin", 0min, 3min, nullptr},
    };
    int n = 870;
    for (const auto& d : denemeler) {
        SCOPED_TRACE(d.ad);
        const qint64 id = efatura(++n);
        entegrator.istekleriTemizle();
        const QDateTime an = d.an.isValid() ? d.an : QDateTime::currentDateTimeUtc();
        const auto ortam = [&](const char* bolge, std::chrono::minutes saat, std::chrono::minutes sunucu,
                               int zamanAsimiMs) {
            return QMap<QString, QString>{
                {QStringLiteral("TZ"), QLatin1String(bolge)},
                {QStringLiteral("KF_MASA_SAATI"), an.addSecs(saat.count() * 60).toString(Qt::ISODateWithMs)},
                {QLatin1String(kSunucuBolgesi), QLatin1String(d.sunucuBolgesi)},
                {QLatin1String(kSunucuSaati), an.addSecs(sunucu.count() * 60).toString(Qt::ISODateWithMs)},
                {QStringLiteral("KF_MASA_ZAMAN_ASIMI_MS"), QString::number(zamanAsimiMs)}};
        };
        const int gelen = vekil->gelen("FaturaGonder");
        vekil->ayarla("FaturaGonder", KesiciVekil::An::Beklet);
        Masa a = masa(id, QStringLiteral("saat-a-%1").arg(n), {}, vekil->adres(),
                      ortam(d.bolgeA, d.saatA, d.sunucuA, kMasaZamanAsimiMs));
        while (vekil->gelen("FaturaGonder") == gelen && a.surec->state() != QProcess::NotRunning)
            QTest::qWait(5);
        ASSERT_GT(vekil->gelen("FaturaGonder"), gelen) << "desk A sent nothing: " << a.surec->readAll().toStdString();
        vekil->ayarla("FaturaGonder", KesiciVekil::An::Gecir);

        Masa b = masa(id, QStringLiteral("saat-b-%1").arg(n), {}, vekil->adres(),
                      ortam(d.bolgeB, d.saatB, d.sunucuB, soap::SoapHttpTransport::kDefaultTimeoutMs));
        EXPECT_TRUE(b.surec->waitForFinished(-1));
        EXPECT_EQ(b.surec->exitCode(), 0) << b.surec->readAll().toStdString();
        const int gonderimB = islemler().count("FaturaGonder");
        vekil->birak("FaturaGonder");
        EXPECT_TRUE(a.surec->waitForFinished(-1));
        EXPECT_EQ(a.surec->exitCode(), 0) << a.surec->readAll().toStdString();

        const QString no = sutun(id, "EFATURAINVOICEID").toString();
        const int gonderim = islemler().count("FaturaGonder");
        const QString ma = a.mesajlar(), mb = b.mesajlar();
        tabloSatiri(QLatin1String(d.ad), id, gonderim, ma, mb);
        EXPECT_EQ(gonderimB, 0) << "desk B sent while A's send was on its way";
        EXPECT_EQ(gonderim, 1);
        EXPECT_EQ(saklanan(no), 1);
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
        EXPECT_TRUE(ma.contains(QStringLiteral("Fatura gönderildi."))) << ma.toStdString();
        const QString beklenen = d.soylenen && !sqlServerRun() ? QString::fromUtf8(d.soylenen)
                                                                : kBaskasi + QStringLiteral(" gönderiliyor");
        EXPECT_TRUE(mb.contains(beklenen)) << mb.toStdString();
        EXPECT_FALSE(mb.contains(QStringLiteral("Fatura gönderildi."))) << mb.toStdString();
    }
}

} // namespace
} // namespace test_efatura_iki_masa
