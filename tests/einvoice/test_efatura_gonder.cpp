// Sending an invoice to the stand-in integrator from the invoice screen: the
// confirmation and draft dialogs, what each send writes into the row, every
// error path with its message, the receiver's aliases, the registered-user
// query, and an invoice that is never sent twice (also when the program is
// killed between the integrator taking it and the row recording it).
#include "Bekle.h"
#include "ChildProcess.h"
#include "CocuktaGonderim.h"
#include "EFaturaEkraniTest.h"
#include "XmlBindTest.h"
#include "TestBackEnd.h"

#include "einvoice/send/EFaturaKomutlari.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaGonderKomutu.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GeriOkunanFatura.h"
#include "einvoice/send/GonderimIsareti.h"
#include "einvoice/send/TfrmeFaturaGonderimOnay.h"
#include "einvoice/send/TfrmeFaturaTaslakOnayIptal.h"
#include "einvoice/send/TurkkepFaturaGonder.h"
#include "einvoice/status/TfrmProgressWait.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "standin/IntegratorStandin.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimeZone>
#include <csignal>
#include <gtest/gtest.h>

namespace test_efatura_gonder {
using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;

namespace {

const QString kEtiket = QStringLiteral("urn:mail:defaultpk@cagdas.com.tr");
const QString kTokenYok = QStringLiteral("HATA: Token alınamadı! (Kullanıcı giriş hatası) Fatura gönderilemez.");

class EFaturaGonder : public EFaturaEkraniTest {
protected:
    // What the dialogs were shown and how they answer.
    int onaySayisi = 0;
    QStringList ozet, kontorler;
    GonderimOnayi onayCevabi{1, true};
    int taslakSayisi = 0;
    QString taslakSorusu;
    quint8 taslakCevabi = 0;
    QString zarf;

    void SetUp() override
    {
        EFaturaEkraniTest::SetUp();
        entegrator.etiketleriAyarla("1234567890", {kEtiket});
        // Blanks around the address are the settings' own; they are trimmed.
        dm().Sabit.EFaturaTURKKEPServiceUrl = QStringLiteral(" ") + entegrator.adres().toString() + QStringLiteral("\t");
        EFaturaGonderimKomutlariniKaydet(ortam());
    }

    EFaturaOrtami ortam()
    {
        EFaturaOrtami o;
        o.diyaloglar.gonderimOnayi = [this](QWidget*, const QStringList& s, const std::function<QStringList()>& k) {
            ++onaySayisi;
            ozet = s;
            kontorler = k();
            return onayCevabi;
        };
        o.diyaloglar.taslakIslemi = [this](QWidget*, const QString& soru) {
            ++taslakSayisi;
            taslakSorusu = soru;
            return taslakCevabi;
        };
        o.diyaloglar.zarfGoster = [this](QWidget*, const QString& xml) { zarf = xml; };
        return o;
    }

    int faturaGonderSayisi() { return int(islemler().count(QStringLiteral("FaturaGonder"))); }

    // Opens the stored invoice, presses "Fatura &Gönder" and closes the screen.
    void gonder(qint64 id)
    {
        auto f = hazirAc(id);
        f->BitBtn10->click();
        sonEkran = f->BitBtn10->text() + u'|' + (f->BitBtn10->isEnabled() ? u'1' : u'0');
        f->close();
    }
    QString sonEkran; // the send button's caption and state after the command

