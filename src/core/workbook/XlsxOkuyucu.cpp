#include "core/workbook/XlsxOkuyucu.h"

#include "core/workbook/KitapHucresi.h"
#include "core/workbook/PaylasilanMetinler.h"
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

// How far one part of the archive may inflate: a sheet of a million rows
// comes to a few hundred megabytes, and nothing of it is kept.
constexpr qint64 kParcaSiniri = 4LL << 30;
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
        beyan_ = qint64(bilgi.uncompressed_size);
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
        case XmlYapiHatasi::Kodlama:
            return SayfaOkumaHatasi::YabanciKodlama;
        case XmlYapiHatasi::Bozuk:
            break;
        }
        return denetim_.hata() ? std::optional(SayfaOkumaHatasi::Okunamadi) : std::nullopt;
    }
    bool isSequential() const override { return true; }
    // Bytes inflated so far, and the part's stated size (for a progress).
    qint64 okunan() const { return okunan_; }
    qint64 beyanEdilen() const { return beyan_; }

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
    qint64 beyan_ = 0;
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

    // `isle` is given the reader and the part (for its progress).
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
        const ParcaSonucu sonuc = isle(r, p);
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

ParcaSonucu paylasilanMetinler(QXmlStreamReader& r, PaylasilanMetinler& metinler)
{
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si" && !metinler.ekle(OkunanHucreMetni(metinTopla(r, u"si"))))
            return SayfaOkumaHatasi::AsiriIcerik;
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

// The sheet's rows to the receiver, one at a time; a refusal for a sheet
// beyond the row or column range of a workbook, or beyond what a reader
// keeps of a row.
ParcaSonucu sayfaOku(QXmlStreamReader& r, const ZipParcasi& parca, SatirKurucu& kurucu, PaylasilanMetinler& paylasilan,
                     const QList<bool>& kalin)
{
    SatirAlicisi& alici = kurucu.alici();
    int satir = 0, sutun = 0;
    qint64 genislikler = 0; // columns given a width, overlaps counted again
    // Rows and cells may leave out their reference: they then follow the one before.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && r.name() == u"row") {
            if (!kurucu.satirBitti())
                break;
            alici.ilerleme(parca.okunan(), parca.beyanEdilen());
            continue;
        }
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
                alici.sutunGenisligi(c, ozellik.value(QLatin1String("width")).toDouble());
        } else if (r.name() == u"row") {
            const int no = ozellik.value(QLatin1String("r")).toInt();
            satir = no > 0 ? no : satir + 1;
            sutun = 0;
            if (satir > kEnFazlaSatir)
                return SayfaOkumaHatasi::Okunamadi;
        } else if (r.name() == u"c" && satir > 0) {
            const QStringView ref = ozellik.value(QLatin1String("r"));
            const int no = ref.isEmpty() ? sutun + 1 : sutunNumarasi(ref);
            if (no < 1 || no > kEnFazlaSutun)
                return SayfaOkumaHatasi::Okunamadi;
            sutun = no;
            const QString tur = ozellik.value(QLatin1String("t")).toString();
            const qsizetype bicim = ozellik.value(QLatin1String("s")).toInt();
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
                    sayi = tur.isEmpty() || tur == u"n";
                    deger = tur == u"s" ? paylasilan.al(v.toLongLong()) : sayi ? v : OkunanHucreMetni(v);
                } else if (r.name() == u"is") {
                    deger = OkunanHucreMetni(metinTopla(r, u"is"));
                    sayi = false;
                }
            }
            if (!kurucu.hucre(satir, sutun, deger, sayi, bicim >= 0 && bicim < kalin.size() && kalin[bicim]))
                break;
        }
    }
    if (!kurucu.durdu())
        kurucu.satirBitti();
    return kurucu.hata();
}

} // namespace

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

std::optional<SayfaOkumaHatasi> XlsxSatirlari(const QString& dosya, SatirAlicisi& alici)
{
    Zip zip(unzOpen64(QFile::encodeName(dosya).constData()));
    if (!zip)
        return SayfaOkumaHatasi::Okunamadi;
    ParcaOkuyucu parca(zip.get());
    KitapParcalari p;
    QString sayfaKimligi;
    const auto kitap = parca.oku(QStringLiteral("xl/workbook.xml"), [&](QXmlStreamReader& r, const ZipParcasi&) {
        ilkSayfa(r, p, sayfaKimligi);
        return ParcaSonucu();
    });
    if (kitap != ParcaOkuyucu::Okuma::Tamam)
        return parca.hata().value_or(SayfaOkumaHatasi::Okunamadi);
    // Relationships, shared strings and styles may be missing (or damaged);
    // a book without them still reads. One past a bound refuses it.
    parca.oku(QStringLiteral("xl/_rels/workbook.xml.rels"),
              [&](QXmlStreamReader& r, const ZipParcasi&) { return iliskileriOku(r, p, sayfaKimligi); });
    alici.sayfaAdi(p.sayfaAdi);
    PaylasilanMetinler paylasilan;
    QList<bool> kalin;
    parca.oku(p.metinler, [&](QXmlStreamReader& r, const ZipParcasi&) { return paylasilanMetinler(r, paylasilan); });
    parca.oku(p.bicimler, [&](QXmlStreamReader& r, const ZipParcasi&) { return kalinBicimler(r, kalin); });
    SatirKurucu kurucu(alici);
    const auto okuma = parca.oku(p.sayfa, [&](QXmlStreamReader& r, const ZipParcasi& z) {
        return sayfaOku(r, z, kurucu, paylasilan, kalin);
    });
    // A receiver that had enough leaves the rest of the part unread.
    if (okuma == ParcaOkuyucu::Okuma::Tamam || (kurucu.yeter() && !parca.hata()))
        return std::nullopt;
    return parca.hata().value_or(SayfaOkumaHatasi::Okunamadi);
}

std::optional<XlsxSayfasi> XlsxOku(const QString& dosya, SayfaOkumaHatasi* hata)
{
    return SayfaTopla([&](SatirAlicisi& a) { return XlsxSatirlari(dosya, a); }, hata);
}

} // namespace kf
