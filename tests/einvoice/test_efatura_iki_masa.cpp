// Two workstations on one database send the same e-invoice: each is a process
// of its own with the invoice open on its screen, both released by one file
// to press "Fatura &Gönder" at the same moment, on a row with an e-invoice
// number, on one without (the pool numbers it), and on one whose earlier send
// was never answered (both ask the integrator first). And one workstation
// whose screen was opened before another sent the invoice. The integrator
// takes FaturaGonder once; the other workstation sends nothing, and says so.
#include "ChildProcess.h"
#include "CocuktaGonderim.h"
#include "TekGonderimTest.h"

#include "einvoice/send/FaturaSatiriYazimi.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;

namespace {

const QString kBaskasi = QStringLiteral("başka bir kullanıcı tarafından");

// Run by the tests below as a separate process: opens the invoice, says it is
// ready and presses send when released; writes the messages it showed.
KF_CHILD_PROCESS(IkiMasaPressesSendOnRelease)
{
    const QStringList m = CocuktaGonder(qEnvironmentVariable("KF_MASA_DB"), qEnvironmentVariable("KF_MASA_ADRES"),
                                        qEnvironmentVariableIntValue("KF_MASA_ID"), qEnvironmentVariable("KF_MASA_HAZIR"),
                                        qEnvironmentVariable("KF_MASA_SALINIM"));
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

    Masa masa(qint64 id, const QString& ad, const QString& salinim)
    {
        Masa m;
        m.hazir = isaretler.filePath(ad + QStringLiteral(".hazir"));
        m.mesajDosyasi = isaretler.filePath(ad + QStringLiteral(".mesaj"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KF_MASA_DB", klasor().filePath("kf.db"));
        env.insert("KF_MASA_ADRES", entegrator.adres().toString());
        env.insert("KF_MASA_ID", QString::number(id));
        env.insert("KF_MASA_HAZIR", m.hazir);
        env.insert("KF_MASA_SALINIM", salinim);
        env.insert("KF_MASA_MESAJ", m.mesajDosyasi);
        m.surec = std::make_unique<QProcess>();
        m.surec->setProcessEnvironment(env);
        m.surec->setProcessChannelMode(QProcess::MergedChannels);
        m.surec->start(QCoreApplication::applicationFilePath(), childProcessArguments("IkiMasaPressesSendOnRelease"));
        EXPECT_TRUE(m.surec->waitForStarted());
        return m;
    }

    // Both workstations open the invoice, then one file releases them.
    std::pair<Masa, Masa> birlikteBas(qint64 id, const QString& deneme)
    {
        const QString salinim = isaretler.filePath(deneme + QStringLiteral(".salinim"));
        Masa a = masa(id, deneme + QStringLiteral("-a"), salinim);
        Masa b = masa(id, deneme + QStringLiteral("-b"), salinim);
        const QDeadlineTimer sinir(60000);
        while (!(QFile::exists(a.hazir) && QFile::exists(b.hazir)) && !sinir.hasExpired())
            QTest::qWait(5);
        EXPECT_FALSE(sinir.hasExpired()) << "the workstations did not open the invoice";
        QFile s(salinim);
        EXPECT_TRUE(s.open(QIODevice::WriteOnly));
        s.close();
        for (Masa* m : {&a, &b}) {
            EXPECT_TRUE(m->surec->waitForFinished(60000));
            EXPECT_EQ(m->surec->exitCode(), 0) << m->surec->readAll().toStdString();
        }
        return {std::move(a), std::move(b)};
    }

    // Another workstation sends the invoice, start to end.
    void baskaMasadanGonder(qint64 id)
    {
        Masa m = masa(id, QStringLiteral("baska-%1").arg(id), {});
        ASSERT_TRUE(m.surec->waitForFinished(60000));
        ASSERT_EQ(m.surec->exitCode(), 0) << m.surec->readAll().toStdString();
    }

    // The closing note's table: the trial, FaturaGonder at the integrator and the row's end state.
    void tabloSatiri(const QString& deneme, qint64 id, int gonderim)
    {
        std::cout << "| " << deneme.toStdString() << (backEndAdi()) << " | " << gonderim << " | "
                  << "EFATURAINVOICEID " << sutun(id, "EFATURAINVOICEID").toString().toStdString()
                  << ", EFATURAPROVIDERID " << sutun(id, "EFATURAPROVIDERID").toLongLong() << ", EFATURASTATUS "
                  << sutun(id, "EFATURASTATUS").toInt() << " |" << std::endl;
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
            tabloSatiri(deneme, id, gonderim);
            EXPECT_EQ(gonderim, 1);
            EXPECT_EQ(entegrator.faturalar().size(), onceki + 1);
            EXPECT_EQ(saklanan(no), 1);
            EXPECT_GT(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
            EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
            // One says it sent the invoice, the other that another workstation did.
            const QString ma = a.mesajlar(), mb = b.mesajlar();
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
        baskaMasadanGonder(id);
        const QString no = sutun(id, "EFATURAINVOICEID").toString();
        const qint64 pid = sutun(id, "EFATURAPROVIDERID").toLongLong();
        ASSERT_GT(pid, 0);
        entegrator.istekleriTemizle();

        ekran->BitBtn10->click();
        const int gonderim = islemler().count("FaturaGonder");
        tabloSatiri(numarali ? QStringLiteral("stale screen, with a number") : QStringLiteral("stale screen, without a number"),
                    id, gonderim);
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
