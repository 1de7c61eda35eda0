#pragma once
// The income/expense reports of one run over the user's rows of
// AQFTGelirGiderRaporTemp: the detailed report with its summary
// (QuickRepDetayli, A4 landscape) and the summary alone (QuickRepOzet, A4
// portrait, whose column header and detail bands are shrunk to nothing and
// only add up). Made for one run and freed after it.
#include <QHash>
#include <QString>
#include <memory>

#include "reports/engine/Report.h"
#include "reports/incomeexpense/rules/GelirGiderMetinleri.h"

namespace kf {
class AnAdlari;
class TDM1;

class TfrmGelirGiderRaporlari {
public:
    explicit TfrmGelirGiderRaporlari(TDM1& dm);
    ~TfrmGelirGiderRaporlari();
    TfrmGelirGiderRaporlari(const TfrmGelirGiderRaporlari&) = delete;
    TfrmGelirGiderRaporlari& operator=(const TfrmGelirGiderRaporlari&) = delete;

    int RaporTuru = 0; // 0 year and month, 1 whole year
    QString RaporYili;
    QString RaporAyi;

    GelirGiderToplami SayfaToplami; // …PF: the page being printed
    GelirGiderToplami RaporToplami; // …Sum: the whole report

    // The firms' names of the report's moment; none: asked of the database
    // as each is first printed.
    AnAdlari* FirmaAdlari = nullptr;

    report::Report QuickRepDetayli;
    report::Report QuickRepOzet;

    // Both reports run over `satirlar` (by default AQFTGelirGiderRaporTemp).
    void SatirlariAl(report::RowSource& satirlar);
    // Shrinks the summary report's column header and detail bands to nothing.
    void OzetBantlariniGizle();

private:
    void kur(report::Report& r, bool detayli);
    QString firmaAdi(const QString& adresId);
    QHash<QString, QString> firmaAdlari_;
    TDM1& dm_;
};

} // namespace kf
