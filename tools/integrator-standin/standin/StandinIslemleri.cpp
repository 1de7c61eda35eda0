#include "standin/StandinIslemleri.h"

#include "integrator/VeriTipleri.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "standin/StandinBelgeleri.h"
#include "standin/StandinSoap.h"
#include "standin/StandinWsdl.h"
#include "platform/soap/SoapBinding.h"

#include <QMutexLocker>
#include <QTimeZone>
#include <QUuid>

namespace kf::standin {

using namespace kf::integrator;
using soap::Value;

namespace {

const QString kDesteklenmiyor = QStringLiteral("Bu işlem desteklenmiyor (not implemented): ");

// What a handler answers: a fault text, or the result (none for operations
// without one).
struct IslemSonucu {
    QString hata;
    std::optional<Value> sonuc;
    bool hataVar() const { return !hata.isEmpty(); }
};

IslemSonucu hata(const QString& metin) { return {metin, std::nullopt}; }
IslemSonucu bos() { return {}; }
IslemSonucu sonuc(Value v) { return {{}, std::move(v)}; }

StandinYanit hataYaniti(const QString& kod, const QString& metin)
{
    StandinYanit y;
    y.httpDurum = 500;
    y.neden = "Internal Server Error";
    y.govde = soapHataZarfi(kod, metin);
    return y;
}

// Everything a handler needs: the request, the account behind its token and
// the state (locked by the caller).
struct Baglam {
    StandinDurumu& d;
    const SoapIstegi& istek;
    QString kullanici;
};

StandinFatura* faturaBul(Baglam& b, qint64 id)
{
    auto it = b.d.faturalar.find(id);
    if (it == b.d.faturalar.end() || it->kullanici != b.kullanici)
        return nullptr;
    return &*it;
}

QString sonrakiFaturaNo(StandinDurumu& d, bool earsiv, const QDate& tarih)
{
    return (earsiv ? QStringLiteral("EAR") : QStringLiteral("EFA")) + QString::number(tarih.year())
        + QStringLiteral("%1").arg(d.sonrakiFaturaSirasi++, 9, 10, QLatin1Char('0'));
}

// What a service built on default values writes for a required decimal or
// date-time nobody set: zero and the first instant of the calendar, never
// nil, which its description does not allow there.
void zorunlulariDoldur(Value& v, const soap::TypeRef& tip)
{
    if (v.isNull())
        return;
    if (tip.kind == soap::TypeRef::Kind::Array) {
        for (Value& kalem : v.asArray())
            zorunlulariDoldur(kalem, tip.arr->item);
        return;
    }
    if (tip.kind != soap::TypeRef::Kind::Class)
        return;
    soap::Object& o = v.asObject();
    const auto& ozellikler = o.type().properties();
    for (size_t i = 0; i < ozellikler.size(); ++i) {
        const soap::PropertyDesc& p = *ozellikler[i];
        std::optional<Value>& yuva = o.slotRef(int(i));
        const bool bos = !yuva || yuva->isNull();
        if (bos && !p.is(soap::Optional) && !p.is(soap::Nillable) && p.type.kind == soap::TypeRef::Kind::Primitive) {
            if (p.type.prim == soap::Prim::Decimal)
                yuva = Value::decimal(soap::SoapDecimal());
            else if (p.type.prim == soap::Prim::DateTime)
                yuva = Value::dateTime(QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()));
        }
        if (yuva && !yuva->isNull())
            zorunlulariDoldur(*yuva, p.type);
    }
}

// The invoice as the integrator keeps it: the object that was sent, with the
// integrator's id, number, UUID, status, dates and UBL text, every required
// element filled, written by the project's own serializer.
Value faturaCevabi(const StandinFatura& f)
{
    Invoice a = f.gonderilen;
    a.InvoiceId = f.id;
    a.InvoiceReference = f.faturaNo;
    a.UUID = f.uuid;
    a.Status = f.durum;
    a.XMLContent = f.ubl;
    // The clock time the invoice was issued at, with the offset it was sent under.
    a.IssueDate = QDateTime(f.duzenlemeTarihi.date(), QTime(0, 0), Qt::OffsetFromUTC, f.saatOfseti);
    a.IssueTime = QDateTime(f.duzenlemeTarihi.date(), f.duzenlemeTarihi.time(), Qt::OffsetFromUTC, f.saatOfseti);
    if (a.InvoiceType == InvoiceType::None)
        a.InvoiceType = InvoiceType::SATIS;
    if (a.Profile == Profile::None)
        a.Profile = f.earsiv ? Profile::EARSIVFATURA : Profile::TEMELFATURA;
    if (a.DocumentCurrency == CurrencyType::None)
        a.DocumentCurrency = CurrencyType::TurkishLira;
    if (!a.CustomerParty.specified() && !f.aliciVkn.isEmpty()) {
        a.CustomerParty.edit().TaxOrIdNo = f.aliciVkn;
        a.CustomerParty->IsPerson = f.aliciVkn.size() == 11;
    }
    if (!a.PostboxAlias && !f.aliciEtiket.isEmpty())
        a.PostboxAlias = f.aliciEtiket;
    if (!a.EnvelopeDate)
        a.EnvelopeDate = f.duzenlemeTarihi;
    const soap::TypeRegistry& tipler = EntegratorTipleri();
    Value v = soap::toValue(tipler, a);
    zorunlulariDoldur(v, tipler.require(QStringLiteral("Invoice")));
    return v;
}

// What the integrator answers for a reference it does not know: an invoice
// without a number (InvoiceId 0), every required element at its default.
Value bilinmeyenFaturaCevabi()
{
    Invoice a;
    a.InvoiceId = 0;
    a.InvoiceType = InvoiceType::SATIS;
    a.Profile = Profile::TEMELFATURA;
    a.DocumentCurrency = CurrencyType::TurkishLira;
    const soap::TypeRegistry& tipler = EntegratorTipleri();
    Value v = soap::toValue(tipler, a);
    zorunlulariDoldur(v, tipler.require(QStringLiteral("Invoice")));
    return v;
}

IslemSonucu faturaIleIsle(Baglam& b, const QString& parametre, const std::function<IslemSonucu(StandinFatura&)>& isle)
{
    const Value& v = b.istek.deger(parametre);
    if (v.isNull())
        return hata(QStringLiteral("%1 verilmedi.").arg(parametre));
    StandinFatura* f = faturaBul(b, v.asInt64());
    if (!f)
        return hata(QStringLiteral("Fatura bulunamadı: %1").arg(v.asInt64()));
    return isle(*f);
}

bool kontorDus(Baglam& b, bool earsiv)
{
    StandinHesap& h = b.d.hesaplar[b.kullanici];
    qint64& k = earsiv ? h.earsivKontor : h.efaturaKontor;
    if (k <= 0)
        return false;
    --k;
    return true;
}

void gonderildi(Baglam& b, StandinFatura& f)
{
    f.durum = b.d.gonderimSonrasiDurum;
    if (f.faturaNo.isEmpty())
        f.faturaNo = sonrakiFaturaNo(b.d, f.earsiv, f.duzenlemeTarihi.date());
}

void belgeleriYenile(StandinFatura& f)
{
    f.ubl = standinUbl(f);
    f.pdf = standinPdf(f, false);
    f.imzaliPdf = f.earsiv ? standinPdf(f, true) : QByteArray();
}

// The integrator keeps the issue date and the time of day as the sender
// wrote them (the Turkish clock time), not converted to any other zone.
void duzenlemeZamaniAl(const Invoice& fatura, StandinFatura& f)
{
    if (!fatura.IssueDate) {
        const QDateTime simdi = QDateTime::currentDateTime();
        f.duzenlemeTarihi = simdi.addMSecs(-simdi.time().msec());
        return;
    }
    const QTime gun = fatura.IssueTime ? fatura.IssueTime->time() : QTime(0, 0);
    f.duzenlemeTarihi = QDateTime(fatura.IssueDate->date(), QTime(gun.hour(), gun.minute(), gun.second()));
    const QDateTime& ofsetli = fatura.IssueTime ? *fatura.IssueTime : *fatura.IssueDate;
    if (ofsetli.timeSpec() != Qt::LocalTime)
        f.saatOfseti = ofsetli.offsetFromUtc();
}

// The oldest invoices go once the store holds more than its limit.
void faturaSaklaSinirli(StandinDurumu& d, const StandinFatura& f)
{
    d.faturalar.insert(f.id, f);
    while (d.sinirlar.enFazlaFatura >= 0 && d.faturalar.size() > d.sinirlar.enFazlaFatura)
        d.faturalar.erase(d.faturalar.begin());
}

IslemSonucu faturaGonder(Baglam& b)
{
    const Value& v = b.istek.deger(QStringLiteral("invoice"));
    if (v.isNull())
        return hata(QStringLiteral("Gönderilecek fatura boş."));
    StandinFatura f;
    f.gonderilen = soap::fromValue<Invoice>(v);
    const Invoice& e = f.gonderilen;
    f.kullanici = b.kullanici;
    f.earsiv = e.Profile == Profile::EARSIVFATURA;
    f.faturaNo = e.InvoiceReference.value_or(QString());
    f.uuid = e.UUID.value_or(QString());
    if (f.uuid.isEmpty())
        f.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (e.CustomerParty)
        f.aliciVkn = e.CustomerParty->TaxOrIdNo.value_or(QString());
    f.aliciEtiket = e.PostboxAlias.value_or(QString());
    duzenlemeZamaniAl(e, f);
    if (!f.faturaNo.isEmpty()) {
        for (const auto& kayitli : std::as_const(b.d.faturalar))
            if (kayitli.kullanici == b.kullanici && kayitli.faturaNo == f.faturaNo && kayitli.durum != 10)
                return hata(QStringLiteral("%1 numaralı fatura daha önce gönderilmiş.").arg(f.faturaNo));
    }
    const Value& taslakDegeri = b.istek.deger(QStringLiteral("isDraft"));
    const bool taslak = !taslakDegeri.isNull() && taslakDegeri.asBoolean();
    if (taslak) {
        f.durum = 0;
    } else {
        if (!kontorDus(b, f.earsiv))
            return hata(QStringLiteral("Yeterli kontörünüz bulunmamaktadır."));
        gonderildi(b, f);
    }
    if (!b.d.sinirlar.ekleriSakla && f.gonderilen.Attachments)
        for (Document& ek : *f.gonderilen.Attachments)
            ek.Data.reset();
    f.id = b.d.sonrakiId++;
    belgeleriYenile(f);
    faturaSaklaSinirli(b.d, f);
    return sonuc(Value::int64(f.id));
}

IslemSonucu taslakOnayla(Baglam& b)
{
    return faturaIleIsle(b, QStringLiteral("faturaNo"), [&](StandinFatura& f) {
        if (f.durum != 0)
            return hata(QStringLiteral("Fatura taslak durumunda değil (durum %1).").arg(f.durum));
        if (!kontorDus(b, f.earsiv))
            return hata(QStringLiteral("Yeterli kontörünüz bulunmamaktadır."));
        gonderildi(b, f);
        belgeleriYenile(f);
        return bos();
    });
}

IslemSonucu taslakIptal(Baglam& b)
{
    return faturaIleIsle(b, QStringLiteral("faturaNo"), [](StandinFatura& f) {
        if (f.durum != 0)
            return hata(QStringLiteral("Fatura taslak durumunda değil (durum %1).").arg(f.durum));
        f.durum = 10;
        return bos();
    });
}

IslemSonucu earsivIptal(Baglam& b)
{
    return faturaIleIsle(b, QStringLiteral("faturaNo"), [](StandinFatura& f) {
        if (!f.earsiv)
            return hata(QStringLiteral("Fatura bir e-Arşiv faturası değil."));
        if (f.durum == 15)
            return hata(QStringLiteral("Fatura zaten iptal edilmiş."));
        if (f.durum <= 0 || f.durum == 10)
            return hata(QStringLiteral("Gönderilmemiş fatura iptal edilemez (durum %1).").arg(f.durum));
        f.durum = 15;
        return bos();
    });
}

IslemSonucu tekrarGonder(Baglam& b)
{
    return faturaIleIsle(b, QStringLiteral("invoiceId"), [](StandinFatura& f) {
        if (f.durum != 9)
            return hata(QStringLiteral("Yalnız gönderimi başarısız olan fatura yeniden gönderilebilir (durum %1).").arg(f.durum));
        f.durum = 0;
        return bos();
    });
}

IslemSonucu isle(Baglam& b, const QString& islem)
{
    if (islem == u"EtiketGetir") {
        const QStringList etiketler = b.d.etiketler.value(b.istek.metin(QStringLiteral("kimlikNo")).trimmed());
        return sonuc(soap::toValue(EntegratorTipleri(), etiketler));
    }
    if (islem == u"EFaturaKalanKontorSorgula")
        return sonuc(Value::int64(b.d.hesaplar.value(b.kullanici).efaturaKontor));
    if (islem == u"EArsivKalanKontorSorgula")
        return sonuc(Value::int64(b.d.hesaplar.value(b.kullanici).earsivKontor));
    if (islem == u"FaturaGonder")
        return faturaGonder(b);
    if (islem == u"GidenFaturaOku" || islem == u"GidenFaturaDurumSorgula")
        return faturaIleIsle(b, QStringLiteral("faturaNo"), [](StandinFatura& f) { return sonuc(faturaCevabi(f)); });
    if (islem == u"GidenFaturaOkuByInvoiceRef") {
        const QString ref = b.istek.metin(QStringLiteral("invoiceRef")).trimmed();
        for (const auto& f : std::as_const(b.d.faturalar))
            if (f.kullanici == b.kullanici && !ref.isEmpty() && f.faturaNo == ref)
                return sonuc(faturaCevabi(f));
        return sonuc(bilinmeyenFaturaCevabi());
    }
    if (islem == u"GidenFaturaPdfAl")
        return faturaIleIsle(b, QStringLiteral("faturaNo"), [](StandinFatura& f) { return sonuc(Value::bytes(f.pdf)); });
    if (islem == u"EarsivImzaliPdfAl")
        return faturaIleIsle(b, QStringLiteral("faturaNo"), [](StandinFatura& f) {
            if (!f.earsiv)
                return hata(QStringLiteral("Fatura bir e-Arşiv faturası değil."));
            return sonuc(Value::bytes(f.imzaliPdf));
        });
    if (islem == u"TaslakFaturaOnayla")
        return taslakOnayla(b);
    if (islem == u"TaslakFaturaIptalEt")
        return taslakIptal(b);
    if (islem == u"EarsivFaturaIptalEt")
        return earsivIptal(b);
    if (islem == u"HataliFaturaTekrarGonder")
        return tekrarGonder(b);
    return hata(kDesteklenmiyor + islem);
}

// Names, namespaces and order of the request's elements against the interface.
QString ogeleriDenetle(const SoapIstegi& s, const SoapIslem& islem, const QString& hedef)
{
    QStringList beklenen;
    bool uygun = s.ogeler.size() == islem.parametreler.size();
    for (int i = 0; i < islem.parametreler.size(); ++i) {
        const auto& p = islem.parametreler[i];
        beklenen << p.oge;
        if (i < s.ogeler.size()) {
            const QString ns = p.adAlani.isEmpty() ? hedef : p.adAlani;
            if (s.ogeler[i] != p.oge || s.ogeAdAlanlari[i] != ns)
                uygun = false;
        }
    }
    if (uygun)
        return {};
    return QStringLiteral("%1 isteğinin öğeleri beklenen sırada değil. Beklenen: %2; gelen: %3")
        .arg(islem.ad, beklenen.join(QStringLiteral(", ")), s.ogeler.join(QStringLiteral(", ")));
}

QByteArray tirnaksiz(QByteArray v)
{
    v = v.trimmed();
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
        v = v.mid(1, v.size() - 2);
    return v;
}

StandinYanit arizaUygula(const StandinArizaTanimi& a, const SoapIslem& islem, const std::optional<Value>& normal)
{
    StandinYanit y;
    const SoapArayuzu& arayuz = EFaturaEntegrasyon2Soap_Tanimi();
    switch (a.tur) {
    case StandinAriza::SoapHatasi:
        return hataYaniti(QStringLiteral("Server"), a.metin);
    case StandinAriza::Http500Govdesiz:
        y.httpDurum = 500;
        y.neden = "Internal Server Error";
        y.icerikTuru.clear();
        return y;
    case StandinAriza::BaglantiKopar:
        y.baglantiKopar = true;
        return y;
    case StandinAriza::Gecikme:
    case StandinAriza::Tut:
        y.gecikmeMs = a.gecikmeMs;
        y.tutulur = a.tur == StandinAriza::Tut;
        y.govde = soapYaniti(arayuz, EntegratorTipleri(), islem, normal);
        return y;
    case StandinAriza::SonucOgesiYok:
        y.govde = soapYaniti(arayuz, EntegratorTipleri(), islem, std::nullopt);
        return y;
    case StandinAriza::BozukXml:
        y.govde = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><"
            + islem.ad.toUtf8() + "Response>";
        return y;
    case StandinAriza::SonucMetni:
        y.govde = soapYanitiHam(arayuz, islem, a.metin);
        return y;
    case StandinAriza::HamYanit:
        y.govde = a.metin.toUtf8();
        return y;
    case StandinAriza::BuyukSonuc: {
        const QByteArray tam = soapYanitiHam(arayuz, islem, QStringLiteral("@"));
        const qsizetype yer = tam.indexOf('@');
        y.akis.bas = tam.left(yer);
        y.akis.son = tam.mid(yer + 1);
        y.akis.boyut = a.boyut;
        y.akis.uzunlukBildir = a.uzunlukBildir;
        return y;
    }
    }
    return y;
}

// A token lives as long as it is used; the least recently used go first
// once there are too many.
void oturumlariBuda(StandinDurumu& d, qint64 simdi)
{
    for (auto it = d.tokenlar.begin(); it != d.tokenlar.end();) {
        if (simdi - it->sonKullanimMs > d.sinirlar.oturumOmruMs)
            it = d.tokenlar.erase(it);
        else
            ++it;
    }
    while (d.tokenlar.size() > d.sinirlar.enFazlaOturum) {
        auto enEski = d.tokenlar.begin();
        for (auto it = d.tokenlar.begin(); it != d.tokenlar.end(); ++it)
            if (it->sonKullanimMs < enEski->sonKullanimMs)
                enEski = it;
        d.tokenlar.erase(enEski);
    }
}

void kaydet(StandinDurumu& d, StandinIstekKaydi kayit)
{
    if (!d.sinirlar.govdeleriSakla)
        kayit.govde.clear();
    d.istekler.append(std::move(kayit));
    if (d.sinirlar.enFazlaKayit >= 0 && d.istekler.size() > d.sinirlar.enFazlaKayit)
        d.istekler.remove(0, d.istekler.size() - d.sinirlar.enFazlaKayit);
}

StandinYanit metinYaniti(int durum, const QByteArray& neden, const QByteArray& govde = {})
{
    StandinYanit y;
    y.httpDurum = durum;
    y.neden = neden;
    y.icerikTuru = "text/plain; charset=utf-8";
    y.govde = govde;
    return y;
}

struct IslenmisIstek {
    StandinYanit yanit;
    QString girisKullanicisi; // of a login, for the log
    QString hata;             // fault text, for the log
};

IslenmisIstek istegiIsle(StandinDurumu& d, const HttpIstek& http, const QString& adres)
{
    StandinIstekKaydi kayit;
    kayit.yontem = http.yontem;
    kayit.yol = http.yol;
    kayit.soapAction = tirnaksiz(http.baslik("soapaction"));
    kayit.govde = http.govde;

    if (http.yol != kStandinYol) {
        kaydet(d, std::move(kayit));
        return {metinYaniti(404, "Not Found", "Not Found"), {}, {}};
    }
    if (http.yontem == "GET") {
        kaydet(d, std::move(kayit));
        if (http.sorgu.toLower() != "wsdl")
            return {metinYaniti(405, "Method Not Allowed"), {}, {}};
        StandinYanit y;
        const auto ariza = d.arizalar.constFind(QStringLiteral("?wsdl"));
        y.govde = ariza != d.arizalar.constEnd() && ariza->tur == StandinAriza::HamYanit ? ariza->metin.toUtf8()
                                                                                         : standinWsdl(adres);
        return {y, {}, {}};
    }
    if (http.yontem != "POST") {
        kaydet(d, std::move(kayit));
        return {metinYaniti(405, "Method Not Allowed"), {}, {}};
    }

    const SoapArayuzu& arayuz = EFaturaEntegrasyon2Soap_Tanimi();
    QString okumaHatasi;
    const auto soap = soapIstegiOku(http.govde, http.baslik("content-type"), arayuz, EntegratorTipleri(), okumaHatasi);
    if (soap) {
        kayit.islem = soap->islem;
        kayit.islemAdAlani = soap->adAlani;
        kayit.ogeler = soap->ogeler;
        kayit.ogeAdAlanlari = soap->ogeAdAlanlari;
    }
    kaydet(d, std::move(kayit));
    auto hataIle = [](const QString& kod, const QString& metin, const QString& kullanici = {}) {
        return IslenmisIstek{hataYaniti(kod, metin), kullanici, metin};
    };
    if (!soap)
        return hataIle(QStringLiteral("Client"), okumaHatasi);

    const SoapIslem* islem = soap->tanim;
    if (!islem)
        return hataIle(QStringLiteral("Client"),
                       QStringLiteral("Tanınmayan işlem öğesi: {%1}%2").arg(soap->adAlani, soap->islem));
    if (tirnaksiz(http.baslik("soapaction")) != arayuz.soapAction(*islem))
        return hataIle(QStringLiteral("Client"),
                       QStringLiteral("SOAPAction değeri tanınmadı: %1")
                           .arg(QString::fromUtf8(tirnaksiz(http.baslik("soapaction")))));
    if (const QString h = ogeleriDenetle(*soap, *islem, arayuz.hedefAdAlani); !h.isEmpty())
        return hataIle(QStringLiteral("Client"), h);

    const auto ariza = d.arizalar.constFind(islem->ad);
    const bool arizaVar = ariza != d.arizalar.constEnd();
    // Faults that replace the whole answer do not touch the state.
    if (arizaVar && ariza->tur != StandinAriza::Gecikme && ariza->tur != StandinAriza::Tut)
        return {arizaUygula(*ariza, *islem, std::nullopt), {}, {}};

    static const QStringList uygulananlar = {
        QStringLiteral("OturumAc"), QStringLiteral("EtiketGetir"), QStringLiteral("EFaturaKalanKontorSorgula"),
        QStringLiteral("EArsivKalanKontorSorgula"), QStringLiteral("FaturaGonder"), QStringLiteral("GidenFaturaOku"),
        QStringLiteral("GidenFaturaOkuByInvoiceRef"), QStringLiteral("GidenFaturaDurumSorgula"),
        QStringLiteral("GidenFaturaPdfAl"), QStringLiteral("EarsivImzaliPdfAl"), QStringLiteral("EarsivFaturaIptalEt"),
        QStringLiteral("TaslakFaturaOnayla"), QStringLiteral("TaslakFaturaIptalEt"),
        QStringLiteral("HataliFaturaTekrarGonder")};
    if (!uygulananlar.contains(islem->ad))
        return hataIle(QStringLiteral("Server"), kDesteklenmiyor + islem->ad);

    const qint64 simdi = d.saat();
    oturumlariBuda(d, simdi);
    IslemSonucu sonucu;
    QString girisKullanicisi;
    if (islem->ad == u"OturumAc") {
        girisKullanicisi = soap->metin(QStringLiteral("kullaniciAdi"));
        const auto h = d.hesaplar.constFind(girisKullanicisi);
        if (h == d.hesaplar.constEnd() || h->sifre != soap->metin(QStringLiteral("kullaniciSifresi"))) {
            if (d.hataliGiris == HataliGirisYaniti::SoapHatasi)
                return hataIle(QStringLiteral("Server"), QStringLiteral("Kullanıcı adı veya şifre hatalı."),
                               girisKullanicisi);
            sonucu = sonuc(Value::string(QString()));
        } else {
            const QString token = QUuid::createUuid().toString(QUuid::Id128);
            d.tokenlar.insert(token, {girisKullanicisi, simdi});
            oturumlariBuda(d, simdi);
            sonucu = sonuc(Value::string(token));
        }
    } else {
        QString kullanici;
        if (islem->tokenli) {
            auto oturum = d.tokenlar.find(soap->metin(QStringLiteral("token")));
            if (oturum != d.tokenlar.end()) {
                oturum->sonKullanimMs = simdi;
                kullanici = oturum->kullanici;
            }
            if (kullanici.isEmpty() || !d.hesaplar.contains(kullanici))
                return hataIle(QStringLiteral("Server"),
                               QStringLiteral("Oturum geçersiz; önce OturumAc ile giriş yapınız."));
        }
        Baglam b{d, *soap, kullanici};
        sonucu = isle(b, islem->ad);
    }
    if (sonucu.hataVar())
        return hataIle(QStringLiteral("Server"), sonucu.hata, girisKullanicisi);
    if (arizaVar)
        return {arizaUygula(*ariza, *islem, sonucu.sonuc), girisKullanicisi, {}};
    StandinYanit y;
    y.govde = soapYaniti(arayuz, EntegratorTipleri(), *islem, sonucu.sonuc);
    return {y, girisKullanicisi, {}};
}

} // namespace

