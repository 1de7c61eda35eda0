// The commands of a sent invoice against the stand-in integrator: the status
// query (its look-up by invoice number, the void marking, the UBL text, the
// customs file's stamp), the e-Arşiv cancellation, the resend, the deletion
// of a pending draft, the please-wait window and the buttons of every status.
#include "Bekle.h"
#include "EFaturaEkraniTest.h"
#include "XmlBindTest.h"

#include "einvoice/send/EFaturaKomutlari.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/GeriOkunanFatura.h"
#include "einvoice/status/TfrmProgressWait.h"
#include "einvoice/status/TfrmeArsivFaturaIptal.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "standin/IntegratorStandin.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace test_efatura_durum {
using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;

namespace {

const QString kReddedildi =
    QStringLiteral("BİLGİ: Faturanız alıcı tarafından reddedilmiştir! Faturanız İPTAL olarak işaretlenmiştir.");
const QString kIptalEdildi =
    QStringLiteral("BİLGİ: e-Arşiv faturanız tarafınızca iptal edilmiştir! Faturanız İPTAL olarak işaretlenmiştir.");
const QString kTokenYok = QStringLiteral(
    "HATA: TURKKEP Token alınamadı! Bağlantı ayarlarınızı, kullanıcı adınızı ve şifrenizi kontrol ediniz.");

class EFaturaDurumu : public EFaturaEkraniTest {
protected:
    int iptalCevabi = 0;
    int iptalSorusu = 0;
    int sira = 0;

    void SetUp() override
    {
        EFaturaEkraniTest::SetUp();
        EFaturaOrtami o;
        o.diyaloglar.arsivIptalOnayi = [this](QWidget*, const QString&) {
            ++iptalSorusu;
            return iptalCevabi;
        };
        EFaturaGonderimKomutlariniKaydet(o);
    }

    // An invoice the integrator keeps (status `durum`, UBL `ubl`) and its row;
    // `ek` adds or overrides columns of the row.
    qint64 gonderilmis(int tur, qint64 durum, const QString& ubl, QVariantMap ek = {}, qint64* saglayici = nullptr)
    {
        ++sira;
        const QString no = (tur == 1 ? QStringLiteral("EFA") : QStringLiteral("EAR")) + QStringLiteral("2024000000")
            + QString::number(100 + sira);
        standin::StandinFatura s;
        s.kullanici = "kelvo";
        s.durum = durum;
        s.faturaNo = no;
        s.earsiv = tur == 2;
        s.uuid = QStringLiteral("0F1E2D3C-0000-4000-8000-%1").arg(sira, 12, 10, QChar('0'));
        s.duzenlemeTarihi = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15));
        s.ubl = ubl;
        const qint64 pid = entegrator.faturaEkle(s);
        if (saglayici)
            *saglayici = pid;
        QVariantMap d{{"FTFATURANO", 200 + sira}, {"EFATURAINVOICEID", no}, {"EFATURAPROVIDERID", pid},
                      {"EFATURASTATUS", 4}, {"EARSIVEPOSTA", "urn:mail:defaultpk@cagdas.com.tr"},
                      {"EFATURAUBLXML", QByteArray("eski UBL")}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        return faturaEkle(tur, 3, d);
    }

    // `soru`: a question the command asks, answered `cevap`.
    QString bas(qint64 id, const char* ad, const QString& soru = {}, bool cevap = false)
    {
        auto f = hazirAc(id);
        if (!soru.isEmpty())
            mesajlar.expectQuestion(soru, cevap);
        dugme(*f, ad)->click();
        const QString durum = dugmeler(*f);
        f->close();
        return durum;
    }
    static QString dugmeler(TfrmFatura& f)
    {
        QString s;
        for (const char* ad : {"BitBtn10", "BitBtn11", "BitBtn12", "BitBtn17"})
            s += dugme(f, ad)->isEnabled() ? u'1' : u'0';
        return s;
    }
};