    qint64 efatura(QVariantMap ek = {})
    {
        if (!ek.contains("EARSIVEPOSTA"))
            ek.insert("EARSIVEPOSTA", kEtiket);
        return faturaEkle(1, 3, ek);
    }
};

// ---- the send ---------------------------------------------------------------

TEST_F(EFaturaGonder, DraftSendStoresNumberCopyAndReadBackAtOnce)
{
    entegrator.sonrakiFaturaId(3000000000LL); // past 2^31: must not wrap
    const qint64 id = efatura();
    gonder(id);

    EXPECT_EQ(ozet, (QStringList{"Fatura No       : " + sutun(id, "EFATURAINVOICEID").toString(), "Fatura Tarihi   : 05.03.2024 14:30:15",
                                 QStringLiteral("Servis Sağlayıcı: TÜRKKEP"), QStringLiteral("Fatura Türü     : e-Fatura"),
                                 "Senaryo : TEMEL FATURA"}));
    EXPECT_EQ(kontorler, (QStringList{"", QStringLiteral("e-Fatura Kalan Kontör Sayısı: 100"),
                                      QStringLiteral("e-Arşiv  Kalan Kontör Sayısı: 100")}));
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "EFaturaKalanKontorSorgula", "EArsivKalanKontorSorgula",
                                       "OturumAc", "FaturaGonder", "GidenFaturaOku"}));
    ASSERT_GE(entegrator.istekler().size(), 5);
    const auto gonderim = entegrator.istekler()[4];
    EXPECT_TRUE(gonderim.govde.contains("isDraft>true<")) << gonderim.govde.toStdString();

    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), 3000000000LL);
    const auto sakli = entegrator.fatura(3000000000LL);
    ASSERT_TRUE(sakli);
    EXPECT_EQ(sakli->durum, 0);
    EXPECT_EQ(sakli->aliciEtiket, kEtiket);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 0);
    EXPECT_EQ(sutun(id, "EFATURAUUID").toString(), sakli->uuid);
    // The integrator keeps the clock time as it was sent, with its offset,
    // and the row gets the Turkish clock time back.
    EXPECT_EQ(sakli->duzenlemeTarihi, QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    EXPECT_EQ(sakli->saatOfseti, 3 * 3600);
    const EntegratorBaglantisi b = EntegratorBaglantisi::DM1den();
    const auto okunan = b.Servis()->GidenFaturaOku(b.Servis()->OturumAc(b.kullanici, b.sifre), 3000000000LL);
    ASSERT_TRUE(okunan && okunan->IssueTime);
    EXPECT_EQ(okunan->IssueTime->time(), QTime(14, 30, 15));
    EXPECT_EQ(okunan->IssueTime->offsetFromUtc(), 3 * 3600);
    EXPECT_EQ(db().dialect().readDateTime(sutun(id, "FTFATURATARIHI")), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    EXPECT_EQ(sutun(id, "EFATURAFILETYPE").toInt(), 0);

    const QString kopya = sutun(id, "FTEFGIDENXML").toString();
    EXPECT_TRUE(kopya.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << kopya.left(80).toStdString();
    EXPECT_TRUE(kopya.contains(QStringLiteral("\n<eFatura>")) || kopya.contains(QStringLiteral("<eFatura "))) << kopya.left(200).toStdString();
    EXPECT_TRUE(kopya.contains(QStringLiteral(">3000000000</"))) << kopya.left(400).toStdString();

    const QByteArray ubl = sutun(id, "EFATURAUBLXML").toByteArray();
    EXPECT_EQ(ubl, UblBaytlari(sakli->ubl));
    EXPECT_TRUE(ubl.startsWith("\xEF\xBB\xBF<?xml"));

    EXPECT_EQ(mesajlar.shown(), QStringList{"Fatura ID: 3000000000 - Fatura gönderildi."});
    EXPECT_EQ(sonEkran, QStringLiteral("Taslak Onay / Sil|1"));
}

TEST_F(EFaturaGonder, UblTextIsStoredWithBomAndCrLfWhateverItsLineEnds)
{
    const QByteArray bom("\xEF\xBB\xBF");
    struct Durum {
        const char* ad;
        QString metin;
        QByteArray bayt;
    };
    const Durum durumlar[] = {
        {"LF", "<a>\n<b>ş</b>\n</a>", bom + "<a>\r\n<b>\xC5\x9F</b>\r\n</a>\r\n"},
        {"CR", "<a>\r<b/>\r</a>\r", bom + "<a>\r\n<b/>\r\n</a>\r\n"},
        {"CR LF", "<a>\r\n\r\n</a>\r\n", bom + "<a>\r\n\r\n</a>\r\n"},
        {"one line", "<a/>", bom + "<a/>\r\n"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(UblBaytlari(d.metin), d.bayt) << d.ad;
}

TEST_F(EFaturaGonder, IssueTimeIsStoredAsTurkishClockTime)
{
    const QTimeZone ist("Europe/Istanbul");
    struct Durum {
        const char* ad;
        QDateTime saat;
        QTime beklenen;
    };
    const Durum durumlar[] = {
        {"+03:00", QDateTime(QDate(1899, 12, 30), QTime(14, 30), Qt::OffsetFromUTC, 3 * 3600), QTime(14, 30)},
        {"UTC", QDateTime(QDate(2024, 3, 5), QTime(11, 30), QTimeZone::utc()), QTime(14, 30)},
        {"no zone", QDateTime(QDate(2024, 3, 5), QTime(14, 30)), QTime(14, 30)},
    };
    for (const Durum& d : durumlar) {
        integrator::Invoice f;
        f.IssueDate = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::OffsetFromUTC, 3 * 3600);
        f.IssueTime = d.saat;
        EXPECT_EQ(EntegratorFaturaZamani(f, ist), QDateTime(QDate(2024, 3, 5), d.beklenen)) << d.ad;
    }
    integrator::Invoice eksik;
    eksik.IssueDate = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    EXPECT_FALSE(EntegratorFaturaZamani(eksik, ist).isValid());
}

TEST_F(EFaturaGonder, EachFailureHasItsMessageAndNothingIsSentTwice)
{
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        QStringList mesajlar;
        qint64 saglayiciNo; // EFATURAPROVIDERID afterwards
        int gonderim;       // FaturaGonder requests the stand-in took
    };
    const QString soapHatasi = QStringLiteral("ERemotableException hatası oluştu. Hata Mesajı : ");
    const QList<Durum> durumlar{
        {"login fault",
         [&] { entegrator.arizaEkle("OturumAc", {standin::StandinAriza::SoapHatasi, "Sunucu bakımda"}); },
         {soapHatasi + "Sunucu bakımda", kTokenYok}, 0, 0},
        {"wrong password",
         [&] { dm().Sabit.EFaturaPasswordTKEP = "yanlis", entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::BosToken); },
         {kTokenYok}, 0, 0},
        // Refused or unanswered, the row keeps the mark of a started send:
        // the next press asks the integrator first.
        {"send refused",
         [&] { entegrator.arizaEkle("FaturaGonder", {standin::StandinAriza::SoapHatasi, "Kontör yetersiz"}); },
         {soapHatasi + "Kontör yetersiz", einvoice::SonucuBilinmeyenGonderimMesaji(db().dialect())}, kGonderimBasladi, 1},
        {"connection lost",
         [&] { entegrator.arizaEkle("FaturaGonder", {standin::StandinAriza::BaglantiKopar}); },
         {}, kGonderimBasladi, 1},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ++n;
        entegrator.arizalariTemizle();
        entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::SoapHatasi);
        dm().Sabit.EFaturaPasswordTKEP = "gizli";
        d.hazirla();
        mesajlar.clear();
        const qint64 id = efatura({{"FTFATURANO", 100 + n},
                                   {"EFATURAINVOICEID", QStringLiteral("EFA20240000001%1").arg(n, 2, 10, QChar('0'))}});
        gonder(id);
        if (!d.mesajlar.isEmpty())
            EXPECT_EQ(mesajlar.shown(), d.mesajlar);
        else
            EXPECT_EQ(mesajlar.shown().value(1), einvoice::SonucuBilinmeyenGonderimMesaji(db().dialect()));
        EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), d.saglayiciNo);
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), -1);
        EXPECT_TRUE(sutun(id, "FTEFGIDENXML").toString().isEmpty());
        EXPECT_EQ(faturaGonderSayisi(), d.gonderim);
        EXPECT_EQ(sonEkran, QStringLiteral("Fatura &Gönder|1"));
    }
}

