/*
 * Builds a demo office and stores one paper invoice for each layout type from 0 to 6, keeping
 * their ids for the tests. The constructor fails with an exception if the office did not set up,
 * fills the header settings only when the title is empty, then writes the seven invoices in type
 * order. faturaYaz reads one customs file with its declarant and sender and maps its columns onto
 * invoice columns. It lets the layout's totals routine derive the amounts from typed inputs, then
 * inserts the invoice and copies the file's firm references onto it.
 */
#pragma once
// The demo office of the customs stand-in with one paper invoice of each
// layout of its own (whatever invoices the demo brings), made from a demo
// customs file and its client, as the invoice screen would have stored it: its amounts typed, its totals from the layout's own
// totals routine.
#include "core/DM1.h"
#include "invoicing/totals/FaturaToplamlari.h"
#include "platform/Connection.h"

#include <QDateTime>
#include "DemoVeritabani.h"
#include <QSqlQuery>
#include <array>
#include <memory>
#include <stdexcept>

namespace kf::test {

// ofis_ is initialised before the constructor body runs, so the office exists by the time the
// invoices are written.
class DemoFaturalari {
public:
    // Throws std::runtime_error with the office's own message when setup failed, and also when any
    // invoice cannot be written.
    DemoFaturalari()
    {
        if (!ofis_.kuruldu())
            throw std::runtime_error(ofis_.kuruldu().message());
        ofisAyarlari();
        for (int tur = 0; tur < 7; ++tur)
            ids_[std::size_t(tur)] = faturaYaz(tur);
    }
    TDM1& dm() { return ofis_.dm(); }
    Connection& db() { return ofis_.db(); }
    // tur must lie from 0 to 6; the array is indexed without a bounds check.
    qint64 faturaId(int tur) const { return ids_[std::size_t(tur)]; }

private:
    // The office's header and print switches, as a new office fills them in
    // the settings screen (kept when the demo brings its own).
    void ofisAyarlari()
    {
        // Keeps a header the demo already has; the UPDATE has no WHERE clause and changes whatever
        // FTSABIT rows exist.
        if (!db().scalar(QStringLiteral("SELECT FTUNVAN FROM FTSABIT")).toString().isEmpty())
            return;
        db().exec(QStringLiteral(
            "UPDATE FTSABIT SET FTUNVAN = 'KELVO GÜMRÜK MÜŞAVİRLİĞİ LTD. ŞTİ.', "
            "FTADRES1 = 'HALKALI GÜMRÜK SAHASI B BLOK NO:3', FTADRES2 = 'KÜÇÜKÇEKMECE / İSTANBUL', "
            "FTADRES3 = 'TEL: 0212 555 10 20  FAKS: 0212 555 10 21', FTADRES4 = 'www.kelvo.example', "
            "FTIL = 'İSTANBUL', FTVERGIDAIRENO = 'KÜÇÜKÇEKMECE V.D. 5550001112', FTADRESBAS = 1, FTILBAS = 1, "
            "FTVERGIDAIRENOBAS = 1, FT1BYREFERANSNOYAZ = 1, FT1BYREFERANSNOSTRYAZ = 0"));
    }