TEST_F(EFaturaDurumu, QueryStoresWhatTheIntegratorSaysAndVoidsOnce)
{
    const QByteArray eski("eski UBL");
    const QString yeni = QStringLiteral("<Invoice>\n<ID>1</ID>\n</Invoice>");
    struct Durum {
        const char* ad;
        int tur;
        qint64 saklanan;   // the row's status before
        qint64 entegrator; // the status the integrator reports
        QString ubl;
        int iptal;         // FTIPTAL afterwards
        QByteArray ublSonra;
        QStringList mesaj;
    };
    const QList<Durum> durumlar{
        {"delivered", 1, 1, 4, yeni, 0, UblBaytlari(yeni), {}},
        {"withdrawn keeps the old text", 1, 0, 10, yeni, 0, eski, {}},
        {"five characters are no text", 1, 1, 4, "<a/>\n", 0, eski, {}},
        {"rejected e-Fatura", 1, 4, 8, yeni, 1, UblBaytlari(yeni), {kReddedildi}},
        {"cancelled e-Arşiv", 2, 4, 15, yeni, 1, UblBaytlari(yeni), {kIptalEdildi}},
        {"8 on an e-Arşiv voids nothing", 2, 4, 8, yeni, 0, UblBaytlari(yeni), {}},
        {"15 on an e-Fatura voids nothing", 1, 4, 15, yeni, 0, UblBaytlari(yeni), {}},
        // Stored as 8 by a look-up or a document fetch: still voided now.
        {"stored 8 not yet void", 1, 8, 8, yeni, 1, UblBaytlari(yeni), {kReddedildi}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const qint64 id = gonderilmis(d.tur, d.entegrator, d.ubl, {{"EFATURASTATUS", d.saklanan}});
        bas(id, "BitBtn11");
        EXPECT_EQ(islemler(), (QStringList{"OturumAc", "GidenFaturaOku"}));
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toLongLong(), d.entegrator);
        EXPECT_EQ(sutun(id, "FTIPTAL").toInt(), d.iptal);
        EXPECT_EQ(sutun(id, "EFATURAUBLXML").toByteArray(), d.ublSonra);
        EXPECT_EQ(sutun(id, "EFATURAUUID").toString().left(8), "0F1E2D3C");
        EXPECT_EQ(mesajlar.shown(), d.mesaj);
        if (d.iptal) { // asked again: nothing new to say
            bas(id, "BitBtn11");
            EXPECT_TRUE(mesajlar.shown().isEmpty());
            EXPECT_EQ(sutun(id, "FTIPTAL").toInt(), 1);
        }
    }
}

TEST_F(EFaturaDurumu, ARowWithoutNumberIsLookedUpByItsInvoiceNumberFirst)
{
    qint64 pid = 0;
    const qint64 id = gonderilmis(1, 8, "<a/>", {{"EFATURAPROVIDERID", 0}, {"EFATURASTATUS", 1},
                                                  {"FTFATURATARIHI", "2024-03-01 09:00:00"}}, &pid);
    bas(id, "BitBtn11");
    const QString no = sutun(id, "EFATURAINVOICEID").toString();
    const QString uuid = entegrator.fatura(pid)->uuid;
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "GidenFaturaOkuByInvoiceRef", "OturumAc", "GidenFaturaOku"}));
    EXPECT_EQ(mesajlar.shown(),
              (QStringList{"Fatura referansından sorgulama yapılacak. Fatura Referans: " + no,
                           QStringLiteral("Fatura P.ID: %1 ETTN: %2").arg(pid).arg(uuid), kReddedildi}));
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), pid);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 8);
    EXPECT_EQ(sutun(id, "FTIPTAL").toInt(), 1); // voided although the look-up stored 8 first
    EXPECT_EQ(db().dialect().readDateTime(sutun(id, "FTFATURATARIHI")), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    EXPECT_EQ(sutun(id, "EFATURAUBLXML").toByteArray(), UblBaytlari("<a/>")); // the look-up keeps any text
}

TEST_F(EFaturaDurumu, ALookUpAnsweredWithIdZeroShowsBothMessagesAndStoresNothing)
{
    const QString bos = QStringLiteral(
        "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<GidenFaturaOkuByInvoiceRefResponse xmlns=\"http://tempuri.org/\"><GidenFaturaOkuByInvoiceRefResult>"
        "<InvoiceId>0</InvoiceId><UUID></UUID><Status>0</Status></GidenFaturaOkuByInvoiceRefResult>"
        "</GidenFaturaOkuByInvoiceRefResponse></soap:Body></soap:Envelope>");
    entegrator.arizaEkle("GidenFaturaOkuByInvoiceRef", {standin::StandinAriza::HamYanit, bos});
    const qint64 id = faturaEkle(1, 3, {{"EARSIVEPOSTA", "urn:mail:x"}, {"EFATURASTATUS", -1}});
    bas(id, "BitBtn11");
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "GidenFaturaOkuByInvoiceRef"}));
    EXPECT_EQ(mesajlar.shown().size(), 2);
    EXPECT_EQ(mesajlar.shown().value(1), "Fatura P.ID: 0 ETTN: ");
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), -1);
}

