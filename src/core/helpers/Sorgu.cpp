#include "core/helpers/Sorgu.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf {

bool SorguAc(std::unique_ptr<Dataset>& sorgu, const QString& sql)
{
    sorgu = std::make_unique<Dataset>(DM1 ? DM1->ADOConnection1 : nullptr);
    sorgu->setSql(sql);
    try {
        sorgu->open();
    } catch (const std::exception&) {
        return false;
    }
    return sorgu->isOpen();
}

void SorguKapat(std::unique_ptr<Dataset>& sorgu)
{
    if (sorgu)
        sorgu->close();
    sorgu.reset();
}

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
