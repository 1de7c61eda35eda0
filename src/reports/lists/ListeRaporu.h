#pragma once
// One of the five document lists: its own query and its banded layout.
#include <QHash>
#include <QStringList>
#include <vector>

#include "platform/Dataset.h"
#include "reports/engine/Report.h"
#include "reports/lists/rules/ListeKurallari.h"
#include "reports/lists/rules/BelgeListesiSorgusu.h"
#include "reports/run/RaporNesnesi.h"

namespace kf {

class Connection;
class TDM1;
struct BelgeListesi;

class ListeRaporu : public RaporNesnesi {
public:
    ListeRaporu(TDM1& dm, const BelgeListesi& tanim);
    ~ListeRaporu() override;

    const BelgeListesi& tanim;
    Dataset ds;
    report::Report rapor;

    // Closes the query, binds the request and opens it again; hides the
    // commission-type fields of the invoice lists when the office's invoice
    // layout is not 0.
    // The layout prints the request's period and currency.
    void Ac(const RaporIstegi& istek, int faturaTuru);
    const RaporIstegi& Istek() const { return istek_; }

    // The list as its file reads it, in bounded memory: on `c` (the report's
    // moment, which holds the rows as one state between the statements) the
    // keys of the request's rows in the list's order at once, then their
    // rows a page at a time into `ds`, the first page now; the fields
    // prepared as Ac prepares them. Returns the number of rows.
    int SayfaliAc(Connection& c, const RaporIstegi& istek, int faturaTuru);
    // The page after the one in `ds`; false when there is none.
    bool SonrakiSayfa();
    // Back to the list's own connection, its pages let go.
    void SayfalariBirak();
    static constexpr int kSayfa = 500;
    // Tests: rows per page from now on (0: kSayfa); returns the size before.
    static int sayfaBoyu(int satir);
    // The visible fields in the order the spreadsheet writes them.
    QStringList GorunurAlanlar() const;

    // The totals of the last preparation.
    MakbuzListeToplami makbuzToplami;
    FaturaListeToplami faturaToplami;

private:
    void alanlariHazirla(int faturaTuru);
    void sayfaOku();
    void hesapla(Dataset& d);
    QString komisyonTipiAdi(const QString& kod);
    QString gumrukAdi(const QString& kod);
    void duzeniKur();
    void makbuzBantlari();
    void faturaBantlari();

    RaporIstegi istek_;
    bool faturaListesi_;
    QHash<QString, QString> komisyonAdlari_;
    QHash<QString, QString> gumrukAdlari_;
    Connection* baglanti_;
    // The file's keys in the list's order (8 bytes a row), and the first of the next page.
    std::vector<qint64> anahtarlar_;
    std::size_t sonraki_ = 0;
};

} // namespace kf
