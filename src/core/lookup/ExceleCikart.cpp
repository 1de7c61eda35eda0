#include "core/lookup/ExceleCikart.h"

#include <QFile>
#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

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

QStringList ExceleCikartSatirlari(Dataset& ds, const QString& baslik, const QString& altBaslik,
                                  const QStringList& alanSirasi)
{
    QStringList satirlar;
    if (!baslik.isEmpty()) satirlar << baslik;
    if (!altBaslik.isEmpty()) satirlar << altBaslik;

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
    const bool faturaListesi = DM1->FaturaTuru == 0 && ds.objectName() == QStringLiteral("AQFatura");
    const bool dekontListesi = DM1->DekontTuru == 0 && ds.objectName() == QStringLiteral("AQDekontListe");
    if (faturaListesi || dekontListesi) baslikSatiri += QStringLiteral("Firma Referans(lar)") + u'\t';
    satirlar << baslikSatiri;

    const int eskiSatir = ds.recNo();
    const QSignalBlocker sessiz(&ds);
    for (ds.first(); !ds.eof(); ds.next()) {
        QString satir;
        for (Field* f : kolonlar) satir += hucre(*f) + u'\t';
        if (faturaListesi)
            satir += referanslar(DM1->AQFtFirmaReferans, "FTFATURAID", ds.field(QStringLiteral("FTFATURAID")).asInteger())
                   + u'\t';
        else if (dekontListesi)
            satir += referanslar(DM1->AQFtdFirmaReferans, "FTDEKONTID", ds.field(QStringLiteral("FTDEKONTID")).asInteger())
                   + u'\t';
        satirlar << satir;
    }
    if (eskiSatir >= 0) ds.setRecNo(eskiSatir);
    return satirlar;
}

bool ExceleCikart(const QString& dosyaAdi, Dataset& ds, const QString& baslik, const QString& altBaslik,
                  const QStringList& alanSirasi)
{
    if (!ds.isOpen() || ds.isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Seçili kayıt bulunamadı! Veri çıkarma işlemi yapılamaz..."));
        return false;
    }
    if (dosyaAdi.isEmpty()) return false;
    const QStringList satirlar = ExceleCikartSatirlari(ds, baslik, altBaslik, alanSirasi);
    // UTF-8 with its mark: spreadsheet programs read it as such, and names in
    // any script survive (Windows-1254 loses what it cannot hold).
    QByteArray veri = QByteArrayLiteral("\xEF\xBB\xBF");
    for (const QString& s : satirlar) veri += s.toUtf8() + QByteArrayLiteral("\r\n");
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) || dosya.write(veri) != veri.size()) {
        showErrorMessage(QStringLiteral("HATA: ") + dosyaAdi + QStringLiteral(" dosyasına yazılamadı! ") + dosya.errorString());
        return false;
    }
    dosya.close();
    showInfoMessage(dosyaAdi + QStringLiteral(" dosya adı ile kaydedildi."));
    return true;
}

} // namespace kf
