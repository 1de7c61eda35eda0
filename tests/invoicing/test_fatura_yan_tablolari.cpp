// The invoice's side tables on screen: attachments loaded, refused by name,
// written back byte for byte and frozen once the e-invoice has gone; a project
// code typed in capitals; bank accounts and the IBAN picker; commission types
// and VAT exemptions edited, searched and deleted.
#include "FaturaEkraniTestDb.h"
#include "CocuktaOlcum.h"
#include "TestBackEnd.h"

#include "invoicing/dialogs/RadioGrubu.h"
#include "invoicing/sidetables/FaturaEkDosyalari.h"
#include "invoicing/sidetables/FaturaYanKaydiGir.h"
#include "invoicing/sidetables/TfrmFaturaEK.h"
#include "invoicing/sidetables/TfrmIBANListeGir.h"
#include "invoicing/sidetables/TfrmIBANSec.h"
#include "invoicing/sidetables/TfrmKDVIstisna.h"
#include "invoicing/sidetables/TfrmKomisyonTipi.h"
#include "platform/ui/RecordNavigator.h"
#include "platform/Select.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>
#include <iostream>

namespace test_fatura_yan_tablolari {
using namespace kf;
using namespace kf::test;

namespace {

// Typing as the keyboard does, Turkish letters included (QTest's key clicks
// know only ASCII).
void yaz(QWidget* w, const QString& metin)
{
    // Each character goes as a press and a release with key code 0 and the character as the
    // event's text, so the widget's own key handling, such as turning letters into capitals, sees
    // what a user would type.
    for (const QChar c : metin) {
        QKeyEvent basma(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &basma);
        QKeyEvent birakma(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birakma);
    }
}

// Each test starts on one freshly added invoice that is already current in the invoice dataset, so
// the attachments and project codes written by the screens belong to faturaId.
class FaturaYanTablolari : public FaturaEkraniTest {
protected:
    qint64 faturaId = 0;

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        faturaId = faturaEkle(0, 3);
        faturayiAc(faturaId);
    }

    void faturayiAc(qint64 id)
    {
        Dataset& f = *dm().AQFatura;
        // Reopens AQFatura on a single invoice; a test that adds another invoice must call this
        // before building a screen, because the screens here follow the invoice current in this
        // dataset.
        f.setSql(Select{.from = {QStringLiteral("FTFATURA")}, .where = {QStringLiteral("FTFATURAID = :FTFATURAID")}});
        f.reopen(QStringLiteral("FTFATURAID"), id);
    }

