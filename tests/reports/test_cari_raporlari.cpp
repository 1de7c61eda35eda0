// Building a statement or a balance list as the report button does: the data
// module's fields, the message for an empty report, the preview or the file,
// and what stays in the work tables whatever the ending.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "IfadeKesici.h"

#include "core/DM1.h"
#include "core/helpers/AnsiMetin.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "reports/balance/CariGenelRaporu.h"
#include "reports/balance/TQrpCariGenel.h"
#include "reports/engine/Preparer.h"
#include "reports/statement/CariHareketRaporu.h"
#include "reports/statement/TQrpCariHareket.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace kf;
using namespace kf::test;

namespace {

Money tl(const char* s) { return *Money::parse(QString::fromLatin1(s)); }

// The spreadsheet text as written: UTF-8 after its mark, else the office's code page.
QString dosyaMetni(const QByteArray& b)
{
    return b.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(b.mid(3)) : ansiCoz(b);
}

class CariRaporlari : public DbFixture {
protected:
    CariOrnekleri o;
    ScriptedMessages mesajlar;
    QTemporaryDir klasor;
    std::unique_ptr<CariHareketDokumu> kisa, detay;
    std::unique_ptr<TQrpCariGenel> genel;
    int onizleme = 0;
    QString sonSayfa; // the preview's last "TOPLAM:" balance / "GENEL TOPLAM:" debit balance

    void SetUp() override
    {
        DbFixture::SetUp();
        o = CariOrnekleriniYaz(db());
        dm().KullaniciId = 6;
        dm().RaporFirmaKodu = o.firmaA;
        dm().RaporBasTarihi = o.ilk;
        dm().RaporBitTarihi = o.son;
        dm().RaporDovizCinsi = 1;
    }

    int satirSayisi(const char* tablo, const char* kolon)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 6").arg(QLatin1String(tablo), QLatin1String(kolon))).toInt();
    }

    CariHareketCalistirma hareket(int tur, const QString& dosya = {})
    {
        CariHareketCalistirma c;
        c.tur = tur;
        c.excel = !dosya.isNull();
        c.dosyaAdiAl = [dosya](int) { return dosya; };
        c.dokum = [this](int t) -> CariHareketDokumu& {
            auto& p = t == 6 ? detay : kisa;
            if (!p) p = std::make_unique<CariHareketDokumu>(dm(), t == 6);
            return *p;
        };
        c.onizle = [this](CariHareketDokumu& r, QWidget*) {
            ++onizleme;
            EXPECT_GT(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0) << "rows are there while previewed";
            const report::PageModel m = report::prepare(r);
            sonSayfa = m.from(m.pageCount() - 1, QStringLiteral("LblToplamBakiye")).front()->text;
        };
        return c;
    }
};

TEST_F(CariRaporlari, StatementPreviewLeavesNoRowsBehind)
{
    // The progress: the carry-over, the six sources and the reading of the rows.
    CariHareketCalistirma c = hareket(5);
    int adimlar = 0;
    QList<int> adimlarGorulen;
    c.sureBaslat = [&](int n) { adimlar = n; };
    c.sureAdim = [&](int a) { adimlarGorulen << a; };
    CariHareketDokumuAl(dm(), c);
    EXPECT_EQ(adimlar, 8);
    EXPECT_EQ(adimlarGorulen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(dm().DevredenBorc, tl("1653"));
    EXPECT_EQ(dm().DevredenAlacak, tl("430"));
    EXPECT_EQ(dm().DevredenBakiye, tl("1223"));
    // 1 223 + 600 + 250 + 444 + 120,50 + 80 + 45 + 15 − 600 − 80 − 600 − 10 − 20 − 25
    EXPECT_EQ(sonSayfa, QStringLiteral("1.442,50"));
    EXPECT_EQ(dm().QrpDokumLiraTuru, 1);
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
    EXPECT_FALSE(dm().AQCariHareket->isOpen());

    // The same instance again: the same totals.
    CariHareketDokumuAl(dm(), hareket(5));
    EXPECT_EQ(sonSayfa, QStringLiteral("1.442,50"));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(CariRaporlari, BadInputIsRefusedBeforeAnythingChanges)
{
    dm().DevredenBakiye = tl("5");
    dm().RaporFirmaKodu = 0;
    for (int tur : {5, 6}) {
        try {
            CariHareketDokumuAl(dm(), hareket(tur));
            ADD_FAILURE() << "kind " << tur << " without a firm";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("HATA: Firma seçimi yapılmamış! Rapor alınamaz..."));
        }
    }
    dm().RaporFirmaKodu = o.firmaA;
    dm().RaporBasTarihi = o.son;
    dm().RaporBitTarihi = o.ilk;
    EXPECT_THROW(CariHareketDokumuAl(dm(), hareket(5)), UserError);
    EXPECT_THROW(CariGenelListesiAl(dm(), {}), UserError);
    EXPECT_EQ(dm().DevredenBakiye, tl("5"));
    EXPECT_EQ(onizleme, 0);
}

TEST_F(CariRaporlari, EmptyPeriodShowsTheMessageWithoutThePreview)
{
    dm().RaporBasTarihi = QDate(2024, 3, 2);
    dm().RaporBitTarihi = QDate(2024, 3, 3);
    CariHareketDokumuAl(dm(), hareket(5));
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("Döküme esas kayıt bulunamadı!")});
    EXPECT_EQ(onizleme, 0);
    EXPECT_EQ(dm().DevredenBakiye, tl("1223")) << "the carry-over was taken";
}

