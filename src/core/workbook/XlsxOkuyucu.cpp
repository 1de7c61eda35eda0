#include "core/workbook/XlsxOkuyucu.h"

#include <QFile>
#include <QXmlStreamReader>

#include <unzip.h>

#include <memory>

namespace kf {

namespace {

constexpr int kEnFazlaSatir = 1048576;
constexpr int kEnFazlaSutun = 16384;

struct ZipKapatici {
    void operator()(void* z) const { unzClose(z); }
};
using Zip = std::unique_ptr<void, ZipKapatici>;

std::optional<QByteArray> parcaOku(unzFile zip, const QString& ad)
{
    if (unzLocateFile(zip, ad.toUtf8().constData(), 1) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK)
        return std::nullopt;
    QByteArray veri;
    char blok[8192];
    int n = 0;
    while ((n = unzReadCurrentFile(zip, blok, sizeof blok)) > 0)
        veri.append(blok, n);
    unzCloseCurrentFile(zip);
    if (n < 0)
        return std::nullopt;
    return veri;
}

// "worksheets/sheet1.xml" relative to xl/, or "/xl/…" from the package root.
QString parcaYolu(const QString& hedef)
{
    if (hedef.startsWith(u'/'))
        return hedef.mid(1);
    return QStringLiteral("xl/") + hedef;
}

struct KitapParcalari {
    QString sayfaAdi;
    QString sayfa = QStringLiteral("xl/worksheets/sheet1.xml");
    QString metinler = QStringLiteral("xl/sharedStrings.xml");
    QString bicimler = QStringLiteral("xl/styles.xml");
};

// The first sheet's name and part, and where the shared strings and styles are.
KitapParcalari parcalariBul(const QByteArray& kitap, const std::optional<QByteArray>& iliskiler)
{
    KitapParcalari p;
    QString sayfaKimligi;
    QXmlStreamReader k(kitap);
    while (!k.atEnd() && p.sayfaAdi.isEmpty()) {
        k.readNext();
        if (k.isStartElement() && k.name() == u"sheet") {
            p.sayfaAdi = k.attributes().value(QLatin1String("name")).toString();
            for (const QXmlStreamAttribute& a : k.attributes())
                if (a.name() == u"id")
                    sayfaKimligi = a.value().toString();
        }
    }
    if (!iliskiler)
        return p;
    QXmlStreamReader r(*iliskiler);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != u"Relationship")
            continue;
        const QString tur = r.attributes().value(QLatin1String("Type")).toString();
        const QString hedef = parcaYolu(r.attributes().value(QLatin1String("Target")).toString());
        if (!sayfaKimligi.isEmpty() && r.attributes().value(QLatin1String("Id")) == sayfaKimligi)
            p.sayfa = hedef;
        else if (tur.endsWith(QStringLiteral("/sharedStrings")))
            p.metinler = hedef;
        else if (tur.endsWith(QStringLiteral("/styles")))
            p.bicimler = hedef;
    }
    return p;
}

// Every <t> of an <si> (or an <is>) joined, leaving out phonetic hints.
QString metinTopla(QXmlStreamReader& r, QStringView bitis)
{
    QString metin;
    int fonetik = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"rPh")
                ++fonetik;
            else if (r.name() == u"t" && fonetik == 0)
                metin += r.readElementText();
        } else if (r.isEndElement()) {
            if (r.name() == u"rPh")
                --fonetik;
            else if (r.name() == bitis)
                break;
        }
    }
    return metin;
}

QStringList paylasilanMetinler(const QByteArray& xml)
{
    QStringList metinler;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si")
            metinler << metinTopla(r, u"si");
    }
    return metinler;
}

// The cell styles (cellXfs) whose font is bold.
QSet<int> kalinBicimler(const QByteArray& xml)
{
    QList<bool> fontKalin;
    QSet<int> kalin;
    QXmlStreamReader r(xml);
    bool fontlar = false, xfler = false;
    int xf = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"fonts")
                fontlar = true;
            else if (r.name() == u"cellXfs")
                xfler = true;
            else if (fontlar && r.name() == u"font")
                fontKalin << false;
            else if (fontlar && r.name() == u"b" && !fontKalin.isEmpty())
                fontKalin.last() = r.attributes().value(QLatin1String("val")) != u"0" && r.attributes().value(QLatin1String("val")) != u"false";
            else if (xfler && r.name() == u"xf") {
                const int font = r.attributes().value(QLatin1String("fontId")).toInt();
                if (font >= 0 && font < fontKalin.size() && fontKalin[font])
                    kalin.insert(xf);
                ++xf;
            }
        } else if (r.isEndElement()) {
            if (r.name() == u"fonts")
                fontlar = false;
            else if (r.name() == u"cellXfs")
                xfler = false;
        }
    }
    return kalin;
}

