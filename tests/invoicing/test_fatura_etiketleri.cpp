// The receiver's aliases of an e-Fatura asked of the stand-in integrator: the
// list of a stored e-Fatura, a new e-Fatura for a firm, a login that fails,
// and an integrator that answers late or not at all.
#include "Bekle.h"
#include "FaturaEkraniTestDb.h"

#include "standin/IntegratorStandin.h"
#include "platform/soap/transport/SoapHttpTransport.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace test_fatura_etiketleri {
using namespace kf;
using namespace kf::test;

namespace {

const QStringList kEtiketler{"urn:mail:defaultpk@cagdas.com.tr", "urn:mail:ikincipk@cagdas.com.tr",
                             "urn:mail:ucuncupk@cagdas.com.tr"};

class FaturaEtiketleri : public FaturaEkraniTest {
protected:
    standin::IntegratorStandin entegrator;

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        ASSERT_TRUE(entegrator.baslat());
        entegrator.hesapEkle("kelvo", "gizli");
        entegrator.etiketleriAyarla("1234567890", kEtiketler);
        dm().Sabit.EFaturaTURKKEPServiceUrl = entegrator.adres().toString() + QStringLiteral("  ");
        dm().Sabit.EFaturaUserNameTKEP = QStringLiteral("kelvo");
        dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
    }

    void TearDown() override
    {
        soap::SoapHttpTransport::setDefaultTimeoutMs(soap::SoapHttpTransport::kDefaultTimeoutMs);
        FaturaEkraniTest::TearDown();
    }

    static QStringList liste(const QComboBox* c)
    {
        QStringList v;
        for (int i = 0; i < c->count(); ++i)
            v << c->itemText(i);
        return v;
    }
    QStringList islemler()
    {
        QStringList v;
        for (const auto& i : entegrator.istekler())
            v << i.islem;
        return v;
    }
};

TEST_F(FaturaEtiketleri, KayitliEFaturaninListesiDoluyorKayitliEtiketKalir)
{
    const qint64 id = faturaEkle(1, 3, {{"EARSIVEPOSTA", kEtiketler[1]}});
    auto f = kayitliAc(id);
    goster(*f);
    ASSERT_TRUE(kf::test::bekle([&] { return f->DBComboBox1->count() >= 3; }));
    EXPECT_EQ(liste(f->DBComboBox1), kEtiketler);
    EXPECT_EQ(f->DBComboBox1->currentText(), kEtiketler[1]);
    EXPECT_EQ(f->Fatura().field("EARSIVEPOSTA").asString(), kEtiketler[1]);
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "EtiketGetir"}));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    f->close(); // nothing changed: no question
}

TEST_F(FaturaEtiketleri, GonderilmisEFaturaVeEArsivSormaz)
{
    auto gonderilmis = kayitliAc(faturaEkle(1, 3, {{"EFATURASTATUS", 4}}));
    auto earsiv = kayitliAc(faturaEkle(2, 3));
    auto vergiNosuz = kayitliAc(faturaEkle(1, 3, {{"FTVERGINO", ""}}));
    AliciEtiketSorgulariniBekle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(entegrator.istekler().isEmpty());
}

TEST_F(FaturaEtiketleri, YeniEFaturaFirmaninIlkEtiketiniAlir)
{
    auto f = yeniAc(1, 0, QString::number(firmaId));
    EXPECT_EQ(f->Fatura().field("EARSIVEPOSTA").asString(), "");
    ASSERT_TRUE(kf::test::bekle([&] { return !f->Fatura().field("EARSIVEPOSTA").asString().isEmpty(); }));
    EXPECT_EQ(f->Fatura().field("EARSIVEPOSTA").asString(), kEtiketler[0]);
    EXPECT_EQ(liste(f->DBComboBox1), kEtiketler);
    mesajlar.expectQuestion("UYARI: Değişiklikler kaydedilsin mi?", false);
    f->close();
}

TEST_F(FaturaEtiketleri, KayitliOlmayanFirmaVeBasarisizGiris)
{
    // One empty alias: not a registered user, the list stays empty.
    entegrator.etiketleriAyarla("1234567890", {""});
    auto f = kayitliAc(faturaEkle(1, 3));
    ASSERT_TRUE(kf::test::bekle([&] { return entegrator.istekler().size() == 2; }));
    AliciEtiketSorgulariniBekle();
    QTest::qWait(20);
    EXPECT_EQ(f->DBComboBox1->count(), 0);
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    f->close();

    dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("yanlis");
    auto g = kayitliAc(faturaEkle(1, 3));
    ASSERT_TRUE(kf::test::bekle([&] { return !mesajlar.shown().isEmpty(); }));
    EXPECT_TRUE(mesajlar.shown().front().startsWith("ERemotableException hatası oluştu. Hata Mesajı : "))
        << mesajlar.shown().front().toStdString();
    EXPECT_EQ(g->DBComboBox1->count(), 0);
    g->close();
}

TEST_F(FaturaEtiketleri, YavasEntegratorEkraniBekletmez)
{
    // The answer comes only when the screen is open, however long that takes.
    entegrator.arizaEkle("EtiketGetir", {standin::StandinAriza::Tut});
    auto f = kayitliAc(faturaEkle(1, 3));
    goster(*f);
    // Open and usable before the answer.
    ASSERT_TRUE(kf::test::bekle([&] { return islemler().contains("EtiketGetir"); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(f->DBComboBox1->count(), 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->BitBtn2->isEnabled());
    entegrator.tutulanlariBirak();
    ASSERT_TRUE(kf::test::bekle([&] { return f->DBComboBox1->count() == 3; }));
    f->close();
}

TEST_F(FaturaEtiketleri, CevapVermeyenEntegratorZamanAsimindaMesajVerir)
{
    // The integrator never answers; the screen's question gives up after its
    // time-out and says so on the open screen.
    soap::SoapHttpTransport::setDefaultTimeoutMs(150);
    entegrator.arizaEkle("EtiketGetir", {standin::StandinAriza::Tut});
    auto f = kayitliAc(faturaEkle(1, 3));
    // The question does not hold the screen's opening up: its answer comes
    // through the event loop, after the screen is made.
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    goster(*f);
    ASSERT_TRUE(kf::test::bekle([&] { return !mesajlar.shown().isEmpty(); }));
    EXPECT_TRUE(mesajlar.shown().front().startsWith("ESOAPHTTPException hatası oluştu. Hata Mesajı : "))
        << mesajlar.shown().front().toStdString();
    EXPECT_EQ(f->DBComboBox1->count(), 0);
    f->close();
}

TEST_F(FaturaEtiketleri, EkranCevaptanOnceKapanirsaCevapDusurulur)
{
    entegrator.arizaEkle("EtiketGetir", {standin::StandinAriza::Tut});
    {
        auto f = kayitliAc(faturaEkle(1, 3));
        goster(*f);
        ASSERT_TRUE(kf::test::bekle([&] { return islemler().contains("EtiketGetir"); }));
        f->close();
    }
    entegrator.tutulanlariBirak();
    AliciEtiketSorgulariniBekle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

} // namespace
} // namespace test_fatura_etiketleri
