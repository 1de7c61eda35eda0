#include "reports/incomeexpense/GelirGiderRaporu.h"

#include <atomic>
#include <optional>

#include "core/DM1.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ReadingMoment.h"
#include "platform/StatementPulse.h"
#include "platform/ui/Progress.h"
#include "platform/ui/ProgressBeside.h"
#include "reports/engine/Preparer.h"
#include "reports/incomeexpense/TfrmGelirGiderRaporlari.h"
#include "reports/incomeexpense/rules/GelirGiderMetinleri.h"
#include "reports/run/AnAdlari.h"
#include "reports/run/ArkaParcalar.h"
#include "reports/run/GunParcalari.h"
#include "reports/run/SayfaliSatirlar.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

namespace {

const QStringList kDosyaAlanlari{"GELIRGIDER", "BELGETIPI", "BELGETARIHI", "BELGENO", "ADRESID", "DOVIZCINSI",
                                 "TUTAR",      "KDVORAN",   "KDVTUTAR",    "TOPLAMTUTAR", "KAPALI"};

constexpr SayfaliSatirlar::Tablo kTablo{"FTGELIRGIDERRAPORTEMP", "KULLANICIID", "BELGETARIHI", "TEMPID"};

// The server: the user's rows of the period in the work table, and their
// keys (`kosu`); -1 when the user stopped. Where the database has its second connection they are
// written, and committed, on that one's thread: a year of a large office
// writes a million rows. Past a moment (well inside the 200 ms a window may
// stay still) a progress with "İptal" shows over the screen, which keeps
// answering.
int satirlariYaz(RaporOrtami& ortam, const GelirGiderIstegi& istek, const std::function<void(int)>& adim,
                 SayfaliSatirlar::KosuAnahtarlari& kosu, AnAdlari& firmalar)
{
    TDM1& dm = ortam.dm;
    DeferredProgress ilerleme(ortam.ebeveyn, QStringLiteral("Rapor hazırlanıyor..."), 100);
    // The bar's steps come from the writing thread: shown on this one.
    std::atomic<int> sonAdim{0};
    int gosterilen = 0;
    const auto adimiGoster = [&] {
        if (const int a = sonAdim; a != gosterilen && adim)
            adim(gosterilen = a);
    };
    int satir = 0;
    try {
        runBesideProgress(
            *dm.ADOConnection1, QStringLiteral("FTGELIRGIDERRAPORTEMP"), ilerleme,
            [&](Connection& baglanti, const std::function<bool(double)>& devam) {
                const int kullanici = dm.Kullanici.KullaniciId;
                satir = GelirGiderSatirlariYaz(baglanti, kullanici, istek.donem, [&](int a) { sonAdim = a; }, devam,
                                               [&](Connection& an) {
                                                   kosu = SayfaliSatirlar::kosununAnahtarlari(an, kTablo, kullanici);
                                                   firmalar.anBitmeden(an);
                                               });
            },
            adimiGoster);
    } catch (const report::Cancelled&) {
        return -1;
    }
    adimiGoster();
    return satir;
}

// The embedded file: the rows of the moment's first days, then the next as
// the preview reaches them, in the moment's private work table; the file
// takes every row at once, a part at a time with its progress.
constexpr int kParcaSatiri = 1000;
constexpr int kDosyaParcasi = 10000;

// Parts of whole minutes, the first an hour long: a day of a large office
// holds thousands of documents.
GunParcalari gunParcalari(Connection& c, int kullaniciId, const GelirGiderDonemi& d, int hedef)
{
    return GunParcalari(GelirGiderBasi(d).startOfDay(), GelirGiderSonu(d).startOfDay(), hedef, 60, 60,
                        [&c, d, kullaniciId](const QDateTime& ilk, const QDateTime& sonraki) {
                            return GelirGiderAnlariYaz(c, kullaniciId, d, ilk, sonraki);
                        });
}

// Every row of the period; -1 when the user stopped.
int hepsiniYaz(RaporOrtami& ortam, Connection& c, const GelirGiderIstegi& istek)
{
    DeferredProgress ilerleme(ortam.ebeveyn, QStringLiteral("Rapor hazırlanıyor..."), 100);
    GunParcalari p = gunParcalari(c, ortam.dm.Kullanici.KullaniciId, istek.donem, kDosyaParcasi);
    const QDateTime bas = GelirGiderBasi(istek.donem).startOfDay();
    const qint64 saniye = bas.secsTo(GelirGiderSonu(istek.donem).startOfDay());
    int satir = 0;
    // The progress by the time done.
    while (!p.bitti()) {
        if (!ilerleme.step(bas.secsTo(p.yazilmayanIlkAn()), saniye))
            return -1;
        const StatementPulse nabiz(c, 100, ortam.nabiz);
        satir += p.sonraki();
    }
    return satir;
}

void goster(RaporOrtami& ortam, const GelirGiderIstegi& istek, SayfaliSatirlar& satirlar, AnAdlari& firmalar)
{
    TfrmGelirGiderRaporlari f(ortam.dm);
    f.FirmaAdlari = &firmalar;
    f.SatirlariAl(satirlar);
    f.RaporYili = QString::number(istek.donem.yil);
    f.RaporAyi = RaporAylari().value(istek.donem.ay - 1);
    f.RaporTuru = istek.donem.ay == 0 ? 1 : 0;
    if (istek.sadeceOzet) {
        f.OzetBantlariniGizle();
        ortam.Onizle(f.QuickRepOzet);
        return;
    }
    if (!istek.excel) {
        ortam.Onizle(f.QuickRepDetayli);
        return;
    }
    const QString dosya = ortam.DosyaAdiAl(11);
    if (dosya.isEmpty())
        return;
    satirlar.seek(0);
    ExceleCikart(dosya, satirlar.sayfa(), QStringLiteral("Rapor Adı: Gelir Gider Detaylı Rapor"),
                 GelirGiderDonemMetni(f.RaporTuru, f.RaporYili, f.RaporAyi), kDosyaAlanlari,
                 {[&] { return satirlar.sayfaIleri(); }, satirlar.rowCount()});
}

} // namespace

