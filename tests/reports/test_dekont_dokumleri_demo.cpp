// The demo office's debit notes as a new user prints them: for every layout
// the latest note of that layout, from the last seven days, prints in both
// forms with logo, company header, paid lines, references and footer note;
// layout 3's recent notes show an invoice in the note's currency, one in
// another currency and none. One PNG each in the build folder.
#include "DemoVeritabani.h"
#include "QtYazdir.h"
#include "DokumDenetimi.h"
#include "SayfaModeli.h"

#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/engine/Preparer.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace test_dekont_dokumleri_demo {
using namespace kf;
using report::Form;
using report::PageModel;

namespace {

QString yazi(const PageModel& m, const char* ad)
{
    return test::ogeSatirlari(m, QLatin1String(ad)).join(u'\n');
}

TEST(DekontDokumleriDemo, EveryLayoutPrintsTheRecentNotesWithTheirWholeLetterhead)
{
    test::DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    DekontDokumleriniKaydet();
    Connection& db = ofis.db();
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/dekont-demo");
    const QDateTime hafta(QDate::currentDate().addDays(-7), QTime(0, 0));
    int faturaIle = 0, baskaParaIle = 0, faturasiz = 0;
    for (int tur = 0; tur <= 4; ++tur) {
        SCOPED_TRACE(tur);
        QList<qint64> notlar;
        {
            QSqlQuery q = db.query(QStringLiteral("SELECT FTDEKONTID FROM FTDEKONT WHERE FTDTIPKODU = :T AND FTDIPTAL = 0 "
                                                  "AND FTDTARIH >= :H ORDER BY FTDTARIH DESC, FTDEKONTID DESC"),
                                   {{QStringLiteral("T"), tur}, {QStringLiteral("H"), hafta}});
            while (q.next())
                notlar << q.value(0).toLongLong();
        }
        ASSERT_FALSE(notlar.isEmpty());
        for (qint64 id : notlar) {
            Dataset& satirlar = *ofis.dm().AQDekontDetay;
            satirlar.reopen(QStringLiteral("FTDEKONTID"), id);
            for (Form form : {Form::Full, Form::Stationery}) {
                auto d = DekontDokumuYap(ofis.dm(), tur, form);
                ASSERT_TRUE(d);
                d->DekontAc(id);
                // A save suggests the note's own name, not the layout's title.
                EXPECT_EQ(d->documentName,
                          QStringLiteral("Dekont ") +
                              db.scalar(QStringLiteral("SELECT FTDSIRANO FROM FTDEKONT WHERE FTDEKONTID = :I"),
                                        {{QStringLiteral("I"), id}})
                                  .toString()
                                  .trimmed());
                const bool ilk = id == notlar.front();
                const PageModel m = ilk ? test::dokumDosyalariYaz(*d, klasor, QStringLiteral("%1-").arg(tur))
                                        : report::prepare(*d);
                EXPECT_EQ(m.pageCount(), 1);
                if (tur == 3) {
                    if (form == Form::Full && !yazi(m, "LblFaturaToplami").isEmpty())
                        ++(yazi(m, "LblGenelToplam").isEmpty() ? baskaParaIle : faturaIle);
                    else if (form == Form::Full)
                        ++faturasiz;
                }
                if (!ilk || form != Form::Full)
                    continue;
                // The letterhead a new user sees at first start.
                EXPECT_FALSE(m.from(0, QStringLiteral("ImgLogo")).empty());
                EXPECT_FALSE(yazi(m, "LblUnvan").isEmpty() && tur != 4);
                if (tur == 0) {
                    EXPECT_TRUE(yazi(m, "LblFirmaReferans").size() > QStringLiteral("FİRMA REFERANS: ").size());
                }
                if (tur == 2 || tur == 4) {
                    EXPECT_TRUE(yazi(m, "MemoAdlar").contains(QStringLiteral("Ödendi"))
                                || yazi(m, "MemoAdlar").contains(QStringLiteral("LIM03")));
                }
                if (tur == 4) {
                    EXPECT_TRUE(yazi(m, "LblDipYazi").contains(QStringLiteral("IBAN")));
                }
            }
        }
    }
    EXPECT_GT(faturaIle, 0);
    EXPECT_GT(baskaParaIle, 0);
    EXPECT_GT(faturasiz, 0);
}

// The demo office's first debit note, printed in every layout and both forms
// whatever layout it was written for, as a person would look at it: one PDF
// and PNG each in the build folder, nothing printed over anything else and
// every amount, number, date and code whole.
TEST(DekontDokumleriDemo, TheFirstNoteInEveryLayoutPrintsWhole)
{
    test::DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    DekontDokumleriniKaydet();
    const qint64 id = ofis.db().scalar(QStringLiteral("SELECT MIN(FTDEKONTID) FROM FTDEKONT")).toLongLong();
    ofis.dm().AQDekontDetay->reopen(QStringLiteral("FTDEKONTID"), id);
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/dekont-demo-ilk");
    for (int tur = 0; tur <= 4; ++tur)
        for (Form form : {Form::Full, Form::Stationery}) {
            auto d = DekontDokumuYap(ofis.dm(), tur, form);
            ASSERT_TRUE(d);
            d->DekontAc(id);
            SCOPED_TRACE(d->SinifAdi().toStdString());
            const PageModel m = test::dokumDosyalariYaz(*d, klasor, QStringLiteral("%1-").arg(tur));
            EXPECT_EQ(test::dokumSorunlari(m), QStringList());
            EXPECT_EQ(test::pdftenEksikDegerler(m, QStringLiteral("%1/%2-%3.pdf").arg(klasor).arg(tur).arg(d->SinifAdi())),
                      QStringList());
            EXPECT_TRUE(m.overfull().isEmpty()) << m.overfull().join(u' ').toStdString();
        }
}

} // namespace
} // namespace test_dekont_dokumleri_demo
