#include "core/workbook/XlsxOkuyucu.h"

#include "core/workbook/KitapHucresi.h"
#include "core/workbook/XmlYapiDenetimi.h"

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
// as it is read, its markup checked as it goes, and cut off (an error to the
// reader) past a bound.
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
    // The bound the part went past, if any.
    std::optional<SayfaOkumaHatasi> hata() const
    {
        if (asildi_)
            return SayfaOkumaHatasi::SinirAsildi;
        switch (denetim_.hata().value_or(XmlYapiHatasi::Bozuk)) {
        case XmlYapiHatasi::DerinIcIce:
            return SayfaOkumaHatasi::DerinIcIce;
        case XmlYapiHatasi::BuyukIsaret:
            return SayfaOkumaHatasi::AsiriIsaret;
        case XmlYapiHatasi::Bozuk:
            break;
        }
        return denetim_.hata() ? std::optional(SayfaOkumaHatasi::Okunamadi) : std::nullopt;
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* veri, qint64 azami) override
    {
        if (asildi_ || denetim_.hata())
            return -1;
        const int n = unzReadCurrentFile(zip_, veri, unsigned(std::min<qint64>(azami, INT_MAX)));
        if (n < 0)
            return -1;
        okunan_ += n;
        // The packed bytes taken from the archive so far (read ahead a block at a time).
        if (!icinde(okunan_, qint64(unzGetCurrentFileZStreamPos64(zip_)) - basi_))
            return -1;
        if (!denetim_.isle(veri, n))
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
    XmlYapiDenetimi denetim_;
};

// What a part's parser answers: nothing when it read the part, else why the
// book is refused.
using ParcaSonucu = std::optional<SayfaOkumaHatasi>;

// Hands the archive's parts to their parsers, each as it inflates. oku()
// says whether the part was missing, read, or not read; hata() holds the
// first refusal, after which no part is read.
class ParcaOkuyucu {
public:
    enum class Okuma { Yok, Tamam, Bozuk };
    explicit ParcaOkuyucu(unzFile zip) : zip_(zip) {}
    std::optional<SayfaOkumaHatasi> hata() const { return hata_; }

    template <typename F>
    Okuma oku(const QString& ad, F&& isle)
    {
        if (hata_)
            return Okuma::Bozuk;
        ZipParcasi p(zip_);
        if (!p.ac(ad)) {
            hata_ = p.hata();
            return hata_ ? Okuma::Bozuk : Okuma::Yok;
        }
        QXmlStreamReader r(&p);
        const ParcaSonucu sonuc = isle(r);
        hata_ = p.hata() ? p.hata() : sonuc;
        return hata_ || r.hasError() ? Okuma::Bozuk : Okuma::Tamam;
    }

private:
    unzFile zip_;
    std::optional<SayfaOkumaHatasi> hata_;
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

// Where the first sheet, the shared strings and the styles are; a target
// outside the package refuses the book.
ParcaSonucu iliskileriOku(QXmlStreamReader& r, KitapParcalari& p, const QString& sayfaKimligi)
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
            return SayfaOkumaHatasi::Okunamadi;
        (sayfa ? p.sayfa : metinler ? p.metinler : p.bicimler) = hedef;
    }
    return std::nullopt;
}

// Every <t> of an <si> (or an <is>) joined, leaving out phonetic hints. Runs
// past what any cell's text can come to, escapes and all, are left out.
QString metinTopla(QXmlStreamReader& r, QStringView bitis)
{
    constexpr qsizetype kEnUzunHam = 8 * 32767; // "_x0041_" is seven characters for one
    QString metin;
    int fonetik = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"rPh")
                ++fonetik;
            else if (r.name() == u"t" && fonetik == 0) {
                const QString t = r.readElementText();
                if (metin.size() < kEnUzunHam)
                    metin += QStringView(t).left(kEnUzunHam - metin.size());
            }
        } else if (r.isEndElement()) {
            if (r.name() == u"rPh")
                --fonetik;
            else if (r.name() == bitis)
                break;
        }
    }
    return metin;
}

