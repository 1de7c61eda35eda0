// The fourteen invoice printouts held to their committed page models: every
// primitive of every page (kind, source element, place, font, pen, text) of
// each layout in both forms, on two invoices that take the layouts' different
// paths. A change to the layouts' machinery that moves, drops or alters
// anything printed fails here with the first line that differs.
//
// After a deliberate change to what a layout prints, write the files again
// with KF_SAYFA_MODELI_YAZ=1 and review their diff before committing it.
#include "QtYazdir.h"

#include "DbFixture.h"
#include "SayfaModeli.h"

#include "platform/Connection.h"
#include "reports/engine/Preparer.h"
#include "reports/invoice/FaturaDokumu.h"

#include <QDateTime>

namespace test_fatura_sayfa_modelleri {
using namespace kf;
using report::Form;

namespace {

using V = QVariantMap;

// Two invoices and the settings each prints with: one that fills every
// column the layouts read with long values, a foreign currency, a discount
// and firm references, and one nearly empty in lira with every switch off.
struct Durum {
    const char* ad;
    const char* ayarlar;
    V kolonlar;
    QStringList referanslar;
};

V doluFatura()
{
    V v{{"FTFATURASERI", "ÇĞŞ"},
        {"FTFATURANO", 987654},
        {"FTFATURATARIHI", "2024-12-31 16:45:10"},
        {"FTADI", "ÖZGÜR ŞİŞECİLİK İTHALAT İHRACAT VE DIŞ TİCARET ANONİM ŞTİ."},
        {"FTCADDE", "ÇAMLIKÖY MAH. GÜLİSTAN SOK. NO:123/45 İÇ KAPI 6 ÜSKÜDAR"},
        {"FTPOSTAKODU", "34664"},
        {"FTILILCE", "ÜSKÜDAR / İSTANBUL"},
        {"FTVERGIDAIRESI", "ÜSKÜDAR VERGİ DAİRESİ"},
        {"FTVERGINO", "1234567890"},
        {"FTTESCILNO", "24340100IM012345"},
        {"FTTESCILTARIHI", "2024-12-30 00:00:00"},
        {"FTGUMRUGU", "340100"},
        {"FTREFERANSNUMARASI", "BR-2024/ÇĞİÖŞÜ-0001"},
        {"FTCIFKIYMETI", "123456789.12"},
        {"FTFATURATUTARI", "98765432.10"},
        {"FTFATURADK", "EUR"},
        {"FTGTIPSATIR1", "8471.30.00.00.00 TAŞINABİLİR BİLGİSAYARLAR"},
        {"FTGTIPSATIR2", "8473.30.80.00.00 AKSAM VE PARÇALAR"},
        {"FTMALCINSISATIR1", "DİZÜSTÜ BİLGİSAYAR, ŞARJ CİHAZI VE ÇANTASI"},
        {"FTMALCINSISATIR2", "YEDEK PARÇA (İŞLEMCİ, BELLEK, DİSK)"},
        {"FTMIKTARI", "12345.67"},
        {"FTMIKTARBIRIMI", "KGM"},
        {"FTKAPADETI", 1234},
        {"FTESYANINBULUNDUGUYER", "HALKALI GÜMRÜK ANTREPOSU B BLOK"},
        {"FTITHALATCIIHRACACATCI", "ÇAĞDAŞ GIDA TEKSTİL İNŞAAT SANAYİ VE TİCARET LİMİTED"},
        {"FTILGI", "İLGİ: 2024/ÖZEL-1 SAYILI YAZINIZ. ŞİRKETİNİZİN İTHAL ETTİĞİ EŞYANIN GÜMRÜK "
                   "İŞLEMLERİ TAMAMLANMIŞ OLUP, HİZMET BEDELİ AŞAĞIDA GÖSTERİLMİŞTİR."},
        {"FTTASTIKLIFATURA", 1},
        {"FTBEYANNAMESURETI", 0},
        {"FTDIGER", 1},
        {"FTKOMISYONTUTARI", "1234567.89"},
        {"FTKDV", "20"},
        {"FTKDVTUTARI", "246913.58"},
        {"FTTOPLAMTUTAR", "9876543.21"},
        {"FTGELENFATURANO", 445566},
        {"FTGETIRENVASITA", "MSC GÜLSÜN / 34 ÇĞŞ 123"},
        {"FTMSFORAN", "20"},
        {"FTMSF", "2469.14"},
        {"FTONTOPLAMTUTAR", "1481481.47"},
        {"FTIRSALIYENO", "İRS-9988776"},
        {"FTIRSALIYETARIHI", "2024-12-29 00:00:00"},
        {"FTPULSTR", "DAMGA VERGİSİ VE PUL BEDELİ ÖDEMESİ"},
        {"FTPULTUTAR", "1250.50"},
        {"FTFATURATIPKODU", 0},
        {"FTSUPALANTUTAR", "3500.25"},
        {"FTKIMYAGERLIKTUTAR", "410.40"},
        {"FTOZETBEYANTUTAR", "75.75"},
        {"FTKONTROLBELGETUTAR", "980.00"},
        {"FTKOLCUMUHAFAZATUTAR", "65.10"},
        {"FTTIRKARNETUTAR", "330.33"},
        {"FTBANKADEKONTTUTAR", "22.20"},
        {"FTLIRATURU", 2},
        {"FTNETAGIRLIK", "11111.11"},
        {"FTKOMISYONTIPIKODU", "T9"},
        {"FTTOPLAMISKONTO", "12345.60"},
        {"FTTOPLAMISKONTOORAN", "12.5"},
        {"FTREFERANSIMIZ", "KLV-2024-ÇĞ-000123"},
        {"FTREFERANSINIZ", "MÜŞ-REF-ÖÜ-9876"},
        {"FTTESLIMSEKLI", "CIF"},
        {"FTISLEM", "İTHALAT"},
        {"FTGELDIGIGITTIGIULKE", "004"},
        {"FTDEKONTNO", "DKN-556677"},
        {"FTALICI", "GÜNEŞ DIŞ TİCARET VE LOJİSTİK HİZMETLERİ A.Ş."}};
    for (int i = 1; i <= 14; ++i) {
        v.insert(QStringLiteral("FTSERBEST%1STR").arg(i),
                 i <= 4 ? QStringLiteral("HİZMET ŞÜÇÖĞ %1 AÇIKLAMASI UZUN METİN").arg(i)
                        : QStringLiteral("SERBEST SATIR %1: ÖZEL GÜMRÜK HİZMETİ, İŞÇİLİK VE ÇEŞİTLİ GİDERLER").arg(i));
        v.insert(QStringLiteral("FTSERBEST%1DEGER").arg(i),
                 i % 4 == 2 ? QStringLiteral("0") : QStringLiteral("%1.%2").arg(i * 111111).arg(i * 7 % 100, 2, 10,
                                                                                             QLatin1Char('0')));
    }
    return v;
}

const Durum kDurumlar[] = {
    {"dolu", "FTADRESBAS = 1, FTILBAS = 1, FTVERGIDAIRENOBAS = 1, FT1BYREFERANSNOYAZ = 1, FT1BYREFERANSNOSTRYAZ = 1",
     doluFatura(), {"FR-ÇĞŞ-0002", "FR-ÖÜİ-0001"}},
    {"sade", "FTADRESBAS = 0, FTILBAS = 0, FTVERGIDAIRENOBAS = 0, FT1BYREFERANSNOYAZ = 0, FT1BYREFERANSNOSTRYAZ = 0",
     V{{"FTFATURASERI", "A"},
       {"FTFATURANO", 1},
       {"FTFATURATARIHI", "2024-01-02 00:00:00"},
       {"FTADI", "KISA"},
       {"FTLIRATURU", 0},
       {"FTKOMISYONTUTARI", "0"},
       {"FTKDV", "0"},
       {"FTKDVTUTARI", "0"},
       {"FTTOPLAMTUTAR", "0"},
       {"FTONTOPLAMTUTAR", "0"},
       {"FTTOPLAMISKONTO", "0"},
       {"FTSERBEST1STR", "TEK SATIR"},
       {"FTSERBEST1DEGER", "0"}},
     {}},
};

class FaturaSayfaModelleri : public test::DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec(QStringLiteral("DELETE FROM FTSABIT"));
        db().exec(QStringLiteral(
            "INSERT INTO FTSABIT (FTUNVAN, FTADRES1, FTADRES2, FTADRES3, FTADRES4, FTIL, FTVERGIDAIRENO) VALUES "
            "('KELVO GÜMRÜK MÜŞAVİRLİĞİ VE DIŞ TİCARET LİMİTED ŞİRKETİ', 'HALKALI GÜMRÜK SAHASI B BLOK NO:3', "
            "'KÜÇÜKÇEKMECE / İSTANBUL', 'TEL: 0212 555 10 20  FAKS: 0212 555 10 21', 'www.kelvo.example', "
            "'İSTANBUL', 'KÜÇÜKÇEKMECE V.D. 5550001112')"));
        db().exec(QStringLiteral("INSERT INTO GUMRUKLER (KODU, ADI) VALUES ('340100', 'HALKALI GÜMRÜK MÜDÜRLÜĞÜ')"));
        db().exec(QStringLiteral("INSERT INTO OLCUBIRIMLERI (KODU, ADI) VALUES ('KGM', 'KİLOGRAM')"));
        db().exec(QStringLiteral("INSERT INTO ULKELER (KODU, ADI) VALUES ('004', 'ALMANYA')"));
        db().exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI, IPTAL) VALUES ('T9', 'GÜMRÜK İŞLEMLERİ', 0)"));
    }

    qint64 fatura(const Durum& d)
    {
        db().exec(QStringLiteral("UPDATE FTSABIT SET ") + QString::fromLatin1(d.ayarlar));
        QStringList k, p;
        for (auto it = d.kolonlar.cbegin(); it != d.kolonlar.cend(); ++it) {
            k << it.key();
            p << u':' + it.key();
        }
        const qint64 id = db().insert(
            QStringLiteral("INSERT INTO FTFATURA (%1) VALUES (%2)").arg(k.join(u','), p.join(u',')), d.kolonlar);
        for (const QString& r : d.referanslar)
            db().exec(QStringLiteral("INSERT INTO FTFIRMAREFERANS (FTFATURAID, FIRMAREFERANSNO) VALUES (:F, :R)"),
                      {{QStringLiteral("F"), id}, {QStringLiteral("R"), r}});
        return id;
    }
};

TEST_F(FaturaSayfaModelleri, EachLayoutInBothFormsPrintsItsCommittedPageModel)
{
    const QString klasor = QStringLiteral(KF_FIXTURES_DIR "/fatura-sayfalari");
    std::map<QString, QString> modeller; // file name -> text of both invoices
    for (const Durum& d : kDurumlar) {
        const qint64 id = fatura(d);
        for (int tur = 0; tur <= 6; ++tur)
            for (Form form : {Form::Full, Form::Stationery}) {
                auto r = FaturaDokumuYap(dm(), tur, form);
                ASSERT_TRUE(r);
                r->clock = [] { return QDateTime(QDate(2024, 12, 31), QTime(17, 5, 9)); };
                r->FaturaAc(id);
                const QString dosya = QStringLiteral("%1-%2.txt").arg(tur).arg(r->SinifAdi());
                modeller[dosya] += QStringLiteral("== %1\n").arg(QLatin1String(d.ad)) +
                                   test::sayfaModeliMetni(report::prepare(*r));
            }
    }
    ASSERT_EQ(modeller.size(), 14u);
    test::altinModellerleKarsilastir(modeller, klasor);
}

} // namespace
} // namespace test_fatura_sayfa_modelleri
