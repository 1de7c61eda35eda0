// The new-invoice dialog against the stand-in integrator: the registry query's
// answers and failures, what a click on a kind does to the scenario, what
// "&Tamam" accepts, asks or refuses; and the layout change of a listed invoice.
#include "FaturaEkraniTestDb.h"

#include "invoicing/dialogs/RadioGrubu.h"
#include "invoicing/newinvoice/FaturaTipiKurallari.h"
#include "invoicing/newinvoice/TfrmFaturaTipiBelirle.h"
#include "invoicing/newinvoice/TfrmFaturaTipiDegistir.h"
#include "standin/IntegratorStandin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace test_yeni_fatura_tipi {
using namespace kf;
using namespace kf::test;

namespace {

const QString kKayitli = QStringLiteral("1234567890"); // the fixture firm's tax number
const QString kKayitsiz = QStringLiteral("9999999999");
const QString kTokenHatasi = QStringLiteral("HATA: TURKKEP token alınamadı! Kullanıcı adı ve şifresi hatalı olabilir.");
const QString kEFaturaMesaji =
    QStringLiteral("Firma e-Fatura sistemine kayıtlı bir firmadır.Bu firmaya \"e-Fatura\" kesilmelidir.");
const QString kEArsivMesaji =
    QStringLiteral("Firma e-Fatura sistemine kayıtlı bir firma değildir.Bu firmaya \"e-Arşiv Fatura\" kesilmelidir.");

class YeniFaturaTipi : public FaturaEkraniTest {
protected:
    standin::IntegratorStandin entegrator;

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        ASSERT_TRUE(entegrator.baslat());
        entegrator.hesapEkle("kelvo", "gizli");
        entegrator.etiketleriAyarla(kKayitli, {"urn:mail:defaultpk@cagdas.com.tr"});
        dm().Sabit.EFaturaTURKKEPServiceUrl = entegrator.adres().toString();
        dm().Sabit.EFaturaUserNameTKEP = QStringLiteral("kelvo");
        dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
        dm().Sabit.FTDefaultFatura = 1;
        dm().Sabit.FTDEFAULTEFATURATIP = 1;
        dm().SecilenYeniFaturaTipi = -1;
    }

    std::unique_ptr<TfrmFaturaTipiBelirle> ac()
    {
        auto d = std::make_unique<TfrmFaturaTipiBelirle>(dm());
        d->show();
        QCoreApplication::processEvents();
        return d;
    }
    static void turTikla(TfrmFaturaTipiBelirle& d, int tur) { d.RadioGroupFaturaTipi->oge(tur)->click(); }
};

TEST_F(YeniFaturaTipi, SicilSorgusununCevaplari)
{
    entegrator.etiketleriAyarla("1111111111", {});
    entegrator.etiketleriAyarla("2222222222", {"", "urn:mail:ikinci@firma.com.tr"});
    struct Durum {
        const char* ad;
        int servis;
        QString vergiNo;
        bool showMessage;
        int sonuc;
        QStringList mesajlar;
        int istekler;
    };
    const Durum durumlar[] = {
        {"kayıtlı", 2, kKayitli, true, 1, {kEFaturaMesaji}, 2},
        {"kayıtlı, sessiz", 2, kKayitli, false, 1, {}, 2},
        {"kayıtsız", 2, kKayitsiz, true, 2, {kEArsivMesaji}, 2},
        {"boş etiket listesi", 2, "1111111111", false, 2, {}, 2},
        {"ilk etiket boş", 2, "2222222222", false, 2, {}, 2},
        {"vergi no yok", 2, "", false, 0, {"HATA: Vergi No girilmeden firma sorgulama yapılamaz!"}, 0},
        {"başka entegratör", 1, kKayitli, true, 0, {}, 0},
        {"entegratör yok",
         0,
         kKayitli,
         true,
         0,
         {"e-Fatura servis sağlayıcınız belirlenmemiş! Bu firmaya \"Kağıt Fatura\" kesilmelidir."},
         0},
        {"entegratör yok, sessiz", 0, kKayitli, false, 0, {}, 0},
    };
    for (const Durum& d : durumlar) {
        mesajlar.clear();
        entegrator.istekleriTemizle();
        EntegratorAyarlari a = EntegratorAyarlariniOku(dm().Sabit);
        a.servis = d.servis;
        EXPECT_EQ(FaturaTipiFind(a, d.vergiNo, d.showMessage), d.sonuc) << d.ad;
        EXPECT_EQ(mesajlar.shown(), d.mesajlar) << d.ad;
        EXPECT_EQ(entegrator.istekler().size(), d.istekler) << d.ad;
    }
}