// A list grown by half again when full, its new places counted first.
template <typename T>
qint64 yeniYerBedeli(const QList<T>& liste, qsizetype& kapasite)
{
    kapasite = liste.capacity();
    if (liste.size() < kapasite)
        return 0;
    const qsizetype eski = kapasite;
    kapasite = std::max<qsizetype>(16, kapasite + kapasite / 2);
    return qint64(kapasite - eski) * qint64(sizeof(T));
}

ParcaSonucu paylasilanMetinler(QXmlStreamReader& r, QStringList& metinler, XlsxSayfasi& s)
{
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != u"si")
            continue;
        QString metin = OkunanHucreMetni(metinTopla(r, u"si"));
        metin.squeeze();
        qsizetype kapasite = 0;
        if (!s.yerAyir(yeniYerBedeli(metinler, kapasite) + XlsxSayfasi::metinBedeli(metin)))
            return SayfaOkumaHatasi::AsiriIcerik;
        metinler.reserve(kapasite);
        metinler << metin;
    }
    return std::nullopt;
}

// Which cell styles (cellXfs) have a bold font. A workbook holds at most
// 64 000 of either; more are refused rather than kept.
ParcaSonucu kalinBicimler(QXmlStreamReader& r, QList<bool>& kalin)
{
    constexpr qsizetype kEnFazla = 65536;
    QList<bool> fontKalin;
    bool fontlar = false, xfler = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"fonts")
                fontlar = true;
            else if (r.name() == u"cellXfs")
                xfler = true;
            else if (fontlar && r.name() == u"font") {
                if (fontKalin.size() >= kEnFazla)
                    return SayfaOkumaHatasi::AsiriIcerik;
                fontKalin << false;
            } else if (fontlar && r.name() == u"b" && !fontKalin.isEmpty())
                fontKalin.last() = r.attributes().value(QLatin1String("val")) != u"0" && r.attributes().value(QLatin1String("val")) != u"false";
            else if (xfler && r.name() == u"xf") {
                if (kalin.size() >= kEnFazla)
                    return SayfaOkumaHatasi::AsiriIcerik;
                const int font = r.attributes().value(QLatin1String("fontId")).toInt();
                kalin << (font >= 0 && font < fontKalin.size() && fontKalin[font]);
            }
        } else if (r.isEndElement()) {
            if (r.name() == u"fonts")
                fontlar = false;
            else if (r.name() == u"cellXfs")
                xfler = false;
        }
    }
    return std::nullopt;
}

// "AB12" → column 28 and row 12 (both from 1); 0 for what is not there.
// A column past the last a sheet has is -1.
int sutunNo(QStringView ref, qsizetype* son = nullptr)
{
    int s = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z'; ++i) {
        s = s * 26 + (ref[i].unicode() - 'A' + 1);
        if (s > kEnFazlaSutun)
            return -1;
    }
    if (son)
        *son = i;
    return s;
}

