/*
 * A gtest fixture on DbFixture for debit-note layout tests. SetUp registers the layouts and writes
 * one settings row plus the customs, country and unit code names that the default note refers to.
 * dekont stores a note with its lines and reopens the data module's detail dataset on them. dokum
 * and sayfa then build a printout with a fixed clock and prepare its page model.
 * DekontEkraniVekili stands in for the debit-note screen: it opens the stored note in its own
 * dataset and shares the data module's detail dataset, so it must be built after dekont.
 */
#pragma once
// Debit notes for the layout tests: a database with the settings row, code
// names and an invoice or two, stored notes with their lines, the layouts
// registered, and the debit-note screen as the print commands see it.
#include "DbFixture.h"
#include "QtYazdir.h"
#include "SayfaModeli.h"

#include "documents/debitnote/DekontKomutlari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/engine/PageModel.h"
#include "reports/engine/Preparer.h"

#include <QDateTime>
#include <vector>

namespace kf::test {

// One line of a stored note; tutar and kdv are passed as text to the SQL parameters, and odenmis
// is stored as 1 or 0.
struct DekontKalemi {
    const char* ad;
    const char* tutar;
    const char* kdv;
    bool odenmis = false;
};

// An element's printed lines as one text.
inline QString dekontYazisi(const report::PageModel& m, const char* ad, int sayfa = 0)
{
    // Joins the rows that ogeSatirlari returns for element ad on page sayfa (the first page by
    // default) with newlines.
    return ogeSatirlari(m, QLatin1String(ad), sayfa).join(u'\n');
}

class DekontOrnekleri : public DbFixture {
protected:
    // Scripted answers to message prompts; TearDown fails the test when any prompt arrived that
    // the script did not expect.
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        DbFixture::SetUp();
        DekontDokumleriniKaydet();
        // Clearing FTSABIT first leaves exactly one settings row, so ayar's UPDATE, which has no
        // WHERE clause, changes only that row.
        db().exec(QStringLiteral("DELETE FROM FTSABIT"));
        db().exec(QStringLiteral("INSERT INTO FTSABIT (FTUNVAN, FTADRES1, FTADRES2, FTADRES3, FTADRES4) VALUES "
                                 "('KELVO GÜMRÜK', 'ADRES 1', 'ADRES 2', '', 'ADRES 4')"));
        // The codes 340100, 004 and KGM match the note defaults FTDGUMRUGU and
        // FTDGELDIGIGITTIGIULKE, so those codes resolve to names.
        db().exec(QStringLiteral("INSERT INTO GUMRUKLER (KODU, ADI) VALUES ('340100', 'HALKALI GÜMRÜK')"));
        db().exec(QStringLiteral("INSERT INTO ULKELER (KODU, ADI) VALUES ('004', 'ALMANYA')"));
        db().exec(QStringLiteral("INSERT INTO OLCUBIRIMLERI (KODU, ADI) VALUES ('KGM', 'KİLOGRAM')"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        // Saves every layout type from 0 to 4 in both forms with empty arguments, so a layout
        // stored by one test does not reach the next.
        for (int tur = 0; tur <= 4; ++tur)
            for (report::Form form : {report::Form::Full, report::Form::Stationery})
                DekontDokumuKaydet(tur, form, {}, {});
        DbFixture::TearDown();
    }

    // atama is appended as raw text after SET; degerler binds the named parameters it uses.
    void ayar(const QString& atama, const QVariantMap& degerler = {})
    {
        db().exec(QStringLiteral("UPDATE FTSABIT SET ") + atama, degerler);
    }

    // A stored note with its lines, the data module's line dataset open on them.
    qint64 dekont(QVariantMap kolonlar, const std::vector<DekontKalemi>& kalemler)
    {
        // Defaults for the columns the caller left out; a key in kolonlar always wins, e.g.
        // passing FTDLIRATURU 1 replaces the old-lira 0.
        const QVariantMap temel{{"FTDSIRANO", 42},
                                {"FTDTARIH", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                                {"FTDADI", "ÖZGÜR DIŞ TİCARET A.Ş."},
                                {"FTDLIRATURU", 0},
                                {"FTDTOPLAMTUTAR", "59"},
                                {"FTDGUMRUGU", "340100"},
                                {"FTDGELDIGIGITTIGIULKE", "004"},
                                {"FTDMIKTARI", "1234.5"}};
        for (auto it = temel.cbegin(); it != temel.cend(); ++it)
            if (!kolonlar.contains(it.key()))
                kolonlar.insert(it.key(), it.value());
        // The note row must exist before its lines, which refer to it through FTDEKONTID.
        const qint64 id = satirEkle(QStringLiteral("FTDEKONT"), kolonlar);
        int i = 0;
        // Lines get the codes K1, K2 and so on in vector order, all dated 1 March with expense
        // type M1.
        for (const DekontKalemi& s : kalemler)
            db().exec(QStringLiteral("INSERT INTO FTDEKONTDETAIL (FTDEKONTID, FTBELGEADI, FTBELGEKODU, FTBELGETARIHI, "
                                     "FTTUTAR, FTKDV, MASRAFTURU, ODENMIS) VALUES (:I, :A, :K, :T, :U, :V, 'M1', :O)"),
                      {{"I", id}, {"A", QString::fromUtf8(s.ad)}, {"K", QStringLiteral("K%1").arg(++i)},
                       {"T", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}, {"U", s.tutar}, {"V", s.kdv},
                       {"O", s.odenmis ? 1 : 0}});
        Dataset& d = *dm().AQDekontDetay;
        d.reopen(QStringLiteral("FTDEKONTID"), id);
        return id;
    }

    // A row of `tablo` with the columns given, bound; its new id.
    qint64 satirEkle(const QString& tablo, const QVariantMap& kolonlar)
    {
        // Keys come out of QVariantMap sorted, and both lists use that order: for {A, B} the
        // statement is INSERT INTO T (A,B) VALUES (:A,:B).
        const QStringList k = kolonlar.keys();
        return db().insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                               .arg(tablo, k.join(u','), k.join(QStringLiteral(",:"))),
                           kolonlar);
    }
    // A stored invoice with the columns given.
    qint64 fatura(const QVariantMap& kolonlar) { return satirEkle(QStringLiteral("FTFATURA"), kolonlar); }

    // The clock is pinned to 5 March 2024 09:00 so printed dates do not vary, and TekrarTopla is
    // set before DekontAc loads the note.
    std::unique_ptr<DekontDokumu> dokum(int tur, report::Form form, qint64 id, bool tekrarTopla = false)
    {
        auto d = DekontDokumuYap(dm(), tur, form);
        d->clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); };
        d->TekrarTopla = tekrarTopla;
        d->DekontAc(id);
        return d;
    }
    report::PageModel sayfa(int tur, report::Form form, qint64 id, bool tekrarTopla = false)
    {
        // Prepares the page model from a fresh printout and discards the printout once the model
        // is built.
        return report::prepare(*dokum(tur, form, id, tekrarTopla));
    }
};