// "AB12" → column 27 (from 0); -1 when the reference has no letters.
int sutunNo(QStringView ref)
{
    int s = 0;
    for (const QChar c : ref) {
        if (c < u'A' || c > u'Z')
            break;
        s = s * 26 + (c.unicode() - 'A' + 1);
        if (s > kEnFazlaSutun)
            return -1;
    }
    return s - 1;
}

QString hucreAdi(int satir, int sutun)
{
    QString harfler;
    for (int s = sutun + 1; s > 0; s = (s - 1) / 26)
        harfler.prepend(QChar(u'A' + (s - 1) % 26));
    return harfler + QString::number(satir);
}

} // namespace

QString XlsxSayfasi::hucre(int satir, int sutun) const
{
    if (satir < 1 || satir > satirlar.size())
        return {};
    return satirlar[satir - 1].value(sutun - 1);
}

std::optional<XlsxSayfasi> XlsxOku(const QString& dosya)
{
    Zip zip(unzOpen64(QFile::encodeName(dosya).constData()));
    if (!zip)
        return std::nullopt;
    const auto kitap = parcaOku(zip.get(), QStringLiteral("xl/workbook.xml"));
    if (!kitap)
        return std::nullopt;
    const KitapParcalari p = parcalariBul(*kitap, parcaOku(zip.get(), QStringLiteral("xl/_rels/workbook.xml.rels")));
    const auto sayfa = parcaOku(zip.get(), p.sayfa);
    if (!sayfa)
        return std::nullopt;
    const auto metinler = parcaOku(zip.get(), p.metinler);
    const auto bicimler = parcaOku(zip.get(), p.bicimler);
    zip.reset();

    XlsxSayfasi s;
    s.ad = p.sayfaAdi;
    const QStringList paylasilan = metinler ? paylasilanMetinler(*metinler) : QStringList();
    const QSet<int> kalin = bicimler ? kalinBicimler(*bicimler) : QSet<int>();

    QXmlStreamReader r(*sayfa);
    int satir = 0, sutun = -1;
    QString tur;
    // Rows and cells may leave out their reference: they then follow the one before.
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto ozellik = r.attributes();
        if (r.name() == u"col") {
            const int ilk = ozellik.value(QLatin1String("min")).toInt(), son = std::min(ozellik.value(QLatin1String("max")).toInt(), kEnFazlaSutun);
            for (int c = std::max(ilk, 1); c <= son; ++c)
                s.sutunGenislikleri[c - 1] = ozellik.value(QLatin1String("width")).toDouble();
        } else if (r.name() == u"row") {
            const int no = ozellik.value(QLatin1String("r")).toInt();
            satir = no > 0 ? no : satir + 1;
            sutun = -1;
            if (satir > kEnFazlaSatir)
                return std::nullopt;
        } else if (r.name() == u"c" && satir > 0) {
            const QStringView ref = ozellik.value(QLatin1String("r"));
            const int no = ref.isEmpty() ? sutun + 1 : sutunNo(ref);
            if (no < 0 || no >= kEnFazlaSutun)
                return std::nullopt;
            sutun = no;
            tur = ozellik.value(QLatin1String("t")).toString();
            const QString ad = hucreAdi(satir, sutun);
            if (kalin.contains(ozellik.value(QLatin1String("s")).toInt()))
                s.kalinHucreler.insert(ad);
            QString deger;
            bool sayi = false;
            // The cell's own elements: a value, an inline string, a formula.
            while (!r.atEnd()) {
                r.readNext();
                if (r.isEndElement() && r.name() == u"c")
                    break;
                if (!r.isStartElement())
                    continue;
                if (r.name() == u"v") {
                    const QString v = r.readElementText();
                    if (tur == u"s") {
                        deger = paylasilan.value(v.toInt());
                    } else {
                        deger = v;
                        sayi = tur.isEmpty() || tur == u"n";
                    }
                } else if (r.name() == u"is") {
                    deger = metinTopla(r, u"is");
                }
            }
            if (deger.isEmpty())
                continue;
            while (s.satirlar.size() < satir)
                s.satirlar << QStringList();
            QStringList& hucreler = s.satirlar[satir - 1];
            while (hucreler.size() <= sutun)
                hucreler << QString();
            hucreler[sutun] = deger;
            if (sayi)
                s.sayiHucreleri.insert(ad);
        }
    }
    if (r.hasError())
        return std::nullopt;
    return s;
}

} // namespace kf
