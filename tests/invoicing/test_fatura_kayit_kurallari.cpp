// The invoice save's checks, the e-invoice status rules and the number and
// date freeze, as plain functions over values.
#include "invoicing/save/EFaturaDurumKurallari.h"
#include "invoicing/save/FaturaKaydet.h"
#include "invoicing/save/KayitKontrolleri.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace test_fatura_kayit_kurallari {
using namespace kf;

namespace {

// ---- checks ----------------------------------------------------------------------

// A row that passes every check for its kind and scenario: VAT 18, sale,
// a complete payment and spending unit for KAMU.
KayitDegerleri gecerli(int tur, int senaryo = 0)
{
    // Only the fields set below differ from what the struct gives by default, and every case
    // starts from this base.
    KayitDegerleri d;
    // A nonzero VAT rate keeps check 1 quiet; the cases clear it to reach that check.
    d.kdvOrani = Decimal::fromInt(18);
    // Type 1 is the sale from the comment above. The cases use type 3 for an exemption, which is
    // what makes check 2 ask for a code.
    d.islemTipi = 1;
    d.efaturaTuru = tur;
    d.senaryo = senaryo;
    // Scenario 2 is KAMU. These five values satisfy checks 5, 6, 8, 10, 11 and 12, and the last of
    // these passes because ulkeKodu turns "052" into a nonzero code. They are filled for any kind,
    // so gecerli(0, 2) passes the KAMU checks too.
    if (senaryo == 2) {
        d.iban = QStringLiteral("TR330006100519786457841326");
        d.hesapDoviz = 1;
        d.odemeSekliKodu = QStringLiteral("30");
        d.harcamaBirimiVkn = QStringLiteral("1234567890");
        d.harcamaBirimiUlke = QStringLiteral("052");
    }
    return d;
}

// Country lookup handed to the checks: only "052" gives a code (792). Every other string gives 0,
// which fails check 12, as the "999" case shows. " 052 " still passes, so the checks must trim
// before calling.
int ulkeKodu(const QString& kod) { return kod == u"052" ? 792 : 0; }

// Turns the failing checks into their numbers, in the order TutmayanKontroller returns them, so a
// case can be compared with a plain list.
std::vector<int> tutmayanlar(const KayitDegerleri& d)
{
    std::vector<int> v;
    for (const KayitKontrolu* k : TutmayanKontroller(d, ulkeKodu))
        v.push_back(k->no);
    return v;
}

struct KontrolDurumu {
    const char* ad;
    std::function<KayitDegerleri()> satir;
    std::vector<int> beklenen; // the failing checks, the first one stops the save
};

// Each case changes one field of a valid row, so the expected list shows exactly which checks that
// one change trips. Some changes trip two at once: a KAMU row without account currency fails both
// 6 and 7, and one without a country fails both 11 and 12.
TEST(KayitKontrolleri, HerKontrolTekBasinaTurVeSenaryoyaGore)
{
    // The paper row with scenario 2 and nothing filled fails 5, 6, 8, 10, 11 and 12, but not 7 or
    // 9. Those two are the IBAN checks for e-invoices, and the row has no IBAN.
    const std::vector<KontrolDurumu> durumlar = {
        {"valid rows of every kind and scenario pass", [] { return gecerli(0); }, {}},
        {"e-Fatura KAMU complete", [] { return gecerli(1, 2); }, {}},
        {"e-Arşiv TİCARİ", [] { return gecerli(2, 1); }, {}},
        // 1: the question, for every kind
        {"paper, VAT 0, sale, no code asks", [] { auto d = gecerli(0); d.kdvOrani = {}; return d; }, {1}},
        {"e-Arşiv, VAT 0 asks", [] { auto d = gecerli(2); d.kdvOrani = {}; return d; }, {1}},
        {"VAT 0 with an exemption code on paper does not ask",
         [] { auto d = gecerli(0); d.kdvOrani = {}; d.istisnaKodu = "351"; return d; }, {}},
        {"VAT 0 with type 3 does not ask", [] { auto d = gecerli(0); d.kdvOrani = {}; d.islemTipi = 3; return d; }, {}},
        // 2 and 3: exemption code, e-invoices only
        {"exemption without code", [] { auto d = gecerli(1); d.islemTipi = 3; return d; }, {2}},
        {"paper never reaches 2", [] { auto d = gecerli(0); d.islemTipi = 3; return d; }, {}},
        {"code without exemption", [] { auto d = gecerli(2); d.istisnaKodu = "301"; return d; }, {3}},
        {"paper never reaches 3", [] { auto d = gecerli(0); d.istisnaKodu = "301"; return d; }, {}},
        {"exemption with code", [] { auto d = gecerli(1); d.islemTipi = 3; d.istisnaKodu = "301"; return d; }, {}},
        // 4: waybill date in layouts 1 to 3
        {"waybill without date, layout 2",
         [] { auto d = gecerli(1); d.faturaTuru = 2; d.irsaliyeNo = "IRS-5"; return d; }, {4}},
        {"waybill without date, layout 0",
         [] { auto d = gecerli(1); d.faturaTuru = 0; d.irsaliyeNo = "IRS-5"; return d; }, {}},
        {"waybill without date, layout 4",
         [] { auto d = gecerli(2); d.faturaTuru = 4; d.irsaliyeNo = "IRS-5"; return d; }, {}},
        {"waybill with date",
         [] { auto d = gecerli(1); d.faturaTuru = 3; d.irsaliyeNo = "IRS-5"; d.irsaliyeTarihiVar = true; return d; }, {}},
        {"paper never reaches 4",
         [] { auto d = gecerli(0); d.faturaTuru = 1; d.irsaliyeNo = "IRS-5"; return d; }, {}},
        // 5 to 12: KAMU
        {"KAMU without IBAN", [] { auto d = gecerli(1, 2); d.iban.clear(); return d; }, {5}},
        {"KAMU with an IBAN of blanks", [] { auto d = gecerli(1, 2); d.iban = "    "; return d; }, {5}},
        {"KAMU without account currency", [] { auto d = gecerli(2, 2); d.hesapDoviz = 0; return d; }, {6, 7}},
        {"KAMU without payment means", [] { auto d = gecerli(1, 2); d.odemeSekliKodu.clear(); return d; }, {8, 9}},
        {"KAMU without VKN", [] { auto d = gecerli(1, 2); d.harcamaBirimiVkn = " "; return d; }, {10}},
        {"KAMU without country", [] { auto d = gecerli(1, 2); d.harcamaBirimiUlke.clear(); return d; }, {11, 12}},
        {"KAMU country without e-invoice code", [] { auto d = gecerli(1, 2); d.harcamaBirimiUlke = "999"; return d; }, {12}},
        {"KAMU country code is trimmed", [] { auto d = gecerli(1, 2); d.harcamaBirimiUlke = " 052 "; return d; }, {}},
        {"a paper row stored with scenario 2 reaches the KAMU checks", [] { return gecerli(0, 2); }, {}},
        {"... and fails them like a KAMU e-invoice",
         [] { auto d = gecerli(0); d.senaryo = 2; return d; }, {5, 6, 8, 10, 11, 12}},
        // 7, 9, 13, 14: an IBAN on an e-invoice
        {"IBAN without currency", [] { auto d = gecerli(2); d.iban = "TR33"; d.odemeSekliKodu = "30"; return d; }, {7}},
        {"IBAN without payment means", [] { auto d = gecerli(1); d.iban = "TR33"; d.hesapDoviz = 2; return d; }, {9}},
        {"blanks are no IBAN", [] { auto d = gecerli(1); d.iban = "   "; return d; }, {}},
        {"paper IBAN without anything",
         [] { auto d = gecerli(0); d.iban = "TR33"; d.odemeSekliKodu = "1"; return d; }, {}},
        {"payment agent without name",
         [] { auto d = gecerli(1); d.iban = "TR33"; d.hesapDoviz = 1; d.odemeSekliKodu = "1"; return d; }, {13}},
        {"payment agent with name",
         [] { auto d = gecerli(1); d.iban = "TR33"; d.hesapDoviz = 1; d.odemeSekliKodu = "1"; d.odemeAracisiAdi = "PTT"; return d; }, {}},
        {"other means without explanation",
         [] { auto d = gecerli(2, 2); d.odemeSekliKodu = "97"; return d; }, {14}},
        {"other means without IBAN",
         [] { auto d = gecerli(2); d.odemeSekliKodu = "97"; return d; }, {}},
    };
    // SCOPED_TRACE labels a failure in the shared EXPECT below with the case's name.
    for (const KontrolDurumu& c : durumlar) {
        SCOPED_TRACE(c.ad);
        // satir() builds a fresh row on every call, so no case sees another case's edits.
        EXPECT_EQ(tutmayanlar(c.satir()), c.beklenen);
    }
}

TEST(KayitKontrolleri, TabloMesajOdakVeUlkeSorgusu)
{
    // The table holds checks 1 to 14 in order. Check 1 is the only Soru, a question, and every
    // later one is an error whose message starts with "HATA: ".
    const auto& t = KayitKontrolleri();
    ASSERT_EQ(t.size(), 14u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].no, int(i) + 1);
        EXPECT_EQ(t[i].tur == KontrolTuru::Soru, i == 0);
        if (i > 0) {
            EXPECT_TRUE(t[i].mesaj.startsWith("HATA: ")) << t[i].no;
        }
    }
    // Each check names the column it concerns; four of them are pinned here.
    EXPECT_STREQ(t[0].odakSutunu, "EFFATURAISLEMTIPI");
    EXPECT_STREQ(t[3].odakSutunu, "FTIRSALIYETARIHI");
    EXPECT_STREQ(t[5].odakSutunu, "EFHESAPDOVIZ");
    // Index 11 is check 12, the country code.
    EXPECT_STREQ(t[11].odakSutunu, "EFAKULKEKODU");
    // One message, two lines.
    EXPECT_EQ(t[11].mesaj.count(u'\n'), 1);

    // The country is looked up trimmed, and only for a KAMU row with a code.
    QStringList sorulan;
    // Records every string the checks look up and returns 0.
    auto kayit = [&sorulan](const QString& k) { sorulan << k; return 0; };
    auto d = gecerli(1, 2);
    d.harcamaBirimiUlke = "  052 ";
    // The padded country reaches the lookup as "052", once.
    TutmayanKontroller(d, kayit);
    EXPECT_EQ(sorulan, QStringList{"052"});
    sorulan.clear();
    // A scenario 1 row is not KAMU, so no country is looked up.
    TutmayanKontroller(gecerli(1, 1), kayit);
    d.harcamaBirimiUlke = "  ";
    // A KAMU row whose country is only blanks counts as having no code, so nothing is looked up.
    TutmayanKontroller(d, kayit);
    EXPECT_TRUE(sorulan.isEmpty());
}

