// The files of the e-invoice documents and the mail draft: the dated folder of
// a fetched document, invoice numbers that cannot lead out of their folder,
// the exact subject and body of the draft, and what xdg-email is handed.
#include "FaturaFixture.h"
#include "XmlBindTest.h"

#include "einvoice/documents/EBelgeYollari.h"
#include "einvoice/documents/MasaustuProgramlari.h"
#include "einvoice/documents/PostaTaslagi.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_efatura_belgeleri {
using namespace kf::einvoice;
using namespace kftest;

namespace {

TEST(EBelgeYollari, DatedFolderByKindYearAndMonthWithoutLeadingZero)
{
    const struct {
        const char* tipi;
        QDate tarih;
        const char* no;
        qint64 tur;
        const char* beklenen;
    } durumlar[] = {
        {"eArsiv", QDate(2025, 1, 31), "EAR2025000000001", 1, "/k/eArsiv/2025.1/EAR2025000000001.pdf"},
        {"eFatura", QDate(2024, 12, 1), "EFA2024000000123", 1, "/k/eFatura/2024.12/EFA2024000000123.pdf"},
        {"eFatura", QDate(2024, 3, 5), "EFA2024000000123", 2, "/k/eFatura/2024.3/EFA2024000000123.html"},
        {"eFatura", QDate(2024, 3, 5), "EFA2024000000123", 3, "/k/eFatura/2024.3/EFA2024000000123.jpg"},
        {"eFatura", QDate(2024, 3, 5), "EFA2024000000123", 7, "/k/eFatura/2024.3/EFA2024000000123"},
        // A number typed or answered with separators stays inside its folder.
        {"eArsiv", QDate(2025, 1, 2), "../../.ssh/authorized_keys", 1, "/k/eArsiv/2025.1/.....sshauthorized_keys.pdf"},
        {"eArsiv", QDate(2025, 1, 2), "..", 0, "/k/eArsiv/2025.1/_.."},
        {"eArsiv", QDate(2025, 1, 2), "A\\B/C", 1, "/k/eArsiv/2025.1/ABC.pdf"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        EXPECT_EQ(EBelgeTarihliYol(QStringLiteral("/k"), QString::fromLatin1(d.tipi), d.tarih,
                                   QString::fromLatin1(d.no), d.tur),
                  QString::fromLatin1(d.beklenen));
    }
}

TEST(EBelgeYollari, WritingCreatesTheMissingFoldersAndReplacesTheFile)
{
    QTemporaryDir kok;
    const QString yol = EBelgeTarihliYol(kok.path(), QStringLiteral("eArsiv"), QDate(2025, 1, 9),
                                         QStringLiteral("EAR2025000000001"), 1);
    EBelgeDosyasiYaz(yol, "eski");
    EBelgeDosyasiYaz(yol, "%PDF-yeni");
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-yeni"));
}

// ---- the mail draft ---------------------------------------------------------

PostaBilgileri tamBilgi()
{
    PostaBilgileri b;
    b.faturaTarihi = QDateTime(QDate(2025, 1, 7), QTime(9, 5, 3));
    b.faturaNo = QStringLiteral("EAR2025000000001");
    b.ettn = QStringLiteral("6f1c2a9e-1b7d-4c2e-9a51-2f8e5d7c0b11");
    b.musteriAdi = QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.");
    b.musteriVergiNo = QStringLiteral("1234567890");
    b.tescilNo = QStringLiteral("25340100IM000123");
    b.tescilTarihi = QDateTime(QDate(2025, 1, 6), QTime(0, 0));
    b.referansNo = QStringLiteral("KLV-2025-0001");
    return b;
}

TEST(PostaTaslagi, SubjectAndBodyExactlyWithAndWithoutTheDeclaration)
{
    const QString bas = QStringLiteral("Sayın ilgili,\n"
                                       "Kesilmiş olan fatura bilgileri aşağıdaki gibidir;\n"
                                       "\n"
                                       "Fatura Tarihi: 07.01.2025 09:05:03\n"
                                       "Fatura No    : EAR2025000000001\n"
                                       "Fatura ETTN  : 6f1c2a9e-1b7d-4c2e-9a51-2f8e5d7c0b11\n"
                                       "Müşteri Adı  : ÇAĞDAŞ DIŞ TİCARET A.Ş.\n"
                                       "Müşteri V.No : 1234567890\n"
                                       "\n");
    const QString son = QStringLiteral("Fatura PDF ve GİB UBL XML dosyaları mesaj ekindedir.\n"
                                       "İyi çalışmalar dileriz.\n"
                                       "\n");
    PostaBilgileri b = tamBilgi();
    EXPECT_EQ(PostaKonusu(b),
              QStringLiteral("BİLGİ: Fatura Dosyaları - EAR2025000000001 (ÇAĞDAŞ DIŞ TİCARET A.Ş. / 25340100IM000123)"));
    EXPECT_EQ(PostaMetni(b), bas
                                 + QStringLiteral("Tescil No    : 25340100IM000123\n"
                                                  "Tescil Tarihi: 06.01.2025\n"
                                                  "Beyan.Ref.No : KLV-2025-0001\n"
                                                  "\n")
                                 + son);

    b.tescilNo.clear();
    b.tescilTarihi = {};
    b.referansNo.clear();
    EXPECT_EQ(PostaKonusu(b), QStringLiteral("BİLGİ: Fatura Dosyaları - EAR2025000000001 (ÇAĞDAŞ DIŞ TİCARET A.Ş.)"));
    EXPECT_EQ(PostaMetni(b), bas + son);

    // Each optional line stands alone.
    b.tescilTarihi = QDateTime(QDate(2025, 1, 6), QTime(14, 0));
    EXPECT_EQ(PostaMetni(b), bas + QStringLiteral("Tescil Tarihi: 06.01.2025 14:00:00\n") + son);
    b.tescilTarihi = {};
    b.referansNo = QStringLiteral("R1");
    EXPECT_EQ(PostaMetni(b), bas + QStringLiteral("Beyan.Ref.No : R1\n\n") + son);
}

class PostaTaslagiSatiri : public FaturaFixture {
protected:
    kf::ScriptedMessages mesajlar;
    QList<QStringList> cagrilar;
    QStringList acilanlar;
    int cikisKodu = 0;
    QTemporaryDir ublKlasoru;

    MasaustuProgramlari masaustu()
    {
        return {[this](const QString& yol) {
                    acilanlar << yol;
                    return true;
                },
                [this](const QStringList& a) {
                    cagrilar << a;
                    return cikisKodu;
                }};
    }

    QString ublDosyasi()
    {
        const QString yol = ublKlasoru.filePath(QStringLiteral("EAR2025000000001.xml"));
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write("\xEF\xBB\xBF<Invoice/>\r\n");
        return yol;
    }

    static QStringList ekler(const QStringList& argumanlar)
    {
        QStringList e;
        for (qsizetype i = 0; i + 1 < argumanlar.size(); ++i)
            if (argumanlar[i] == u"--attach")
                e << argumanlar[i + 1];
        return e;
    }

    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

TEST_F(PostaTaslagiSatiri, DraftCarriesTheDocumentAndTheUblFileWhichStayAfterItReturns)
{
    kf::Dataset& f = faturaAc({{"EFATURAINVOICEID", "EAR2025000000001"},
                               {"EFATURAUUID", "U-1"},
                               {"FTFATURATARIHI", QDateTime(QDate(2025, 1, 7), QTime(9, 5, 3))},
                               {"FTTESCILNO", ""},
                               {"FTREFERANSNUMARASI", ""},
                               {"EFATURAFILE", QByteArray("%PDF-1.4 belge")},
                               {"EFATURAFILETYPE", 1}});
    const QString ubl = ublDosyasi();
    const QString klasor = PostaTaslagiHazirla(f, ubl, masaustu());

    ASSERT_EQ(cagrilar.size(), 1);
    const QStringList& a = cagrilar.front();
    const QStringList dosyalar = ekler(a);
    EXPECT_EQ(a.mid(0, 5), (QStringList{"--utf8", "--subject",
                                        QStringLiteral("BİLGİ: Fatura Dosyaları - EAR2025000000001 (ÖZGÜR DIŞ TİCARET A.Ş.)"),
                                        "--body",
                                        QStringLiteral("Sayın ilgili,\n"
                                                       "Kesilmiş olan fatura bilgileri aşağıdaki gibidir;\n"
                                                       "\n"
                                                       "Fatura Tarihi: 07.01.2025 09:05:03\n"
                                                       "Fatura No    : EAR2025000000001\n"
                                                       "Fatura ETTN  : U-1\n"
                                                       "Müşteri Adı  : ÖZGÜR DIŞ TİCARET A.Ş.\n"
                                                       "Müşteri V.No : 1234567890\n"
                                                       "\n"
                                                       "Fatura PDF ve GİB UBL XML dosyaları mesaj ekindedir.\n"
                                                       "İyi çalışmalar dileriz.\n"
                                                       "\n")}));
    ASSERT_EQ(dosyalar.size(), 2);
    EXPECT_EQ(dosyalar[0], QDir(klasor).filePath(QStringLiteral("EAR2025000000001.pdf")));
    EXPECT_EQ(dosyalar[1], QDir(klasor).filePath(QStringLiteral("EAR2025000000001.xml")));
    EXPECT_EQ(oku(dosyalar[0]), QByteArray("%PDF-1.4 belge"));
    EXPECT_EQ(oku(dosyalar[1]), QByteArray("\xEF\xBB\xBF<Invoice/>\r\n"));
    // The mail program reads them later: they are still there, private to the user.
    const auto baskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                           QFile::WriteOther | QFile::ExeOther;
    for (const QString& k : {klasor, QFileInfo(klasor).absolutePath()}) {
        EXPECT_EQ(QFileInfo(k).permissions() & baskalari, 0) << k.toStdString();
        EXPECT_TRUE(QFileInfo(k).permissions() & QFile::ExeOwner);
    }
    QFile::remove(ubl); // the viewer closing does not take the attachment with it
    EXPECT_TRUE(QFile::exists(dosyalar[1]));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    EXPECT_TRUE(acilanlar.isEmpty());
}

TEST_F(PostaTaslagiSatiri, WithoutAStoredDocumentOnlyTheUblFileIsAttached)
{
    kf::Dataset& f = faturaAc({{"EFATURAINVOICEID", "EAR2025000000001"}, {"EFATURAFILETYPE", 0}});
    PostaTaslagiHazirla(f, ublDosyasi(), masaustu());
    ASSERT_EQ(cagrilar.size(), 1);
    const QStringList dosyalar = ekler(cagrilar.front());
    ASSERT_EQ(dosyalar.size(), 1);
    EXPECT_TRUE(dosyalar[0].endsWith(QStringLiteral("/EAR2025000000001.xml")));
}

TEST_F(PostaTaslagiSatiri, WithNoMailProgramTheUserIsToldAndTheFolderOpens)
{
    kf::Dataset& f = faturaAc({{"EFATURAINVOICEID", "EAR2025000000001"}});
    for (int kod : {3, 4, -1}) {
        SCOPED_TRACE(kod);
        cikisKodu = kod;
        mesajlar.clear();
        acilanlar.clear();
        const QString klasor = PostaTaslagiHazirla(f, ublDosyasi(), masaustu());
        ASSERT_EQ(mesajlar.shown().size(), 1);
        EXPECT_TRUE(mesajlar.shown().front().startsWith(kPostaProgramiYokMesaji));
        EXPECT_EQ(acilanlar, QStringList{klasor});
    }
}

} // namespace
} // namespace test_efatura_belgeleri
