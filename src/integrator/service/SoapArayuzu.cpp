#include "integrator/service/SoapArayuzu.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

namespace kf::integrator {

namespace {

SoapDegerTuru degerTuru(const QString& t)
{
    if (t == u"text") return SoapDegerTuru::Metin;
    if (t == u"int64") return SoapDegerTuru::Int64;
    if (t == u"int32") return SoapDegerTuru::Int32;
    if (t == u"bool") return SoapDegerTuru::Mantiksal;
    if (t == u"datetime") return SoapDegerTuru::TarihSaat;
    if (t == u"bytes") return SoapDegerTuru::Baytlar;
    return SoapDegerTuru::Tip;
}

// The parameters that carry a user name or a password, in both interfaces.
bool kimlikBilgisiMi(const QString& ad)
{
    static const QStringList adlar = {QStringLiteral("kullaniciAdi"), QStringLiteral("kullaniciSifresi"),
                                      QStringLiteral("username"),     QStringLiteral("userName"),
                                      QStringLiteral("password"),     QStringLiteral("Password"),
                                      QStringLiteral("LoginName")};
    return adlar.contains(ad);
}

[[noreturn]] void bozukSatir(const QString& satir)
{
    qFatal("SOAP operation table: malformed line: %s", qPrintable(satir));
}

// type[[item]]
void tipCoz(const QString& metin, SoapDegerTuru& tur, QString& tipAdi, QString& kalem, const QString& satir)
{
    static const QRegularExpression re(QStringLiteral(R"(^(\w+)(?:\[(\w+)\])?$)"));
    const auto m = re.match(metin);
    if (!m.hasMatch())
        bozukSatir(satir);
    tur = degerTuru(m.captured(1));
    if (tur == SoapDegerTuru::Tip)
        tipAdi = m.captured(1);
    kalem = m.captured(2);
}

} // namespace

const SoapIslem* SoapArayuzu::islem(QAnyStringView islemAdi) const
{
    for (const auto& i : islemler)
        if (QAnyStringView::compare(i.ad, islemAdi) == 0)
            return &i;
    return nullptr;
}

QByteArray SoapArayuzu::soapAction(const SoapIslem& i) const
{
    return (hedefAdAlani + i.ad).toUtf8();
}

SoapArayuzu soapArayuzuOku(const QString& ad, const QString& hedefAdAlani, const QString& kodlama,
                           const char* tablo, bool tokenliArayuz,
                           const QList<std::pair<QString, QString>>& adAlanlari)
{
    SoapArayuzu a{ad, hedefAdAlani, kodlama, {}};
    static const QRegularExpression paramRe(
        QStringLiteral(R"(^(\w+)(?:=(\w+))?:(\w+(?:\[\w+\])?)(?:@(\w+))?$)"));
    const QStringList satirlar = QString::fromUtf8(tablo).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& hamSatir : satirlar) {
        const QString satir = hamSatir.trimmed();
        if (satir.isEmpty())
            continue;
        QStringList p = satir.split(u' ', Qt::SkipEmptyParts);
        const int ok = p.indexOf(QStringLiteral("->"));
        if (p.size() < 5 || ok < 3 || ok != p.size() - 2)
            bozukSatir(satir);
        SoapIslem i;
        bool sayi = false;
        i.sira = p[0].toInt(&sayi);
        if (!sayi || i.sira != a.islemler.size() + 1)
            bozukSatir(satir);
        i.ad = p[1];
        i.aile = p[2];
        int bas = 3;
        const bool isaret = p[3] == u"!";
        if (isaret)
            ++bas;
        i.tokenli = tokenliArayuz && !isaret;
        if (i.tokenli)
            i.parametreler.append({QStringLiteral("token"), QStringLiteral("token"), SoapDegerTuru::Metin, {}, {}, {}});
        for (int k = bas; k < ok; ++k) {
            const auto m = paramRe.match(p[k]);
            if (!m.hasMatch())
                bozukSatir(satir);
            SoapParametre prm;
            prm.ad = m.captured(1);
            prm.oge = m.captured(2).isEmpty() ? prm.ad : m.captured(2);
            prm.kimlikBilgisi = kimlikBilgisiMi(prm.ad);
            tipCoz(m.captured(3), prm.tur, prm.tipAdi, prm.kalemAdi, satir);
            if (!m.captured(4).isEmpty()) {
                bool bulundu = false;
                for (const auto& [anahtar, deger] : adAlanlari)
                    if (anahtar == m.captured(4)) {
                        prm.adAlani = deger;
                        bulundu = true;
                    }
                if (!bulundu)
                    bozukSatir(satir);
            }
            i.parametreler.append(prm);
        }
        QString sonuc = p[ok + 1];
        if (sonuc != u"-") {
            if (sonuc.endsWith(u'!')) {
                i.sonucZorunlu = true;
                sonuc.chop(1);
            }
            tipCoz(sonuc, i.sonucTuru, i.sonucTipAdi, i.sonucKalemAdi, satir);
        }
        a.islemler.append(i);
    }
    return a;
}

} // namespace kf::integrator