    QString dosyaYaz(const QString& yol, const QByteArray& veri)
    {
        // Files go under the test's folder, and missing parent folders are made first, so paths
        // under "a/" and "b/" can hold files of the same name.
        const QString tam = klasor().filePath(yol);
        QDir().mkpath(QFileInfo(tam).absolutePath());
        QFile f(tam);
        // A failed open is reported, but the path is still returned, so the test goes on and then
        // fails at its own checks.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(veri);
        return tam;
    }
    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        // A missing or unreadable file reads as an empty array, which then fails to match the
        // expected bytes instead of stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Counts the attachment rows of every invoice, not only those of faturaId.
    qint64 ekSayisi() { return sayi(QStringLiteral("SELECT COUNT(*) FROM FTFATURAEK")); }
};

TEST_F(FaturaYanTablolari, EkYukleAyniAdReddedilirCikartilanAyniBaytlar)
{
    QByteArray pdf("%PDF-1.4\n", 9);
    // The payload holds a NUL byte and raw escaped bytes, so the byte-for-byte round trip below
    // shows that nothing is cut at a zero or changed on the way. Its size is 9 + 1 + 12 = 22
    // bytes.
    pdf.append('\0').append("\xC3\x87\xFF\x01 gövde", 12);
    const QString ilk = dosyaYaz("a/fatura eki.pdf", pdf);
    // A second file with the same name in another folder and with different content.
    const QString ikinci = dosyaYaz("b/fatura eki.pdf", "başka içerik");

    TfrmFaturaEK f(dm());
    EXPECT_EQ(f.windowTitle(), "Fatura Ekinde Yer Alan Dosyalar");
    EXPECT_FALSE(f.SaltOkunur());
    QString secilen = ilk;
    // The file dialog is replaced by a lambda that reads secilen by reference, so assigning
    // secilen picks the next file without rebuilding the screen.
    f.YuklenecekDosyaSec = [&] { return secilen; };
    f.DosyaYukle();
    EXPECT_EQ(mesajlar.shown(), QStringList{ilk + " dosyası yüklendi."});
    EXPECT_EQ(ekSayisi(), 1);
    // Only the file's own name is stored, without its folder, which is why the file from "b/"
    // clashes with this one.
    EXPECT_EQ(deger("SELECT DOSYAADI FROM FTFATURAEK").toString(), "fatura eki.pdf");
    // DOSYABOYU holds the number of bytes loaded, 22 for this payload.
    EXPECT_EQ(deger("SELECT DOSYABOYU FROM FTFATURAEK").toLongLong(), pdf.size());
    EXPECT_EQ(deger("SELECT FTFATURAID FROM FTFATURAEK").toLongLong(), faturaId);

    // The same name from another folder is refused.
    mesajlar.clear();
    secilen = ikinci;
    f.DosyaYukle();
    // The refusal names the full path that was chosen, and no second row is written.
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: " + ikinci +
                                            " dosyası zaten yüklenmiş! Yenilemek istiyorsanız silip yeniden yükleyiniz."});
    EXPECT_EQ(ekSayisi(), 1);

    // Cancelled or vanished files load nothing and say nothing.
    mesajlar.clear();
    for (const QString& yok : {QString(), klasor().filePath("yok.pdf")}) {
        secilen = yok;
        f.DosyaYukle();
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty());

    // Written out, the bytes are those loaded.
    const QString cikan = klasor().filePath("cikan.pdf");
    QString oneri;
    // The save hook records the name the screen suggests and returns where to write. The
    // suggestion must be the stored file name, not the path it was loaded from.
    f.KaydedilecekDosyaSec = [&](const QString& o) {
        oneri = o;
        return cikan;
    };
    f.DosyaCikart();
    EXPECT_EQ(oneri, "fatura eki.pdf");
    EXPECT_EQ(oku(cikan), pdf);
    EXPECT_EQ(mesajlar.shown(), QStringList{cikan + " dosyası başarılı bir şekilde çıkartıldı."});

    mesajlar.clear();
    // A path inside folders that do not exist cannot be opened for writing, and that failure gives
    // the error message.
    f.KaydedilecekDosyaSec = [&](const QString&) { return klasor().filePath("olmayan/klasor/x.pdf"); };
    f.DosyaCikart();
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Dosya yazılamadı!"});

    // Deleted after the question, the name can be loaded again.
    mesajlar.clear();
    // The question starts with the stored file name; answering no keeps the row.
    mesajlar.expectQuestion("fatura eki.pdf Dosyasını fatura ekinden silmek istiyor musunuz?", false);
    f.DosyaSil();
    EXPECT_EQ(ekSayisi(), 1);
    mesajlar.expectQuestion("fatura eki.pdf Dosyasını fatura ekinden silmek istiyor musunuz?", true);
    f.DosyaSil();
    EXPECT_EQ(ekSayisi(), 0);
    // With the row gone, the name is free again, and the bytes of the second file become the
    // stored ones.
    secilen = ikinci;
    f.DosyaYukle();
    EXPECT_EQ(ekSayisi(), 1);
    EXPECT_EQ(oku(ikinci), deger("SELECT DOSYA FROM FTFATURAEK").toByteArray());
}

// A file over the bound is refused with its name before any of it is read
// (a sparse file: its size costs no disk).
TEST_F(FaturaYanTablolari, EkDosyaBoyuSinirli)
{
    TfrmFaturaEK f(dm());
    QString secilen;
    f.YuklenecekDosyaSec = [&] { return secilen; };
    // The sizes are one byte over kEnBuyukFaturaEki and 4 << 30 = 4294967296 bytes, a length that
    // does not fit in a 32-bit integer. Both must be caught from the size alone.
    for (const qint64 boy : {kEnBuyukFaturaEki + 1, qint64(4LL << 30)}) {
        secilen = klasor().filePath(QStringLiteral("büyük-%1.pdf").arg(boy));
        QFile dosya(secilen);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly) && dosya.resize(boy));
        dosya.close();
        mesajlar.clear();
        f.DosyaYukle();
        EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: %1 dosyası 50 MB'den büyük! Faturaya en fazla 50 MB'lik "
                                                               "bir dosya eklenebilir.")
                                                    .arg(secilen)});
        // Neither size leaves a row behind.
        EXPECT_EQ(ekSayisi(), 0);
    }
}

