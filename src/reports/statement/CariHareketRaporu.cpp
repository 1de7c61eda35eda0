#include "reports/statement/CariHareketRaporu.h"

#include <QLocale>
#include <memory>
#include <optional>

#include "core/DM1.h"
#include "core/helpers/BeklemeImleci.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/lookup/ExceleCikart.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ReadingMoment.h"
#include "platform/StatementPulse.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "reports/run/rules/RaporEkrani.h"
#include "reports/statement/CariHareketParcalari.h"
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

// The dataset closed and reading on its own connection again, and on the
// server the user's rows removed, however the run ends (on the embedded file
// they go with the moment's private table).
class SatirTemizligi {
public:
    SatirTemizligi(TDM1& dm, bool paylasilan) : dm_(dm), baglanti_(dm.AQCariHareket->connection()), paylasilan_(paylasilan) {}
    ~SatirTemizligi()
    {
        try {
            dm_.AQCariHareket->close();
            dm_.AQCariHareket->setConnection(baglanti_);
            if (paylasilan_)
                CariHareketSil(*dm_.ADOConnection1, dm_.Kullanici.KullaniciId);
        } catch (...) {
            // The next run deletes them first.
        }
    }
    SatirTemizligi(const SatirTemizligi&) = delete;
    SatirTemizligi& operator=(const SatirTemizligi&) = delete;

private:
    TDM1& dm_;
    Connection* baglanti_;
    bool paylasilan_;
};

// The environment's instance of a statement layout.
struct CariHareketNesnesi : RaporNesnesi {
    std::unique_ptr<CariHareketDokumu> dokum;
};

CariHareketDokumu& dokum(RaporOrtami& ortam, int tur)
{
    auto& n = ortam.Rapor<CariHareketNesnesi>(tur == 6 ? QStringLiteral("QrpCariHareketDetay")
                                                        : QStringLiteral("QrpCariHareket"));
    if (!n.dokum)
        n.dokum = std::make_unique<CariHareketDokumu>(ortam.dm, tur == 6);
    return *n.dokum;
}

void excel(const RaporOrtami& ortam, const RaporIstegi& istek)
{
    const QString dosya = ortam.DosyaAdiAl(istek.tur);
    if (dosya.isEmpty())
        return;
    Dataset& ds = *ortam.dm.AQCariHareket;
    for (const char* ad : kGizli)
        if (Field* f = ds.findField(QLatin1String(ad))) f->setVisible(false);
    for (const char* ad : kDosyaAlanlari)
        if (Field* f = ds.findField(QLatin1String(ad))) f->setVisible(istek.tur == 6);
    ds.first();
    const QString altBaslik = QStringLiteral("FİRMA ADI: ") + FirmaAdiGetir(ds.field(QStringLiteral("FTFIRMAKODU")).asString())
                              + QStringLiteral(" - ") + RaporHesapTuruMetni(istek.dovizCinsi);
    ExceleCikart(dosya, ds, CariHareketExcelBasligi(istek), altBaslik, kExcelAlanlari);
}

} // namespace

QString CariHareketExcelBasligi(const RaporIstegi& istek)
{
    const QString bicim = kisaTarihFormati();
    return (istek.tur == 6 ? QStringLiteral("CARİ HAREKET DÖKÜMÜ (DETAYLI) -  TARİH ARALIĞI: ")
                           : QStringLiteral("CARİ HAREKET DÖKÜMÜ -  TARİH ARALIĞI: "))
           + QLocale().toString(istek.ilk, bicim) + QStringLiteral(" - ") + QLocale().toString(istek.son, bicim);
}

void CariHareketCalistir(RaporOrtami& ortam, const RaporIstegi& istek)
{
    if (istek.firma <= 0)
        throw UserError(QStringLiteral("HATA: Firma seçimi yapılmamış! Rapor alınamaz..."));
    if (istek.ilk > istek.son)
        throw UserError(QStringLiteral("HATA: Başlangıç tarihi bitiş tarihinden sonra olamaz!"));

    TDM1& dm = ortam.dm;
    // The statement is the documents as they stood at the click, whatever
    // another workstation saves while it is read (ReadingMoment.h).
    ReadingMoment an(*dm.ADOConnection1);
    Connection& db = an.connection();
    an.privateTable(QStringLiteral("FTCARIHAREKET"));
    Dataset& ds = *dm.AQCariHareket;
    SatirTemizligi temizlik(dm, !an.lasting());
    ds.close();
    ds.setConnection(&db);
    // The preview reads the rows a few days at a time where the moment lasts:
    // its first page shows once its own days are there. The file takes every
    // row at once, and so does the server, whose moment ends with its writing.
    std::optional<CariHareketParcalari> parcalar;
    CariDevirTutarlari devir;
    {
        // The carry-over, each source, then the rows read back.
        const int adimlar = 1 + int(CariKaynaklar().size()) + 1;
        int adim = 0;
        auto ilerle = [&] {
            if (ortam.sureAdim) ortam.sureAdim(++adim);
        };
        BeklemeImleci imlec;
        if (ortam.sureBaslat) ortam.sureBaslat(adimlar);
        const StatementPulse nabiz(db, 100, ortam.nabiz);
        devir = CariDevirHesapla(db, istek);
        ilerle();
        if (istek.excel || !an.lasting()) {
            CariHareketYaz(db, dm.Kullanici.KullaniciId, istek, ilerle);
            an.release();
            ds.reopen(QStringLiteral("FTUSERID"), dm.Kullanici.KullaniciId);
        } else {
            parcalar.emplace(dm, istek, an);
            parcalar->ilkParca(ilerle);
        }
        ilerle();
        if (ortam.sureBitir) ortam.sureBitir();
    }
    if (ds.isEmpty()) {
        showMessage(MessageKind::Information, QStringLiteral("Döküme esas kayıt bulunamadı!"));
        return;
    }
    CariHareketDokumu& d = dokum(ortam, istek.tur);
    d.Ayarla(istek, devir, dm.RG_TL_YTL);
    if (istek.excel) {
        excel(ortam, istek);
        return;
    }
    if (!parcalar) {
        ortam.Onizle(d);
        return;
    }
    // The layout reads the parts while the preview is open, and the whole
    // dataset again once they are all read (a print from the preview).
    struct SatirKaynagi {
        CariHareketDokumu& d;
        report::RowSource* onceki;
        ~SatirKaynagi() { d.setRows(onceki); }
    } kaynak{d, d.rows()};
    d.setRows(&*parcalar);
    ortam.Onizle(d);
}

} // namespace kf
