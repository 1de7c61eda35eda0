#pragma once
// A program database with a settings row, a logged-in user, a firm and code
// names, and helpers to store invoices and open the invoice screen on them.

#include "LookupFixture.h"

#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <memory>

namespace kf::test {

class FaturaEkraniTest : public LookupFixture {
protected:
    ScriptedMessages mesajlar;
    qint64 firmaId = 0;

    void SetUp() override
    {
        LookupFixture::SetUp();
        SabitleriYukle();
        dm().Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
        dm().Sabit.EFaturaService = 2;
        ekle("ULKELER", {{"KODU", "052"}, {"ADI", QStringLiteral("TÜRKİYE")}, {"ISO_KOD_A2", "TR"}});
        ekle("GUMRUKLER", {{"KODU", "340100"}, {"ADI", QStringLiteral("İSTANBUL GÜMRÜĞÜ")}});
        firmaId = ekle("ADRES", {{"ADRESSAHIBICINSI", 0},
                                 {"ADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                                 {"CADDE", QStringLiteral("LİMAN CAD. NO:5")},
                                 {"POSTAKODU", "35210"},
                                 {"ILILCE", QStringLiteral("KONAK / İZMİR")},
                                 {"EFATURAILCE", QStringLiteral("KONAK")},
                                 {"EFATURAIL", QStringLiteral("İZMİR")},
                                 {"ULKEKODU", "052"},
                                 {"VERGIDAIRESI", QStringLiteral("KONAK")},
                                 {"VERGINO", "1234567890"},
                                 {"EMAIL", "muhasebe@cagdas.com.tr"}});
    }

    void TearDown() override
    {
        AliciEtiketSorgulariniBekle();
        QCoreApplication::processEvents();
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        LookupFixture::TearDown();
    }

    // The settings' invoice layout (FTFATURATIPI).
    void ayarYerlesimi(int tip) { db().exec(QStringLiteral("UPDATE FTSABIT SET FTFATURATIPI = :T"), {{"T", tip}}); }

    // A stored invoice of a kind and layout; `ek` adds or overrides columns.
    qint64 faturaEkle(int tur, int yerlesim, QVariantMap ek = {})
    {
        QVariantMap d{{"FTFATURASERI", tur == 0 ? "A" : tur == 1 ? "EFA" : "EAR"},
                      {"FTFATURANO", 17},
                      {"FTFATURATARIHI", "2024-03-05 14:30:15"},
                      {"FTFATURATIPKODU", yerlesim},
                      {"FTADRESID", firmaId},
                      {"FTADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                      {"FTVERGINO", "1234567890"},
                      {"FTLIRATURU", 1},
                      {"FTKDV", 20},
                      {"FTKOMISYONTUTARI", "1000.00"},
                      {"FTKDVTUTARI", "200.00"},
                      {"FTTOPLAMTUTAR", "1200.00"},
                      {"FTTESCILNO", "24340100IM000123"},
                      {"FTGUMRUGU", "340100"},
                      {"FTKAPALI", 0},
                      {"FTIPTAL", 0},
                      {"EFATURATYPE", tur},
                      {"EFATURATEMELTICARI", 0},
                      {"FTOLUSTURAN", "AYSE"},
                      {"FTOLUSTURMAZAMANI", "2024-03-05 14:30:15"}};
        if (tur > 0) {
            d.insert("EFATURASERVICE", 2);
            d.insert("EFATURASTATUS", -1);
            d.insert("EFATURAINVOICEID", QString(tur == 1 ? "EFA" : "EAR") + QStringLiteral("2024000000017"));
        }
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        return ekle("FTFATURA", d);
    }

    std::unique_ptr<TfrmFatura> kayitliAc(qint64 id)
    {
        dm().YeniFatura = false;
        dm().CalisilanFaturaID = int(id);
        return std::make_unique<TfrmFatura>(dm());
    }

    std::unique_ptr<TfrmFatura> yeniAc(int tur, int senaryo = 0, const QString& firma = {})
    {
        dm().YeniFatura = true;
        dm().SecilenYeniFaturaTipi = tur;
        dm().SecilenYeniFaturaTemelTicari = senaryo;
        dm().SecilenFTBFirmaID = firma;
        return std::make_unique<TfrmFatura>(dm());
    }

    // Shows the screen without waiting for it and lets its show handler run.
    static void goster(TfrmFatura& f)
    {
        f.show();
        QCoreApplication::processEvents();
    }

    QVariant deger(const QString& sql) { return db().scalar(sql); }
};

} // namespace kf::test
