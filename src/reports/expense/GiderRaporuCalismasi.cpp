#include "reports/expense/GiderRaporuCalismasi.h"

#include "core/DM1.h"
#include "core/lookup/ExceleCikart.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ReadingMoment.h"
#include "platform/Select.h"
#include "reports/expense/GiderRaporlari.h"
#include "reports/expense/GiderTurParcalari.h"
#include "reports/run/AnAdlari.h"
#include "reports/run/ArkaParcalar.h"
#include "reports/run/GunParcalari.h"
#include "reports/run/IptalliSorgu.h"
#include "reports/run/SayfaliSatirlar.h"
#include "reports/run/rules/RaporEkrani.h"

#include <optional>

namespace kf {

namespace {
// Rows a part of a preview by date aims at.
constexpr int kGiderParcaSatiri = 1000;
} // namespace

void GiderRaporuCalistir(RaporOrtami& ortam, const GiderRaporIstegi& i)
{
    TDM1& dm = ortam.dm;
    // The documents as they stood at the click (ReadingMoment.h); on the
    // embedded file the rows a private work table of the run, which holds
    // no other workstation up, written behind a progress with "İptal".
    ReadingMoment an(*dm.ADOConnection1);
    Connection& c = an.connection();
    an.privateTable(QStringLiteral("FTGIDERRAPORTEMP"));
    const int kullanici = dm.Kullanici.KullaniciId;
    // The firms and the types as they were named at the click, on every page.
    AnAdlari firmalar = CalismaFirmalari(QStringLiteral("FTGIDERRAPORTEMP"), kullanici);
    AnAdlari turlar(
        [](Connection& b, const QString& kod) -> std::optional<QString> {
            bool bulundu = false;
            const QString ad = KodAdiGetir(b, QStringLiteral("FTGIDERFISITURU"), kod, &bulundu);
            return bulundu ? std::optional(ad) : std::nullopt;
        },
        [kullanici](Connection& b) {
            const Select s{.columns = QStringLiteral("KODU, ADI"),
                           .from = {QStringLiteral("FTGIDERFISITURU"), {}, TableRead::Held},
                           .where = {QStringLiteral("KODU IN (SELECT GIDERTURU FROM FTGIDERRAPORTEMP WHERE KULLANICIID = :KULLANICI)")}};
            return AdlariOku(b, s.sql(b.dialect()), {{QStringLiteral("KULLANICI"), kullanici}});
        });
    an.beforeRelease([&](Connection& b) {
        firmalar.anBitmeden(b);
        turlar.anBitmeden(b);
    });
    // A preview over a month or a year: the rows of the first days (by
    // date) or of the first types (grouped), then the next as the preview
    // reaches them (a year of a large office is hundreds of thousands of
    // documents); the rest at once.
    std::optional<GunParcalari> parcalar;
    std::optional<GiderTurParcalari> turParcalari;
    QDateTime bas, sonraki;
    int satir = 0;
    constexpr SayfaliSatirlar::Tablo kTablo{"FTGIDERRAPORTEMP", "KULLANICIID", nullptr, "TEMPID"};
    // The server's rows of this run, taken before the moment ends (see SayfaliSatirlar.h).
    SayfaliSatirlar::KosuAnahtarlari kosu;
    const bool parcali = an.lasting() && GiderRaporuAnAnYazilir(i, bas, sonraki);
    if (parcali && i.raporTuru == 2) {
        parcalar.emplace(bas, sonraki, kGiderParcaSatiri, 86400, 1, [&c, i, kullanici](const QDateTime& ilk, const QDateTime& son) {
            return GiderRaporuAnlariYaz(c, kullanici, i, ilk, son);
        });
        if (!i.excel) {
            satir = ArkadaYaz(an, [&] { return parcalar->yeniSatirlar(0); });
        } else {
            // The file takes every row before its first, still a few days
            // at a time: sorted whole, a year's rows held the window for a
            // fifth of a second in the one step that sorts them.
            if (!IptalliSorgu(ortam, c, [&] {
                    while (!parcalar->bitti())
                        satir += parcalar->sonraki();
                }))
                return;
            an.release();
        }
    } else if (parcali && !i.excel) {
        // Which types the period has, and how many rows each (the whole
        // period read once), and the first types' rows (their whole
        // period read too, a few days at a time): behind the progress,
        // the window answering.
        const bool yazildi = IptalliSorgu(ortam, c, [&] {
            QList<GiderTuru> turler = GiderRaporuTurleri(c, i, bas, sonraki);
            GiderRaporuTutagiAc(c);
            turParcalari.emplace(
                std::move(turler), bas, sonraki, kGiderParcaSatiri,
                [&c, i, kullanici](const TurAraligi& t, const QDateTime& ilk, const QDateTime& son) {
                    return GiderRaporuTurAnlariYaz(c, kullanici, i, t, ilk, son);
                },
                [&c, i, kullanici](const TurAraligi& t, const QDateTime& ilk, const QDateTime& son) {
                    return GiderRaporuTurAnlariTut(c, kullanici, i, t, ilk, son);
                },
                [&c] { return GiderRaporuTutulanlariTasi(c); });
            satir = turParcalari->yeniSatirlar(0);
        });
        if (!yazildi)
            return;
    } else {
        if (!IptalliSorgu(ortam, c, [&] {
                satir = GiderRaporuSatirlariYaz(c, kullanici, i);
                if (!an.lasting())
                    kosu = SayfaliSatirlar::kosununAnahtarlari(c, kTablo, kullanici);
            }))
            return;
        an.release();
    }
    // Read a page at a time, in the order they were written (the kind's).
    SayfaliSatirlar satirlar(c, kTablo, kullanici, satir,
                             turParcalari ? OnizlemeParcalari(turParcalari, an) : OnizlemeParcalari(parcalar, an));
    satirlar.kosuyla(kosu);
    firmalar.anSurerken(an, [&satirlar] { satirlar.bekle(); });
    turlar.anSurerken(an, [&satirlar] { satirlar.bekle(); });
    const QString yil = QString::number(i.yil);
    const QString ay = RaporAylari().value(i.ay - 1);
    if (i.excel) {
        const QString yol = ortam.DosyaAdiAl(8 + i.raporTuru);
        satirlar.seek(0);
        if (!yol.isEmpty())
            ExceleCikart(yol, satirlar.sayfa(), GiderRaporuAdi(i.raporTuru), GiderRaporuDonemi(i.zaman, i.yil, ay),
                         {QStringLiteral("BELGETURU"), QStringLiteral("GIDERTURU"), QStringLiteral("GIDERNO"),
                          QStringLiteral("GIDERTARIHI"), QStringLiteral("ADRESID"), QStringLiteral("ACIKLAMA"),
                          QStringLiteral("KAPALI"), QStringLiteral("TUTAR"), QStringLiteral("KDVORAN"),
                          QStringLiteral("KDVTUTAR"), QStringLiteral("TOPLAMTUTAR")},
                         {[&] { return satirlar.sayfaIleri(); }, satir});
        return;
    }
    GiderRaporlari r(satirlar.sayfa(), i.raporTuru);
    r.rapor.setRows(&satirlar);
    r.FirmaAdlari = &firmalar;
    r.TurAdlari = &turlar;
    r.RaporTuru = i.zaman;
    r.RaporYili = yil;
    r.RaporAyi = ay;
    ortam.Onizle(r.rapor);
}

} // namespace kf
