// One user action, one transaction: each statement of each action of the
// document screens is made to fail in turn, as a lock time-out on a busy
// server fails it. Afterwards the database holds the documents as they were
// before the action or as the whole action makes them, never anything
// between, and the screens show them as stored.
#include "BelgeIslemleri.h"
#include "IfadeKesici.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace test_belge_islem_hatalari {
using namespace kf;
using namespace kf::test;

namespace {

class BelgeIslemHatalari : public ::testing::Test {
protected:
    struct Sonuc {
        QString dokum;
        QStringList tutarsizlik;
        QStringList ekran; // where a screen shows other than what is stored
        QStringList mesajlar;
        int ifade = 0;
    };

    // The action on a fresh copy of the office, its statement `an` broken.
    Sonuc calistir(const BelgeIslemi& islem, IfadeKesici::Ne ne, int an)
    {
        const QString dosya = ofis.kopyala(QStringLiteral("is.db"));
        Sonuc r;
        OfisKopyasi kopya(dosya, islem);
        {
            IfadeKesici k(kopya.db(), ne, an);
            kopya.calistir();
            r.ifade = k.sayi();
        }
        QCoreApplication::processEvents();
        r.ekran = ekranFarki(kopya.dm(), *islem.belge);
        r.dokum = belgeDokumu(kopya.db());
        r.tutarsizlik = tutarsizliklar(kopya.db());
        r.mesajlar = kopya.mesajlar();
        return r;
    }

    // The document the screen stands on, its total and its lines, against the database.
    static QStringList ekranFarki(TDM1& dm, const BelgeTuruTanimi& b)
    {
        QStringList fark;
        Connection& c = *dm.ADOConnection1;
        Dataset& baslik = *(dm.*(b.baslik));
        if (!baslik.isOpen() || baslik.state() == Dataset::State::Insert || baslik.isEmpty())
            return fark;
        const QString anahtar = QString::fromLatin1(b.anahtar);
        const QVariant id = baslik.field(anahtar).value();
        const QVariant toplam = c.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID")
                                             .arg(QString::fromLatin1(b.toplam), QString::fromLatin1(b.tablo), anahtar),
                                         {{QStringLiteral("ID"), id}});
        const Field& gosterilen = baslik.field(QString::fromLatin1(b.toplam));
        const bool ayni = toplam.isNull() ? gosterilen.isNull()
                                          : c.dialect().readMoney(toplam).value_or(Money()) == gosterilen.asMoney();
        if (!ayni)
            fark << QStringLiteral("toplam %1, saklanan %2").arg(gosterilen.asString(), toplam.toString());
        Dataset& satirlar = *(dm.*(b.satirlar));
        if (satirlar.isOpen()) {
            const int saklanan = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :ID")
                                              .arg(QString::fromLatin1(b.satirTablosu), anahtar),
                                          {{QStringLiteral("ID"), id}})
                                     .toInt();
            if (satirlar.recordCount() != saklanan || satirlar.isEditing())
                fark << QStringLiteral("%1 satır gösteriliyor, %2 saklı").arg(satirlar.recordCount()).arg(saklanan);
        }
        return fark;
    }

    KucukOfis ofis;
};

TEST_F(BelgeIslemHatalari, AFailingStatementLeavesTheDocumentWholeAndShownAsStored)
{
    int toplamIfade = 0;
    for (const BelgeIslemi& islem : belgeIslemleri()) {
        SCOPED_TRACE(islem.ad.toStdString());
        const Sonuc tam = calistir(islem, IfadeKesici::Ne::Say, 0);
        ASSERT_TRUE(tam.tutarsizlik.isEmpty()) << tam.tutarsizlik.join(" | ").toStdString();
        ASSERT_NE(tam.dokum, ofis.once()) << "the action changed nothing";
        ASSERT_TRUE(tam.ekran.isEmpty()) << tam.ekran.join(" | ").toStdString();
        ASSERT_GT(tam.ifade, 0);
        toplamIfade += tam.ifade;
        for (int an = 1; an <= tam.ifade; ++an) {
            SCOPED_TRACE(an);
            const Sonuc r = calistir(islem, IfadeKesici::Ne::Bozdur, an);
            EXPECT_TRUE(r.tutarsizlik.isEmpty()) << r.tutarsizlik.join(" | ").toStdString();
            EXPECT_TRUE(r.dokum == ofis.once() || r.dokum == tam.dokum) << "half an action is stored";
            EXPECT_TRUE(r.ekran.isEmpty()) << r.ekran.join(" | ").toStdString();
            const bool hata = std::any_of(r.mesajlar.cbegin(), r.mesajlar.cend(),
                                          [](const QString& m) { return m.startsWith(QLatin1String("HATA")); });
            EXPECT_TRUE(hata) << "a failure the user is not told of: " << r.mesajlar.join(" | ").toStdString();
        }
    }
    RecordProperty("statements", toplamIfade);
}

} // namespace
} // namespace test_belge_islem_hatalari
