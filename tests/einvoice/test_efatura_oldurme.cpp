// Killed at random moments of a send (the program is a child process here,
// killed with SIGKILL), including during the look-up of a send whose answer
// never came: every invoice is held by the stand-in exactly once, and the row
// is complete after at most two more presses once the send's time has passed.
#include "Bekle.h"
#include "ChildProcess.h"
#include "CocuktaGonderim.h"
#include "TekGonderimTest.h"

#include "einvoice/send/FaturaSatiriYazimi.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <csignal>
#include <gtest/gtest.h>

namespace test_efatura_oldurme {
using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;

namespace {

// ---- killed at random moments ---------------------------------------------------

// Run by the test below as a separate process: opens the invoice in the given
// database and presses send once.
KF_CHILD_PROCESS(TekGonderimPressesSend)
{
    CocuktaGonder(qEnvironmentVariable("KF_TEK_DB"), qEnvironmentVariable("KF_TEK_ADRES"),
                  qEnvironmentVariableIntValue("KF_TEK_ID"));
}

// The single send's fixture under a suite name of this file's own.
class EFaturaOldurme : public TekGonderim {
protected:
    // The stand-in has taken all that a killed child sent before the row is
    // looked at: a connection of ours, made after the child's, is answered
    // only once the server has accepted every connection before it (it
    // accepts in order), and each of those closes once read to its end.
    void entegratorTamamlasin()
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, entegrator.port());
        ASSERT_TRUE(s.waitForConnected(kAskiMs));
        s.write("GET " + entegrator.adres().path().toUtf8() + "?wsdl HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        ASSERT_TRUE(s.state() == QAbstractSocket::UnconnectedState || s.waitForDisconnected(kAskiMs));
        KF_BEKLE(entegrator.acikBaglantiSayisi() == 0);
    }
};

TEST_F(EFaturaOldurme, KilledAtRandomMomentsEveryInvoiceIsHeldOnce)
{
    // Answers that take a while keep the kill moments spread over every call.
    for (const char* islem : {"FaturaGonder", "GidenFaturaOkuByInvoiceRef", "GidenFaturaOku", "OturumAc"})
        entegrator.arizaEkle(islem, {standin::StandinAriza::Gecikme, {}, 150});
    dm().Sabit.EFaturaTURKKEPServiceUrl = entegrator.adres().toString();
    auto cocuk = [&](qint64 id) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KF_TEK_DB", klasor().filePath("kf.db"));
        env.insert("KF_TEK_ADRES", entegrator.adres().toString());
        env.insert("KF_TEK_ID", QString::number(id));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(), childProcessArguments("TekGonderimPressesSend"));
        EXPECT_TRUE(kf::test::basladi(*p));
        return p;
    };

    // How long a whole send takes here, start-up included.
    const qint64 olcum = efatura(600);
    QElapsedTimer sure;
    sure.start();
    auto ilk = cocuk(olcum);
    ASSERT_TRUE(kf::test::bitti(*ilk));
    const qint64 tamSure = sure.elapsed();
    ASSERT_EQ(sutun(olcum, "EFATURASTATUS").toInt(), 4) << "the child's send did not complete";

    QRandomGenerator rnd(20261214);
    const int kDeneme = 24;
    for (int i = 0; i < kDeneme; ++i) {
        const int n = 601 + i;
        // Fresh; without a number; started and taken; started and lost.
        const int bas_ = i % 4;
        QVariantMap ek;
        const QString no = QStringLiteral("EFA2024%1").arg(n, 9, 10, QChar('0'));
        if (bas_ == 1)
            ek.insert("EFATURAINVOICEID", QVariant());
        if (bas_ == 2)
            entegratordeVar(no);
        if (bas_ >= 2)
            ek.insert("EFATURAPROVIDERID", kGonderimBasladi);
        const qint64 id = efatura(n, ek);
        const int an = int(rnd.bounded(quint32(tamSure)));
        SCOPED_TRACE(QStringLiteral("trial %1, start %2, killed at %3 ms").arg(i).arg(bas_).arg(an).toStdString());
        entegrator.istekleriTemizle();
        auto p = cocuk(id);
        if (!p->waitForFinished(an)) {
            ::kill(pid_t(p->processId()), SIGKILL);
            ASSERT_TRUE(kf::test::bitti(*p));
        }
        ASSERT_NO_FATAL_FAILURE(entegratorTamamlasin());
        int gonderim = 0;
        QString satirNo;
        for (int tekrar = 0; tekrar < 2; ++tekrar) {
            satirNo = sutun(id, "EFATURAINVOICEID").toString();
            if (sutun(id, "EFATURAPROVIDERID").toLongLong() > 0 && sutun(id, "EFATURASTATUS").toInt() == 4)
                break;
            // Pressed again once the send's time has passed.
            isaretiEskit(id);
            bas(id);
        }
        satirNo = sutun(id, "EFATURAINVOICEID").toString();
        gonderim += gonderimler(satirNo);
        ASSERT_FALSE(satirNo.isEmpty());
        EXPECT_LE(gonderim, 1);
        EXPECT_EQ(saklanan(satirNo), 1);
        EXPECT_GT(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
    }
}

} // namespace
} // namespace test_efatura_oldurme