TEST_F(CariRaporlari, StatementFilesForBothKinds)
{
    const QString dosya5 = klasor.filePath(QStringLiteral("cari5.xls"));
    const QString dosya6 = klasor.filePath(QStringLiteral("cari6.xls"));
    CariHareketDokumuAl(dm(), hareket(5, dosya5));
    CariHareketDokumuAl(dm(), hareket(6, dosya6));
    EXPECT_EQ(onizleme, 0);
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
    auto oku = [](const QString& yol) {
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
        return f.readAll();
    };
    const QByteArray b5 = oku(dosya5);
    const QByteArray b6 = oku(dosya6);
    EXPECT_TRUE(b5.endsWith("\r\n"));
    const QString t5 = dosyaMetni(b5);
    const QString t6 = dosyaMetni(b6);
    const QStringList s5 = t5.split(QStringLiteral("\r\n"));
    const QStringList s6 = t6.split(QStringLiteral("\r\n"));
    EXPECT_EQ(s5.value(0), QStringLiteral("CARİ HAREKET DÖKÜMÜ -  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"));
    EXPECT_EQ(s6.value(0), QStringLiteral("CARİ HAREKET DÖKÜMÜ (DETAYLI) -  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"));
    EXPECT_EQ(s5.value(1), QStringLiteral("FİRMA ADI: ÇAĞ DIŞ TİC. A.Ş. - Hesap Türü: TRY"));
    EXPECT_EQ(s5.value(2), QStringLiteral("Tarih\tSeri\tSeri No\tTürü\tBorç\tAlacak\tBakiye\tFTKAPATILANFATURASTR\tFTEFATURATYPE\t"));
    EXPECT_EQ(s6.value(2), QStringLiteral("Tarih\tSeri\tSeri No\tTürü\tDosya No\tTescil No\tTescil Tarihi\tBorç\tAlacak\tBakiye\t"
                                          "FTKAPATILANFATURASTR\tFTEFATURATYPE\t"));
    EXPECT_EQ(s5.size(), 3 + 11 + 1);
    EXPECT_TRUE(s6.contains(QStringLiteral("11.03.2024\tT\t0000000008\tBANKA HAVALE\tFt: A-5\tA-5\t\t,00\t600,00\t,00\tA-5\t\t")))
        << t6.toStdString();

    // A failing file leaves the work table empty too.
    CariHareketDokumuAl(dm(), hareket(5, klasor.filePath(QStringLiteral("yok/yok/cari.xls"))));
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
    ASSERT_FALSE(mesajlar.shown().isEmpty());
    EXPECT_TRUE(mesajlar.shown().last().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().last().toStdString();

    // A cancelled save dialog writes nothing and shows nothing.
    mesajlar.clear();
    CariHareketDokumuAl(dm(), hareket(5, QStringLiteral("")));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    EXPECT_EQ(onizleme, 0);
}

TEST_F(CariRaporlari, FailingPreviewLeavesNoRowsBehind)
{
    CariHareketCalistirma c = hareket(6);
    c.onizle = [](CariHareketDokumu&, QWidget*) { throw std::runtime_error("printer on fire"); };
    EXPECT_THROW(CariHareketDokumuAl(dm(), c), std::runtime_error);
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
}

CariGenelCalistirma genelCalistirma(CariRaporlari& t, std::unique_ptr<TQrpCariGenel>& genel, int& onizleme,
                                    QStringList& butonlar)
{
    CariGenelCalistirma c;
    c.dokum = [&]() -> TQrpCariGenel& {
        if (!genel) genel = std::make_unique<TQrpCariGenel>(*DM1);
        return *genel;
    };
    c.onizle = [&](TQrpCariGenel&, QWidget*) { ++onizleme; };
    c.butonlar = [&](bool acik) { butonlar << (acik ? QStringLiteral("on") : QStringLiteral("off")); };
    (void)t;
    return c;
}

TEST_F(CariRaporlari, BalanceListButtonsComeBackOnEveryEnding)
{
    QStringList butonlar;
    CariGenelCalistirma c = genelCalistirma(*this, genel, onizleme, butonlar);
    dm().RaporFirmaKodu = 0;
    CariGenelListesiAl(dm(), c);
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(butonlar, (QStringList{"off", "on"}));
    EXPECT_EQ(satirSayisi("FTCARIGENEL", "FTCGUSERID"), 3) << "rows stay until the next list";
    EXPECT_EQ(dm().RaporTarihAraligi, QStringLiteral("01.03.2024  -  31.03.2024"));
    EXPECT_FALSE(dm().AQCariGenel->isOpen());

    // A database error half way: buttons back on, no rows of this run.
    butonlar.clear();
    dm().RaporFirmaKodu = o.firmaB;
    c.sureAdim = [](int adim) {
        if (adim == 3) throw DbError(QStringLiteral("bağlantı koptu"), QString());
    };
    EXPECT_THROW(CariGenelListesiAl(dm(), c), DbError);
    EXPECT_EQ(butonlar, (QStringList{"off", "on"}));
    EXPECT_EQ(satirSayisi("FTCARIGENEL", "FTCGUSERID"), 3) << "the previous list's rows, not half of this one";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIGENEL WHERE FTCGUSERID = 6 AND FTCGFIRMAKODU = :F"),
                          {{QStringLiteral("F"), o.firmaA}}).toInt(), 1);

    // No firm with a balance: the message, no preview.
    butonlar.clear();
    c.sureAdim = nullptr;
    dm().RaporDovizCinsi = 3;
    CariGenelListesiAl(dm(), c);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("Rapora esas kayıt bulunamadı!")});
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(butonlar, (QStringList{"off", "on"}));
}

