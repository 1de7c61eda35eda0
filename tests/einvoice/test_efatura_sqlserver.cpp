// The e-invoice builds on the SQL Server path: through the recording stand-in
// for FreeTDS (one result set at a time), every look-up of the integrator
// invoice, its notes and the envelope is accepted, and typed codes travel as
// bound values.
#include "RecordingOdbc.h"
#include "XmlBindTest.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "core/DM1.h"
#include "core/schema/KelvoTablolari.h"
#include "core/startup/VeritabaniHazirla.h"
#include "einvoice/dp/DigitalPlanetZarfi.h"
#include "einvoice/object/EntegratorFaturasi.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

namespace test_efatura_sqlserver {
using namespace kf;
using namespace kf::test;

TEST(EFaturaSqlServer, BuildsReadOneResultAtATimeWithBoundCodes)
{
    QTemporaryDir dir;
    ScriptedMessages mesajlar;
    RecordingServer::instance().clear();
    auto baglanti = openRecording(dir.filePath(QStringLiteral("server.db")));
    schema::KelvoTablolariniOlustur(*baglanti);
    TDM1 dm(std::move(baglanti));
    ASSERT_EQ(VeritabaniniHazirla(dm), BaslangicSonucu::Devam);
    Connection& c = *dm.ADOConnection1;

    c.exec(QStringLiteral("INSERT INTO ADRES (ADI, VERGINO, TELEFON1, MUHASEBECARIKODU, ULKEKODU) "
                          "VALUES ('ŞİRKET A.Ş.', '123', '0212', '120.1', '052')"));
    c.exec(QStringLiteral("INSERT INTO ULKELER (KODU, ADI, ISO_KOD_A2, IPTAL) VALUES ('052', 'TÜRKİYE', 'TR', 0)"));
    c.exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI) VALUES (:K, 'ÖZEL')"), {{QStringLiteral("K"), "K'9"}});
    const qint64 id = c.insert(
        QStringLiteral("INSERT INTO FTFATURA (FTFATURATARIHI, FTADRESID, FTADI, FTFATURATIPKODU, FTLIRATURU, FTKDV, "
                       "FTKOMISYONTUTARI, FTKDVTUTARI, FTTOPLAMTUTAR, EFATURATYPE, EFATURATEMELTICARI, EFFATURAISLEMTIPI, "
                       "FTKOMISYONTIPIKODU, FTGUMRUGU, FTMIKTARBIRIMI, EFAKULKEKODU, EFIBAN) "
                       "VALUES (:T, 1, 'ŞİRKET A.Ş.', 0, 2, 20, 100, 20, 120, 1, 2, 3, :K, :G, 'KG''', '052', 'TR1')"),
        {{QStringLiteral("T"), QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9))},
         {QStringLiteral("K"), "K'9"},
         {QStringLiteral("G"), "34'01"}});
    c.exec(QStringLiteral("INSERT INTO FTFIRMAREFERANS (FTFATURAID, FIRMAREFERANSNO) VALUES (:ID, 'PO-1'), (:ID, 'PO-2')"),
           {{QStringLiteral("ID"), id}});
    c.exec(QStringLiteral("INSERT INTO FTFATURAEK (FTFATURAID, DOSYAADI, DOSYA) VALUES (:ID, 'ek.pdf', :D)"),
           {{QStringLiteral("ID"), id}, {QStringLiteral("D"), QByteArray("%PDF")}});

    Dataset& fatura = *dm.AQFatura;
    fatura.setSql(Select{.from = {QStringLiteral("FTFATURA")}, .where = {QStringLiteral("FTFATURAID = :FTFATURAID")}});
    fatura.setParam(QStringLiteral("FTFATURAID"), id);
    fatura.open();
    fatura.edit();
    RecordingServer::instance().log.clear();

    const QTimeZone istanbul("Europe/Istanbul");
    const einvoice::EFaturaSaati saat{[&] { return QDateTime(QDate(2024, 3, 5), QTime(15, 0), istanbul); }, istanbul};
    const integrator::Invoice f = einvoice::EntegratorFaturasiOlustur(fatura, {saat, {}, {}});
    EXPECT_TRUE(f.NoteList->contains(QStringLiteral("FİRMA REFERANS: PO-1,PO-2")));
    EXPECT_TRUE(f.NoteList->contains(QStringLiteral("KOMİSYON TİPİ: (K'9) ÖZEL")));
    EXPECT_EQ(f.Attachments->size(), 1u);
    einvoice::DigitalPlanetZarfiOlustur(fatura, {saat, 1, QString()});

    const auto& log = RecordingServer::instance().log;
    EXPECT_GT(log.size(), 5);
    for (const RecordedStatement& s : log) {
        EXPECT_FALSE(s.refused) << s.text.toStdString();
        EXPECT_TRUE(s.error.isEmpty()) << s.text.toStdString() << ": " << s.error.toStdString();
        EXPECT_FALSE(s.text.contains(u"K'9") || s.text.contains(u"K''9") || s.text.contains(u"34'01")
                     || s.text.contains(u"34''01") || s.text.contains(u"KG'"))
            << "a typed code in the statement: " << s.text.toStdString();
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

// The integrator numbers invoices with 64 bits: the upgrade widens the
// column on the server and a number past 2^31 comes back whole.
TEST(EFaturaSqlServer, TheIntegratorsNumberIsKeptWhole)
{
    QTemporaryDir dir;
    ScriptedMessages mesajlar;
    RecordingServer::instance().clear();
    auto baglanti = openRecording(dir.filePath(QStringLiteral("server.db")));
    schema::KelvoTablolariniOlustur(*baglanti);
    TDM1 dm(std::move(baglanti));
    ASSERT_EQ(VeritabaniniHazirla(dm), BaslangicSonucu::Devam);
    Connection& c = *dm.ADOConnection1;

    bool genisletildi = false;
    for (const RecordedStatement& s : RecordingServer::instance().log)
        genisletildi |= s.text.contains(QStringLiteral("ALTER COLUMN EFATURAPROVIDERID bigint")) && s.error.isEmpty();
    EXPECT_TRUE(genisletildi);
    EXPECT_TRUE(einvoice::SaglayiciNoSutunuGenis(c));

    const qint64 id = c.insert(QStringLiteral("INSERT INTO FTFATURA (FTFATURATARIHI, EFATURATYPE) VALUES (:T, 1)"),
                               {{QStringLiteral("T"), QDateTime(QDate(2024, 3, 5), QTime(14, 30))}});
    Dataset& fatura = *dm.AQFatura;
    fatura.setSql(Select{.from = {QStringLiteral("FTFATURA")}, .where = {QStringLiteral("FTFATURAID = :FTFATURAID")}});
    fatura.setParam(QStringLiteral("FTFATURAID"), id);
    fatura.open();
    fatura.edit();
    fatura.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(3000000000LL);
    fatura.post();
    // Read as text: the stand-in server keeps the 32-bit column type in its
    // own driver's metadata, where the real server reports bigint.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT CAST(EFATURAPROVIDERID AS varchar(20)) FROM FTFATURA WHERE FTFATURAID = :I"),
                       {{QStringLiteral("I"), id}})
                  .toString(),
              QStringLiteral("3000000000"));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

} // namespace test_efatura_sqlserver