// ---- the stamp in the customs application ---------------------------------------

TEST(FaaliyetDamgasi, YalnizDosyasiOlanKagitFatura)
{
    // Arguments are the kind, series, number, file year and file number; the text joins series and
    // number as "A-41". A stamp comes back only for paper (kind 0) with a nonzero year and file
    // number.
    const auto d = FaaliyetDamgasiGetir(0, "A", 41, 2024, 123);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->metin, "A-41");
    EXPECT_EQ(d->dosyaYili, 2024);
    EXPECT_EQ(d->dosyaNo, 123);
    EXPECT_FALSE(FaaliyetDamgasiGetir(1, "EFA", 41, 2024, 123));
    EXPECT_FALSE(FaaliyetDamgasiGetir(2, "EAR", 41, 2024, 123));
    EXPECT_FALSE(FaaliyetDamgasiGetir(0, "A", 41, 0, 123));
    EXPECT_FALSE(FaaliyetDamgasiGetir(0, "A", 41, 2024, 0));
}

// ---- status rules ------------------------------------------------------------------

struct DurumSatiri {
    // A null QVariant stands for a row with no status at all.
    QVariant durum;
    int tur;
    bool yeni;
    const char* baslik;
    // The expected send, ask, cancel and resend states, then whether the fields lock.
    bool gonder, sor, iptal, tekrar, kilitli;
};

