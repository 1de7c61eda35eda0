#pragma once
// One of the five document lists: its own query and its banded layout.
#include <QHash>
#include <QStringList>

#include "platform/Dataset.h"
#include "reports/engine/Report.h"
#include "reports/lists/rules/ListeKurallari.h"
#include "reports/lists/rules/BelgeListesiSorgusu.h"
#include "reports/run/RaporNesnesi.h"

namespace kf {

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
    // The visible fields in the order the spreadsheet writes them.
    QStringList GorunurAlanlar() const;

    // The totals of the last preparation.
    MakbuzListeToplami makbuzToplami;
    FaturaListeToplami faturaToplami;

private:
    void alanlariHazirla();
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
};

} // namespace kf
