/*
 * Reads and writes the workstation's paper-invoice pool file: series on the first line, number on
 * the second, each taken under the shared file lock and passed through the ANSI text helpers.
 */
#include "core/settings/YerelHavuzDosyasi.h"

#include "core/helpers/AnsiMetin.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "platform/SteadyWriteback.h"
#include "platform/UserError.h"

#include <QFile>

namespace kf {

YerelHavuz YerelHavuzOku()
{
    numara::YerelDosyaKilidi kilit;
    YerelFaturaNoDosyasiOlustur();
    QFile f(yerelFaturaNoDosyaYolu());
    YerelHavuz h;
    if (!f.open(QIODevice::ReadOnly))
        return h;
    // Lines end in CRLF or in LF alike once a trailing '\r' is chopped; a missing line reads as an
    // empty string through value().
    QList<QByteArray> satirlar = f.readAll().split('\n');
    for (QByteArray& s : satirlar)
        if (s.endsWith('\r'))
            s.chop(1);
    h.seri = ansiCoz(satirlar.value(0));
    h.no = ansiCoz(satirlar.value(1));
    return h;
}

void YerelHavuzYaz(const QString& seri, const QString& no)
{
    // A series of " ABCD " is saved as "ABC"; a blank number is saved as "1".
    const QString s = seri.trimmed().left(3);
    const QString n = no.trimmed().isEmpty() ? QStringLiteral("1") : no.trimmed();
    numara::YerelDosyaKilidi kilit;
    SteadySaveFile f(yerelFaturaNoDosyaYolu());
    if (!f.open(QIODevice::WriteOnly) || f.write(ansiKodla(s) + "\r\n" + ansiKodla(n) + "\r\n") < 0 || !f.finish())
        throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı!").arg(yerelFaturaNoDosyaYolu()));
}

} // namespace kf
