#pragma once
// Customs files of the customs application for the copy's tests: a file row
// with the values of a real import declaration (any of them overridden), its
// items, the customs answers with their taxes, the activity row and the
// references.

#include "platform/Connection.h"

#include <QPair>
#include <QStringList>
#include <QVariantMap>

namespace kf::test {

class KelvoDosyalari {
public:
    explicit KelvoDosyalari(Connection& db) : db_(db) {}

    qint64 ekle(const QString& tablo, const QVariantMap& degerler)
    {
        QStringList kolonlar, yerler;
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) {
            kolonlar << it.key();
            yerler << u':' + it.key();
        }
        return db_.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, kolonlar.join(u','), yerler.join(u',')),
                          degerler);
    }

    // The sender (a German maker) and the receiver (a Turkish importer) of
    // the files, the customs office and the vehicle kind they name.
    void kodlarVeFirmalar()
    {
        gonderici = ekle("ADRES", {{"ADRESSAHIBICINSI", 1}, {"ADI", "MÜLLER MASCHINENBAU GMBH"}, {"ULKEKODU", "004"}});
        alici = ekle("ADRES", {{"ADRESSAHIBICINSI", 0},
                               {"ADI", QStringLiteral("ANADOLU TEKSTİL SANAYİ A.Ş.")},
                               {"CADDE", QStringLiteral("OSB 4. CADDE NO:12")},
                               {"ILILCE", QStringLiteral("NİLÜFER / BURSA")},
                               {"VERGIDAIRESI", QStringLiteral("NİLÜFER")},
                               {"VERGINO", "0680012345"},
                               {"ULKEKODU", "052"}});
        kod("GUMRUKLER", {{"KODU", "340100"}, {"ADI", QStringLiteral("HALKALI GÜMRÜK MÜDÜRLÜĞÜ")}});
        kod("TASIMAARACLARI", {{"KODU", "3"}, {"ADI", "KARAYOLU"}});
        kod("ULKELER", {{"KODU", "004"}, {"ADI", "ALMANYA"}, {"ISO_KOD_A2", "DE"}});
    }

    // A code row, unless the code is there already.
    void kod(const QString& tablo, const QVariantMap& degerler)
    {
        if (!db_.scalar(QStringLiteral("SELECT KODU FROM %1 WHERE KODU = :KODU").arg(tablo), degerler).isValid())
            ekle(tablo, degerler);
    }

    // A file; `ek` adds or overrides columns. Its DOSYAID.
    qint64 dosya(const QVariantMap& ek = {})
    {
        QVariantMap d{{"DOSYAYIL", 2024},
                      {"DOSYANO", 15},
                      {"BEYANTURU", "IM"},
                      {"REJIMKODU", "4000"},
                      {"GONDERICIADRESID", gonderici},
                      {"ALICIADRESID", alici},
                      {"TESCILNO", "24340100IM000015"},
                      {"TESCILTARIHI", "2024-03-04 00:00:00"},
                      {"GONDERILENGUMRUKKODU", "340100"},
                      {"REFERANSNUMARASI", "KLV-2024-0015"},
                      {"FATURATLKARSILIGI", "100000.00"},
                      {"NAVLUNTLKARSILIGI", "4000.25"},
                      {"SIGORTATLKARSILIGI", "200.10"},
                      {"YURTDISIHARCAMALARTLKARSILIGI", "50.05"},
                      {"FATURATUTARI", "3125.50"},
                      {"FATURADK", "EUR"},
                      {"CIKISTAKIARACINTIPININKODU", "3"},
                      {"BRUTAGIRLIK", "1250.50"},
                      {"KAPADEDI", 42},
                      {"ESYANINBULUNDUGUYER", QStringLiteral("HALKALI ANTREPO")},
                      {"PROJEADI", QStringLiteral("DOKUMA HATTI")},
                      {"CIKISULKEKODU", "004"},
                      {"GIDECEGIULKEKODU", "052"},
                      {"TESLIMSEKLI", "FCA"}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        return ekle("DOSYALAR", d);
    }

    void kalemler(qint64 dosyaId, const QStringList& gtipler)
    {
        int sira = 0;
        for (const QString& g : gtipler)
            ekle("KALEMLER", {{"DOSYAID", dosyaId}, {"KALEMSIRANO", ++sira}, {"GTIP", g}});
    }

    // An answer of the customs authority with its taxes (code, amount).
    qint64 cevap(qint64 dosyaId, int onayli, const QList<QPair<QString, QString>>& vergiler = {})
    {
        const qint64 id = ekle("DOSYACEVAP", {{"DOSYAID", dosyaId}, {"ONAYLI", onayli}});
        for (const auto& [kod, tutar] : vergiler)
            ekle("DOSYAVERGILER", {{"DOSYACEVAPID", id}, {"VERGIKODU", kod}, {"TIPI", "P"}, {"TUTARI", tutar}});
        return id;
    }

    void referanslar(qint64 dosyaId, const QStringList& firmaReferanslari, const QStringList& projeKodlari)
    {
        for (const QString& r : firmaReferanslari)
            ekle("FIRMAREFERANS", {{"DOSYAID", dosyaId}, {"FIRMAREFERANSNO", r}});
        for (const QString& k : projeKodlari)
            ekle("PROJEKODU", {{"DOSYAID", dosyaId}, {"KODU", k}});
    }

    qint64 gonderici = 0;
    qint64 alici = 0;

private:
    Connection& db_;
};

} // namespace kf::test