TEST_F(EFaturaGonder, AFailedReadBackKeepsTheNumberAndTheNextSendOnlyReadsIt)
{
    entegrator.arizaEkle("GidenFaturaOku", {standin::StandinAriza::Http500Govdesiz});
    onayCevabi = {1, false};
    const qint64 id = efatura();
    gonder(id);
    const qint64 no = sutun(id, "EFATURAPROVIDERID").toLongLong();
    EXPECT_GT(no, 0);
    EXPECT_EQ(mesajlar.shown().value(0), QStringLiteral("Fatura ID: %1 - Fatura gönderildi.").arg(no));
    EXPECT_TRUE(mesajlar.shown().value(2).startsWith(QStringLiteral("HATA: Fatura gönderildi (Fatura ID: %1), ancak").arg(no)))
        << mesajlar.shown().join(" | ").toStdString();

    // The next press asks the integrator for the invoice instead of sending it again.
    entegrator.arizalariTemizle();
    mesajlar.clear();
    gonder(id);
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "GidenFaturaOku"}));
    EXPECT_EQ(onaySayisi, 1);
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), no);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
    EXPECT_FALSE(sutun(id, "EFATURAUUID").toString().isEmpty());
    EXPECT_EQ(entegrator.faturalar().size(), 1);
}

// ---- which way the command goes ---------------------------------------------