// A large attachment lives once in memory: read from its file, kept by the
// list, written out; the embedded database takes its bytes onto the stored
// row in place, the server's statement gets them bound once more.
TEST_F(FaturaYanTablolari, BuyukEkBellekteBirKezTutulur)
{
    constexpr qint64 kMB = 1 << 20;
    const QString dosya = klasor().filePath(QStringLiteral("büyük ek.pdf"));
    // The 30 MB buffer is filled with a varying pattern, so the comparisons below would show a
    // shifted or repeated block.
    QByteArray icerik(30 * kMB, Qt::Uninitialized);
    for (qsizetype i = 0; i < icerik.size(); ++i)
        icerik[i] = char(i * 7 + i / 4099);
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size());
    }
    // The test's own copy is released by clear and squeeze, so it is not part of the memory
    // measured below.
    icerik.clear();
    icerik.squeeze();
    TfrmFaturaEK f(dm());
    f.YuklenecekDosyaSec = [&] { return dosya; };
    // The peak from here on: what was held before is the base.
    {
        // On Linux, writing 5 to /proc/self/clear_refs resets the process's peak resident size, so
        // the peak read afterwards covers only the load.
        QFile sifirla(QStringLiteral("/proc/self/clear_refs"));
        ASSERT_TRUE(sifirla.open(QIODevice::WriteOnly) && sifirla.write("5") == 1);
    }
    const qint64 once = durumBellegi("VmRSS");
    f.DosyaYukle();
    // The rise is the peak read under VmHWM after the load, less the resident size read under
    // VmRSS before it.
    const qint64 artis = durumBellegi("VmHWM") - once;
    std::cout << "30 MB attachment stored: peak rise " << artis / kMB << " MB" << std::endl;
    EXPECT_EQ(mesajlar.shown(), QStringList{dosya + " dosyası yüklendi."});
    // Once the file's size, and a little. On the server's run the stand-in
    // behind the driver takes the bound value twice more (its own binding to
    // the file and the file's record): none of that is the program's.
    EXPECT_LT(artis, (sqlServerRun() ? 105 : 45) * kMB);

    const QString cikan = klasor().filePath("cikan.pdf");
    f.KaydedilecekDosyaSec = [&](const QString&) { return cikan; };
    f.DosyaCikart();
    // The comparisons use == inside EXPECT_TRUE, so a failure does not print 30 MB of bytes. The
    // extracted file, the stored column and the size column all match the source.
    EXPECT_TRUE(oku(cikan) == oku(dosya));
    EXPECT_TRUE(deger("SELECT DOSYA FROM FTFATURAEK").toByteArray() == oku(dosya));
    EXPECT_EQ(deger("SELECT DOSYABOYU FROM FTFATURAEK").toLongLong(), 30 * kMB);
}

TEST_F(FaturaYanTablolari, GonderilmisFaturaninEkleriSaltOkunur)
{
    struct Durum {
        QVariant status;
        bool saltOkunur;
    };
    // The pairs are each EFATURASTATUS value and whether its attachments must be frozen. Values 4
    // and 0 freeze them, while -1, 10 and null leave them editable.
    const Durum durumlar[] = {{4, true}, {0, true}, {-1, false}, {10, false}, {QVariant(), false}};
    const QString dosya = dosyaYaz("ek.xml", "<Invoice/>");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.status.toString().toStdString());
        // Each state gets its own invoice, which is made current before the screen is built and
        // already holds one stored attachment.
        const qint64 id = faturaEkle(1, 3, {{"EFATURASTATUS", d.status}});
        faturayiAc(id);
        db().exec(QStringLiteral("INSERT INTO FTFATURAEK (FTFATURAID, DOSYAADI, DOSYABOYU, DOSYA) VALUES (:F, "
                                 "'ek.xml', 10, :D)"),
                  {{"F", id}, {"D", QByteArray("<Invoice/>")}});
        TfrmFaturaEK f(dm());
        EXPECT_EQ(f.SaltOkunur(), d.saltOkunur);
        // When frozen, the upload button, the delete button and the navigator's edit button are
        // all unavailable, and column 3 of the grid cannot be edited.
        EXPECT_EQ(f.BitBtnYukle->isEnabled(), !d.saltOkunur);
        EXPECT_EQ(f.BitBtnSil->isEnabled(), !d.saltOkunur);
        EXPECT_EQ(f.DBNavigator1->edit->isVisibleTo(&f), !d.saltOkunur);
        EXPECT_EQ(bool(f.DBGrid1->model()->flags(f.DBGrid1->model()->index(0, 3)) & Qt::ItemIsEditable),
                  !d.saltOkunur);
        // Only the description is ever typed in.
        EXPECT_FALSE(f.DBGrid1->model()->flags(f.DBGrid1->model()->index(0, 0)) & Qt::ItemIsEditable);

        f.YuklenecekDosyaSec = [&] { return dosya; };
        f.DosyaSil(); // read-only: no question; editable: the question is refused
        if (!d.saltOkunur)
            mesajlar.expectQuestion("Dosyasını fatura ekinden silmek", false);
        f.DosyaSil();
        const QString cikan = klasor().filePath("cikan.xml");
        f.KaydedilecekDosyaSec = [&](const QString&) { return cikan; };
        // Extraction works in either state, and none of the delete calls removed the attachment.
        f.DosyaCikart();
        EXPECT_EQ(oku(cikan), "<Invoice/>");
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTFATURAEK WHERE FTFATURAID = %1").arg(id)), 1);
        // The messages of this state are cleared before the next one.
        mesajlar.clear();
    }
}