void GelirGiderRaporuCalistir(RaporOrtami& ortam, const GelirGiderIstegi& istek,
                              const std::function<void(int adim)>& adim)
{
    TDM1& dm = ortam.dm;
    // The firms as they were named at the click, on every page.
    AnAdlari firmalar = CalismaFirmalari(QLatin1String(kTablo.ad), dm.Kullanici.KullaniciId);
    if (!ReadingMoment::lastsOn(*dm.ADOConnection1)) {
        // The server: the period's rows written at the click in one
        // transaction whose reads keep what they read (its moment), beside
        // the progress; read from the work table a page at a time.
        SayfaliSatirlar::KosuAnahtarlari kosu;
        const int satir = satirlariYaz(ortam, istek, adim, kosu, firmalar);
        if (satir < 0)
            return;
        if (adim)
            adim(7);
        SayfaliSatirlar satirlar(*dm.ADOConnection1, kTablo, dm.Kullanici.KullaniciId, satir);
        satirlar.kosuyla(kosu);
        goster(ortam, istek, satirlar, firmalar);
        return;
    }
    // The embedded file: the moment of the click, kept while the rows are
    // read; the work table a private copy of the reading connection, which
    // holds no other workstation up and leaves nothing behind.
    ReadingMoment an(*dm.ADOConnection1);
    Connection& c = an.connection();
    an.privateTable(QStringLiteral("FTGELIRGIDERRAPORTEMP"));
    std::optional<GunParcalari> parcalar;
    int satir = 0;
    if (istek.excel && !istek.sadeceOzet) {
        // The file gives the firms' keys, not their names: none read.
        satir = hepsiniYaz(ortam, c, istek);
        if (satir < 0)
            return;
        an.release();
    } else {
        an.beforeRelease([&firmalar](Connection& c) { firmalar.anBitmeden(c); });
        parcalar.emplace(gunParcalari(c, dm.Kullanici.KullaniciId, istek.donem, kParcaSatiri));
        satir = ArkadaYaz(an, [&] { return parcalar->yeniSatirlar(0); });
    }
    if (adim)
        adim(7);
    SayfaliSatirlar satirlar(c, kTablo, dm.Kullanici.KullaniciId, satir, OnizlemeParcalari(parcalar, an));
    firmalar.anSurerken(an, [&satirlar] { satirlar.bekle(); });
    goster(ortam, istek, satirlar, firmalar);
}

} // namespace kf
