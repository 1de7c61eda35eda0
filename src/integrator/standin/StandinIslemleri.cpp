#include "integrator/standin/StandinIslemleri.h"

#include "integrator/IntegratorNamespaces.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/standin/StandinBelgeleri.h"
#include "integrator/standin/StandinSoap.h"
#include "platform/soap/SoapTypes.h"

#include <QMutexLocker>
#include <QTimeZone>
#include <QUuid>
#include <QXmlStreamWriter>

namespace kf::standin {

using namespace kf::integrator;

namespace {

const QString kDesteklenmiyor = QStringLiteral("Bu işlem desteklenmiyor (not implemented): ");

// What a handler answers: a fault text, or the writer of the result element
// (none for operations without a result).
struct IslemSonucu {
    QString hata;
    SonucYazici yazici;
    bool hataVar() const { return !hata.isEmpty(); }
};

IslemSonucu hata(const QString& metin) { return {metin, {}}; }
IslemSonucu bos() { return {}; }
IslemSonucu metinSonucu(const QString& v)
{
    return {{}, [v](QXmlStreamWriter& w) { w.writeCharacters(v); }};
}

StandinYanit hataYaniti(const QString& kod, const QString& metin)
{
    StandinYanit y;
    y.httpDurum = 500;
    y.neden = "Internal Server Error";
    y.govde = soapHataZarfi(kod, metin);
    return y;
}

QString tarihSaatYaz(const QDateTime& t)
{
    return t.toString(Qt::ISODate);
}

bool mantiksal(const QString& s)
{
    const QString t = s.trimmed();
    return t == u"true" || t == u"1";
}

// Everything a handler needs: the request, the account behind its token and
// the state (locked by the caller).
struct Baglam {
    StandinDurumu& d;
    const SoapIstegi& istek;
    QString kullanici;
};

std::optional<qint64> faturaNoOku(const Baglam& b, const QString& oge)
{
    bool ok = false;
    const qint64 v = b.istek.metin(oge).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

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

// Writes the invoice answer: the elements a reader of the status and read
// operations takes, in the order of the service's type.
void faturaYaz(QXmlStreamWriter& w, const StandinFatura& f)
{
    const QDateTime yerel = f.duzenlemeTarihi;
    w.writeTextElement(QStringLiteral("InvoiceId"), QString::number(f.id));
    w.writeTextElement(QStringLiteral("InvoiceReference"), f.faturaNo);
    w.writeTextElement(QStringLiteral("CopyIndicator"), QStringLiteral("false"));
    // The date in local time; the time of day as UTC, which is how readers take it.
    w.writeTextElement(QStringLiteral("IssueDate"), tarihSaatYaz(QDateTime(yerel.date(), QTime(0, 0))));
    w.writeTextElement(QStringLiteral("IssueTime"),
                       tarihSaatYaz(QDateTime(yerel.date(), yerel.time(), QTimeZone::utc())));
    w.writeTextElement(QStringLiteral("UUID"), f.uuid);
    w.writeTextElement(QStringLiteral("InvoiceType"), QStringLiteral("SATIS"));
    w.writeTextElement(QStringLiteral("Profile"), f.earsiv ? QStringLiteral("EARSIVFATURA") : QStringLiteral("TEMELFATURA"));
    w.writeTextElement(QStringLiteral("DocumentCurrency"), QStringLiteral("TurkishLira"));
    if (!f.aliciVkn.isEmpty()) {
        w.writeStartElement(QStringLiteral("CustomerParty"));
        w.writeTextElement(QStringLiteral("IsPerson"), f.aliciVkn.size() == 11 ? QStringLiteral("true") : QStringLiteral("false"));
        w.writeTextElement(QStringLiteral("TaxOrIdNo"), f.aliciVkn);
        w.writeEndElement();
    }
    if (!f.aliciEtiket.isEmpty())
        w.writeTextElement(QStringLiteral("PostboxAlias"), f.aliciEtiket);
    w.writeTextElement(QStringLiteral("Status"), QString::number(f.durum));
    w.writeTextElement(QStringLiteral("XMLContent"), f.ubl);
    w.writeTextElement(QStringLiteral("EnvelopeDate"), tarihSaatYaz(f.duzenlemeTarihi));
}

IslemSonucu faturaSonucu(const StandinFatura& f)
{
    return {{}, [f](QXmlStreamWriter& w) { faturaYaz(w, f); }};
}

QString faturaBulunamadi(qint64 id) { return QStringLiteral("Fatura bulunamadı: %1").arg(id); }

IslemSonucu faturaIleIsle(Baglam& b, const QString& oge, const std::function<IslemSonucu(StandinFatura&)>& isle)
{
    const auto id = faturaNoOku(b, oge);
    if (!id)
        return hata(QStringLiteral("%1 geçerli bir sayı değil.").arg(oge));
    StandinFatura* f = faturaBul(b, *id);
    if (!f)
        return hata(faturaBulunamadi(*id));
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

QDateTime duzenlemeZamani(const QDomElement& fatura)
{
    const QDateTime tarih = QDateTime::fromString(fatura.firstChildElement(QStringLiteral("IssueDate")).text(), Qt::ISODate);
    const QDateTime saat = QDateTime::fromString(fatura.firstChildElement(QStringLiteral("IssueTime")).text(), Qt::ISODate);
    if (!tarih.isValid())
        return QDateTime::currentDateTime().addMSecs(-QDateTime::currentDateTime().time().msec());
    const QTime gun = saat.isValid() ? saat.toUTC().time() : QTime(0, 0);
    return QDateTime(tarih.toLocalTime().date(), QTime(gun.hour(), gun.minute(), gun.second()));
}

IslemSonucu faturaGonder(Baglam& b)
{
    const QDomElement e = b.istek.oge(QStringLiteral("invoice"));
    if (e.isNull() || e.attributeNS(soap::kXsiNamespace, QStringLiteral("nil")) == u"true")
        return hata(QStringLiteral("Gönderilecek fatura boş."));
    const QString profil = e.firstChildElement(QStringLiteral("Profile")).text();
    const QDomElement alici = e.firstChildElement(QStringLiteral("CustomerParty"));
    StandinFatura f;
    f.kullanici = b.kullanici;
    f.earsiv = profil == u"EARSIVFATURA";
    f.faturaNo = e.firstChildElement(QStringLiteral("InvoiceReference")).text();
    f.uuid = e.firstChildElement(QStringLiteral("UUID")).text();
    if (f.uuid.isEmpty())
        f.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    f.aliciVkn = alici.firstChildElement(QStringLiteral("TaxOrIdNo")).text();
    f.aliciEtiket = e.firstChildElement(QStringLiteral("PostboxAlias")).text();
    f.duzenlemeTarihi = duzenlemeZamani(e);
    if (!f.faturaNo.isEmpty()) {
        for (const auto& v : std::as_const(b.d.faturalar))
            if (v.kullanici == b.kullanici && v.faturaNo == f.faturaNo && v.durum != 10)
                return hata(QStringLiteral("%1 numaralı fatura daha önce gönderilmiş.").arg(f.faturaNo));
    }
    const bool taslak = mantiksal(b.istek.metin(QStringLiteral("isDraft")));
    if (taslak) {
        f.durum = 0;
    } else {
        if (!kontorDus(b, f.earsiv))
            return hata(QStringLiteral("Yeterli kontörünüz bulunmamaktadır."));
        gonderildi(b, f);
    }
    QByteArray ham;
    QTextStream ts(&ham);
    e.save(ts, -1);
    ts.flush();
    f.gonderilenXml = ham;
    f.id = b.d.sonrakiId++;
    belgeleriYenile(f);
    b.d.faturalar.insert(f.id, f);
    return metinSonucu(QString::number(f.id));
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

IslemSonucu baytSonucu(const QByteArray& v)
{
    return {{}, [v](QXmlStreamWriter& w) { w.writeCharacters(QString::fromLatin1(v.toBase64())); }};
}

IslemSonucu isle(Baglam& b, const QString& islem)
{
    if (islem == u"EtiketGetir") {
        const QStringList etiketler = b.d.etiketler.value(b.istek.metin(QStringLiteral("kimlikNo")).trimmed());
        return {{}, [etiketler](QXmlStreamWriter& w) {
                    for (const auto& e : etiketler)
                        w.writeTextElement(QStringLiteral("string"), e);
                }};
    }
    if (islem == u"EFaturaKalanKontorSorgula")
        return metinSonucu(QString::number(b.d.hesaplar.value(b.kullanici).efaturaKontor));
    if (islem == u"EArsivKalanKontorSorgula")
        return metinSonucu(QString::number(b.d.hesaplar.value(b.kullanici).earsivKontor));
    if (islem == u"FaturaGonder")
        return faturaGonder(b);
    if (islem == u"GidenFaturaOku" || islem == u"GidenFaturaDurumSorgula")
        return faturaIleIsle(b, QStringLiteral("faturaNo"), [](StandinFatura& f) { return faturaSonucu(f); });
    if (islem == u"GidenFaturaOkuByInvoiceRef") {
        const QString ref = b.istek.metin(QStringLiteral("invoiceRef")).trimmed();
        for (const auto& f : std::as_const(b.d.faturalar))
            if (f.kullanici == b.kullanici && !ref.isEmpty() && f.faturaNo == ref)
                return faturaSonucu(f);
        return hata(QStringLiteral("Fatura bulunamadı: %1").arg(ref));
    }
    if (islem == u"GidenFaturaPdfAl")
        return faturaIleIsle(b, QStringLiteral("faturaNo"), [](StandinFatura& f) { return baytSonucu(f.pdf); });
    if (islem == u"EarsivImzaliPdfAl")
        return faturaIleIsle(b, QStringLiteral("faturaNo"), [](StandinFatura& f) {
            if (!f.earsiv)
                return hata(QStringLiteral("Fatura bir e-Arşiv faturası değil."));
            return baytSonucu(f.imzaliPdf);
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
    QStringList beklenen, gelen;
    bool uygun = s.ogeler.size() == islem.parametreler.size();
    for (int i = 0; i < islem.parametreler.size(); ++i) {
        const auto& p = islem.parametreler[i];
        beklenen << p.oge;
        if (i < s.ogeler.size()) {
            const QString ns = p.adAlani.isEmpty() ? hedef : p.adAlani;
            if (s.ogeler[i].localName() != p.oge || s.ogeler[i].namespaceURI() != ns)
                uygun = false;
        }
    }
    for (const auto& e : s.ogeler)
        gelen << e.localName();
    if (uygun)
        return {};
    return QStringLiteral("%1 isteğinin öğeleri beklenen sırada değil. Beklenen: %2; gelen: %3")
        .arg(islem.ad, beklenen.join(QStringLiteral(", ")), gelen.join(QStringLiteral(", ")));
}

QByteArray tirnaksiz(QByteArray v)
{
    v = v.trimmed();
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
        v = v.mid(1, v.size() - 2);
    return v;
}

StandinYanit arizaUygula(const StandinArizaTanimi& a, const QString& islem, const SonucYazici& normal)
{
    StandinYanit y;
    const QString& ns = kServisNamespace;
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
        y.gecikmeMs = a.gecikmeMs;
        y.govde = soapYaniti(islem, ns, normal);
        return y;
    case StandinAriza::SonucOgesiYok:
        y.govde = soapYaniti(islem, ns, {});
        return y;
    case StandinAriza::BozukXml:
        y.govde = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><"
            + islem.toUtf8() + "Response>";
        return y;
    case StandinAriza::SonucMetni: {
        const QString metin = a.metin;
        y.govde = soapYaniti(islem, ns, [metin](QXmlStreamWriter& w) { w.writeCharacters(metin); });
        return y;
    }
    }
    return y;
}

} // namespace

namespace {

StandinYanit istegiIsle(StandinDurumu& d, const HttpIstek& http, const QString& adres)
{
    StandinIstekKaydi kayit;
    kayit.yontem = http.yontem;
    kayit.yol = http.yol;
    kayit.soapAction = tirnaksiz(http.baslik("soapaction"));
    kayit.govde = http.govde;

    if (http.yol != kStandinYol) {
        d.istekler.append(kayit);
        StandinYanit y;
        y.httpDurum = 404;
        y.neden = "Not Found";
        y.icerikTuru = "text/plain; charset=utf-8";
        y.govde = "Not Found";
        return y;
    }
    if (http.yontem == "GET") {
        d.istekler.append(kayit);
        StandinYanit y;
        if (http.sorgu.toLower() != "wsdl") {
            y.httpDurum = 405;
            y.neden = "Method Not Allowed";
            y.icerikTuru = "text/plain; charset=utf-8";
            return y;
        }
        y.govde = standinWsdl(adres);
        return y;
    }
    if (http.yontem != "POST") {
        d.istekler.append(kayit);
        StandinYanit y;
        y.httpDurum = 405;
        y.neden = "Method Not Allowed";
        return y;
    }

    QString okumaHatasi;
    const auto soap = soapIstegiOku(http.govde, okumaHatasi);
    if (soap) {
        kayit.islem = soap->islem();
        kayit.islemAdAlani = soap->adAlani();
        for (const auto& e : soap->ogeler) {
            kayit.ogeler << e.localName();
            kayit.ogeAdAlanlari << e.namespaceURI();
        }
    }
    d.istekler.append(kayit);
    if (!soap)
        return hataYaniti(QStringLiteral("Client"), okumaHatasi);

    const SoapArayuzu& arayuz = EFaturaEntegrasyon2Soap_Tanimi();
    const SoapIslem* islem = arayuz.islem(soap->islem());
    if (!islem || soap->adAlani() != arayuz.hedefAdAlani)
        return hataYaniti(QStringLiteral("Client"),
                          QStringLiteral("Tanınmayan işlem öğesi: {%1}%2").arg(soap->adAlani(), soap->islem()));
    if (kayit.soapAction != arayuz.soapAction(*islem))
        return hataYaniti(QStringLiteral("Client"),
                          QStringLiteral("SOAPAction değeri tanınmadı: %1").arg(QString::fromUtf8(kayit.soapAction)));
    if (const QString h = ogeleriDenetle(*soap, *islem, arayuz.hedefAdAlani); !h.isEmpty())
        return hataYaniti(QStringLiteral("Client"), h);

    const auto ariza = d.arizalar.constFind(islem->ad);
    const bool arizaVar = ariza != d.arizalar.constEnd();
    // Faults that replace the whole answer do not touch the state.
    if (arizaVar && ariza->tur != StandinAriza::Gecikme)
        return arizaUygula(*ariza, islem->ad, {});

    static const QStringList uygulananlar = {
        QStringLiteral("OturumAc"), QStringLiteral("EtiketGetir"), QStringLiteral("EFaturaKalanKontorSorgula"),
        QStringLiteral("EArsivKalanKontorSorgula"), QStringLiteral("FaturaGonder"), QStringLiteral("GidenFaturaOku"),
        QStringLiteral("GidenFaturaOkuByInvoiceRef"), QStringLiteral("GidenFaturaDurumSorgula"),
        QStringLiteral("GidenFaturaPdfAl"), QStringLiteral("EarsivImzaliPdfAl"), QStringLiteral("EarsivFaturaIptalEt"),
        QStringLiteral("TaslakFaturaOnayla"), QStringLiteral("TaslakFaturaIptalEt"),
        QStringLiteral("HataliFaturaTekrarGonder")};
    if (!uygulananlar.contains(islem->ad))
        return hataYaniti(QStringLiteral("Server"), kDesteklenmiyor + islem->ad);

    IslemSonucu sonuc;
    if (islem->ad == u"OturumAc") {
        const QString kullanici = soap->metin(QStringLiteral("kullaniciAdi"));
        const auto h = d.hesaplar.constFind(kullanici);
        if (h == d.hesaplar.constEnd() || h->sifre != soap->metin(QStringLiteral("kullaniciSifresi"))) {
            if (d.hataliGiris == HataliGirisYaniti::SoapHatasi)
                return hataYaniti(QStringLiteral("Server"), QStringLiteral("Kullanıcı adı veya şifre hatalı."));
            sonuc = metinSonucu(QString());
        } else {
            const QString token = QUuid::createUuid().toString(QUuid::Id128);
            d.tokenlar.insert(token, kullanici);
            sonuc = metinSonucu(token);
        }
    } else {
        QString kullanici;
        if (islem->tokenli) {
            kullanici = d.tokenlar.value(soap->metin(QStringLiteral("token")));
            if (kullanici.isEmpty() || !d.hesaplar.contains(kullanici))
                return hataYaniti(QStringLiteral("Server"), QStringLiteral("Oturum geçersiz; önce OturumAc ile giriş yapınız."));
        }
        Baglam b{d, *soap, kullanici};
        sonuc = isle(b, islem->ad);
    }
    if (sonuc.hataVar())
        return hataYaniti(QStringLiteral("Server"), sonuc.hata);
    if (arizaVar)
        return arizaUygula(*ariza, islem->ad, sonuc.yazici);
    StandinYanit y;
    y.govde = soapYaniti(islem->ad, arayuz.hedefAdAlani, sonuc.yazici);
    return y;
}

// The user name of a login request, for the log.
QString girisKullanicisi(const QByteArray& govde)
{
    QString h;
    const auto s = soapIstegiOku(govde, h);
    return s ? s->metin(QStringLiteral("kullaniciAdi")) : QString();
}

QString hataMetni(const QByteArray& govde)
{
    QDomDocument b;
    if (!b.setContent(govde))
        return {};
    return b.documentElement().elementsByTagName(QStringLiteral("faultstring")).item(0).toElement().text();
}

} // namespace

StandinYanit standinIstegiIsle(StandinDurumu& d, const HttpIstek& http, const QString& adres)
{
    QMutexLocker kilit(&d.kilit);
    StandinYanit y = istegiIsle(d, http, adres);
    if (d.gunluk) {
        const StandinIstekKaydi& k = d.istekler.last();
        QString satir = QString::fromLatin1(k.yontem + ' ' + k.yol) + u' ' + k.islem;
        if (k.islem == u"OturumAc")
            satir += QStringLiteral(" (kullanıcı ") + girisKullanicisi(k.govde) + u')';
        if (y.baglantiKopar)
            satir += QStringLiteral(" -> bağlantı kesildi");
        else
            satir += QStringLiteral(" -> HTTP %1").arg(y.httpDurum);
        if (y.httpDurum == 500 && !y.govde.isEmpty())
            satir += u' ' + hataMetni(y.govde);
        d.gunluk(satir);
    }
    return y;
}

} // namespace kf::standin