    // An invoice of layout `tur` from the demo's customs file number tur + 1
    // (the files repeat when there are fewer) and the file's declarant.
    qint64 faturaYaz(int tur)
    {
        // Zero files would make tur % dosyaSayisi undefined, so that case throws first.
        const int dosyaSayisi = db().scalar(QStringLiteral("SELECT COUNT(*) FROM DOSYALAR")).toInt();
        if (dosyaSayisi == 0)
            throw std::runtime_error("the demo has no customs files");
        // The file number is tur % dosyaSayisi + 1; with 3 files, type 4 reads file 4 % 3 + 1 = 2.
        // A missing number throws below.
        QSqlQuery q = db().query(
            QStringLiteral(
                "SELECT D.DOSYAID, D.TESCILNO, D.TESCILTARIHI, D.TESCILGUMRUKKODU, D.REFERANSNUMARASI, "
                "D.FATURATUTARI, D.FATURADK, D.FATURATLKARSILIGI, D.KAPADEDI, D.BRUTAGIRLIK, D.NETAGIRLIK, "
                "D.CIKISULKEKODU, D.ESYANINBULUNDUGUYER, D.TESLIMSEKLI, D.CIKISTAKIARACINKIMLIGI, D.PROJEADI, "
                "D.DOSYAYIL, D.DOSYANO, A.ADRESID, A.ADI, A.CADDE, A.POSTAKODU, A.ILILCE, A.VERGIDAIRESI, "
                "A.VERGINO, G.ADI AS GONDERICI "
                "FROM DOSYALAR D JOIN ADRES A ON A.ADRESID = D.BEYANSAHIBIADRESID "
                "LEFT JOIN ADRES G ON G.ADRESID = D.GONDERICIADRESID WHERE D.DOSYANO = :N"),
            {{QStringLiteral("N"), tur % dosyaSayisi + 1}});
        if (!q.next())
            throw std::runtime_error("no customs file");
        // Reads a column of the current row by name; it is valid only until q.finish().
        auto v = [&](const char* k) { return q.value(QLatin1String(k)); };
        const qint64 dosyaId = v("DOSYAID").toLongLong();
        // Invoice numbers run from 9001 to 9007; the date is today at midnight as ISO text; the
        // sender comes from a LEFT JOIN and may be NULL.
        QVariantMap f{
            {QStringLiteral("FTFATURASERI"), QStringLiteral("A")},
            {QStringLiteral("FTFATURANO"), 9001 + tur},
            {QStringLiteral("FTFATURATARIHI"), QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 00:00:00")},
            {QStringLiteral("FTFATURATIPKODU"), tur},
            {QStringLiteral("EFATURATYPE"), 0},
            {QStringLiteral("EFATURASERVICE"), 0},
            {QStringLiteral("FTIPTAL"), 0},
            {QStringLiteral("FTDOSYAYIL"), v("DOSYAYIL")},
            {QStringLiteral("FTDOSYANO"), v("DOSYANO")},
            {QStringLiteral("FTADRESID"), v("ADRESID")},
            {QStringLiteral("FTADI"), v("ADI")},
            {QStringLiteral("FTCADDE"), v("CADDE")},
            {QStringLiteral("FTPOSTAKODU"), v("POSTAKODU")},
            {QStringLiteral("FTILILCE"), v("ILILCE")},
            {QStringLiteral("FTVERGIDAIRESI"), v("VERGIDAIRESI")},
            {QStringLiteral("FTVERGINO"), v("VERGINO")},
            {QStringLiteral("FTTESCILNO"), v("TESCILNO")},
            {QStringLiteral("FTTESCILTARIHI"), v("TESCILTARIHI")},
            {QStringLiteral("FTGUMRUGU"), v("TESCILGUMRUKKODU")},
            {QStringLiteral("FTREFERANSNUMARASI"), v("REFERANSNUMARASI")},
            {QStringLiteral("FTCIFKIYMETI"), v("FATURATLKARSILIGI")},
            {QStringLiteral("FTFATURATUTARI"), v("FATURATUTARI")},
            {QStringLiteral("FTFATURADK"), v("FATURADK")},
            {QStringLiteral("FTKAPADETI"), v("KAPADEDI")},
            {QStringLiteral("FTMIKTARI"), v("BRUTAGIRLIK")},
            {QStringLiteral("FTMIKTARBIRIMI"), QStringLiteral("KGM")},
            {QStringLiteral("FTNETAGIRLIK"), v("NETAGIRLIK")},
            {QStringLiteral("FTGELDIGIGITTIGIULKE"), v("CIKISULKEKODU")},
            {QStringLiteral("FTESYANINBULUNDUGUYER"), v("ESYANINBULUNDUGUYER")},
            {QStringLiteral("FTTESLIMSEKLI"), v("TESLIMSEKLI")},
            {QStringLiteral("FTGETIRENVASITA"), v("CIKISTAKIARACINKIMLIGI")},
            {QStringLiteral("FTITHALATCIIHRACACATCI"), v("GONDERICI")},
            {QStringLiteral("FTALICI"), v("ADI")},
            {QStringLiteral("FTMALCINSISATIR1"),
             v("PROJEADI").toString().isEmpty() ? QStringLiteral("MAKİNE VE AKSAMI") : v("PROJEADI")},
            {QStringLiteral("FTREFERANSIMIZ"), v("REFERANSNUMARASI")},
            {QStringLiteral("FTKOMISYONTIPIKODU"), QStringLiteral("K2")},
        };
        // The file's row is let go before the next statement: the server
        // takes none while a result is unread.
        q.finish();
        // The first item's customs tariff code, since the items are ordered by item sequence
        // number.
        const QVariant gtip = db().scalar(
            QStringLiteral("SELECT GTIP FROM KALEMLER WHERE DOSYAID = :D ORDER BY KALEMSIRANO"),
            {{QStringLiteral("D"), dosyaId}});
        f.insert(QStringLiteral("FTGTIPSATIR1"), gtip);
        // Only the inputs are set here (type, 20 percent VAT, today); the totals routine fills the
        // derived amounts.
        FaturaTutarlari t;
        t.FTFATURATIPKODU = tur;
        t.FTKDV = Decimal::fromInt(20);
        t.FTFATURATARIHI = QDateTime::currentDateTime();
        auto tutar = [](const char* s) { return *Money::parse(QString::fromLatin1(s)); };
        // Sets free line i's text and amount; amounts pass through the same unchecked parse as
        // tutar.
        auto satir = [&](int i, const char* metin, const char* deger) {
            t.satir(i).STR = QString::fromUtf8(metin);
            t.satir(i).DEGER = tutar(deger);
        };
        // Each type gets its own typed inputs: types 0 and 1 a commission, type 2 a commission
        // with extra charges in currency 3, types 3 to 6 free lines, with a 10 percent discount on
        // type 3 and a 20 percent rate on type 5.
        switch (tur) {
        case 0:
            t.FTKOMISYONTUTARI = tutar("4250.00");
            f.insert(QStringLiteral("FTILGI"), QStringLiteral("BEYANNAME TANZİMİ VE GÜMRÜK MÜŞAVİRLİK HİZMET BEDELİ"));
            f.insert(QStringLiteral("FTTASTIKLIFATURA"), 1);
            f.insert(QStringLiteral("FTBEYANNAMESURETI"), 1);
            f.insert(QStringLiteral("FTDIGER"), 0);
            break;
        case 1:
            t.FTKOMISYONTUTARI = tutar("3000.00");
            f.insert(QStringLiteral("FTGELENFATURANO"), 45871);
            f.insert(QStringLiteral("FTIRSALIYENO"), QStringLiteral("A-102"));
            break;
        case 2:
            t.FTLIRATURU = 3;
            t.FTKOMISYONTUTARI = tutar("2500.00");
            f.insert(QStringLiteral("FTILGI"), QStringLiteral("GÜMRÜK MÜŞAVİRLİK HİZMET BEDELİ"));
            t.FTSUPALANTUTAR = tutar("400.00");
            t.FTKONTROLBELGETUTAR = tutar("250.00");
            t.FTPULTUTAR = tutar("120.50");
            t.FTPULSTR = QStringLiteral("DAMGA VERGİSİ");
            satir(1, "ARDİYE BEDELİ", "300.00");
            f.insert(QStringLiteral("FTIRSALIYENO"), QStringLiteral("A-205"));
            f.insert(QStringLiteral("FTIRSALIYETARIHI"), f.value(QStringLiteral("FTFATURATARIHI")));
            break;
        case 3:
            satir(1, "GÜMRÜK MÜŞAVİRLİK HİZMET BEDELİ", "3500.00");
            satir(2, "BEYANNAME TANZİM ÜCRETİ", "750.00");
            satir(3, "ÖZET BEYAN İŞLEMLERİ", "400.00");
            satir(4, "KONTROL BELGESİ TAKİBİ", "250.75");
            t.FTTOPLAMISKONTOORAN = Decimal::fromInt(10);
            f.insert(QStringLiteral("FTDEKONTNO"), QStringLiteral("D-%1").arg(700 + tur));
            f.insert(QStringLiteral("FTISLEM"), QStringLiteral("İTHALAT"));
            f.insert(QStringLiteral("FTREFERANSINIZ"), QStringLiteral("PO-4471"));
            f.insert(QStringLiteral("FTIRSALIYENO"), QStringLiteral("A-311"));
            f.insert(QStringLiteral("FTIRSALIYETARIHI"), f.value(QStringLiteral("FTFATURATARIHI")));
            break;
        case 4:
            satir(1, "NAKLİYE BEDELİ", "6000.00");
            satir(2, "ELLEÇLEME ÜCRETİ", "850.00");
            satir(3, "ARDİYE BEDELİ", "1200.50");
            break;
        case 5:
            satir(1, "GÜMRÜK MÜŞAVİRLİK ÜCRETİ", "5000.00");
            t.FTMSFORAN = Decimal::fromInt(20);
            break;
        case 6:
            t.FTLIRATURU = 2;
            satir(1, "CUSTOMS CLEARANCE SERVICE", "350.00");
            satir(3, "DOCUMENT FEE", "45.50");
            break;
        }
        // Type 0 is totalled from its commission by Tip0KomisyonDegisti; every other type by
        // FaturaToplamHesapla.
        if (tur == 0)
            Tip0KomisyonDegisti(t);
        else
            FaturaToplamHesapla(t);
        // Amounts are stored as text with two decimals.
        auto para = [](Money m) { return QVariant(m.toString(2)); };
        f.insert(QStringLiteral("FTLIRATURU"), t.FTLIRATURU);
        // The stored VAT rate matches the 20 given to the totals routine.
        f.insert(QStringLiteral("FTKDV"), 20);
        for (const auto& [kolon, deger] :
             {std::pair{"FTKOMISYONTUTARI", t.FTKOMISYONTUTARI}, {"FTONTOPLAMTUTAR", t.FTONTOPLAMTUTAR},
              {"FTKDVTUTARI", t.FTKDVTUTARI}, {"FTTOPLAMTUTAR", t.FTTOPLAMTUTAR}, {"FTTOPLAMISKONTO", t.FTTOPLAMISKONTO},
              {"FTMSF", t.FTMSF}, {"FTSUPALANTUTAR", t.FTSUPALANTUTAR}, {"FTKONTROLBELGETUTAR", t.FTKONTROLBELGETUTAR},
              {"FTPULTUTAR", t.FTPULTUTAR}})
            f.insert(QString::fromLatin1(kolon), para(deger));
        // Optional columns are written only when set: a non-empty stamp text, and rates above
        // zero.
        if (!t.FTPULSTR.isEmpty())
            f.insert(QStringLiteral("FTPULSTR"), t.FTPULSTR);
        if (t.FTTOPLAMISKONTOORAN > Decimal())
            f.insert(QStringLiteral("FTTOPLAMISKONTOORAN"), t.FTTOPLAMISKONTOORAN.toString());
        if (t.FTMSFORAN > Decimal())
            f.insert(QStringLiteral("FTMSFORAN"), t.FTMSFORAN.toString());
        // Free lines whose text is empty are not stored at all.
        for (int i = 1; i <= SerbestSatirSayisi; ++i)
            if (!t.satir(i).STR.isEmpty()) {
                f.insert(QStringLiteral("FTSERBEST%1STR").arg(i), t.satir(i).STR);
                f.insert(QStringLiteral("FTSERBEST%1DEGER").arg(i), para(t.satir(i).DEGER));
            }
        // Column and placeholder lists are built in the map's key order, so each :name lines up
        // with its column.
        QStringList kolonlar, yerler;
        for (auto it = f.cbegin(); it != f.cend(); ++it) {
            kolonlar << it.key();
            yerler << u':' + it.key();
        }
        const qint64 id = db().insert(QStringLiteral("INSERT INTO FTFATURA (%1) VALUES (%2)")
                                          .arg(kolonlar.join(u','), yerler.join(u',')),
                                      f);
        // Copies the file's firm reference numbers onto the new invoice.
        db().exec(QStringLiteral("INSERT INTO FTFIRMAREFERANS (FTFATURAID, FIRMAREFERANSNO) "
                                 "SELECT :F, FIRMAREFERANSNO FROM FIRMAREFERANS WHERE DOSYAID = :D"),
                  {{QStringLiteral("F"), id}, {QStringLiteral("D"), dosyaId}});
        return id;
    }

    DemoOfisi ofis_{QStringLiteral("demo"), QStringLiteral("demo")};
    // Zero until the constructor writes each type's invoice.
    std::array<qint64, 7> ids_{};
};

} // namespace kf::test