// The sheet's cells into `s`; a refusal for a sheet beyond the row or
// column range of a workbook, or beyond what a reader keeps.
ParcaSonucu sayfaOku(QXmlStreamReader& r, XlsxSayfasi& s, const QStringList& paylasilan, const QList<bool>& kalin)
{
    int satir = 0, sutun = 0;
    qint64 genislikler = 0; // columns given a width, overlaps counted again
    // Rows and cells may leave out their reference: they then follow the one before.
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto ozellik = r.attributes();
        if (r.name() == u"col") {
            const int ilk = std::max(ozellik.value(QLatin1String("min")).toInt(), 1);
            const int son = std::min(ozellik.value(QLatin1String("max")).toInt(), kEnFazlaSutun);
            genislikler += std::max(0, son - ilk + 1);
            if (genislikler > kEnFazlaSutun)
                return SayfaOkumaHatasi::AsiriIcerik;
            for (int c = ilk; c <= son; ++c)
                s.sutunGenislikleri[c - 1] = ozellik.value(QLatin1String("width")).toDouble();
        } else if (r.name() == u"row") {
            const int no = ozellik.value(QLatin1String("r")).toInt();
            satir = no > 0 ? no : satir + 1;
            sutun = 0;
            if (satir > kEnFazlaSatir)
                return SayfaOkumaHatasi::Okunamadi;
        } else if (r.name() == u"c" && satir > 0) {
            const QStringView ref = ozellik.value(QLatin1String("r"));
            const int no = ref.isEmpty() ? sutun + 1 : sutunNo(ref);
            if (no < 1 || no > kEnFazlaSutun)
                return SayfaOkumaHatasi::Okunamadi;
            sutun = no;
            const QString tur = ozellik.value(QLatin1String("t")).toString();
            const qsizetype bicim = ozellik.value(QLatin1String("s")).toInt();
            QString deger;
            bool sayi = false, paylasilanMetin = false;
            // The cell's own elements: a value, an inline string, a formula.
            while (!r.atEnd()) {
                r.readNext();
                if (r.isEndElement() && r.name() == u"c")
                    break;
                if (!r.isStartElement())
                    continue;
                if (r.name() == u"v") {
                    const QString v = r.readElementText();
                    sayi = tur.isEmpty() || tur == u"n";
                    paylasilanMetin = tur == u"s";
                    // A shared string is the table's own, not a copy of it.
                    deger = paylasilanMetin ? paylasilan.value(v.toInt()) : sayi ? v : OkunanHucreMetni(v);
                } else if (r.name() == u"is") {
                    deger = OkunanHucreMetni(metinTopla(r, u"is"));
                    sayi = paylasilanMetin = false;
                }
            }
            if (deger.isEmpty())
                continue;
            if (!s.hucreKoy(satir, sutun, deger, paylasilanMetin, sayi, bicim >= 0 && bicim < kalin.size() && kalin[bicim]))
                return SayfaOkumaHatasi::AsiriIcerik;
        }
    }
    return std::nullopt;
}

// What a book keeps beside the first sheet's texts, in bytes: enough for
// an address list of a hundred thousand firms, and well within what a
// workstation spares for one import.
constexpr qint64 kTutulanSiniri = 48LL << 20;
// A heap block's header (the list's or string's own and the allocator's).
constexpr qint64 kBlokBasligi = 32;
// A cell's mark of bold or number, in its set.
constexpr qint64 kIsaretBedeli = 32;

} // namespace

bool HucreKumesi::contains(const QString& ad) const
{
    qsizetype son = 0;
    const int sutun = sutunNo(ad, &son);
    bool sayi = false;
    const int satir = QStringView(ad).mid(son).toInt(&sayi);
    return sutun > 0 && sayi && contains(satir, sutun);
}

QSet<QString> HucreKumesi::adlar() const
{
    QSet<QString> adlar;
    for (const quint64 a : hucreler_) {
        QString harfler;
        for (quint32 s = quint32(a); s > 0; s = (s - 1) / 26)
            harfler.prepend(QChar(u'A' + (s - 1) % 26));
        adlar.insert(harfler + QString::number(quint32(a >> 32)));
    }
    return adlar;
}

QString XlsxSayfasi::hucre(int satir, int sutun) const
{
    if (satir < 1 || satir > satirlar.size())
        return {};
    return satirlar[satir - 1].value(sutun - 1);
}

bool XlsxSayfasi::yerAyir(qint64 bayt)
{
    if (tutulanBayt + bayt > kTutulanSiniri)
        return false;
    tutulanBayt += bayt;
    return true;
}

qint64 XlsxSayfasi::metinBedeli(const QString& s)
{
    return s.isEmpty() ? 0 : kBlokBasligi + 2 * (qint64(s.capacity()) + 1);
}

