#include "reports/statement/CariHareketRaporu.h"

#include <QLocale>

#include "core/DM1.h"
#include "core/helpers/BeklemeImleci.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/lookup/ExceleCikart.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Dataset.h"
#include "platform/StatementPulse.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/statement/TQrpCariHareket.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariDokumMetinleri.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

namespace kf {

namespace {

// Fields of AQCariHareket the user never sees in a file.
const char* const kGizli[] = {"FTCARIHAREKETID", "FTUSERID",   "FTFIRMAKODU", "FTSERINO",       "FTTURU",
                              "FTDOSYAYIL",      "FTDOSYANO",  "FTTESCILNO",  "FTTESCILTARIHI", "FTCKAPALI"};
const char* const kDosyaAlanlari[] = {"FTDOSYANOSTR", "FTTESCILNOSTR", "FTTESCILTARIHISTR"};
// The file's columns in their order (the calculated texts among the stored ones).
const QStringList kExcelAlanlari{"FTTARIH",       "FTSERI",        "FTSERINOSTR",       "FTTURUSTR",
                                 "FTDOSYANOSTR",  "FTTESCILNOSTR", "FTTESCILTARIHISTR", "FTBORC",
                                 "FTALACAK",      "FTBAKIYE",      "FTKAPATILANFATURASTR", "FTEFATURATYPE"};

QString dovizMetni(int doviz)
{
    switch (doviz) {
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return QStringLiteral("TRY");
    }
}

// Removes the user's rows and closes the dataset however the run ends.
class SatirTemizligi {
public:
    explicit SatirTemizligi(TDM1& dm) : dm_(dm) {}
    ~SatirTemizligi()
    {
        try {
            dm_.AQCariHareket->close();
            CariHareketSil(*dm_.ADOConnection1, dm_.KullaniciId);
        } catch (...) {
            // The next run deletes them first.
        }
    }
    SatirTemizligi(const SatirTemizligi&) = delete;
    SatirTemizligi& operator=(const SatirTemizligi&) = delete;

private:
    TDM1& dm_;
};

void excel(TDM1& dm, const CariHareketCalistirma& c)
{
    const QString dosya = c.dosyaAdiAl ? c.dosyaAdiAl(c.tur) : QString();
    if (dosya.isEmpty())
        return;
    Dataset& ds = *dm.AQCariHareket;
    for (const char* ad : kGizli)
        if (Field* f = ds.findField(QLatin1String(ad))) f->setVisible(false);
    for (const char* ad : kDosyaAlanlari)
        if (Field* f = ds.findField(QLatin1String(ad))) f->setVisible(c.tur == 6);
    ds.first();
    const QString altBaslik = QStringLiteral("FİRMA ADI: ") + FirmaAdiGetir(ds.field(QStringLiteral("FTFIRMAKODU")).asString())
                              + QStringLiteral(" - ") + QStringLiteral("Hesap Türü: ") + dovizMetni(dm.RaporDovizCinsi);
    ExceleCikart(dosya, ds, CariHareketExcelBasligi(c.tur, dm), altBaslik, kExcelAlanlari);
}

} // namespace

QString CariHareketExcelBasligi(int tur, const TDM1& dm)
{
    const QString bicim = kisaTarihFormati();
    return (tur == 6 ? QStringLiteral("CARİ HAREKET DÖKÜMÜ (DETAYLI) -  TARİH ARALIĞI: ")
                     : QStringLiteral("CARİ HAREKET DÖKÜMÜ -  TARİH ARALIĞI: "))
           + QLocale().toString(dm.RaporBasTarihi, bicim) + QStringLiteral(" - ")
           + QLocale().toString(dm.RaporBitTarihi, bicim);
}

void CariHareketDokumuAl(TDM1& dm, const CariHareketCalistirma& c)
{
    if (dm.RaporFirmaKodu <= 0)
        throw UserError(QStringLiteral("HATA: Firma seçimi yapılmamış! Rapor alınamaz..."));
    if (dm.RaporBasTarihi > dm.RaporBitTarihi)
        throw UserError(QStringLiteral("HATA: Başlangıç tarihi bitiş tarihinden sonra olamaz!"));

    Connection& db = *dm.ADOConnection1;
    const CariDonem donem{dm.RaporFirmaKodu, dm.RaporBasTarihi, dm.RaporBitTarihi, dm.RaporDovizCinsi, c.taslakDahil};
    dm.DevredenBorc = dm.DevredenAlacak = dm.DevredenBakiye = Money();
    SatirTemizligi temizlik(dm);
    Dataset& ds = *dm.AQCariHareket;
    {
        // The carry-over, each source, then the rows read back.
        const int adimlar = 1 + int(CariKaynaklar().size()) + 1;
        int adim = 0;
        auto ilerle = [&] {
            if (c.sureAdim) c.sureAdim(++adim);
        };
        BeklemeImleci imlec;
        if (c.sureBaslat) c.sureBaslat(adimlar);
        const StatementPulse nabiz(db, 100, c.nabiz);
        const CariDevirTutarlari devir = CariDevirHesapla(db, donem);
        dm.DevredenBorc = devir.borc;
        dm.DevredenAlacak = devir.alacak;
        dm.DevredenBakiye = devir.bakiye();
        ilerle();
        CariHareketYaz(db, dm.KullaniciId, donem, ilerle);
        ds.reopen(QStringLiteral("FTUSERID"), dm.KullaniciId);
        ilerle();
        if (c.sureBitir) c.sureBitir();
    }
    if (ds.isEmpty()) {
        showMessage(MessageKind::Information, QStringLiteral("Döküme esas kayıt bulunamadı!"));
        return;
    }
    CariHareketDokumu& dokum = c.dokum(c.tur);
    dm.QrpDokumLiraTuru = dm.RG_TL_YTL;
    if (c.excel)
        excel(dm, c);
    else if (c.onizle)
        c.onizle(dokum, c.ebeveyn);
    else
        report::previewModal(dokum, c.ebeveyn);
}

} // namespace kf