TEST_F(FaturaYanTablolari, ProjeKoduBuyukHarfleKaydedilir)
{
    // The project code dataset is opened for faturaId. YeniProjeKodu set to true makes the editor
    // add a row instead of changing the current one.
    dm().AQFtProjeKodu->setParam(QStringLiteral("FTFATURAID"), faturaId);
    dm().AQFtProjeKodu->open();
    dm().YeniProjeKodu = true;
    TfrmFTProjeKoduGir g(dm());
    EXPECT_EQ(g.windowTitle(), "Fatura Proje Kodu Giriş & Güncelleme");
    yaz(g.Edit, QStringLiteral("proje-ı1"));
    // Typed text becomes capitals by Turkish rules: the dotless ı becomes I, so "proje-ı1" is
    // stored as "PROJE-I1".
    EXPECT_EQ(g.Edit->text(), QStringLiteral("PROJE-I1"));
    g.BitBtnKaydet->click();
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(deger("SELECT KODU FROM FTPROJEKODU").toString(), QStringLiteral("PROJE-I1"));
    EXPECT_EQ(deger("SELECT FTFATURAID FROM FTPROJEKODU").toLongLong(), faturaId);

    // "&Kapat" keeps nothing of what was typed.
    dm().YeniProjeKodu = false;
    // With YeniProjeKodu false, the editor works on the row just saved.
    TfrmFTProjeKoduGir d(dm());
    yaz(d.Edit, QStringLiteral("x"));
    d.BitBtnKapat->click();
    EXPECT_EQ(deger("SELECT KODU FROM FTPROJEKODU").toString(), QStringLiteral("PROJE-I1"));
}

TEST_F(FaturaYanTablolari, BankaHesabininZorunluAlanlari)
{
    dm().AQIBANListe->open();
    TfrmIBANListeGir g(dm());
    // YeniHesap is set before show, so the form opens for a new account with currency item 0
    // already chosen.
    g.YeniHesap = true;
    g.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.RadioGroupDoviz->itemIndex(), 0); // TRY

    // A name made only of spaces counts as empty. Kaydet returns false, shows the name error and
    // moves the focus to the name field.
    yaz(g.EditHesapAdi, QStringLiteral("   "));
    EXPECT_FALSE(g.Kaydet());
    EXPECT_EQ(mesajlar.shown().last(), "HATA: Lütfen \"Hesap Adı\" bilgisini giriniz!");
    EXPECT_EQ(g.focusWidget(), g.EditHesapAdi);

    // selectAll lets the typed text replace the spaces.
    g.EditHesapAdi->selectAll();
    yaz(g.EditHesapAdi, QStringLiteral("ziraat usd"));
    // The checks run in order, the name and then the IBAN, and nothing is written while one of
    // them fails.
    EXPECT_FALSE(g.Kaydet());
    EXPECT_EQ(mesajlar.shown().last(), "HATA: Lütfen \"IBAN\" bilgisini giriniz!");
    EXPECT_EQ(g.focusWidget(), g.EditIBAN);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTIBANLISTE")), 0);

    yaz(g.EditIBAN, QStringLiteral("tr12 0001 0000 0000 0000 0000 01"));
    // Item 1 of the currency group is stored as 2 in FTHESAPDOVIZ.
    g.RadioGroupDoviz->oge(1)->click();
    yaz(g.EditOdemeNot, QStringLiteral("açıklamaya fatura no yazınız"));
    g.BitBtnKaydet->click();
    // Saving through the button hides the form.
    EXPECT_FALSE(g.isVisible());
    // The name, the IBAN and the payment note are all stored in capitals by Turkish rules, so i
    // becomes İ and ı becomes I.
    EXPECT_EQ(deger("SELECT FTHESAPADI FROM FTIBANLISTE").toString(), QStringLiteral("ZİRAAT USD"));
    EXPECT_EQ(deger("SELECT FTIBAN FROM FTIBANLISTE").toString(), QStringLiteral("TR12 0001 0000 0000 0000 0000 01"));
    EXPECT_EQ(deger("SELECT FTHESAPDOVIZ FROM FTIBANLISTE").toInt(), 2);
    EXPECT_EQ(deger("SELECT FTODEMENOT FROM FTIBANLISTE").toString(), QStringLiteral("AÇIKLAMAYA FATURA NO YAZINIZ"));
}