TEST_F(YeniFaturaTipi, SicilSorgusuBasarisizsaHerZamanTokenMesaji)
{
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
    };
    const Durum durumlar[] = {
        {"yanlış şifre", [&] { dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("yanlis"); }},
        // The integrator answers a wrong login with an empty token: no session
        // is no answer to trust, so it is a failure like a refused login.
        {"boş token",
         [&] {
             entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::BosToken);
             dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("yanlis");
         }},
        {"etiket sorgusu hatası",
         [&] { entegrator.arizaEkle("EtiketGetir", {standin::StandinAriza::SoapHatasi, "Servis hatası"}); }},
        {"servis kapalı", [&] { entegrator.durdur(); }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.hazirla();
        for (const bool showMessage : {true, false}) {
            mesajlar.clear();
            EXPECT_EQ(FaturaTipiFind(EntegratorAyarlariniOku(dm().Sabit), kKayitli, showMessage), -1);
            EXPECT_EQ(mesajlar.shown(), QStringList{kTokenHatasi});
        }
        dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
        entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::SoapHatasi);
        entegrator.arizalariTemizle();
    }
}

TEST_F(YeniFaturaTipi, AcilistaAyarlarinTuruVeSenaryosu)
{
    auto d = ac();
    EXPECT_EQ(d->windowTitle(), "Fatura Tipi Belirleme");
    EXPECT_EQ(d->RadioGroupFaturaTipi->itemIndex(), 1);
    EXPECT_EQ(d->RadioGroupTemelTicari->itemIndex(), 1);
    EXPECT_TRUE(d->RadioGroupTemelTicari->isEnabled());
    EXPECT_EQ(d->Edit1->text(), "e-FATURA: e-Fatura mükelleflerine kesilen elektronik fatura");
    EXPECT_EQ(d->Edit2->text(), "TİCARİ FATURA: \"Kabul\" yada \"Ret\" onayı beklenecek fatura");
    EXPECT_EQ(d->SecilenFirmaID, "0");

    // Without an integrator a new invoice starts as paper, scenario TEMEL.
    dm().Sabit.EFaturaService = 0;
    auto k = ac();
    EXPECT_EQ(k->RadioGroupFaturaTipi->itemIndex(), 0);
    EXPECT_EQ(k->RadioGroupTemelTicari->itemIndex(), 0);
    EXPECT_FALSE(k->RadioGroupTemelTicari->isEnabled());
    EXPECT_FALSE(k->Edit2->isEnabled());
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(YeniFaturaTipi, TurTiklamasiSenaryoyuBelirler)
{
    auto d = ac();
    d->RadioGroupTemelTicari->oge(2)->click();
    EXPECT_EQ(d->Edit2->text(), "KAMU: Kamu kurumlarına kesilen temel fatura");

    turTikla(*d, 2); // e-Arşiv: always TEMEL
    EXPECT_EQ(d->RadioGroupTemelTicari->itemIndex(), 0);
    EXPECT_FALSE(d->RadioGroupTemelTicari->isEnabled());
    EXPECT_EQ(d->Edit1->text(), "e-ARŞİV FATURA: e-Fatura mükellefi olmayanlara kesilen elektronik fatura");
    EXPECT_EQ(d->Edit2->text(), "TEMEL FATURA: \"Kabul\" yada \"Ret\" onayı beklenmeyecek genel fatura");

    turTikla(*d, 1); // e-Fatura: the settings' scenario again
    EXPECT_EQ(d->RadioGroupTemelTicari->itemIndex(), 1);
    EXPECT_TRUE(d->RadioGroupTemelTicari->isEnabled());
    EXPECT_TRUE(d->Edit2->isEnabled());

    turTikla(*d, 0);
    EXPECT_EQ(d->RadioGroupTemelTicari->itemIndex(), 0);
    EXPECT_FALSE(d->RadioGroupTemelTicari->isEnabled());
    EXPECT_EQ(d->Edit1->text(), "KAĞIT FATURA: Kağıt üzerine dökülen klasik fatura");

    // Without an integrator the e-invoice kinds are refused and paper stays.
    dm().Sabit.EFaturaService = 0;
    for (const int tur : {1, 2}) {
        mesajlar.clear();
        turTikla(*d, tur);
        EXPECT_EQ(d->RadioGroupFaturaTipi->itemIndex(), 0);
        EXPECT_EQ(mesajlar.shown(),
                  QStringList{"e-Fatura kullanıma açılmamış! Lütfen sabitlerden e-Fatura servis sağlayıcınızı seçiniz."});
    }
    EXPECT_TRUE(entegrator.istekler().isEmpty());
}

TEST_F(YeniFaturaTipi, TamamKabulSoruVeRet)
{
    struct Durum {
        const char* ad;
        int tur;
        QString vergiNo;
        QString soru;   // the question asked, answered with `cevap`
        bool cevap;
        bool kabul;     // the dialog closed with the answer
        QStringList mesajlar;
        int istekler;
    };
    const QString eFaturaSorusu = QStringLiteral("Bu firmaya e-Fatura kesilmelidir! Yinede devam etmek istiyor musunuz?");
    const QString eArsivSorusu =
        QStringLiteral("Bu firmaya e-Arşiv Fatura kesilmelidir! Yinede devam etmek istiyor musunuz?");
    const QString vergiNoEksik = QStringLiteral(
        "HATA: e-Fatura gönderimlerinde e-Fatura yada e-Arşiv fatura tipini belirleyebilmek için mutlaka firma vergi "
        "numarası girilmelidir.");
    const Durum durumlar[] = {
        {"kağıt, vergi no yok: sorgusuz", 0, "", {}, false, true, {}, 0},
        {"e-Fatura, kayıtlı firma", 1, kKayitli, {}, false, true, {}, 2},
        {"e-Arşiv, kayıtsız firma", 2, kKayitsiz, {}, false, true, {}, 2},
        {"kağıt, kayıtlı firma, Tamam", 0, kKayitli, eFaturaSorusu, true, true, {eFaturaSorusu}, 2},
        {"e-Fatura, kayıtsız firma, İptal", 1, kKayitsiz, eArsivSorusu, false, false, {eArsivSorusu}, 2},
        {"e-Arşiv, kayıtlı firma, Tamam", 2, kKayitli, eFaturaSorusu, true, true, {eFaturaSorusu}, 2},
        {"e-Fatura, boş vergi no", 1, "   ", {}, false, false, {vergiNoEksik}, 0},
        {"e-Arşiv, vergi no yok", 2, "", {}, false, false, {vergiNoEksik}, 0},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        mesajlar.clear();
        entegrator.istekleriTemizle();
        dm().SecilenYeniFaturaTipi = -1;
        auto d = ac();
        turTikla(*d, c.tur);
        d->EditVergiNo->setText(c.vergiNo);
        if (!c.soru.isEmpty())
            mesajlar.expectQuestion(c.soru, c.cevap);
        d->BitBtn1->click();
        EXPECT_EQ(mesajlar.shown(), c.mesajlar);
        EXPECT_EQ(entegrator.istekler().size(), c.istekler);
        EXPECT_EQ(d->isVisible(), !c.kabul);
        EXPECT_EQ(dm().SecilenYeniFaturaTipi, c.kabul ? c.tur : -1);
    }
}

TEST_F(YeniFaturaTipi, SorguBasarisizsaPencereAcikKalir)
{
    dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("yanlis");
    auto d = ac();
    d->EditVergiNo->setText(kKayitli);
    d->BitBtn1->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{kTokenHatasi});
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(dm().SecilenYeniFaturaTipi, -1);

    // Another integrator gives no answer, and the chosen kind is accepted.
    mesajlar.clear();
    dm().Sabit.EFaturaService = 1;
    d->BitBtn1->click();
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(dm().SecilenYeniFaturaTipi, 1);
    EXPECT_EQ(dm().SecilenYeniFaturaTemelTicari, 1);
}

