#include "core/workbook/PaylasilanMetinler.h"

#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace kf {

namespace {

constexpr qint64 kBlok = 64 * 1024;
constexpr qsizetype kYazmaBlogu = 1 << 20;
// A string's own block and header, besides its characters.
constexpr qint64 kMetinBasligi = 32;

std::unique_ptr<QTemporaryFile> geciciDosya()
{
    auto f = std::make_unique<QTemporaryFile>();
    return f->open() ? std::move(f) : nullptr;
}

} // namespace

PaylasilanMetinler::PaylasilanMetinler() = default;
PaylasilanMetinler::~PaylasilanMetinler() = default;

bool PaylasilanMetinler::ekle(const QString& metin)
{
    if (!metinler_) {
        bellek_ << metin;
        bellektekiBayt_ += kMetinBasligi + 2 * qint64(metin.size()) + qint64(sizeof(QString));
        ++sayi_;
        return bellektekiBayt_ <= kBellekteEnFazla || dosyayaGec();
    }
    char yer[kYerBoyu];
    qToLittleEndian<quint32>(quint32(metinSonu_), yer);
    yazilacakYer_.append(yer, kYerBoyu);
    const QByteArray utf8 = metin.toUtf8();
    yazilacakMetin_.append(utf8);
    metinSonu_ += utf8.size();
    ++sayi_;
    if (metinSonu_ + kYerBoyu * sayi_ > kEnFazlaBayt)
        return false;
    return yazilacakMetin_.size() < kYazmaBlogu && yazilacakYer_.size() < kYazmaBlogu ? true : yaz();
}

// The strings so far go to the files, and every later one after them.
bool PaylasilanMetinler::dosyayaGec()
{
    metinler_ = geciciDosya();
    yerler_ = geciciDosya();
    if (!metinler_ || !yerler_)
        return false;
    const QStringList bellek = std::move(bellek_);
    bellek_ = QStringList();
    bellektekiBayt_ = 0;
    sayi_ = 0;
    for (const QString& m : bellek)
        if (!ekle(m))
            return false;
    return yaz();
}

bool PaylasilanMetinler::yaz()
{
    const bool tamam = metinler_->write(yazilacakMetin_) == yazilacakMetin_.size()
        && yerler_->write(yazilacakYer_) == yazilacakYer_.size();
    yazilacakMetin_.clear();
    yazilacakYer_.clear();
    return tamam;
}

bool PaylasilanMetinler::oku(QTemporaryFile& f, qint64 yer, qint64 n, Bloklar& b, char* hedef)
{
    Bloklar::Blok* blok = nullptr;
    for (Bloklar::Blok& k : b.bloklar)
        if (k.bas >= 0 && yer >= k.bas && yer + n <= k.bas + k.veri.size())
            blok = &k;
    if (!blok) {
        if (n > kBlok)
            return f.seek(yer) && f.read(hedef, n) == n;
        blok = &*std::min_element(std::begin(b.bloklar), std::end(b.bloklar),
                                  [](const Bloklar::Blok& x, const Bloklar::Blok& y) { return x.kullanim < y.kullanim; });
        blok->veri.resize(kBlok);
        const qint64 okunan = f.seek(yer) ? f.read(blok->veri.data(), kBlok) : -1;
        if (okunan < n) {
            blok->bas = -1;
            return false;
        }
        blok->veri.truncate(okunan);
        blok->bas = yer;
    }
    blok->kullanim = ++b.saat;
    std::memcpy(hedef, blok->veri.constData() + (yer - blok->bas), std::size_t(n));
    return true;
}

QString PaylasilanMetinler::al(qint64 no)
{
    if (no < 0 || no >= sayi_)
        return {};
    if (!metinler_)
        return bellek_.at(qsizetype(no));
    if ((!yazilacakMetin_.isEmpty() || !yazilacakYer_.isEmpty()) && !yaz())
        return {};
    char yer[2 * kYerBoyu];
    const bool sonuncu = no + 1 == sayi_;
    if (!oku(*yerler_, no * kYerBoyu, sonuncu ? kYerBoyu : 2 * kYerBoyu, yerBloklari_, yer))
        return {};
    const qint64 bas = qFromLittleEndian<quint32>(yer);
    const qint64 son = sonuncu ? metinSonu_ : qint64(qFromLittleEndian<quint32>(yer + kYerBoyu));
    if (son < bas || son > metinSonu_)
        return {};
    QByteArray utf8(son - bas, Qt::Uninitialized);
    if (!oku(*metinler_, bas, son - bas, metinBloklari_, utf8.data()))
        return {};
    return QString::fromUtf8(utf8);
}

} // namespace kf