TEST_F(FaturaYanTablolari, IbanSecimi)
{
    {
        // On an empty list, Sec neither closes the picker nor fills a choice, and Secilen_Doviz
        // stays 0.
        TfrmIBANSec bos(dm());
        bos.show();
        bos.BitBtnSec->click();
        EXPECT_TRUE(bos.isVisible());
        EXPECT_TRUE(bos.Secilen_IBANNo.isEmpty());
        EXPECT_EQ(bos.Secilen_Doviz, 0);
    }
    ekle("FTIBANLISTE", {{"FTHESAPADI", "TL HESABI"}, {"FTIBAN", "TR01"}, {"FTHESAPDOVIZ", 1}, {"FTODEMENOT", "NOT 1"}});
    ekle("FTIBANLISTE", {{"FTHESAPADI", "EURO HESABI"}, {"FTIBAN", "TR03"}, {"FTHESAPDOVIZ", 3}, {"FTODEMENOT", "NOT 3"}});
    TfrmIBANSec s(dm());
    s.show();
    // The grid shows currency 3 as "EUR" in column 2.
    EXPECT_EQ(s.DBGrid1->model()->index(1, 2).data().toString(), "EUR");
    s.DBGrid1->selectRow(1);
    // A double click chooses the row. The picker closes, copies the row's IBAN, currency and
    // payment note, and closes AQIBANListe.
    s.DBGrid1->doubleClicked(s.DBGrid1->model()->index(1, 0));
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.Secilen_IBANNo, "TR03");
    EXPECT_EQ(s.Secilen_Doviz, 3);
    EXPECT_EQ(s.Secilen_OdemeNot, "NOT 3");
    EXPECT_FALSE(dm().AQIBANListe->isOpen());
}

