#include "core/helpers/MetinSatirlari.h"

#include "core/helpers/AnsiMetin.h"
#include "platform/UserError.h"

#include <algorithm>

namespace kf {

namespace {

constexpr qint64 kBlok = 64 * 1024;
constexpr qsizetype kEnUzunSatir = 1024 * 1024;
// How much of the file's start tells text from anything else.
constexpr qint64 kBas = 4096;

// Tab, line feed, vertical tab, page feed, carriage return and the old
// end-of-file mark are the control characters a text file may hold.
bool metinKarakteri(char16_t c)
{
    return c >= 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x1A;
}

} // namespace

MetinSatirlari::MetinSatirlari(QIODevice& dosya) : dosya_(dosya)
{
    const QByteArray bas = dosya_.peek(kBas);
    const auto isaret = QStringConverter::encodingForData(bas);
    if (isaret == QStringConverter::Utf8) {
        utf8_ = true;
        dosya_.skip(3);
    } else if (isaret) {
        // The decoder skips the mark itself.
        utf8_ = true;
        genis_ = QStringDecoder(*isaret);
        QStringDecoder ilk(*isaret);
        const QString metin = ilk.decode(bas);
        metinDegil_ = !std::all_of(metin.cbegin(), metin.cend(), [](QChar c) { return metinKarakteri(c.unicode()); });
        return;
    }
    metinDegil_ = !std::all_of(bas.cbegin(), bas.cend(), [](char c) { return metinKarakteri(quint8(c)); });
}

bool MetinSatirlari::doldur()
{
    tampon_.clear();
    konum_ = 0;
    while (tampon_.isEmpty()) {
        const QByteArray ham = dosya_.read(kBlok);
        if (ham.isEmpty())
            return false;
        tampon_ = genis_.isValid() ? QString(genis_.decode(ham)).toUtf8() : ham;
    }
    return true;
}

bool MetinSatirlari::oku(QString& satir)
{
    QByteArray bayt;
    for (;;) {
        if (konum_ >= tampon_.size() && !doldur()) {
            if (bayt.isEmpty())
                return false;
            break;
        }
        if (crBekliyor_) {
            crBekliyor_ = false;
            if (tampon_.at(konum_) == '\n') {
                ++konum_;
                continue;
            }
        }
        const auto bas = tampon_.cbegin() + konum_;
        const auto son = std::find_if(bas, tampon_.cend(), [](char c) { return c == '\r' || c == '\n'; });
        bayt.append(bas, son - bas);
        if (bayt.size() > kEnUzunSatir)
            throw UserError(QStringLiteral("HATA: Dosyanın %1. satırı 1 MB'den uzun! Satırlardan oluşan bir metin "
                                           "dosyası seçiniz.")
                                .arg(satirNo_ + 1));
        konum_ = son - tampon_.cbegin();
        if (son != tampon_.cend()) {
            crBekliyor_ = *son == '\r';
            ++konum_;
            break;
        }
    }
    ++satirNo_;
    satir = coz(bayt);
    return true;
}

QString MetinSatirlari::coz(const QByteArray& satir)
{
    if (utf8_)
        return QString::fromUtf8(satir);
    // Each line by itself: a line of Windows-1254 with Turkish letters is
    // almost never valid UTF-8, and one such line says nothing of the next.
    QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = d.decode(satir);
    return d.hasError() ? ansiCoz(satir) : s;
}

} // namespace kf