TEST_F(EFaturaGonder, ChecksAndStatusesDecideWhetherTheConfirmationOpens)
{
    struct Durum {
        const char* ad;
        int tur;
        QVariantMap ek;
        QString mesaj; // the only message; empty: none
        int onay;      // confirmations opened
    };
    const QList<Durum> durumlar{
        {"not an e-invoice", 0, {}, {}, 0},
        {"other integrator", 1, {{"EFATURASERVICE", 0}, {"EARSIVEPOSTA", kEtiket}}, {}, 0},
        {"already sent", 1, {{"EFATURASTATUS", 4}, {"EARSIVEPOSTA", kEtiket}}, {}, 0},
        {"blank alias", 1, {{"EARSIVEPOSTA", "  \t"}},
         QStringLiteral("HATA: e-Fatura gönderimi için \"Alıcı Etiketi\" belirtilmemiştir! Lütfen \"Alıcı Etiket\" "
                        "seçimini yapınız."), 0},
        {"e-mail delivery without address", 2, {{"EARSIVELEKTRONIK", 1}, {"EARSIVEPOSTA", " "}},
         QStringLiteral("HATA: e-Arşiv faturanız için ePosta gönderimi seçili olmasına rağmen ePosta adresi "
                        "girilmemiştir! Lütfen müşteri ePosta adres(ler)ini giriniz."), 0},
        {"e-Arşiv on paper without address", 2, {{"EARSIVELEKTRONIK", 0}, {"EARSIVEPOSTA", ""}}, {}, 1},
        {"withdrawn draft is sent anew", 1, {{"EFATURASTATUS", 10}, {"EARSIVEPOSTA", kEtiket}}, {}, 1},
    };
    onayCevabi = {0, true}; // "&Vazgeç": nothing is sent
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        mesajlar.clear();
        onaySayisi = 0;
        const qint64 id = faturaEkle(d.tur, 3, d.ek);
        gonder(id);
        EXPECT_EQ(mesajlar.shown(), d.mesaj.isEmpty() ? QStringList() : QStringList{d.mesaj});
        EXPECT_EQ(onaySayisi, d.onay);
        EXPECT_EQ(faturaGonderSayisi(), 0);
        EXPECT_FALSE(islemler().contains("OturumAc") && d.onay == 0);
    }
}

TEST_F(EFaturaGonder, AnEArsivInvoiceGoesWithoutAliasAndTheSummaryHasNoScenario)
{
    onayCevabi = {1, false};
    const qint64 id = faturaEkle(2, 3, {{"EARSIVEPOSTA", "muhasebe@cagdas.com.tr"}, {"EARSIVELEKTRONIK", 1}});
    gonder(id);
    ASSERT_EQ(ozet.size(), 4);
    EXPECT_EQ(ozet.last(), QStringLiteral("Fatura Türü     : e-Arşiv"));
    EXPECT_FALSE(islemler().contains("EtiketGetir"));
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
    const auto sakli = entegrator.fatura(sutun(id, "EFATURAPROVIDERID").toLongLong());
    ASSERT_TRUE(sakli);
    EXPECT_TRUE(sakli->earsiv);
}

TEST_F(EFaturaGonder, TheSecondIntegratorShowsItsEnvelopeAndCallsNothing)
{
    const qint64 id = efatura({{"EFATURASERVICE", 1}});
    gonder(id);
    EXPECT_TRUE(zarf.contains(QStringLiteral("<Invoices>"))) << zarf.left(300).toStdString();
    EXPECT_TRUE(zarf.contains(QStringLiteral("<Value>1234567890</Value>")));
    EXPECT_TRUE(entegrator.istekler().isEmpty());
    EXPECT_EQ(onaySayisi, 0);
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), 0);
}

// A command waiting for the integrator writes into the row when the answer
// comes: the screen cannot be closed under it.
TEST_F(EFaturaGonder, TheScreenStaysOpenWhileACommandRuns)
{
    auto f = kayitliAc(efatura({{"EFATURASTATUS", 4}}));
    goster(*f);
    bool acikKaldi = false;
    const FaturaKomutKaydi k(FaturaKomutu::FaturaDurumuSor, [&](FaturaEkrani& e) {
        e.Pencere()->close();
        acikKaldi = e.Pencere()->isVisible();
    });
    f->BitBtn11->click();
    EXPECT_TRUE(acikKaldi);
    EXPECT_TRUE(f->isVisible());
    f->close();
    EXPECT_FALSE(f->isVisible());
}

// ---- the integrator invoice operation directly -------------------------------

class EkranUzerinde : public FaturaEkrani {
public:
    EkranUzerinde(TfrmFatura& f) : f_(f) {}
    QWidget* Pencere() override { return &f_; }
    Dataset& Fatura() override { return f_.Fatura(); }
    int FaturaTuru() const override { return f_.FaturaTuru(); }
    bool Kaydet() override { return f_.Kaydet(); }
    bool OngoruntuYaz() const override { return false; }
    bool Tazele() const override { return false; }
    void EtiketListesiniAyarla(const QStringList&) override {}
    void eFaturaStatusSettings() override {}
    void AliciEtiketineOdaklan() override { ++odak; }
    void AlanaOdaklan(const QString& sutun) override { odakSutunu = sutun; }
    int odak = 0;
    QString odakSutunu;

private:
    TfrmFatura& f_;
};