// The debit-note screen as the print commands see it, on a stored note.
class DekontEkraniVekili : public DekontEkrani {
public:
    // Opens its own dataset on the single FTDEKONT row with this id, through the data module's
    // connection.
    DekontEkraniVekili(TDM1& dm, qint64 id, int tur, bool tekrarTopla = false)
        : dm_(dm), dekont_(dm.ADOConnection1), tur_(tur), tekrarTopla_(tekrarTopla)
    {
        dekont_.setSql(QStringLiteral("SELECT * FROM FTDEKONT WHERE FTDEKONTID = :ID"));
        dekont_.setParam(QStringLiteral("ID"), id);
        dekont_.open();
    }
    // There is no window, and OngoruntuYaz is false, so the print commands never ask for a
    // preview.
    QWidget* Pencere() override { return nullptr; }
    TDM1& Dm() override { return dm_; }
    Dataset& Dekont() override { return dekont_; }
    // Returns the data module's line dataset, which shows the lines of whichever note dekont last
    // reopened it on.
    Dataset& Detay() override { return *dm_.AQDekontDetay; }
    int DekontTuru() const override { return tur_; }
    bool TekrarTopla() const override { return tekrarTopla_; }
    bool OngoruntuYaz() const override { return false; }

private:
    TDM1& dm_;
    Dataset dekont_;
    int tur_;
    bool tekrarTopla_;
};

} // namespace kf::test
