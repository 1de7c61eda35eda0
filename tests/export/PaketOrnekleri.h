#pragma once
// A small office for the package tests, written through any connection (the
// embedded database or the recording SQL Server driver): the firm
// "ÇAĞ DIŞ TİC. A.Ş." with invoices and debit notes of March 2024 that touch
// every element and every text form, the documents that must stay out (void,
// another firm, the days around the period) and two customs files.

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QVariantMap>

#include "platform/Connection.h"
#include "platform/Money.h"

namespace kf::test {

struct PaketOrnekleri {
    qint64 firma = 0;       // ÇAĞ DIŞ TİC. A.Ş.
    qint64 digerFirma = 0;  // a firm of its own with one invoice in the period
    QDate ilkGun{2024, 3, 1};
    QDate sonGun{2024, 3, 31};
    // The description with the characters XML must escape.
    QString ozelAciklama = QStringLiteral("HİZMET & \"ÖZEL\" <NOT> 'TEK'");
};

namespace paket_ornekleri {

inline QVariant para(const char* metin) { return QVariant::fromValue(*Money::parse(QString::fromLatin1(metin))); }
inline QVariant zaman(int ay, int gun, int saat = 0, int dakika = 0, int yil = 2024)
{
    return QDateTime(QDate(yil, ay, gun), QTime(saat, dakika));
}

inline qint64 ekle(Connection& c, const QString& tablo, const QVariantMap& degerler)
{
    QStringList kolonlar, parametreler;
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) {
        kolonlar << it.key();
        parametreler << u':' + it.key();
    }
    return c.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tablo, kolonlar.join(u','), parametreler.join(u',')),
                    degerler);
}

inline void kodEkle(Connection& c, const QString& tablo, const QString& kod, const QString& ad)
{
    c.exec(QStringLiteral("INSERT INTO %1 (KODU, ADI, IPTAL) VALUES (:K, :A, 0)").arg(tablo),
           {{QStringLiteral("K"), kod}, {QStringLiteral("A"), ad}});
}

} // namespace paket_ornekleri