TEST_F(EFaturaGonder, AnEFaturaWithoutAliasTakesTheIntegratorsFirstOne)
{
    const QStringList uc{kEtiket, "urn:mail:ikincipk@cagdas.com.tr", "urn:mail:ucuncupk@cagdas.com.tr"};
    entegrator.etiketleriAyarla("1234567890", uc);
    const qint64 id = efatura({{"EARSIVEPOSTA", ""}, {"FTVERGINO", ""}});
    auto f = hazirAc(id);
    f->Fatura().field("FTVERGINO").setString("1234567890");
    EkranUzerinde e(*f);
    TURKKEP_FaturaGonder(e, false, false, ortam());
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "EtiketGetir", "FaturaGonder", "GidenFaturaOku"}));
    EXPECT_EQ(sutun(id, "EARSIVEPOSTA").toString(), kEtiket);
    EXPECT_EQ(entegrator.faturalar().value(0).aliciEtiket, kEtiket);
    EXPECT_EQ(f->Fatura().state(), Dataset::State::Edit);

    // None registered: refused before anything goes out.
    entegrator.etiketleriAyarla("1234567890", {""});
    const qint64 ikinci = efatura({{"FTFATURANO", 18}, {"EFATURAINVOICEID", "EFA2024000000018"}, {"EARSIVEPOSTA", ""}});
    // Opening it asks for its aliases in the background: that question is
    // answered before the send's own requests are counted.
    auto g = hazirAc(ikinci);
    EkranUzerinde e2(*g);
    TURKKEP_FaturaGonder(e2, false, false, ortam());
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "EtiketGetir"}));
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: Alıcı etiketi belirtilmemiş! Fatura gönderilemez.")});
    EXPECT_EQ(e2.odak, 1);
    EXPECT_EQ(sutun(ikinci, "EFATURAPROVIDERID").toLongLong(), 0);
    g->Fatura().cancel();
    f->Fatura().cancel();
}

