#pragma once
// The three expense layouts (the container TfrmGiderRaporlari): totals by
// expense type, details grouped by type, details by date, all over the
// user's rows of the work table.
#include <QHash>
#include <QString>
#include <memory>

#include "platform/Money.h"
#include "reports/engine/Report.h"
#include "reports/expense/rules/GiderRaporu.h"

namespace kf {

class Dataset;

class AnAdlari;

class GiderRaporlari {
public:
    // The firms' and the expense types' names of the report's moment; none:
    // asked of the database as each is first printed.
    AnAdlari* FirmaAdlari = nullptr;
    AnAdlari* TurAdlari = nullptr;

    // Over the rows of `ds`; rapor.setRows() gives it others (the rows read a
    // page at a time).
    GiderRaporlari(Dataset& ds, int raporTuru);

    GiderZamani RaporTuru = GiderZamani::YilAy;
    QString RaporYili;
    QString RaporAyi;
    Money TutarToplam, KdvToplam, ToplamTutarToplam;    // the group's
    Money GTutarToplam, GKdvToplam, GToplamTutarToplam; // the report's so far

    // QuickRepToplamli, QuickRepDetayliToplamli or QuickRepTarihSirali.
    report::Report rapor;

    // "Rapor Dönemi: 2024 - Mart", "Rapor Dönemi: 2024", "Rapor Dönemi: Tüm Kayıtlar".
    QString donemMetni() const;

private:
    void toplamli();
    void detayliToplamli();
    void tarihSirali();
    void ortakBaslik(report::Band& b, const QString& baslik);
    void grupBasi(report::Band& b);
    void detay(report::Band& b);
    void genelToplamlar(report::Band& b, double y, bool sayfaNo);
    void grupToplamlari(report::Band& footer, double y);
    void detaySatiri(bool tarihSirali);

    QString firmaAdi(qint64 firma);

    int tur_;
    QHash<qint64, QString> firmaAdlari_;
};

} // namespace kf