// With integrator 2, a null status or -1 behaves like unsent, and so does 10. A new invoice cannot
// send or ask yet. Status 0 is a draft, which changes the title and locks the fields. In the rows
// for statuses 4 and 9, cancel opens only for kind 2, while resend opens on status 9 for both
// kinds.
TEST(EFaturaDurumKurallari, DurumdanBasliklarVeAcikKomutlar)
{
    const std::vector<DurumSatiri> tablo = {
        {QVariant(), 1, true, "Fatura &Gönder", false, false, false, false, false},
        {QVariant(), 1, false, "Fatura &Gönder", true, true, false, false, false},
        {-1, 2, true, "Fatura &Gönder", false, false, false, false, false},
        {-1, 2, false, "Fatura &Gönder", true, true, false, false, false},
        {10, 1, false, "Fatura &Gönder", true, true, false, false, false},
        {0, 1, false, "Taslak Onay / Sil", true, true, false, false, true},
        {0, 2, false, "Taslak Onay / Sil", true, true, false, false, true},
        {15, 2, false, "Fatura &Gönder", false, true, false, false, true},
        {4, 2, false, "Fatura &Gönder", false, true, true, false, true},
        {4, 1, false, "Fatura &Gönder", false, true, false, false, true},
        {8, 1, false, "Fatura &Gönder", false, true, false, false, true},
        {9, 1, false, "Fatura &Gönder", false, true, false, true, true},
        {9, 2, false, "Fatura &Gönder", false, true, true, true, true},
    };
    for (const DurumSatiri& s : tablo) {
        SCOPED_TRACE(QStringLiteral("status %1 kind %2 new %3").arg(s.durum.toString()).arg(s.tur).arg(s.yeni).toStdString());
        // The first argument is the integrator; only 2 gives a setting.
        const auto a = EFaturaDurumAyariGetir(2, s.durum, s.tur, s.yeni);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->gonderBasligi, QString::fromUtf8(s.baslik));
        EXPECT_EQ(a->gonderAcik, s.gonder);
        EXPECT_EQ(a->durumSorAcik, s.sor);
        EXPECT_EQ(a->iptalAcik, s.iptal);
        EXPECT_EQ(a->tekrarGonderAcik, s.tekrar);
        EXPECT_EQ(a->alanlarKilitli, s.kilitli);
    }
    // Other integrators keep their buttons and fields.
    EXPECT_FALSE(EFaturaDurumAyariGetir(0, 4, 1, false));
    EXPECT_FALSE(EFaturaDurumAyariGetir(1, 0, 2, false));
}

TEST(EFaturaDurumKurallari, TarihSayiKilidi)
{
    struct S {
        int tur;
        bool super;
        QVariant durum;
        bool numara, tarih;
    };
    // The number is never open on an e-invoice. The date opens only on a draft (status 0) and only
    // with full rights.
    const std::vector<S> tablo = {
        {0, false, QVariant(), true, true}, // paper keeps both
        {0, true, 4, true, true},
        {1, true, -1, false, false},
        {1, true, QVariant(), false, false},
        {1, true, 0, false, true}, // a draft's date, for full rights only
        {2, true, 0, false, true},
        {2, false, 0, false, false},
        {2, true, 4, false, false},
    };
    for (const S& s : tablo) {
        SCOPED_TRACE(QStringLiteral("kind %1 super %2 status %3").arg(s.tur).arg(s.super).arg(s.durum.toString()).toStdString());
        // Computed from kind, rights and status alone.
        const TarihSayiKilidi k = TarihSayiKilidiGetir(s.tur, s.super, s.durum);
        EXPECT_EQ(k.numaraAcik, s.numara);
        EXPECT_EQ(k.tarihAcik, s.tarih);
    }
}

} // namespace
} // namespace test_fatura_kayit_kurallari