// The list's rows are written and committed on the second connection: the
// window's own connection only reads them (their statements and commit held
// the window still for half a second in a large office).
TEST_F(CariRaporlari, BalanceListRowsAreWrittenBesideTheWindow)
{
    QStringList butonlar;
    CariGenelCalistirma c = genelCalistirma(*this, genel, onizleme, butonlar);
    dm().RaporFirmaKodu = 0;
    test::IfadeKesici pencere(db());
    CariGenelListesiAl(dm(), c);
    const QRegularExpression yazan(QStringLiteral(R"(^\s*(INSERT|DELETE|UPDATE|BEGIN|COMMIT)\b)"),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const QString& m : pencere.metinler())
        EXPECT_FALSE(yazan.match(m).hasMatch()) << m.toStdString();
    EXPECT_FALSE(pencere.metinler().filter(QStringLiteral("FROM FTCARIGENEL")).isEmpty()) << "the window reads the rows";
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(satirSayisi("FTCARIGENEL", "FTCGUSERID"), 3);
}

TEST_F(CariRaporlari, BalanceListFile)
{
    QStringList butonlar;
    CariGenelCalistirma c = genelCalistirma(*this, genel, onizleme, butonlar);
    c.excel = true;
    const QString dosya = klasor.filePath(QStringLiteral("genel.xls"));
    c.dosyaAdiAl = [&](int tur) {
        EXPECT_EQ(tur, 7);
        return dosya;
    };
    dm().RaporFirmaKodu = 0;
    CariGenelListesiAl(dm(), c);
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList s = dosyaMetni(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(s.value(0), QStringLiteral("TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ"));
    EXPECT_EQ(s.value(1), QStringLiteral("Hesap Türü: TRY  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"));
    EXPECT_EQ(s.value(2), QStringLiteral("Firma Adı\tVergi No\tDevreden Bakiye\tDönem Borç\tDönem Alacak\tBorç Bakiye\tAlacak Bakiye\t"));
    EXPECT_EQ(s.size(), 3 + 3 + 1);
}

} // namespace

