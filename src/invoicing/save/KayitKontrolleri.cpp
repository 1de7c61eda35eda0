#include "invoicing/save/KayitKontrolleri.h"

#include "platform/Dataset.h"
#include "platform/FieldDecimal.h"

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
    auto metin = [&f](const char* s) { return f.field(QString::fromLatin1(s)).asString(); };
    auto sayi = [&f](const char* s) { return int(f.field(QString::fromLatin1(s)).asInteger()); };
    KayitDegerleri d;
    d.kdvOrani = decimalOf(f.field(QStringLiteral("FTKDV")));
    d.islemTipi = sayi("EFFATURAISLEMTIPI");
    d.istisnaKodu = metin("EFKDVISTISNAKODU");
    d.efaturaTuru = sayi("EFATURATYPE");
    d.faturaTuru = sayi("FTFATURATIPKODU");
    d.irsaliyeNo = metin("FTIRSALIYENO");
    d.irsaliyeTarihiVar = !f.field(QStringLiteral("FTIRSALIYETARIHI")).isNull();
    d.senaryo = sayi("EFATURATEMELTICARI");
    d.iban = metin("EFIBAN");
    d.hesapDoviz = sayi("EFHESAPDOVIZ");
    d.odemeSekliKodu = metin("EFODEMESEKLIKODU");
    d.odemeAracisiAdi = metin("EFODEMEARACISIADI");
    d.digerAciklama = metin("EFODEMESEKLIDIGERACIKLAMA");
    d.harcamaBirimiVkn = metin("EFAKVERGINO");
    d.harcamaBirimiUlke = metin("EFAKULKEKODU");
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