inline PaketOrnekleri PaketOrnekleriniYaz(Connection& c)
{
    using namespace paket_ornekleri;
    PaketOrnekleri o;
    o.firma = ekle(c, "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ÇAĞ DIŞ TİC. A.Ş.")}});
    o.digerFirma = ekle(c, "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("BAŞKA FİRMA LTD.")}});
    kodEkle(c, "GUMRUKLER", "340100", QStringLiteral("HALKALI GÜMRÜK MÜDÜRLÜĞÜ"));
    kodEkle(c, "GUMRUKLER", "350100", QStringLiteral("İZMİR GÜMRÜK MÜDÜRLÜĞÜ"));

    // The customs file of the first invoice, with declaration invoices,
    // freight and two items, the first opening two earlier declarations.
    const qint64 dosya = ekle(c, "DOSYALAR",
        {{"DOSYAYIL", 2024}, {"DOSYANO", 15}, {"TESCILNO", "24340100IM001137"}, {"TESCILTARIHI", zaman(3, 14, 10, 30)},
         {"TESLIMSEKLI", "FCA"}, {"GONDERILENGUMRUKKODU", "340100"}, {"KAPADEDI", 14}, {"BRUTAGIRLIK", para("12450")},
         {"NETAGIRLIK", para("11454.5")}, {"ANTREPOBEYANNAMETESCILNO", "24340100AN000042"},
         {"ANTREPOBEYANNAMETARIHI", zaman(2, 20)}, {"CIKISTAKIARACINKIMLIGI", "34 KLV 101"},
         {"SINIRDAKIARACINKIMLIGI", QStringLiteral("34 KLV 101 / DORSE 34 ÇĞ 55")}, {"FATURATUTARI", para("48250")},
         {"FATURADK", "EUR"}, {"FATURAFOBDOLAR", para("52180.75")}, {"NAVLUNTUTARI", para("1930")}, {"NAVLUNDK", "EUR"},
         {"NAVLUNTLKARSILIGI", para("68322")}});
    ekle(c, "FATURA", {{"DOSYAID", dosya}, {"FATURANO", "INV-2024-0311"}, {"FATURATARIHI", zaman(3, 11)},
                       {"DOVIZMIKTARI", para("48250")}, {"DOVIZCINSI", "EUR"}, {"TLKARSILIGI", para("1708050")}});
    ekle(c, "NAVLUN", {{"DOSYAID", dosya}, {"NAVLUNNO", "CMR 778812"}, {"NAVLUNTARIHI", zaman(3, 12, 16, 45)},
                       {"DOVIZMIKTARI", para("1930")}, {"DOVIZCINSI", "EUR"}, {"TLKARSILIGI", para("68322")}});
    const qint64 kalem1 = ekle(c, "KALEMLER", {{"DOSYAID", dosya}, {"KALEMSIRANO", 1}, {"GTIP", "845710100000"},
                                               {"FATURATUTARI", para("30000")}, {"FATURADK", "EUR"},
                                               {"FATURATLKARSILIGI", para("1062000")}});
    ekle(c, "KALEMLER", {{"DOSYAID", dosya}, {"KALEMSIRANO", 2}, {"GTIP", "520812160000"},
                         {"FATURATUTARI", para("18250")}, {"FATURADK", "EUR"}, {"FATURATLKARSILIGI", para("646050")}});
    ekle(c, "TCGBACMA", {{"KALEMID", kalem1}, {"ACILACAKBEYANNAMENUMARASI", "24340100AN000042"},
                         {"ACILACAKKALEMSIRANO", 3}, {"ACMAMIKTARI", para("120.125")}});
    ekle(c, "TCGBACMA", {{"KALEMID", kalem1}, {"ACILACAKBEYANNAMENUMARASI", "24340100AN000043"},
                         {"ACILACAKKALEMSIRANO", 1}, {"ACMAMIKTARI", para("7")}});
    // A second row under the same file number: only the first one counts.
    ekle(c, "DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 15}, {"TESCILNO", "IKINCI SATIR"}});
    // A file without declaration invoices, freight or items.
    ekle(c, "DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 16}, {"TESCILNO", "24350100EX000216"},
                         {"GONDERILENGUMRUKKODU", "350100"}});

    auto fatura = [&](QVariantMap v) {
        v.insert("FTADRESID", v.value("FTADRESID", o.firma));
        if (!v.contains("FTIPTAL"))
            v.insert("FTIPTAL", 0);
        return ekle(c, "FTFATURA", v);
    };
    const qint64 f1 = fatura(
        {{"FTFATURATARIHI", zaman(3, 15, 14, 5)}, {"FTFATURASERI", "A"}, {"FTFATURANO", 7},
         {"FTACIKLAMA", o.ozelAciklama}, {"FTPROJEADI", QStringLiteral("DOKUMA HATTI")},
         {"FTKOMISYONTUTARI", para("1500")}, {"FTLIRATURU", 1}, {"FTKDV", para("20")},
         {"FTTOPLAMTUTAR", para("1234.5")}, {"FTTESCILNO", "24340100IM001137"}, {"FTTESCILTARIHI", zaman(3, 14, 10, 30)},
         {"FTGUMRUGU", "340100"}, {"FTCIFKIYMETI", para("-0.01")}, {"FTFATURATUTARI", para("48250")},
         {"FTFATURADK", "EUR"}, {"FTKAPADETI", 14}, {"FTGTIPSATIR1", "845710100000"}, {"FTGTIPSATIR2", "520812160000"},
         {"FTMALCINSISATIR1", QStringLiteral("DOKUMA TEZGAHI")}, {"FTMALCINSISATIR2", QStringLiteral("PAMUKLU KUMAŞ")},
         {"FTMIKTARI", para("3820.5")}, {"FTMIKTARBIRIMI", "KG"}, {"FTANTREPOKODU", "A1234"},
         {"FTITHALATCIIHRACACATCI", QStringLiteral("ÇAĞ DIŞ TİC. A.Ş.")}, {"FTKOMISYONTIPIKODU", "K2"},
         {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}});
    ekle(c, "FTFIRMAREFERANS", {{"FTFATURAID", f1}, {"FIRMAREFERANSNO", "PO-2024-11"}});
    ekle(c, "FTFIRMAREFERANS", {{"FTFATURAID", f1}, {"FIRMAREFERANSNO", QStringLiteral("SİPARİŞ 7 & 8")}});
    ekle(c, "FTPROJEKODU", {{"FTFATURAID", f1}, {"KODU", "PRJ-01"}});
    // Entered by day: no references, codes or file, an empty description, no
    // commission, an unknown commission type.
    fatura({{"FTFATURATARIHI", zaman(3, 15)}, {"FTFATURASERI", "A"}, {"FTFATURANO", 8}, {"FTACIKLAMA", ""},
            {"FTLIRATURU", 0}, {"FTTOPLAMTUTAR", para("0")}, {"FTKOMISYONTIPIKODU", "YOK"}});
    // Its file has no lists; dated on the last day in the evening.
    fatura({{"FTFATURATARIHI", zaman(3, 31, 18, 30)}, {"FTFATURASERI", "B"}, {"FTFATURANO", 1},
            {"FTACIKLAMA", QStringLiteral("İHRACAT")}, {"FTLIRATURU", 2}, {"FTKOMISYONTUTARI", para("250.75")},
            {"FTTOPLAMTUTAR", para("250.75")}, {"FTGUMRUGU", "350100"}, {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 16}});
    // The first day at midnight, a currency kind without a word.
    fatura({{"FTFATURATARIHI", zaman(3, 1)}, {"FTFATURASERI", "C"}, {"FTFATURANO", 3}, {"FTLIRATURU", 7},
            {"FTTOPLAMTUTAR", para("99.99")}});
    fatura({{"FTFATURATARIHI", zaman(3, 21, 9, 0)}, {"FTFATURASERI", "A"}, {"FTFATURANO", 9}, {"FTLIRATURU", 3},
            {"FTTOPLAMTUTAR", para("10")}});
    // Left out: void, another firm, the days around the period.
    fatura({{"FTFATURATARIHI", zaman(3, 20, 11, 0)}, {"FTFATURASERI", "A"}, {"FTFATURANO", 10}, {"FTIPTAL", 1}});
    fatura({{"FTFATURATARIHI", zaman(3, 20, 11, 0)}, {"FTFATURASERI", "A"}, {"FTFATURANO", 11},
            {"FTADRESID", o.digerFirma}});
    fatura({{"FTFATURATARIHI", zaman(4, 1)}, {"FTFATURASERI", "A"}, {"FTFATURANO", 12}});
    fatura({{"FTFATURATARIHI", zaman(2, 29, 23, 59)}, {"FTFATURASERI", "A"}, {"FTFATURANO", 6}});

    auto dekont = [&](QVariantMap v) {
        v.insert("FTDFIRMA", o.firma);
        if (!v.contains("FTDIPTAL"))
            v.insert("FTDIPTAL", 0);
        return ekle(c, "FTDEKONT", v);
    };
    const qint64 d1 = dekont({{"FTDTARIH", zaman(3, 15)}, {"FTDSIRANO", 70000}, {"FTDLIRATURU", 1},
                              {"FTDPROJEADI", QStringLiteral("DOKUMA HATTI")}, {"FTDTOPLAMTUTAR", para("1234.5")}});
    ekle(c, "FTDFIRMAREFERANS", {{"FTDEKONTID", d1}, {"FIRMAREFERANSNO", "PO-2024-11"}});
    ekle(c, "FTDPROJEKODU", {{"FTDEKONTID", d1}, {"KODU", "PRJ-01"}});
    ekle(c, "FTDPROJEKODU", {{"FTDEKONTID", d1}, {"KODU", "PRJ-02"}});
    ekle(c, "FTDEKONTDETAIL", {{"FTDEKONTID", d1}, {"FTBELGEADI", QStringLiteral("GÜMRÜK VERGİSİ")},
                               {"FTBELGEKODU", "GV"}, {"FTBELGETARIHI", zaman(3, 10)}, {"FTTUTAR", para("1000.25")}});
    ekle(c, "FTDEKONTDETAIL", {{"FTDEKONTID", d1}, {"FTBELGEADI", QStringLiteral("ARDİYE ÜCRETİ")},
                               {"FTBELGEKODU", "ARD"}, {"FTBELGETARIHI", zaman(3, 12, 8, 15)},
                               {"FTTUTAR", para("234.25")}});
    dekont({{"FTDTARIH", zaman(3, 31, 18, 30)}, {"FTDSIRANO", 12}, {"FTDLIRATURU", 5},
            {"FTDTOPLAMTUTAR", para("-15")}});
    dekont({{"FTDTARIH", zaman(3, 5, 9, 0)}, {"FTDSIRANO", 3}, {"FTDTOPLAMTUTAR", para("0.5")}});
    dekont({{"FTDTARIH", zaman(3, 6)}, {"FTDSIRANO", 4}, {"FTDIPTAL", 1}});
    dekont({{"FTDTARIH", zaman(4, 1)}, {"FTDSIRANO", 5}});
    return o;
}

// The package with its referans_guid (new in every file) put as "{GUID}", so
// that it compares with a stored one; `guid` receives the one it had.
inline QByteArray guidsuz(QByteArray xml, QString* guid = nullptr)
{
    static const QRegularExpression alan(QStringLiteral("<referans_guid>([^<]*)</referans_guid>"));
    const QString metin = QString::fromUtf8(xml);
    const auto m = alan.match(metin);
    if (guid)
        *guid = m.captured(1);
    if (!m.hasMatch())
        return xml;
    return (metin.left(m.capturedStart(1)) + QStringLiteral("{GUID}") + metin.mid(m.capturedEnd(1))).toUtf8();
}

// A stored package of tests/fixtures/export.
inline QByteArray altinPaket(const QString& ad)
{
    QFile f(QStringLiteral(KF_FIXTURES_DIR "/export/") + ad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kf::test