TEST_F(EFaturaDurumu, AMissingAnswerOrAFailedLoginIsReportedAndTheButtonsComeBack)
{
    const qint64 id = gonderilmis(2, 4, "<Invoice/>", {{"EFATURASTATUS", 1}});
    entegrator.arizaEkle("GidenFaturaOku", {standin::StandinAriza::SonucOgesiYok});
    EXPECT_EQ(bas(id, "BitBtn11"), "0110");
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown()[0].startsWith("Exception mesaj = ESOAPDomConvertError ")) << mesajlar.shown()[0].toStdString();
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 1);

    entegrator.arizalariTemizle();
    entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::BosToken);
    dm().Sabit.EFaturaPasswordTKEP = "yanlis";
    EXPECT_EQ(bas(id, "BitBtn11"), "0110");
    EXPECT_EQ(mesajlar.shown(), QStringList{kTokenYok});
}

TEST_F(EFaturaDurumu, ADeliveredInvoiceStampsItsCustomsFileOnce)
{
    ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 77}});
    const qint64 dosyali = gonderilmis(1, 4, "<Invoice/>", {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 77}});
    const qint64 dosyasiz = gonderilmis(1, 5, "<Invoice/>", {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 0}});
    for (const qint64 id : {dosyali, dosyasiz, dosyali})
        bas(id, "BitBtn11");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FAALIYETRAPOREK"), 1);
    EXPECT_EQ(db().scalar("SELECT HIZMETFATURASIKESILMEACIKLAMA FROM FAALIYETRAPOREK").toString(),
              sutun(dosyali, "EFATURAINVOICEID").toString());
    EXPECT_EQ(db().dialect().readDateTime(db().scalar("SELECT HIZMETFATURASIKESILMEZAMANI FROM FAALIYETRAPOREK")),
              QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
}

TEST_F(EFaturaDurumu, EArsivCancellationAsksThenCancelsAndQueries)
{
    qint64 pid = 0;
    const qint64 id = gonderilmis(2, 4, "<Invoice/>", {}, &pid);
    iptalCevabi = 0;
    EXPECT_EQ(bas(id, "BitBtn12"), "0110");
    EXPECT_TRUE(islemler().isEmpty());

    iptalCevabi = 1;
    bas(id, "BitBtn12");
    const QString no = sutun(id, "EFATURAINVOICEID").toString();
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "EarsivFaturaIptalEt", "OturumAc", "GidenFaturaOku"}));
    EXPECT_EQ(mesajlar.shown(), (QStringList{no + " iptal gönderiminiz gerçekleştirilmiştir.", kIptalEdildi}));
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 15);
    EXPECT_EQ(sutun(id, "FTIPTAL").toInt(), 1);
    EXPECT_EQ(iptalSorusu, 2);
}

TEST_F(EFaturaDurumu, ACancellationWhoseLoginFailsGivesTheButtonsBack)
{
    const qint64 id = gonderilmis(2, 4, "<Invoice/>");
    entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::BosToken);
    dm().Sabit.EFaturaPasswordTKEP = "yanlis";
    iptalCevabi = 1;
    EXPECT_EQ(bas(id, "BitBtn12"), "0110");
    EXPECT_EQ(islemler(), QStringList{"OturumAc"});
    EXPECT_EQ(mesajlar.shown(), QStringList{kTokenYok});
}

TEST_F(EFaturaDurumu, AFailedInvoiceIsResentAfterTheQuestion)
{
    qint64 pid = 0;
    const qint64 id = gonderilmis(1, 9, "<Invoice/>", {{"EFATURASTATUS", 9}}, &pid);
    EXPECT_EQ(bas(id, "BitBtn17", "taslak faturalara düşürerek", false), "0101");
    EXPECT_TRUE(islemler().isEmpty());

    EXPECT_EQ(bas(id, "BitBtn17", "taslak faturalara düşürerek", true), "1100"); // a draft again: "Taslak Onay / Sil"
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "HataliFaturaTekrarGonder", "OturumAc", "GidenFaturaOku"}));
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 0);
    EXPECT_EQ(mesajlar.shown().size(), 1); // the question only: no message on success
}

TEST_F(EFaturaDurumu, APendingDraftWithoutNumberIsDeletedAfterTheQuestion)
{
    qint64 pid = 0;
    const qint64 numarali = gonderilmis(1, 0, "<Invoice/>", {{"EFATURASTATUS", 0}});
    EXPECT_EQ(bas(numarali, "SpeedButton34"), "1100");
    EXPECT_TRUE(islemler().isEmpty());
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());

    const qint64 id = gonderilmis(1, 0, "<Invoice/>",
                                  {{"EFATURASTATUS", 0}, {"EFATURAINVOICEID", ""}, {"EFATURAFILETYPE", 1},
                                   {"EFATURAFILE", QByteArray("%PDF")}}, &pid);
    bas(id, "SpeedButton34", "askıda kalan faturayı silmek", false);
    EXPECT_TRUE(islemler().isEmpty());

    EXPECT_EQ(bas(id, "SpeedButton34", "askıda kalan faturayı silmek", true), "1100");
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "TaslakFaturaIptalEt", "OturumAc", "GidenFaturaOku"}));
    EXPECT_EQ(mesajlar.shown().mid(1), QStringList{" nolu taslak faturanız iptal edildi."});
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 10);
    EXPECT_TRUE(sutun(id, "EFATURAUBLXML").isNull());
    EXPECT_EQ(sutun(id, "EFATURAFILETYPE").toInt(), 0);
    EXPECT_EQ(entegrator.fatura(pid)->durum, 10);
}

