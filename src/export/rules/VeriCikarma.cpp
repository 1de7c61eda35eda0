#include "export/rules/VeriCikarma.h"

#include <QFileInfo>
#include <memory>
#include <vector>

#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "export/packages/VeriPaketi.h"
#include "export/rules/PaketDosyalari.h"
#include "export/rules/ReferansListesi.h"
#include "platform/ReadingMoment.h"
#include "platform/SteadyWriteback.h"
#include "platform/ftp/FtpClient.h"

namespace kf {

namespace {

QString kapanisMesaji(const VeriCikarmaSonucu& s, bool ftpGonder)
{
    if (s.hata)
        return ftpGonder ? QStringLiteral("HATA: Dosya oluşturma yada FTP gönderimi sırasında hata oluştu! Klaör "
                                          "haklarınızı ve FTP ayarlarınızı kontrol ederek lütfen tekrar deneyin.")
                         : QStringLiteral("HATA: Dosya oluşturma sırasında hata oluştu! Hedef klasöre yazma "
                                          "haklarınızı kontrol ederek lütfen tekrar deneyin.");
    return QStringLiteral("BİLGİ: Toplam %1 adet FATURA ve %2 adet DEKONT ")
               .arg(s.fatura)
               .arg(s.dekont)
         + (ftpGonder ? QStringLiteral("çıkarılmış ve sunucuya FTP ile gönderilmiştir.") : QStringLiteral("çıkarılmıştır."));
}

class Calisma {
public:
    Calisma(const VeriCikarmaIstegi& i, const VeriCikarmaAdimlari& a) : i_(i), a_(a) {}

    VeriCikarmaSonucu calistir()
    {
        // Both packages, their counts and the firm's name are the documents
        // as they stood together at the click, whatever another desk saves,
        // changes or deletes while they are read.
        auto an = std::make_unique<ReadingMoment>(baglanti());
        BelgeSayimi sayim = say(*an);
        if (sayim.fatura == 0 && sayim.dekont == 0)
            return veriYok();
        if (sayim.kontrollu && sayim.eksikVar) {
            ReferansListesiYaz(sayim.liste);
            const QString uyari =
                ReferansUyarisi(FirmaAdiGetir(an->connection(), QString::number(i_.firmaId)), sayim.liste, i_.hataliDevam);
            // No moment is held while the user reads the warning (on the
            // server it would hold other desks' saves): the packages are
            // those of the answer, counted again.
            an.reset();
            const bool devam = a_.referansUyarisi ? a_.referansUyarisi(uyari, i_.hataliDevam) : false;
            if (!i_.hataliDevam || !devam)
                return {VeriCikarmaSonucu::Durduruldu, 0, 0, false, {}};
            an = std::make_unique<ReadingMoment>(baglanti());
            sayim = say(*an);
            if (sayim.fatura == 0 && sayim.dekont == 0)
                return veriYok();
        }

        azami_ = sayim.fatura + sayim.dekont;
        ilerle(0);
        const QString firmaAdi = FirmaAdiGetir(an->connection(), QString::number(i_.firmaId));
        if (i_.faturalar)
            s_.fatura = paketYaz(an->connection(), PaketTuru::Fatura, firmaAdi);
        if (i_.dekontlar && !s_.hata)
            s_.dekont = paketYaz(an->connection(), PaketTuru::Dekont, firmaAdi);
        an.reset();
        if (i_.ftpGonder && !s_.hata)
            s_.hata = !gonder();
        s_.mesaj = kapanisMesaji(s_, i_.ftpGonder);
        ilerle(0);
        return s_;
    }

private:
    BelgeSayimi say(ReadingMoment& an) const
    {
        return BelgeleriSay(an.connection(), i_.firmaId, i_.ilkGun, i_.sonGun, i_.faturalar, i_.dekontlar);
    }

    static VeriCikarmaSonucu veriYok()
    {
        return {VeriCikarmaSonucu::VeriYok, 0, 0, true, QStringLiteral("HATA: Çıkarılacak veri bulunamadı!")};
    }

    void ilerle(qint64 konum)
    {
        konum_ = konum;
        if (a_.ilerleme)
            a_.ilerleme(int(konum_), int(azami_));
    }

    // Writes one package into the export folder as it is built, then copies
    // the file to the backup folder; the number of documents it holds.
    int paketYaz(Connection& an, PaketTuru tur, const QString& firmaAdi)
    {
        const QString ad = PaketDosyaAdi(tur, firmaAdi, i_.ilkGun, i_.sonGun);
        const QString yol = KlasordekiDosya(i_.dizin, ad);
        // A year's package is hundreds of megabytes: handed to the disk as
        // it is written, not in one burst at its commit that other desks'
        // saves would wait behind.
        SteadySaveFile dosya(yol);
        if (!dosya.open(QIODevice::WriteOnly)) {
            s_.hata = true;
            return 0;
        }
        const int sayi = VeriPaketiYaz(an, dosya, i_.firmaId, i_.ilkGun, i_.sonGun, tur, [this] { ilerle(konum_ + 1); });
        if (!dosya.finish() || (i_.yedeklensin && !DosyaKopyala(yol, KlasordekiDosya(i_.yedekDizin, ad))))
            s_.hata = true;
        else
            yazilanlar_.push_back({yol, ftp::remotePath(i_.ftp.klasor, ad)});
        return sayi;
    }

    bool gonder()
    {
        if (a_.ftpDurumu)
            a_.ftpDurumu(true);
        std::vector<qint64> oncekiler; // bytes of the files before each one
        qint64 toplam = 0;
        for (const ftp::Upload& u : yazilanlar_) {
            oncekiler.push_back(toplam);
            toplam += QFileInfo(u.localFile).size();
        }
        azami_ = toplam;
        ilerle(0);
        const ftp::Server sunucu{i_.ftp.sunucu, ftp::portNumber(i_.ftp.port).value_or(0), i_.ftp.kullanici,
                                 i_.ftp.sifre};
        const bool tamam = ftp::upload(sunucu, yazilanlar_,
                                       [&](int dosya, qint64 bayt) { ilerle(oncekiler[size_t(dosya)] + bayt); });
        ilerle(0);
        if (a_.ftpDurumu)
            a_.ftpDurumu(false);
        return tamam;
    }

    const VeriCikarmaIstegi& i_;
    const VeriCikarmaAdimlari& a_;
    VeriCikarmaSonucu s_;
    std::vector<ftp::Upload> yazilanlar_;
    qint64 konum_ = 0;
    qint64 azami_ = 0;
};

} // namespace

VeriCikarmaSonucu VeriCikar(const VeriCikarmaIstegi& istek, const VeriCikarmaAdimlari& adimlar)
{
    return Calisma(istek, adimlar).calistir();
}

} // namespace kf