TEST_F(FaturaYanTablolari, KomisyonTipiGirisiVeSilme)
{
    // The table is emptied first, so the counts below see only what this test writes.
    db().exec(QStringLiteral("DELETE FROM KOMISYONTIPI"));
    dm().YeniKomisyonTipi = true;
    dm().AQKomisyonTipi->open();
    {
        TfrmKomisyonTipiGir g(dm());
        // The code and the name are stored in capitals by Turkish rules, so "ith" becomes "İTH".
        yaz(g.EditKodu, QStringLiteral("ith"));
        yaz(g.EditAdi, QStringLiteral("ithalat müşavirliği"));
        g.BitBtnKaydet->click();
        EXPECT_EQ(g.result(), QDialog::Accepted);
    }
    EXPECT_EQ(deger("SELECT ADI FROM KOMISYONTIPI WHERE KODU = 'İTH'").toString(), QStringLiteral("İTHALAT MÜŞAVİRLİĞİ"));
    // A new commission type is stored as not withdrawn, with IPTAL set to 0.
    EXPECT_EQ(deger("SELECT IPTAL FROM KOMISYONTIPI").toInt(), 0);

    // A code already used: the database refuses and the editor stays open.
    {
        TfrmKomisyonTipiGir g(dm());
        g.show();
        yaz(g.EditKodu, QStringLiteral("ith"));
        // Kaydet reports the refusal by returning false.
        EXPECT_FALSE(g.Kaydet());
        EXPECT_TRUE(mesajlar.shown().last().startsWith("HATA"));
        EXPECT_TRUE(g.isVisible());
        g.BitBtnKapat->click();
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KOMISYONTIPI")), 1);

    // Withdrawn through the editor of the current row, shown as "X".
    dm().YeniKomisyonTipi = false;
    {
        TfrmKomisyonTipiGir g(dm());
        // With YeniKomisyonTipi false, the editor is filled from the current row of
        // AQKomisyonTipi.
        EXPECT_EQ(g.EditKodu->text(), QStringLiteral("İTH"));
        g.CheckBoxIptal->click();
        g.BitBtnKaydet->click();
    }
    TfrmKomisyonTipi liste(dm());
    // Column 2 of the list marks the withdrawn type.
    EXPECT_EQ(liste.DBGrid1->model()->index(0, 2).data().toString(), "X");
    // Refusing the question keeps the row; accepting it deletes the row.
    mesajlar.expectQuestion("Komisyon tipini silmek istiyor musunuz?", false);
    liste.BitBtnSil->click();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KOMISYONTIPI")), 1);
    mesajlar.expectQuestion("Komisyon tipini silmek istiyor musunuz?", true);
    liste.BitBtnSil->click();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KOMISYONTIPI")), 0);
    // An empty list asks nothing.
    liste.BitBtnSil->click();
    // On an empty list, Degistir does nothing either.
    liste.BitBtnDegistir->click();
}

TEST_F(FaturaYanTablolari, KdvIstisnalariAramaVeSilme)
{
    db().exec(QStringLiteral("DELETE FROM KDVISTISNALARI"));
    // Three exemptions, one of them withdrawn, are inserted out of code order, so the list's
    // sorting shows.
    ekle("KDVISTISNALARI", {{"KODU", "301"}, {"ADI", QStringLiteral("11/1-a Mal İhracatı")}, {"IPTAL", 0}});
    ekle("KDVISTISNALARI", {{"KODU", "201"}, {"ADI", QStringLiteral("17/1 Kültür ve Eğitim Amacı")}, {"IPTAL", 1}});
    ekle("KDVISTISNALARI", {{"KODU", "308"}, {"ADI", QStringLiteral("13/a Deniz Hava ve Demiryolu Taşıma Araçları İhracatı")},
                            {"IPTAL", 0}});
    TfrmKDVIstisna liste(dm());
    EXPECT_EQ(liste.windowTitle(), "KDV İstisnaları");
    Dataset& ds = liste.dataset();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(liste.DBGrid1->model()->index(0, 0).data().toString(), "201"); // ordered by code
    // A withdrawn row shows "İptal" in column 2.
    EXPECT_EQ(liste.DBGrid1->model()->index(0, 2).data().toString(), QStringLiteral("İptal"));

    // Contains-search in Turkish capitals; "S&onraki" goes on after the current row.
    yaz(liste.EditAra, QStringLiteral("ihracat"));
    // The search runs as each letter is typed and lands on 301, the first of the two names that
    // contain the word.
    EXPECT_EQ(ds.field("KODU").asString(), "301");
    liste.BitBtnSonraki->click();
    EXPECT_EQ(ds.field("KODU").asString(), "308");
    // Ara searches again from the top and goes back to 301.
    liste.BitBtnAra->click();
    EXPECT_EQ(ds.field("KODU").asString(), "301");

    // The current row, 301, is the one deleted.
    mesajlar.expectQuestion("Kayıtı silmek istiyor musunuz?", true);
    liste.BitBtnSil->click();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM KDVISTISNALARI WHERE KODU = '301'")), 0);

    // The editor of a new code: not withdrawn, typed as it stands.
    {
        // The second argument, true, opens the editor for a new code.
        TfrmKDVIstisnaGir g(dm(), true);
        EXPECT_EQ(g.windowTitle(), QStringLiteral("KDV İstisnaları Giriş & Güncelleme"));
        EXPECT_FALSE(g.CheckBoxIptal->isChecked());
        yaz(g.EditKodu, QStringLiteral("350"));
        yaz(g.EditAdi, QStringLiteral("Diğerleri"));
        g.BitBtnKaydet->click();
    }
    // Unlike the commission type, the name keeps the case it was typed in.
    EXPECT_EQ(deger("SELECT ADI FROM KDVISTISNALARI WHERE KODU = '350'").toString(), QStringLiteral("Diğerleri"));
    liste.show();
    liste.BitBtnKapat->click();
    // Closing the list also closes AQKDVIstisna.
    EXPECT_FALSE(dm().AQKDVIstisna->isOpen());
}

} // namespace
} // namespace test_fatura_yan_tablolari
