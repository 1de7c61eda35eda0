#include "core/workbook/XlsxOkuyucu.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QXmlStreamReader>

#include <unzip.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace kf {

namespace {

constexpr int kEnFazlaSatir = 1048576;
constexpr int kEnFazlaSutun = 16384;
// How far one part of the archive may inflate.
constexpr qint64 kParcaSiniri = 64LL << 20;
constexpr qint64 kOranSiniri = 100;
constexpr qint64 kOransizBoyut = 1LL << 20; // small parts may pack tighter

struct ZipKapatici {
    void operator()(void* z) const { unzClose(z); }
};
using Zip = std::unique_ptr<void, ZipKapatici>;

// One part of the archive as a device the XML reader pulls from: inflated
// as it is read, and cut off (an error to the reader) past its bound.
class ZipParcasi : public QIODevice {
public:
    explicit ZipParcasi(unzFile zip) : zip_(zip) {}
    ~ZipParcasi() override
    {
        if (acik_)
            unzCloseCurrentFile(zip_);
    }

    // False when the archive has no such part or its sizes already exceed the bound.
    bool ac(const QString& ad)
    {
        if (unzLocateFile(zip_, ad.toUtf8().constData(), 1) != UNZ_OK)
            return false;
        unz_file_info64 bilgi{};
        if (unzGetCurrentFileInfo64(zip_, &bilgi, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        // What the part says of itself refuses it at once; what it really
        // inflates to is watched while it is read, as it may lie.
        if (!icinde(qint64(bilgi.uncompressed_size), qint64(bilgi.compressed_size)))
            return false;
        if (unzOpenCurrentFile(zip_) != UNZ_OK)
            return false;
        acik_ = true;
        basi_ = qint64(unzGetCurrentFileZStreamPos64(zip_));
        return open(QIODevice::ReadOnly);
    }
    bool asildi() const { return asildi_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* veri, qint64 azami) override
    {
        if (asildi_)
            return -1;
        const int n = unzReadCurrentFile(zip_, veri, unsigned(std::min<qint64>(azami, INT_MAX)));
        if (n < 0)
            return -1;
        okunan_ += n;
        // The packed bytes taken from the archive so far (read ahead a block at a time).
        if (!icinde(okunan_, qint64(unzGetCurrentFileZStreamPos64(zip_)) - basi_))
            return -1;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool icinde(qint64 acik, qint64 paketli)
    {
        asildi_ = asildi_ || acik > std::min(kParcaSiniri, std::max(kOransizBoyut, paketli * kOranSiniri));
        return !asildi_;
    }

    unzFile zip_;
    bool acik_ = false;
    bool asildi_ = false;
    qint64 basi_ = 0; // where the packed bytes begin in the archive
    qint64 okunan_ = 0;
};

// Hands the archive's parts to their parsers, each as it inflates; oku() is
// false for a part that is missing, damaged or past its bound, and asildi()
// tells whether any part went past its bound.
class ParcaOkuyucu {
public:
    explicit ParcaOkuyucu(unzFile zip) : zip_(zip) {}
    bool asildi() const { return asildi_; }

    template <typename F>
    bool oku(const QString& ad, F&& isle)
    {
        ZipParcasi p(zip_);
        if (!p.ac(ad)) {
            asildi_ = asildi_ || p.asildi();
            return false;
        }
        QXmlStreamReader r(&p);
        const bool tamam = isle(r) && !r.hasError();
        asildi_ = asildi_ || p.asildi();
        return tamam && !p.asildi();
    }

private:
    unzFile zip_;
    bool asildi_ = false;
};

// "worksheets/sheet1.xml" relative to xl/, or "/xl/…" from the package root;
// empty for a target outside the package ("../../etc/passwd").
QString parcaYolu(const QString& hedef)
{
    const QString yol = QDir::cleanPath(hedef.startsWith(u'/') ? hedef.mid(1) : QStringLiteral("xl/") + hedef);
    if (yol.isEmpty() || yol == u".." || yol.startsWith(QStringLiteral("../")) || yol.startsWith(u'/'))
        return {};
    return yol;
}

struct KitapParcalari {
    QString sayfaAdi;
    QString sayfa = QStringLiteral("xl/worksheets/sheet1.xml");
    QString metinler = QStringLiteral("xl/sharedStrings.xml");
    QString bicimler = QStringLiteral("xl/styles.xml");
};

// The first sheet's name and the id of its relationship.
void ilkSayfa(QXmlStreamReader& k, KitapParcalari& p, QString& sayfaKimligi)
{
    while (!k.atEnd()) {
        k.readNext();
        if (k.isStartElement() && k.name() == u"sheet") {
            p.sayfaAdi = k.attributes().value(QLatin1String("name")).toString();
            for (const QXmlStreamAttribute& a : k.attributes())
                if (a.name() == u"id")
                    sayfaKimligi = a.value().toString();
            return;
        }
    }
}

// Where the first sheet, the shared strings and the styles are; false for a
// target outside the package.
bool iliskileriOku(QXmlStreamReader& r, KitapParcalari& p, const QString& sayfaKimligi)
{
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != u"Relationship")
            continue;
        const QString tur = r.attributes().value(QLatin1String("Type")).toString();
        const bool sayfa = !sayfaKimligi.isEmpty() && r.attributes().value(QLatin1String("Id")) == sayfaKimligi;
        const bool metinler = !sayfa && tur.endsWith(QStringLiteral("/sharedStrings"));
        const bool bicimler = !sayfa && tur.endsWith(QStringLiteral("/styles"));
        if (!sayfa && !metinler && !bicimler)
            continue;
        const QString hedef = parcaYolu(r.attributes().value(QLatin1String("Target")).toString());
        if (hedef.isEmpty())
            return false;
        (sayfa ? p.sayfa : metinler ? p.metinler : p.bicimler) = hedef;
    }
    return true;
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

void paylasilanMetinler(QXmlStreamReader& r, QStringList& metinler)
{
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si")
            metinler << metinTopla(r, u"si");
    }
}

// The cell styles (cellXfs) whose font is bold.
void kalinBicimler(QXmlStreamReader& r, QSet<int>& kalin)
{
    QList<bool> fontKalin;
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

// The sheet's cells into `s`; false for a sheet beyond the row, column or
// cell bounds (`sinirAsildi` set for the last).
bool sayfaOku(QXmlStreamReader& r, XlsxSayfasi& s, const QStringList& paylasilan, const QSet<int>& kalin,
              bool& sinirAsildi)
{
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
                return false;
        } else if (r.name() == u"c" && satir > 0) {
            const QStringView ref = ozellik.value(QLatin1String("r"));
            const int no = ref.isEmpty() ? sutun + 1 : sutunNo(ref);
            if (no < 0 || no >= kEnFazlaSutun)
                return false;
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
            if (!s.hucreKoy(satir, sutun + 1, deger)) {
                sinirAsildi = true;
                return false;
            }
            if (sayi)
                s.sayiHucreleri.insert(ad);
        }
    }
    return true;
}

} // namespace

