// Every printout beside the invoices and receipts held to its committed page
// model, built from one fixed office (tests/fixtures/dokum-verisi/ofis.json):
// the debit notes in their five layouts and two forms, both cover letters,
// the five lists, both statements, the balance list, the three expense
// reports, both income/expense reports and the document search. Every
// primitive of every page (kind, source element, place, font, pen, text) is
// compared, so a moved box or a changed font fails here with the first line
// that differs.
//
// After a deliberate change to what a layout prints, write the files again
// with KF_SAYFA_MODELI_YAZ=1, review their diff and commit it with the change.
#include "DbFixture.h"
#include "DokumVerisi.h"
#include "GiderDokumleri.h"
#include "QtYazdir.h"
#include "SayfaModeli.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "reports/balance/TQrpCariGenel.h"
#include "reports/coverletter/UstYaziDokumu.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/docsearch/BelgeArastirDokumu.h"
#include "reports/docsearch/rules/DekontBelgeArama.h"
#include "reports/engine/Preparer.h"
#include "reports/lists/ListeRaporu.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/statement/TQrpCariHareket.h"

#include <map>

namespace test_dokum_sayfa_modelleri {
using namespace kf;
using report::Form;

namespace {

constexpr int kKullanici = 5;
const QDateTime kBaskiZamani(QDate(2024, 12, 10), QTime(9, 15, 0));

class DokumSayfaModelleri : public test::DbFixture {
protected:
    QMap<QString, qint64> id;
    std::map<QString, QString> modeller; // file name -> page model text

    void SetUp() override
    {
        DbFixture::SetUp();
        id = test::dokumVerisiYukle(db(), QStringLiteral(KF_FIXTURES_DIR "/dokum-verisi/ofis.json"));
        dm().Kullanici.KullaniciId = kKullanici;
    }

    void kaydet(report::Report& r, const QString& dosya)
    {
        r.clock = [] { return kBaskiZamani; };
        modeller[dosya + QStringLiteral(".txt")] = test::sayfaModeliMetni(report::prepare(r));
    }
    void karsilastir() { test::altinModellerleKarsilastir(modeller, QStringLiteral(KF_FIXTURES_DIR "/dokum-sayfalari")); }
};

TEST_F(DokumSayfaModelleri, DebitNotesInEveryLayoutAndForm)
{
    DekontDokumleriniKaydet();
    dm().AQDekontDetay->reopen(QStringLiteral("FTDEKONTID"), id.value(QStringLiteral("dekont")));
    for (int tur = 0; tur <= 4; ++tur)
        for (Form form : {Form::Full, Form::Stationery}) {
            auto d = DekontDokumuYap(dm(), tur, form);
            ASSERT_TRUE(d);
            d->DekontAc(id.value(QStringLiteral("dekont")));
            kaydet(*d, QStringLiteral("dekont-%1-%2").arg(tur).arg(d->SinifAdi()));
        }
    EXPECT_EQ(modeller.size(), 10u);
    karsilastir();
}

TEST_F(DokumSayfaModelleri, CoverLetters)
{
    Dataset& dekont = *dm().AQDekont;
    dekont.close();
    dekont.setSql(QStringLiteral("SELECT * FROM FTDEKONT WITH(NOLOCK) ORDER BY FTDEKONTID"));
    dekont.open();
    dekont.locate(QStringLiteral("FTDEKONTID"), id.value(QStringLiteral("dekont")));
    for (int format : {1, 2}) {
        auto d = UstYaziDokumuYap(dm(), format);
        d->BelgeAc(id.value(QStringLiteral("dekont")));
        kaydet(*d, QStringLiteral("ustyazi-%1-%2").arg(format).arg(d->SinifAdi()));
    }
    karsilastir();
}

TEST_F(DokumSayfaModelleri, ListsStatementsAndBalanceList)
{
    for (int doviz : {1, 2}) {
        for (int tur = 0; tur <= 4; ++tur) {
            ListeRaporu r(dm(), BelgeListesiGetir(tur));
            r.Ac({.ilk = QDate(2024, 12, 1), .son = QDate(2024, 12, 31), .firma = int(id.value(QStringLiteral("firma"))), .dovizCinsi = doviz},
                 0);
            if (r.ds.isEmpty())
                continue;
            kaydet(r.rapor, QStringLiteral("liste-%1-%2").arg(tur).arg(doviz));
        }
    }

    const RaporIstegi aralik{.ilk = QDate(2024, 12, 1), .son = QDate(2024, 12, 31), .dovizCinsi = 1};
    dm().AQCariHareket->reopen(QStringLiteral("FTUSERID"), kKullanici);
    for (bool detayli : {false, true}) {
        CariHareketDokumu r(dm(), detayli);
        r.Ayarla(aralik, {Money::fromInt(-2500), Money()}, 1);
        kaydet(r, r.SinifAdi());
    }
    dm().AQCariGenel->reopen(QStringLiteral("FTCGUSERID"), kKullanici);
    TQrpCariGenel genel(dm());
    genel.Ayarla(aralik, 1);
    kaydet(genel, QStringLiteral("TQrpCariGenel"));
    EXPECT_EQ(modeller.size(), 10u); // every list once at least, each in the currencies it has documents in
    karsilastir();
}

TEST_F(DokumSayfaModelleri, ExpenseIncomeExpenseAndDocumentSearch)
{
    test::giderDokumleri(dm(), kKullanici, [&](report::Report& r, const QString& ad) { kaydet(r, ad); });

    Dataset& arama = *dm().AQBelgeArastir;
    DekontBelgeAra(arama, QString(), QDate(2024, 12, 2));
    ASSERT_FALSE(arama.isEmpty());
    BelgeArastirDokumu d(arama);
    kaydet(d.rapor, QStringLiteral("TQrpBelgeArastir"));
    EXPECT_EQ(modeller.size(), 6u);
    karsilastir();
}

} // namespace
} // namespace test_dokum_sayfa_modelleri
