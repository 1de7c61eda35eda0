#include "core/lookup/ExceleCikart.h"

#include <QFile>
#include <QHash>
#include <functional>
#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Dataset.h"
#include "platform/SteadyWriteback.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Progress.h"

namespace kf {

namespace {

const QStringList& atlananKolonlar()
{
    static const QStringList k{QStringLiteral("TEMPID"),     QStringLiteral("ACIKLAMA2"),
                               QStringLiteral("DEMIRBAS"),   QStringLiteral("VADETARIHI"),
                               QStringLiteral("FTFATURAID"), QStringLiteral("KULLANICIID")};
    return k;
}

QString kodluHucre(const QString& kolon, Field& f)
{
    static const QHash<QString, QStringList> kumeler{
        {QStringLiteral("GELIRGIDER"), {QStringLiteral("Gelir"), QStringLiteral("Gider")}},
        {QStringLiteral("BELGETURU"),
         {QStringLiteral("Gid.Faturası"), QStringLiteral("Öd.Makbuzu"), QStringLiteral("Gid.Fişi")}},
    };
    // An unknown code still gives its (empty) cell so the columns stay aligned.
    if (kolon == QStringLiteral("DOVIZCINSI"))
        return LiraTuruKodu.metin(int(f.asInteger()));
    if (kolon == QStringLiteral("BELGETIPI"))
        return GelirGiderBelgeTipi.metin(int(f.asInteger()));
    return kumeler.value(kolon).value(int(f.asInteger()));
}

// The special cells go by the field's name, whatever caption a report gave it.
QString hucre(Field& f)
{
    const QString ad = f.name();
    if (ad == QStringLiteral("ADRESID")) return FirmaAdiGetir(f.asString());
    if (ad == QStringLiteral("KAPALI")) return f.asBoolean() ? QStringLiteral("Kapalı") : QStringLiteral("Açık");
    if (ad == QStringLiteral("GELIRGIDER") || ad == QStringLiteral("BELGETIPI") || ad == QStringLiteral("DOVIZCINSI")
        || ad == QStringLiteral("BELGETURU"))
        return kodluHucre(ad, f);
    return f.displayText();
}

QString referanslar(Dataset* refs, const char* param, qint64 id)
{
    QStringList nolar;
    refs->reopen(QString::fromLatin1(param), id);
    for (refs->first(); !refs->eof(); refs->next())
        nolar << refs->field(QStringLiteral("FIRMAREFERANSNO")).asString();
    refs->close();
    return nolar.join(u',');
}

} // namespace

namespace {

// Each line as it is made: a list of a year's documents goes to the file a
// line at a time. `satirBitti` after each row of the dataset (false stops).
void satirlariYaz(Dataset& ds, const QString& baslik, const QString& altBaslik, const QStringList& alanSirasi,
                  const std::function<void(const QString&)>& yaz, const std::function<bool(int, int)>& satirBitti = {},
                  const SayfaliListe& sayfalar = {})
{
    if (!baslik.isEmpty()) yaz(baslik);
    if (!altBaslik.isEmpty()) yaz(altBaslik);
    std::vector<Field*> kolonlar;
    QString baslikSatiri;
    std::vector<Field*> alanlar;
    if (alanSirasi.isEmpty())
        alanlar = ds.fields();
    else
        for (const QString& ad : alanSirasi)
            if (Field* f = ds.findField(ad)) alanlar.push_back(f);
    for (Field* f : alanlar) {
        if (!f->isVisible() || atlananKolonlar().contains(f->displayLabel())) continue;
        kolonlar.push_back(f);
        baslikSatiri += (f->name() == QStringLiteral("ADRESID") ? QStringLiteral("FİRMA") : f->displayLabel()) + u'\t';
    }
    const bool faturaListesi = DM1->Sabit.FaturaTuru == 0 && ds.objectName() == QStringLiteral("AQFatura");
    const bool dekontListesi = DM1->Sabit.DekontTuru == 0 && ds.objectName() == QStringLiteral("AQDekontListe");
    if (faturaListesi || dekontListesi) baslikSatiri += QStringLiteral("Firma Referans(lar)") + u'\t';
    yaz(baslikSatiri);
    const int eskiSatir = ds.recNo();
    const QSignalBlocker sessiz(&ds);
    // The firms of a long list are asked of the database once each.
    QHash<QString, QString> firmalar;
    const int satirSayisi = sayfalar.sonrakiSayfa ? sayfalar.satirlar : ds.recordCount();
    int onceki = 0; // rows of the pages before
    bool dur = false;
    do {
        for (ds.first(); !ds.eof() && !dur; ds.next()) {
            QString satir;
            for (Field* f : kolonlar) {
                if (f->name() == QStringLiteral("ADRESID")) {
                    auto it = firmalar.constFind(f->asString());
                    if (it == firmalar.cend()) it = firmalar.insert(f->asString(), hucre(*f));
                    satir += *it + u'\t';
                } else {
                    satir += hucre(*f) + u'\t';
                }
            }
            if (faturaListesi)
                satir += referanslar(DM1->AQFtFirmaReferans, "FTFATURAID", ds.field(QStringLiteral("FTFATURAID")).asInteger())
                       + u'\t';
            else if (dekontListesi)
                satir += referanslar(DM1->AQFtdFirmaReferans, "FTDEKONTID", ds.field(QStringLiteral("FTDEKONTID")).asInteger())
                       + u'\t';
            yaz(satir);
            dur = satirBitti && !satirBitti(onceki + ds.recNo() + 1, satirSayisi);
        }
        onceki += ds.recordCount();
    } while (!dur && sayfalar.sonrakiSayfa && sayfalar.sonrakiSayfa());
    if (eskiSatir >= 0 && !sayfalar.sonrakiSayfa) ds.setRecNo(eskiSatir);
}

} // namespace

QStringList ExceleCikartSatirlari(Dataset& ds, const QString& baslik, const QString& altBaslik,
                                  const QStringList& alanSirasi)
{
    QStringList satirlar;
    satirlariYaz(ds, baslik, altBaslik, alanSirasi, [&](const QString& s) { satirlar << s; });
    return satirlar;
}

bool ExceleCikart(const QString& dosyaAdi, Dataset& ds, const QString& baslik, const QString& altBaslik,
                  const QStringList& alanSirasi, const SayfaliListe& sayfalar)
{
    if (!ds.isOpen() || ds.isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Seçili kayıt bulunamadı! Veri çıkarma işlemi yapılamaz..."));
        return false;
    }
    if (dosyaAdi.isEmpty()) return false;
    // UTF-8 with its mark: spreadsheet programs read it as such, and names in
    // any script survive (Windows-1254 loses what it cannot hold). Written
    // whole or not at all.
    // A long file goes to the disk as it grows: the sync at its end then has
    // little left to wait for (a year's report makes 160 MB, a quarter of a
    // second when synced at once), and is waited for away from the window.
    SteadySaveFile dosya(dosyaAdi);
    bool yazildi = dosya.open(QIODevice::WriteOnly);
    if (yazildi) dosya.write(QByteArrayLiteral("\xEF\xBB\xBF"));
    // A long list shows its progress with "İptal" after a moment (well inside
    // the 200 ms a window may stay still).
    DeferredProgress ilerleme(nullptr, QStringLiteral("Dosya yazılıyor..."), 100);
    bool iptal = false;
    if (yazildi)
        satirlariYaz(
            ds, baslik, altBaslik, alanSirasi,
            [&](const QString& s) {
                const QByteArray b = s.toUtf8() + QByteArrayLiteral("\r\n");
                yazildi = yazildi && dosya.write(b) == b.size();
            },
            [&](int bitti, int toplam) {
                iptal = !ilerleme.step(bitti, toplam);
                return yazildi && !iptal;
            },
            sayfalar);
    ilerleme.close();
    if (iptal) return false;
    if (!yazildi || !dosya.finish()) {
        showErrorMessage(QStringLiteral("HATA: ") + dosyaAdi + QStringLiteral(" dosyasına yazılamadı! ") + dosya.errorString());
        return false;
    }
    showInfoMessage(dosyaAdi + QStringLiteral(" dosya adı ile kaydedildi."));
    return true;
}

} // namespace kf