TEST_F(EFaturaGonder, CopyModeStoresOnlyTheCopyAndNeverCallsTheIntegrator)
{
    dm().Sabit.EFaturaTURKKEPServiceUrl.clear();
    dm().Sabit.EFaturaUserNameTKEP.clear();
    for (const qint64 no : {0LL, 4242LL}) {
        SCOPED_TRACE(no);
        const qint64 id = efatura({{"FTFATURANO", 20 + no % 7}, {"EFATURAPROVIDERID", no}, {"EFATURASTATUS", 4}});
        auto f = kayitliAc(id);
        goster(*f);
        EkranUzerinde e(*f);
        TURKKEP_FaturaGonder(e, true, true, ortam());
        const QString kopya = sutun(id, "FTEFGIDENXML").toString();
        if (no == 0) {
            EXPECT_TRUE(kopya.isEmpty());
        } else {
            EXPECT_TRUE(kopya.contains(QStringLiteral(">4242</"))) << kopya.left(300).toStdString();
            EXPECT_EQ(f->Fatura().state(), Dataset::State::Edit);
        }
        f->Fatura().cancel();
    }
    EXPECT_TRUE(entegrator.istekler().isEmpty());
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

// A free row with an amount and no description counts in the totals but can
// be no line of the integrator's invoice: an e-invoice is neither saved nor
// sent with one; a paper invoice is saved as before.
TEST_F(EFaturaGonder, AFreeRowWithAnAmountButNoDescriptionStopsAnEInvoice)
{
    const QString mesaj = QStringLiteral("HATA: 2. serbest satırda tutar var, açıklama yok! e-Fatura ve e-Arşiv "
                                         "faturalarında tutarı olan her satırın açıklaması girilmelidir.");
    int n = 40;
    for (const int yerlesim : {2, 3, 4, 5, 6}) {
        for (const int tur : {1, 2, 0}) {
            SCOPED_TRACE(QStringLiteral("layout %1, kind %2").arg(yerlesim).arg(tur).toStdString());
            ++n;
            QVariantMap ek{{"FTFATURANO", n},
                           {"FTSERBEST1STR", QStringLiteral("HİZMET BEDELİ")},
                           {"FTSERBEST1DEGER", "100.00"},
                           {"FTSERBEST2STR", "  "},
                           {"FTSERBEST2DEGER", "50.00"},
                           {"FTKOMISYONTUTARI", "0.00"},
                           {"FTONTOPLAMTUTAR", "150.00"},
                           {"FTKDVTUTARI", "30.00"},
                           {"FTTOPLAMTUTAR", "180.00"}};
            if (tur > 0) {
                ek.insert("EFATURAINVOICEID", QStringLiteral("%1202400000%2").arg(tur == 1 ? "EFA" : "EAR").arg(n, 4, 10, QChar('0')));
                ek.insert("EARSIVEPOSTA", tur == 1 ? kEtiket : QString());
            }
            const qint64 id = faturaEkle(tur, yerlesim, ek);
            auto f = hazirAc(id);
            f->Fatura().field("FTILGI").setString("degisti");
            f->BitBtn2->click();
            const QWidget* aciklama = f->AlanWidget("FTSERBEST2STR");
            ASSERT_TRUE(aciklama);
            if (tur == 0) {
                EXPECT_EQ(mesajlar.shown(), QStringList{"Fatura bilgileri kaydedildi"});
                EXPECT_EQ(sutun(id, "FTILGI").toString(), "degisti");
                f->Fatura().cancel();
                continue;
            }
            EXPECT_EQ(mesajlar.shown(), QStringList{mesaj});
            EXPECT_EQ(f->focusWidget(), aciklama);
            EXPECT_NE(sutun(id, "FTILGI").toString(), "degisti");

            // The send stops on the same row, also when reached without the save.
            mesajlar.clear();
            f->BitBtn10->click();
            EXPECT_EQ(mesajlar.shown(), QStringList{mesaj});
            EkranUzerinde e(*f);
            mesajlar.clear();
            FaturaGonderKomutu(e, ortam());
            EXPECT_EQ(mesajlar.shown(), QStringList{mesaj});
            EXPECT_EQ(e.odakSutunu, QStringLiteral("FTSERBEST2STR"));
            EXPECT_EQ(faturaGonderSayisi(), 0);
            EXPECT_EQ(onaySayisi, 0);
            f->Fatura().cancel();
        }
    }
}

// ---- drafts -----------------------------------------------------------------

TEST_F(EFaturaGonder, DraftDialogApprovesDeletesOrDoesNothing)
{
    struct Durum {
        const char* ad;
        quint8 cevap;
        bool numarali; // the row has the integrator's number
        QStringList istekler;
        QString mesaj;
        int durum; // EFATURASTATUS afterwards
    };
    const QList<Durum> durumlar{
        {"approve", 1, true, {"OturumAc", "TaslakFaturaOnayla", "OturumAc", "GidenFaturaOku"},
         " nolu taslak faturanız gönderim için onaylandı.", 4},
        {"delete", 2, true, {"OturumAc", "TaslakFaturaIptalEt", "OturumAc", "GidenFaturaOku"},
         " nolu taslak faturanız iptal edildi.", 10},
        {"closed", 0, true, {}, {}, 0},
        {"approve without number", 1, false, {}, {}, 0},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = QStringLiteral("EFA20240000003%1").arg(++n, 2, 10, QChar('0'));
        standin::StandinFatura t;
        t.kullanici = "kelvo";
        t.faturaNo = no;
        t.uuid = QStringLiteral("6A1B7C3E-0000-4000-8000-0000000000%1").arg(n, 2, 10, QChar('0'));
        t.ubl = "<Invoice/>";
        const qint64 pid = d.numarali ? entegrator.faturaEkle(t) : 0;
        const qint64 id = efatura({{"FTFATURANO", 30 + n}, {"EFATURAINVOICEID", no}, {"EFATURASTATUS", 0},
                                   {"EFATURAPROVIDERID", pid}, {"EFATURAFILETYPE", 1}, {"EFATURAFILE", QByteArray("%PDF")},
                                   {"EFATURAUBLXML", QByteArray("eski")}});
        taslakCevabi = d.cevap;
        mesajlar.clear();
        gonder(id);
        EXPECT_EQ(taslakSorusu, "Lütfen taslaklara kaydedilmiş " + no + " nolu fatura ile ilgili işlemi seçiniz?");
        EXPECT_EQ(islemler(), d.istekler);
        EXPECT_EQ(mesajlar.shown(), d.mesaj.isEmpty() ? QStringList() : QStringList{no + d.mesaj});
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), d.durum);
        if (d.cevap == 2) {
            EXPECT_TRUE(sutun(id, "EFATURAUBLXML").isNull());
            EXPECT_EQ(sutun(id, "EFATURAFILETYPE").toInt(), 0);
            EXPECT_TRUE(sutun(id, "EFATURAFILE").toByteArray().isEmpty());
        }
    }
    EXPECT_EQ(onaySayisi, 0);
}