namespace {

QByteArray dosyaBaytlari(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray beklenenDosya(const QStringList& satirlar)
{
    QByteArray b("\xEF\xBB\xBF");
    for (const QString& s : satirlar)
        b += s.toUtf8() + "\r\n";
    return b;
}

TEST_F(CariRaporlari, FilesByteForByte)
{
    // Firm B: two old-lira debit notes (1,00 each), an old-lira invoice
    // (1 234,57) and an old-lira transfer (2,50).
    dm().RaporFirmaKodu = o.firmaB;
    const QString d5 = klasor.filePath(QStringLiteral("b5.xls")), d6 = klasor.filePath(QStringLiteral("b6.xls"));
    CariHareketDokumuAl(dm(), hareket(5, d5));
    CariHareketDokumuAl(dm(), hareket(6, d6));
    const QString alt = QStringLiteral("FİRMA ADI: ESKİ LİRA LTD. - Hesap Türü: TRY");
    EXPECT_EQ(dosyaBaytlari(d5),
              beklenenDosya({QStringLiteral("CARİ HAREKET DÖKÜMÜ -  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"), alt,
                             QStringLiteral("Tarih\tSeri\tSeri No\tTürü\tBorç\tAlacak\tBakiye\tFTKAPATILANFATURASTR\tFTEFATURATYPE\t"),
                             QStringLiteral("10.03.2024\t\t0000000041\tDEKONT\t1,00\t,00\t1,00\t\t\t"),
                             QStringLiteral("11.03.2024\t\t0000000042\tDEKONT\t1,00\t,00\t1,00\t\t\t"),
                             QStringLiteral("12.03.2024\tA\t0000000043\tFATURA\t1.234,57\t,00\t1.234,57\t\t0\t"),
                             QStringLiteral("13.03.2024\t\t0000000008\tVİRMAN(F.BORÇ)\t2,50\t,00\t2,50\t\t\t")}));
    EXPECT_EQ(dosyaBaytlari(d6),
              beklenenDosya({QStringLiteral("CARİ HAREKET DÖKÜMÜ (DETAYLI) -  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"), alt,
                             QStringLiteral("Tarih\tSeri\tSeri No\tTürü\tDosya No\tTescil No\tTescil Tarihi\tBorç\tAlacak\tBakiye\t"
                                            "FTKAPATILANFATURASTR\tFTEFATURATYPE\t"),
                             QStringLiteral("10.03.2024\t\t0000000041\tDEKONT\t\t\t\t1,00\t,00\t1,00\t\t\t"),
                             QStringLiteral("11.03.2024\t\t0000000042\tDEKONT\t\t\t\t1,00\t,00\t1,00\t\t\t"),
                             QStringLiteral("12.03.2024\tA\t0000000043\tFATURA\t\t\t\t1.234,57\t,00\t1.234,57\t\t0\t"),
                             QStringLiteral("13.03.2024\t\t0000000008\tVİRMAN(F.BORÇ)\t\t\t\t2,50\t,00\t2,50\t\t\t")}));
}

} // namespace

namespace {

TEST_F(CariRaporlari, BalanceListFileByteForByte)
{
    QStringList butonlar;
    CariGenelCalistirma c = genelCalistirma(*this, genel, onizleme, butonlar);
    c.excel = true;
    const QString dosya = klasor.filePath(QStringLiteral("genel.xls"));
    c.dosyaAdiAl = [&](int) { return dosya; };
    dm().RaporFirmaKodu = 0;
    CariGenelListesiAl(dm(), c);
    // Ordered by name the Turkish way; amounts in the data module's display formats (the
    // balance columns in the locale's currency format); "x" for a firm without a tax number.
    EXPECT_EQ(dosyaBaytlari(dosya),
              beklenenDosya({QStringLiteral("TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ"),
                             QStringLiteral("Hesap Türü: TRY  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"),
                             QStringLiteral("Firma Adı\tVergi No\tDevreden Bakiye\tDönem Borç\tDönem Alacak\tBorç Bakiye\t"
                                            "Alacak Bakiye\t"),
                             QStringLiteral("ÇAĞ DIŞ TİC. A.Ş.\t1234567890\t1.223\t1.554,5\t1.335\t₺1.442,50\t₺0,00\t"),
                             QStringLiteral("ESKİ LİRA LTD.\tx\t2,01\t1.239,07\t\t₺1.241,08\t₺0,00\t"),
                             QStringLiteral("KARŞI FİRMA\tx\t-40\t25\t17,5\t₺0,00\t(₺32,50)\t")}));
}

} // namespace