QString gunlukMetni(const QString& metin)
{
    QString out;
    out.reserve(metin.size());
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else if (u == u'\\')
            out += QStringLiteral("\\\\");
        else
            out += c;
    }
    return out;
}

StandinYanit standinBuyukIstek(StandinDurumu& d, const HttpIstek& http, qint64 sinir)
{
    QMutexLocker kilit(&d.kilit);
    const QString metin = QStringLiteral("İstek %1 MB sınırını aşıyor; okunmadı.").arg(sinir / (1024 * 1024));
    if (d.gunluk)
        d.gunluk(gunlukMetni(QString::fromLatin1(http.yontem + ' ' + http.yol) + QStringLiteral(" -> HTTP 500 ")
                             + metin));
    return hataYaniti(QStringLiteral("Client"), metin);
}

StandinYanit standinIstegiIsle(StandinDurumu& d, const HttpIstek& http, const QString& adres)
{
    QMutexLocker kilit(&d.kilit);
    IslenmisIstek sonuc = istegiIsle(d, http, adres);
    const StandinYanit& y = sonuc.yanit;
    if (d.gunluk) {
        const StandinIstekKaydi& k = d.istekler.last();
        QString satir = QString::fromLatin1(k.yontem + ' ' + k.yol) + u' ' + k.islem;
        if (k.islem == u"OturumAc")
            satir += QStringLiteral(" (kullanıcı ") + sonuc.girisKullanicisi + u')';
        if (y.baglantiKopar)
            satir += QStringLiteral(" -> bağlantı kesildi");
        else
            satir += QStringLiteral(" -> HTTP %1").arg(y.httpDurum);
        if (!sonuc.hata.isEmpty())
            satir += u' ' + sonuc.hata;
        d.gunluk(gunlukMetni(satir));
    }
    return y;
}

} // namespace kf::standin
