#include "core/dm/SorguAc.h"

#include <QLoggingCategory>

#include "core/DM1.h"
#include "platform/Dataset.h"

namespace kf {

namespace {
Q_LOGGING_CATEGORY(sorguLog, "kf.sorgu")
}

bool SorguAc(std::unique_ptr<Dataset>& sorgu, const QString& sql)
{
    sorgu = std::make_unique<Dataset>(DM1 ? DM1->ADOConnection1 : nullptr);
    sorgu->setSql(sql);
    try {
        sorgu->open();
    } catch (const std::exception& e) {
        qCWarning(sorguLog).noquote() << "query could not be opened:" << e.what();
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

} // namespace kf