TEST_F(EFaturaGonder, DraftLoginFailureSaysSoAndCallsNothingElse)
{
    standin::StandinFatura t;
    t.kullanici = "kelvo";
    const qint64 pid = entegrator.faturaEkle(t);
    const qint64 id = efatura({{"EFATURASTATUS", 0}, {"EFATURAPROVIDERID", pid}});
    entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::BosToken);
    dm().Sabit.EFaturaPasswordTKEP = "yanlis";
    taslakCevabi = 1;
    gonder(id);
    EXPECT_EQ(islemler(), QStringList{"OturumAc"});
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: TURKKEP Token alınamadı! Bağlantı ayarlarınızı, "
                                                           "kullanıcı adınızı ve şifrenizi kontrol ediniz.")});
    EXPECT_EQ(sonEkran, QStringLiteral("Taslak Onay / Sil|1"));
}

// ---- registered-user query ----------------------------------------------------

TEST_F(EFaturaGonder, RegisteredUserQueryAnswersFromTheAliases)
{
    struct Durum {
        const char* ad;
        QString vergiNo;
        std::optional<QStringList> etiketler;
        QString mesaj;
    };
    const QString kayitli = QStringLiteral("Firma e-Fatura sistemine kayıtlı bir firmadır.(e-Fatura)");
    const QString kayitsiz = QStringLiteral("Firma e-Fatura sistemine kayıtlı bir firma değildir.(e-Arşiv)");
    const QList<Durum> durumlar{
        {"no tax number", "", std::nullopt, QStringLiteral("HATA: Vergi no girilmeden firma sorgulama yapılamaz!")},
        {"one empty alias", "1111111111", QStringList{""}, kayitsiz},
        {"none", "2222222222", QStringList{}, kayitsiz},
        {"three aliases", "3333333333", QStringList{"a", "b", "c"}, kayitli},
        // Passed as typed: the integrator decides what blanks mean.
        {"untrimmed", " 4444444444 ", QStringList{"urn:mail:x"}, kayitli},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.etiketler)
            entegrator.etiketleriAyarla(d.vergiNo.trimmed(), *d.etiketler);
        const qint64 id = efatura({{"FTVERGINO", d.vergiNo}});
        auto f = hazirAc(id);
        dugme(*f, "ButtonEFaturaMukellef")->click();
        EXPECT_EQ(mesajlar.shown(), QStringList{d.mesaj});
        EXPECT_EQ(islemler(), (d.etiketler ? QStringList{"OturumAc", "EtiketGetir"} : QStringList{}));
        if (d.etiketler) {
            const auto istek = entegrator.sonIstek();
            ASSERT_TRUE(istek);
            EXPECT_TRUE(istek->govde.contains("kimlikNo>" + d.vergiNo.toUtf8() + "</"));
        }
        f->Fatura().cancel();
    }
    entegrator.arizaEkle("EtiketGetir", {standin::StandinAriza::SoapHatasi, "Servis hatası"});
    const qint64 id = efatura();
    auto f = hazirAc(id);
    dugme(*f, "ButtonEFaturaMukellef")->click();
    EXPECT_EQ(mesajlar.shown(),
              QStringList{QStringLiteral("ERemotableException hatası oluştu. Hata Mesajı : Servis hatası")});
    EXPECT_TRUE(f->isVisible());
    f->Fatura().cancel();
}

// ---- the dialogs --------------------------------------------------------------

TEST(EFaturaDiyaloglari, ConfirmationSendsAsDraftOnEnterAndCancelSendsNothing)
{
    int kontorSorusu = 0;
    TfrmeFaturaGonderimOnay onay(nullptr, [&] {
        ++kontorSorusu;
        return QStringList{"", "e-Fatura Kalan Kontör Sayısı: 7"};
    });
    onay.SatirEkle("Fatura No       : X");
    onay.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(onay.windowTitle(), QStringLiteral("eFatura/eArşiv Fatura Gönerim Onay"));
    EXPECT_EQ(onay.OnayAciklama->toPlainText(), QStringLiteral("Fatura No       : X\n\ne-Fatura Kalan Kontör Sayısı: 7"));
    EXPECT_TRUE(onay.ChkTaslak->isChecked());
    EXPECT_EQ(onay.Sonuc, 0);
    QTest::keyClick(&onay, Qt::Key_Return);
    EXPECT_EQ(onay.Sonuc, 1);
    EXPECT_TRUE(onay.ChkTaslak->isChecked());
    EXPECT_EQ(kontorSorusu, 1);

    TfrmeFaturaGonderimOnay vazgec(nullptr);
    vazgec.show();
    QCoreApplication::processEvents();
    vazgec.BitBtn2->click();
    EXPECT_EQ(vazgec.Sonuc, 0);
    TfrmeFaturaGonderimOnay kacis(nullptr);
    kacis.show();
    QTest::keyClick(&kacis, Qt::Key_Escape);
    EXPECT_EQ(kacis.Sonuc, 0);
    EXPECT_FALSE(kacis.isVisible());
}

