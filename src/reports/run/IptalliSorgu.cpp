#include "reports/run/IptalliSorgu.h"

#include <utility>

#include "platform/Connection.h"
#include "platform/StatementPulse.h"
#include "platform/ui/Progress.h"
#include "reports/run/RaporOrtami.h"

namespace kf {

namespace {

// Well inside the 200 ms a window may stay still.
constexpr int kGecikme = 100;
int g_gecikme = -1;

} // namespace

int IptalliSorguGecikmesi(int ms) { return std::exchange(g_gecikme, ms); }

bool IptalliSorgu(RaporOrtami& ortam, Connection& c, const std::function<void()>& sorgu)
{
    DeferredProgress ilerleme(ortam.ebeveyn, QStringLiteral("Rapor hazırlanıyor..."),
                              g_gecikme >= 0 ? g_gecikme : kGecikme);
    bool iptal = false;
    try {
        const StatementPulse nabiz(c, 50, std::function<bool()>([&] {
                                       // The statement's share done is not known: the bar stays at its start.
                                       iptal = iptal || !ilerleme.step(0, 1);
                                       return !iptal;
                                   }));
        sorgu();
    } catch (const DbError&) {
        if (!iptal)
            throw;
    }
    return !iptal;
}

} // namespace kf