TEST_F(YeniFaturaTipi, FirmaSorgulaTuruSecer)
{
    auto d = ac();
    d->EditVergiNo->setText(kKayitsiz);
    d->BitBtn3->click();
    EXPECT_EQ(d->RadioGroupFaturaTipi->itemIndex(), 2);
    EXPECT_EQ(d->RadioGroupTemelTicari->itemIndex(), 0);
    EXPECT_EQ(mesajlar.shown(), QStringList{kEArsivMesaji});

    d->EditVergiNo->setText(kKayitli);
    d->BitBtn3->click();
    EXPECT_EQ(d->RadioGroupFaturaTipi->itemIndex(), 1);
    EXPECT_EQ(d->RadioGroupTemelTicari->itemIndex(), 0);

    // A failed query leaves no kind chosen.
    dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("yanlis");
    d->BitBtn3->click();
    EXPECT_EQ(d->RadioGroupFaturaTipi->itemIndex(), -1);

    // Another integrator answers nothing: paper.
    dm().Sabit.EFaturaService = 1;
    d->BitBtn3->click();
    EXPECT_EQ(d->RadioGroupFaturaTipi->itemIndex(), 0);
}

TEST_F(YeniFaturaTipi, FirmaSecimiVeTemizleme)
{
    auto d = ac();
    QString sorulan;
    d->FirmaSec = [&](const QString& mevcut) {
        sorulan = mevcut;
        return QString::number(firmaId);
    };
    d->Button1->click();
    EXPECT_EQ(sorulan, "0");
    EXPECT_EQ(d->EditFirmaAdi->text(), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    EXPECT_EQ(d->EditVergiNo->text(), kKayitli);
    EXPECT_TRUE(d->EditFirmaAdi->isReadOnly());

    d->BitBtn1->click();
    EXPECT_EQ(dm().SecilenFTBFirmaID, QString::number(firmaId));

    d->Button2->click();
    EXPECT_EQ(d->SecilenFirmaID, "0");
    EXPECT_TRUE(d->EditFirmaAdi->text().isEmpty());
    EXPECT_TRUE(d->EditVergiNo->text().isEmpty());

    // A firm named by the caller is shown when the dialog opens.
    TfrmFaturaTipiBelirle onceden(dm());
    onceden.SecilenFirmaID = QString::number(firmaId);
    onceden.show();
    EXPECT_EQ(onceden.EditVergiNo->text(), kKayitli);
}

class FaturaTipiDegistir : public FaturaEkraniTest {
protected:
    Dataset& liste() { return *dm().AQFaturaListe; }
    std::unique_ptr<TfrmFaturaTipiDegistir> ac(qint64 id)
    {
        liste().close();
        liste().open();
        EXPECT_TRUE(liste().locate(QStringLiteral("FTFATURAID"), id));
        return std::make_unique<TfrmFaturaTipiDegistir>(dm(), liste());
    }
    int yerlesim(qint64 id)
    {
        return deger(QStringLiteral("SELECT FTFATURATIPKODU FROM FTFATURA WHERE FTFATURAID = %1").arg(id)).toInt();
    }
};

TEST_F(FaturaTipiDegistir, AyniTipDegismezFarkliTipSorar)
{
    ayarYerlesimi(2);
    const qint64 id = faturaEkle(0, 3);
    auto d = ac(id);
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("FATURA TİP (3)"));
    EXPECT_EQ(d->Edit2->text(), QStringLiteral("FATURA TİP (4)"));
    EXPECT_EQ(d->Edit3->text(), QStringLiteral("A-17  (05.03.2024 14:30:15)"));
    EXPECT_EQ(d->RadioGroup1->count(), 7);
    EXPECT_EQ(d->RadioGroup1->itemIndex(), 3);

    d->BitBtn1->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{"Değiştirmek istediğiniz fatura tipi mevcut fatura tipi ile aynıdır!"});
    EXPECT_EQ(yerlesim(id), 3);

    // Away from the settings' layout: asked first; Cancel changes nothing.
    const QString soru = QStringLiteral("SABİTLER ekranında belirlediğiniz tipten farklıdır!");
    mesajlar.clear();
    d->RadioGroup1->setItemIndex(5);
    mesajlar.expectQuestion(soru, false);
    d->BitBtn1->click();
    EXPECT_EQ(yerlesim(id), 3);
    mesajlar.expectQuestion(soru, true);
    d->BitBtn1->click();
    EXPECT_EQ(yerlesim(id), 5);
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("Fatura tipiniz FATURA TİP (6) olarak değiştirilmiştir."));
    EXPECT_EQ(d->result(), QDialog::Accepted);

    // To the settings' own layout nothing is asked.
    auto e = ac(id);
    mesajlar.clear();
    e->RadioGroup1->setItemIndex(2);
    e->BitBtn1->click();
    EXPECT_EQ(yerlesim(id), 2);
    EXPECT_EQ(mesajlar.shown(), QStringList{"Fatura tipiniz FATURA TİP (3) olarak değiştirilmiştir."});
}

} // namespace
} // namespace test_yeni_fatura_tipi