TEST(EFaturaDiyaloglari, DraftDialogAnswersByItsButtons)
{
    const std::pair<int, quint8> durumlar[] = {{1, 1}, {2, 2}, {3, 0}, {0, 0}};
    for (const auto& [dugme, sonuc] : durumlar) {
        TfrmeFaturaTaslakOnayIptal t(nullptr);
        t.show();
        QCoreApplication::processEvents();
        if (dugme == 0)
            t.close();
        else
            (dugme == 1 ? t.BitBtn1 : dugme == 2 ? t.BitBtn2 : t.BitBtn3)->click();
        EXPECT_EQ(t.Sonuc, sonuc) << dugme;
        EXPECT_FALSE(t.isVisible());
    }
}

TEST(EFaturaDiyaloglari, CreditsOfAnUnreachableIntegratorAreLeftOutSilently)
{
    ScriptedMessages m;
    // A port nothing listens on.
    const EntegratorBaglantisi b{QStringLiteral("http://127.0.0.1:9/EFaturaEntegrasyon2.asmx"), "u", "p"};
    EXPECT_TRUE(KontorSatirlari(b).isEmpty());
    EXPECT_TRUE(m.shown().isEmpty());
}

// ---- killed between the integrator taking the invoice and the row ------------

// Run by the test below as a separate process: opens the screen on the invoice
// in the given database and sends it; the stand-in holds the answer back, so
// the process is killed before the answer arrives.
KF_CHILD_PROCESS(EFaturaGonderSendsAndWaits)
{
    const QStringList m = CocuktaGonder(qEnvironmentVariable("KF_GONDER_DB"), qEnvironmentVariable("KF_GONDER_ADRES"),
                                        qEnvironmentVariableIntValue("KF_GONDER_ID"));
    ADD_FAILURE() << "the send ended before the process was killed: " << m.join(" | ").toStdString();
}

TEST_F(EFaturaGonder, KilledAfterTheIntegratorTookItTheNextPressSendsNothing)
{
    const qint64 id = efatura();
    entegrator.arizaEkle("FaturaGonder", {standin::StandinAriza::Tut});
    QProcess cocuk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KF_GONDER_DB", klasor().filePath("kf.db"));
    env.insert("KF_GONDER_ADRES", entegrator.adres().toString());
    env.insert("KF_GONDER_ID", QString::number(id));
    cocuk.setProcessEnvironment(env);
    cocuk.setProcessChannelMode(QProcess::ForwardedChannels);
    cocuk.start(QCoreApplication::applicationFilePath(), childProcessArguments("EFaturaGonderSendsAndWaits"));
    ASSERT_TRUE(kf::test::basladi(cocuk));
    // The integrator has the invoice; its answer is on its way.
    ASSERT_TRUE(kf::test::bekle([&] { return !entegrator.faturalar().isEmpty(); }));
    ::kill(pid_t(cocuk.processId()), SIGKILL);
    ASSERT_TRUE(kf::test::bitti(cocuk));
    EXPECT_EQ(cocuk.exitStatus(), QProcess::CrashExit);
    entegrator.arizalariTemizle();
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), kGonderimBasladi);

    // Started again once the send's time has passed, the user presses send again.
    isaretiEskit(id);
    onayCevabi = {1, false};
    gonder(id);
    EXPECT_EQ(onaySayisi, 0);
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "GidenFaturaOkuByInvoiceRef"}));
    const QList<standin::StandinFatura> hepsi = entegrator.faturalar();
    ASSERT_EQ(hepsi.size(), 1);
    EXPECT_EQ(sutun(id, "EFATURAPROVIDERID").toLongLong(), hepsi[0].id);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
    EXPECT_EQ(sutun(id, "EFATURAUUID").toString(), hepsi[0].uuid);
    EXPECT_EQ(sonEkran, QStringLiteral("Fatura &Gönder|0"));
}

} // namespace
} // namespace test_efatura_gonder
