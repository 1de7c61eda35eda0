#include "core/numbering/EFaturaNumarasi.h"

#include "core/helpers/MetinYardimcilari.h"

namespace kf {

QString EFaturaNoOlustur(const QString& seri, quint16 yil, int no)
{
    return seri + QString::number(yil) + SifirDoldur(no, 9);
}

} // namespace kf
