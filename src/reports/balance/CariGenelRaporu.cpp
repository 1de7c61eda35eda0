#include "reports/balance/CariGenelRaporu.h"

#include <QApplication>
#include <QLocale>

#include "core/DM1.h"
#include "core/helpers/BeklemeImleci.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/BackgroundWait.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/StatementPulse.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "reports/balance/TQrpCariGenel.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/engine/PreviewWindow.h"

namespace kf {

namespace {

// The buttons come back on however the run ends (a database error included).
class ButonlarGeriAc {
public:
    explicit ButonlarGeriAc(const std::function<void(bool)>& b) : b_(b)
    {
        if (b_) b_(false);
    }
    ~ButonlarGeriAc()
    {
        if (b_) b_(true);
    }
    ButonlarGeriAc(const ButonlarGeriAc&) = delete;
    ButonlarGeriAc& operator=(const ButonlarGeriAc&) = delete;

private:
    const std::function<void(bool)>& b_;
};

const QStringList kDosyaAlanlari{"FTCGFIRMAADI", "VERGINOSTR",  "FTCGDEVREDENBAKIYE", "FTCGBORC",
                                 "FTCGALACAK",   "FTCGBORCSTR", "FTCGALACAKSTR"};

QString dovizMetni(int doviz)
{
    switch (doviz) {
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return QStringLiteral("TRY");
    }
}

} // namespace

void CariGenelListesiAl(TDM1& dm, const CariGenelCalistirma& c)
{
    if (dm.RaporBasTarihi > dm.RaporBitTarihi)
        throw UserError(QStringLiteral("HATA: Başlangıç tarihi bitiş tarihinden sonra olamaz!"));
    ButonlarGeriAc butonlar(c.butonlar);
    Connection& db = *dm.ADOConnection1;
    const CariGenelIstegi istek{{dm.RaporFirmaKodu, dm.RaporBasTarihi, dm.RaporBitTarihi, dm.RaporDovizCinsi,
                                 c.taslakDahil},
                                c.tumFirmalar,
                                c.sifirDahil};
    QList<CariGenelSatiri> satirlar;
    {
        BeklemeImleci imlec;
        if (c.sureBaslat) c.sureBaslat(7);
        {
            const StatementPulse nabiz(db, 100, c.nabiz);
            satirlar = CariGenelHesapla(db, istek, [&](int adim, int) {
                if (c.sureAdim) c.sureAdim(adim);
            });
        }
        // The rows go in and are committed on the database's second
        // connection, on its thread, while the window answers: in a large
        // office their statements and commit held it still for half a second.
        const auto yaz = [&](Connection& baglanti) { CariGenelYaz(baglanti, dm.KullaniciId, satirlar); };
        if (!waitInBackground(db, QStringLiteral("FTCARIGENEL"), yaz, {}))
            yaz(db);
        if (c.sureAdim) c.sureAdim(7);
        if (c.sureBitir) c.sureBitir();
    }

    const QString bicim = kisaTarihFormati();
    dm.RaporTarihAraligi = QLocale().toString(dm.RaporBasTarihi, bicim) + QStringLiteral("  -  ")
                           + QLocale().toString(dm.RaporBitTarihi, bicim);
    Dataset& ds = *dm.AQCariGenel;
    ds.reopen(QStringLiteral("FTCGUSERID"), dm.KullaniciId);
    struct Kapat {
        Dataset& ds;
        ~Kapat() { ds.close(); }
    } kapat{ds};
    if (ds.isEmpty()) {
        showMessage(MessageKind::Information, QStringLiteral("Rapora esas kayıt bulunamadı!"));
        return;
    }
    TQrpCariGenel& dokum = c.dokum();
    dm.QrpDokumLiraTuru = dm.RG_TL_YTL;
    if (!c.excel) {
        if (c.onizle)
            c.onizle(dokum, c.ebeveyn);
        else
            report::previewModal(dokum, c.ebeveyn);
        return;
    }
    const QString dosya = c.dosyaAdiAl ? c.dosyaAdiAl(7) : QString();
    if (dosya.isEmpty())
        return;
    ExceleCikart(dosya, ds, QStringLiteral("TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ"),
                 QStringLiteral("Hesap Türü: ") + dovizMetni(dm.RaporDovizCinsi) + QStringLiteral("  TARİH ARALIĞI: ")
                     + QLocale().toString(dm.RaporBasTarihi, bicim) + QStringLiteral(" - ")
                     + QLocale().toString(dm.RaporBitTarihi, bicim),
                 kDosyaAlanlari);
}

} // namespace kf
