#include "core/startup/DerlemeNumarasi.h"

#include <QFile>
#include <cstring>

namespace kf {

quint64 DerlemeNumarasiBul(QByteArrayView bytes)
{
    // The searching code holds the mark's bytes too, followed by no digit:
    // only a mark with digits counts.
    const QByteArrayView isaret(kDerlemeNoIsareti, sizeof(kDerlemeNoIsareti) - 1);
    for (qsizetype konum = bytes.indexOf(isaret); konum >= 0; konum = bytes.indexOf(isaret, konum + 1)) {
        quint64 sayi = 0;
        qsizetype i = konum + isaret.size();
        const qsizetype bas = i;
        // 19 digits always fit; a longer run is no mark of ours.
        while (i < bytes.size() && i - bas < 20 && bytes[i] >= '0' && bytes[i] <= '9')
            sayi = sayi * 10 + quint64(bytes[i++] - '0');
        if (i > bas && i - bas < 20)
            return sayi;
    }
    return 0;
}

quint64 DosyaninDerlemeNumarasi(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0)
        return 0;
    // Mapped, not read: the pages are the ones the system holds for the
    // running program anyway, and nothing is copied.
    const uchar* harita = f.map(0, f.size());
    if (!harita)
        return 0;
    const quint64 sayi = DerlemeNumarasiBul(QByteArrayView(harita, f.size()));
    f.unmap(const_cast<uchar*>(harita));
    return sayi;
}

} // namespace kf
