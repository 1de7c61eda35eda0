#pragma once
// A program database with a settings row, a logged-in user, a firm and code
// names, and helpers to store debit notes and open the debit-note screen on
// them with its pick lists and windows answered in their place.

#include "LookupFixture.h"
#include "TestSaati.h"

#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "core/picklist/SecimDugmesi.h"
#include "documents/debitnote/TfrmDekont.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDateTime>
#include <memory>

namespace kf::test {

class DekontEkraniTest : public LookupFixture {
protected:
    ScriptedMessages mesajlar;
    qint64 firmaId = 0;
    QString secimCevabi; // what the pick list answers ("" = closed without a choice)
    QStringList secimler; // the pick lists opened, by button

    void SetUp() override
    {
        LookupFixture::SetUp();
        DekontDosyaKomutlariniKaydet();
        SabitleriYukle();
        dm().Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
        dm().Sabit.LiraTuru = 1;
        ekle("ULKELER", {{"KODU", "052"}, {"ADI", QStringLiteral("TÜRKİYE")}});
        ekle("ULKELER", {{"KODU", "004"}, {"ADI", QStringLiteral("ALMANYA")}});
        ekle("GUMRUKLER", {{"KODU", "340100"}, {"ADI", QStringLiteral("İSTANBUL GÜMRÜĞÜ")}});
        firmaId = ekle("ADRES", {{"ADRESSAHIBICINSI", 0},
                                 {"ADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                                 {"CADDE", QStringLiteral("LİMAN CAD. NO:5")},
                                 {"POSTAKODU", "35210"},
                                 {"ILILCE", QStringLiteral("KONAK / İZMİR")},
                                 {"VERGIDAIRESI", QStringLiteral("KONAK")},
                                 {"VERGINO", "1234567890"}});
    }

    void TearDown() override
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        LookupFixture::TearDown();
    }

    void ayar(const char* sutun, const QVariant& deger)
    {
        db().exec(QStringLiteral("UPDATE FTSABIT SET %1 = :D").arg(QLatin1String(sutun)), {{"D", deger}});
    }

    // A stored note; `ek` adds or overrides columns.
    qint64 dekontEkle(QVariantMap ek = {})
    {
        QVariantMap d{{"FTDSIRANO", 7},
                      {"FTDTARIH", "2024-03-05 00:00:00"},
                      {"FTDFIRMA", firmaId},
                      {"FTDADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                      {"FTDLIRATURU", 1},
                      {"FTDKAPALI", 0},
                      {"FTDIPTAL", 0},
                      {"FTDTIPKODU", 0},
                      {"FTDGUMRUGU", "340100"},
                      {"FTDGELDIGIGITTIGIULKE", "004"},
                      {"FTDOLUSTURAN", "AYSE"},
                      {"FTDOLUSTURMAZAMANI", "2024-03-05 14:30:15"}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        return ekle("FTDEKONT", d);
    }

    qint64 satirEkle(qint64 dekont, const QString& ad, const QVariant& tutar, const QVariant& kdv = {},
                     bool odenmis = false)
    {
        return ekle("FTDEKONTDETAIL", {{"FTDEKONTID", dekont}, {"FTBELGEADI", ad}, {"FTTUTAR", tutar},
                                       {"FTKDV", kdv}, {"ODENMIS", odenmis ? 1 : 0}});
    }

    // The list as the main window keeps it, positioned on the note.
    void listeyiAc(qint64 id = 0)
    {
        Dataset& d = *dm().AQDekont;
        d.close();
        d.setSql(QStringLiteral("SELECT * FROM FTDEKONT WITH(NOLOCK) ORDER BY FTDEKONTID"));
        d.open();
        if (id > 0)
            d.locate(QStringLiteral("FTDEKONTID"), id);
    }

    std::unique_ptr<TfrmDekont> kayitliAc(qint64 id)
    {
        listeyiAc(id);
        dm().YeniDekont = false;
        return hazirla(std::make_unique<TfrmDekont>(dm()));
    }

    std::unique_ptr<TfrmDekont> yeniAc()
    {
        listeyiAc();
        dm().YeniDekont = true;
        return hazirla(std::make_unique<TfrmDekont>(dm()));
    }

    std::unique_ptr<TfrmDekont> hazirla(std::unique_ptr<TfrmDekont> f)
    {
        f->Pencereler.Secim = [this](const SecimDugmesi& d, const QString& mevcut) {
            secimler << QString::fromLatin1(d.dugme);
            return secimCevabi.isEmpty() ? mevcut : secimCevabi;
        };
        TestSaati{QDate(2024, 6, 15)}.kur(f->Pencereler);
        return f;
    }

    // Shows the screen without waiting for it and lets its show handler run.
    static void goster(TfrmDekont& f)
    {
        f.show();
        QCoreApplication::processEvents();
    }

    // Closes the screen dropping what it holds unsaved.
    void kapat(TfrmDekont& f)
    {
        if (f.Dekont().isEditing() && f.Dekont().isModified())
            mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), false);
        f.reject();
    }

    static QString alan(TfrmDekont& f, const char* sutun)
    {
        return f.Dekont().field(QString::fromLatin1(sutun)).asString();
    }

    QVariant deger(const QString& sql) { return db().scalar(sql); }
};

} // namespace kf::test