bool XlsxSayfasi::hucreKoy(int satir, int sutun, const QString& deger, bool paylasilan, bool sayi, bool kalin)
{
    // What the cell brings is counted before any of it is made: the rows
    // and the places before it (a cell far to the right or down costs every
    // empty one before it), its text unless the string table holds it, and
    // its marks.
    qint64 bedel = (paylasilan ? 0 : metinBedeli(deger)) + (int(sayi) + int(kalin)) * kIsaretBedeli;
    qsizetype satirKapasitesi = satirlar.capacity();
    if (satir > satirKapasitesi) {
        const qsizetype yeni = std::max<qsizetype>(satir, satirKapasitesi + satirKapasitesi / 2);
        bedel += kBlokBasligi + qint64(yeni - satirKapasitesi) * qint64(sizeof(QStringList));
        satirKapasitesi = yeni;
    }
    const qsizetype hucreKapasitesi = satir <= satirlar.size() ? std::as_const(satirlar)[satir - 1].capacity() : 0;
    qsizetype yeniHucreKapasitesi = hucreKapasitesi;
    if (sutun > hucreKapasitesi) {
        yeniHucreKapasitesi = std::max<qsizetype>(sutun, hucreKapasitesi + hucreKapasitesi / 2);
        bedel += kBlokBasligi + qint64(yeniHucreKapasitesi - hucreKapasitesi) * qint64(sizeof(QString));
    }
    if (!yerAyir(bedel))
        return false;
    satirlar.reserve(satirKapasitesi);
    while (satirlar.size() < satir)
        satirlar.emplace_back();
    QStringList& hucreler = satirlar[satir - 1];
    hucreler.reserve(yeniHucreKapasitesi);
    while (hucreler.size() < sutun)
        hucreler.emplace_back();
    hucreler[sutun - 1] = deger;
    if (sayi)
        sayiHucreleri.ekle(satir, sutun);
    if (kalin)
        kalinHucreler.ekle(satir, sutun);
    return true;
}

QString OkunanHucreMetni(const QString& ham)
{
    qsizetype i = ham.indexOf(u"_x");
    if (i < 0)
        return HucreMetni(ham);
    auto onaltilik = [](QChar c) { return c.isDigit() || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); };
    QString metin;
    metin.reserve(ham.size());
    qsizetype bas = 0;
    for (; i >= 0; i = ham.indexOf(u"_x", i + 1)) {
        if (i + 7 > ham.size() || ham[i + 6] != u'_' || !std::all_of(ham.begin() + i + 2, ham.begin() + i + 6, onaltilik))
            continue;
        metin += QStringView(ham).mid(bas, i - bas);
        metin += QChar(char16_t(QStringView(ham).mid(i + 2, 4).toUInt(nullptr, 16)));
        bas = i + 7;
        i += 6;
    }
    metin += QStringView(ham).mid(bas);
    return HucreMetni(metin);
}

std::optional<XlsxSayfasi> XlsxOku(const QString& dosya, SayfaOkumaHatasi* hata)
{
    auto reddet = [hata](SayfaOkumaHatasi neden) {
        if (hata)
            *hata = neden;
        return std::nullopt;
    };
    Zip zip(unzOpen64(QFile::encodeName(dosya).constData()));
    if (!zip)
        return reddet(SayfaOkumaHatasi::Okunamadi);
    ParcaOkuyucu parca(zip.get());
    KitapParcalari p;
    QString sayfaKimligi;
    const auto kitap = parca.oku(QStringLiteral("xl/workbook.xml"), [&](QXmlStreamReader& r) {
        ilkSayfa(r, p, sayfaKimligi);
        return ParcaSonucu();
    });
    if (kitap != ParcaOkuyucu::Okuma::Tamam)
        return reddet(parca.hata().value_or(SayfaOkumaHatasi::Okunamadi));
    // Relationships, shared strings and styles may be missing (or damaged);
    // a book without them still reads. One past a bound refuses it.
    parca.oku(QStringLiteral("xl/_rels/workbook.xml.rels"),
              [&](QXmlStreamReader& r) { return iliskileriOku(r, p, sayfaKimligi); });
    XlsxSayfasi s;
    s.ad = p.sayfaAdi;
    QStringList paylasilan;
    QList<bool> kalin;
    parca.oku(p.metinler, [&](QXmlStreamReader& r) { return paylasilanMetinler(r, paylasilan, s); });
    parca.oku(p.bicimler, [&](QXmlStreamReader& r) { return kalinBicimler(r, kalin); });
    if (parca.oku(p.sayfa, [&](QXmlStreamReader& r) { return sayfaOku(r, s, paylasilan, kalin); })
        == ParcaOkuyucu::Okuma::Tamam)
        return s;
    return reddet(parca.hata().value_or(SayfaOkumaHatasi::Okunamadi));
}

} // namespace kf