QString XlsxSayfasi::hucre(int satir, int sutun) const
{
    if (satir < 1 || satir > satirlar.size())
        return {};
    return satirlar[satir - 1].value(sutun - 1);
}

bool XlsxSayfasi::hucreKoy(int satir, int sutun, const QString& deger)
{
    // Rows and cells a sheet may make, the empty ones before a filled cell of
    // its row included (a cell far to the right costs every cell before it).
    constexpr qint64 kHucreSiniri = 2000000;
    const qsizetype yeniSatir = std::max<qsizetype>(0, satir - satirlar.size());
    const qsizetype eskiHucre = yeniSatir > 0 ? 0 : satirlar[satir - 1].size();
    const qint64 yer = yapilanHucre + yeniSatir + std::max<qsizetype>(0, sutun - eskiHucre);
    if (yer > kHucreSiniri)
        return false;
    yapilanHucre = yer;
    while (satirlar.size() < satir)
        satirlar << QStringList();
    QStringList& hucreler = satirlar[satir - 1];
    while (hucreler.size() < sutun)
        hucreler << QString();
    hucreler[sutun - 1] = deger;
    return true;
}

std::optional<XlsxSayfasi> XlsxOku(const QString& dosya, SayfaOkumaHatasi* hata)
{
    if (hata)
        *hata = SayfaOkumaHatasi::Okunamadi;
    Zip zip(unzOpen64(QFile::encodeName(dosya).constData()));
    if (!zip)
        return std::nullopt;
    ParcaOkuyucu parca(zip.get());
    KitapParcalari p;
    QString sayfaKimligi;
    bool icerde = true;
    QStringList paylasilan;
    QSet<int> kalin;
    const bool kitap = parca.oku(QStringLiteral("xl/workbook.xml"), [&](QXmlStreamReader& r) {
        ilkSayfa(r, p, sayfaKimligi);
        return true;
    });
    if (kitap) {
        parca.oku(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader& r) {
            icerde = iliskileriOku(r, p, sayfaKimligi);
            return icerde;
        });
        // Shared strings and styles may be missing; a book without them still reads.
        parca.oku(p.metinler, [&](QXmlStreamReader& r) {
            paylasilanMetinler(r, paylasilan);
            return true;
        });
        parca.oku(p.bicimler, [&](QXmlStreamReader& r) {
            kalinBicimler(r, kalin);
            return true;
        });
    }
    XlsxSayfasi s;
    s.ad = p.sayfaAdi;
    bool genis = false;
    if (kitap && icerde && !parca.asildi()
        && parca.oku(p.sayfa, [&](QXmlStreamReader& r) { return sayfaOku(r, s, paylasilan, kalin, genis); }))
        return s;
    if (hata && (parca.asildi() || genis))
        *hata = SayfaOkumaHatasi::SinirAsildi;
    return std::nullopt;
}

} // namespace kf
