#include "core/helpers/Sorgu.h"

#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf {

bool KayitSilOnayli(Dataset& ds)
{
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    if (!askOkCancel(QStringLiteral(u"Kayıtı silmek istiyor musunuz?")))
        return false;
    try {
        ds.remove();
    } catch (const std::exception&) {
        showErrorMessage(QStringLiteral(u"HATA : Kayıt silinemedi!"));
        return false;
    }
    return true;
}

} // namespace kf