TEST_F(EFaturaDurumu, ButtonsFollowEveryStatus)
{
    // send, status, e-Arşiv cancel, resend; the send button's caption.
    for (const int tur : {1, 2}) {
        for (int durum = -2; durum <= 15; ++durum) {
            SCOPED_TRACE(QStringLiteral("kind %1 status %2").arg(tur).arg(durum).toStdString());
            const QVariant saklanan = durum == -2 ? QVariant() : QVariant(durum);
            const qint64 id = faturaEkle(tur, 3, {{"FTFATURANO", 300 + tur * 20 + durum},
                                                  {"EFATURASTATUS", saklanan}, {"EARSIVEPOSTA", "urn:mail:x"}});
            auto f = kayitliAc(id);
            goster(*f);
            const bool gonderilmedi = durum == -2 || durum == -1 || durum == 10;
            QString beklenen;
            beklenen += (gonderilmedi || durum == 0) ? u'1' : u'0';
            beklenen += u'1';
            beklenen += (tur == 2 && durum > 0 && durum != 10 && durum != 15) ? u'1' : u'0';
            beklenen += durum == 9 ? u'1' : u'0';
            EXPECT_EQ(dugmeler(*f), beklenen);
            EXPECT_EQ(f->BitBtn10->text(), durum == 0 ? QStringLiteral("Taslak Onay / Sil") : QStringLiteral("Fatura &Gönder"));
            f->Fatura().cancel();
        }
    }
    AliciEtiketSorgulariniBekle();
}

// ---- the windows ------------------------------------------------------------

TEST(EFaturaDurumPencereleri, CancellationNeedsTheTickAndCloseCallsNothing)
{
    ScriptedMessages m;
    TfrmeArsivFaturaIptal d(nullptr, "EAR2024000000001");
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("e-Arşiv Fatura İptal Oanyı"));
    EXPECT_EQ(d.OnayAciklama->toPlainText(),
              QStringLiteral("- e-Arşiv faturasını iptal etmeden önce faturayı karşı tarafın\nmuhasebeleştirmemiş "
                             "olduğundan emin olunuz.\n\nEAR2024000000001 nolu e-Arşiv faturasını iptal etmek\n"
                             "istiyor musunuz?"));
    EXPECT_TRUE(d.CheckBoxOnay->hasFocus() || !QApplication::focusWidget());
    d.BitBtn1->click();
    EXPECT_EQ(m.shown(), QStringList{QStringLiteral("HATA: Onay kutucuğu işaretlenmeden iptal işlemi yapılamaz!")});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Sonuc, 0);
    d.CheckBoxOnay->setChecked(true);
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.Sonuc, 1);
    EXPECT_FALSE(d.isVisible());

    TfrmeArsivFaturaIptal kapat(nullptr, "X");
    kapat.show();
    kapat.CheckBoxOnay->setChecked(true);
    kapat.BitBtn3->click();
    EXPECT_EQ(kapat.Sonuc, 0);
}

TEST(EFaturaDurumPencereleri, PleaseWaitHidesAtTheFirstTickAfterTheWorkIsDone)
{
    TfrmProgressWait p(nullptr, 20);
    p.show();
    EXPECT_EQ(p.size(), QSize(364, 35));
    EXPECT_EQ(p.AdvSmoothWin8Marquee1->geometry(), QRect(8, 7, 348, 20));
    QTest::qWait(60);
    EXPECT_TRUE(p.isVisible()); // ticks before the work is done change nothing
    p.IslemTamam = true;
    EXPECT_TRUE(kf::test::bekle([&] { return !p.isVisible(); }));
    EXPECT_FALSE(p.Timer1->isActive());

    // A window made after the default changes ticks at the new interval; its
    // end waits for that tick.
    TfrmProgressWait::VarsayilanAraligiAyarla(10);
    {
        BeklemePenceresi b(nullptr);
        EXPECT_TRUE(b.pencere()->isVisible());
        EXPECT_EQ(b.pencere()->Timer1->interval(), 10);
    }
    TfrmProgressWait::VarsayilanAraligiAyarla(2000);
}

} // namespace
} // namespace test_efatura_durum
