#include "invoicing/save/KayitKontrolleri.h"

#include "platform/Dataset.h"
#include "platform/RowReader.h"

namespace kf {

namespace {

using D = KayitDegerleri;
using U = UlkeKoduBul;

bool eBelge(const D& d) { return d.efaturaTuru == 1 || d.efaturaTuru == 2; }
bool kamu(const D& d) { return d.senaryo == 2; }
bool bos(const QString& s) { return s.trimmed().isEmpty(); }
// An IBAN of blanks is no IBAN.
bool ibanVar(const D& d) { return !bos(d.iban); }
QString odemeSekli(const D& d) { return d.odemeSekliKodu.trimmed(); }

const std::vector<KayitKontrolu> kKontroller = {
    {1, KontrolTuru::Soru,
     QStringLiteral("SATIŞ faturalarında KDV 0 ise \"Fatura İşlem Tipi : İSTİSNA\" ve \"İstisna Kodu: 351 - İstisna "
                    "Olmayan Diğer\" olarak faturanız gönderilecektir! Devam etmek istiyor musunuz?"),
     "EFFATURAISLEMTIPI",
     [](const D& d, const U&) { return d.kdvOrani.isZero() && d.islemTipi == 1 && d.istisnaKodu.isEmpty(); }},
    {2, KontrolTuru::Hata,
     QStringLiteral("HATA: Fatura işlem tipi \"İSTİSNA\" olan faturalarda \"KDV İstisna Kodu\" seçilmelidir!"),
     "EFKDVISTISNAKODU",
     [](const D& d, const U&) { return eBelge(d) && d.islemTipi == 3 && d.istisnaKodu.isEmpty(); }},
    {3, KontrolTuru::Hata,
     QStringLiteral("HATA: \"KDV İstisna Kodu\" sadece fatura işlem tipi \"İSTİSNA\" olan faturalarda kullanılabilir!"),
     "EFKDVISTISNAKODU",
     [](const D& d, const U&) { return eBelge(d) && d.islemTipi != 3 && !d.istisnaKodu.isEmpty(); }},
    {4, KontrolTuru::Hata,
     QStringLiteral("HATA: e-Fatura ve e-Arşiv de irsaliye bilgisi girildiğinde irsaliye tarihi boş olamaz!"),
     "FTIRSALIYETARIHI",
     [](const D& d, const U&) {
         return eBelge(d) && d.faturaTuru >= 1 && d.faturaTuru <= 3 && !bos(d.irsaliyeNo) && !d.irsaliyeTarihiVar;
     }},
    {5, KontrolTuru::Hata, QStringLiteral("HATA: Kamu e-Faturalarında IBAN bilgisi zorunlu alandır!"), "EFIBAN",
     [](const D& d, const U&) { return kamu(d) && !ibanVar(d); }},
    {6, KontrolTuru::Hata, QStringLiteral("HATA: Kamu e-Faturalarında HESAP DÖVİZİ bilgisi zorunlu alandır!"),
     "EFHESAPDOVIZ", [](const D& d, const U&) { return kamu(d) && d.hesapDoviz < 1; }},
    {7, KontrolTuru::Hata,
     QStringLiteral("HATA: e-Faturalarda IBAN girilmiş ise HESAP DÖVİZİ bilgisi zorunlu alandır!"), "EFHESAPDOVIZ",
     [](const D& d, const U&) { return eBelge(d) && ibanVar(d) && d.hesapDoviz < 1; }},
    {8, KontrolTuru::Hata, QStringLiteral("HATA: Kamu e-Faturalarında ÖDEME ŞEKLİ bilgisi zorunlu alandır!"),
     "EFODEMESEKLIKODU", [](const D& d, const U&) { return kamu(d) && odemeSekli(d).isEmpty(); }},
    {9, KontrolTuru::Hata,
     QStringLiteral("HATA: e-Faturalarda IBAN girilmiş ise ÖDEME ŞEKLİ bilgisi zorunlu alandır!"), "EFODEMESEKLIKODU",
     [](const D& d, const U&) { return eBelge(d) && ibanVar(d) && odemeSekli(d).isEmpty(); }},
    {10, KontrolTuru::Hata, QStringLiteral("HATA: Kamu e-Faturalarında HARCAMA BİRİMİ VKN zorunlu alandır!"),
     "EFAKVERGINO", [](const D& d, const U&) { return kamu(d) && bos(d.harcamaBirimiVkn); }},
    {11, KontrolTuru::Hata, QStringLiteral("HATA: Kamu e-Faturalarında HARCAMA BİRİMİ ÜLKE zorunlu alandır!"),
     "EFAKULKEKODU", [](const D& d, const U&) { return kamu(d) && bos(d.harcamaBirimiUlke); }},
    {12, KontrolTuru::Hata,
     QStringLiteral("HATA: Kamu e-Faturalarında HARCAMA BİRİMİ ÜLKE alanına girilen değerin eFatura ülke kodu "
                    "karşılığı yok!\nLütfen Kelvo uygulaması üzerinden ülkeler tablosuna ilgili ülkenin eFatura üke "
                    "kodu girişini yapınız."),
     "EFAKULKEKODU",
     [](const D& d, const U& ulkeKodu) {
         return kamu(d) && (bos(d.harcamaBirimiUlke) || ulkeKodu(d.harcamaBirimiUlke.trimmed()) == 0);
     }},
    {13, KontrolTuru::Hata,
     QStringLiteral("HATA: e-Faturalarda IBAN girilmiş ve Ödeme Şekli = Ödeme Aracısı ise \"ÖDEME ARACISI ADI\" "
                    "bilgisi zorunlu alandır!"),
     "EFODEMEARACISIADI",
     [](const D& d, const U&) {
         return eBelge(d) && ibanVar(d) && odemeSekli(d) == u"1" && d.odemeAracisiAdi.isEmpty();
     }},
    {14, KontrolTuru::Hata,
     QStringLiteral("HATA: e-Faturalarda IBAN girilmiş ve Ödeme Şekli = DİĞER ise \"DİĞER AÇIKLAMA\" bilgisi "
                    "zorunlu alandır!"),
     "EFODEMESEKLIDIGERACIKLAMA",
     [](const D& d, const U&) {
         return eBelge(d) && ibanVar(d) && odemeSekli(d) == u"97" && d.digerAciklama.isEmpty();
     }},
};

} // namespace

KayitDegerleri KayitDegerleriOku(Dataset& f)
{
    const RowReader r(f);
    KayitDegerleri d;
    d.kdvOrani = r.decimal("FTKDV");
    d.islemTipi = int(r.integer("EFFATURAISLEMTIPI"));
    d.istisnaKodu = r.text("EFKDVISTISNAKODU");
    d.efaturaTuru = int(r.integer("EFATURATYPE"));
    d.faturaTuru = int(r.integer("FTFATURATIPKODU"));
    d.irsaliyeNo = r.text("FTIRSALIYENO");
    d.irsaliyeTarihiVar = !r.isNull("FTIRSALIYETARIHI");
    d.senaryo = int(r.integer("EFATURATEMELTICARI"));
    d.iban = r.text("EFIBAN");
    d.hesapDoviz = int(r.integer("EFHESAPDOVIZ"));
    d.odemeSekliKodu = r.text("EFODEMESEKLIKODU");
    d.odemeAracisiAdi = r.text("EFODEMEARACISIADI");
    d.digerAciklama = r.text("EFODEMESEKLIDIGERACIKLAMA");
    d.harcamaBirimiVkn = r.text("EFAKVERGINO");
    d.harcamaBirimiUlke = r.text("EFAKULKEKODU");
    return d;
}

const std::vector<KayitKontrolu>& KayitKontrolleri()
{
    return kKontroller;
}

std::vector<const KayitKontrolu*> TutmayanKontroller(const KayitDegerleri& d, const UlkeKoduBul& ulkeKodu)
{
    std::vector<const KayitKontrolu*> v;
    for (const KayitKontrolu& k : kKontroller)
        if (k.tutmaz(d, ulkeKodu))
            v.push_back(&k);
    return v;
}

} // namespace kf
