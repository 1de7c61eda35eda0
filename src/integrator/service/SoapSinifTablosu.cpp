#include "integrator/service/SoapSinifTablosu.h"

#include <QRegularExpression>
#include <QStringList>

namespace kf::integrator {

void soapSiniflariKaydet(soap::TypeRegistry& tipler, const QString& ns, const char* tablo)
{
    static const QRegularExpression re(QStringLiteral(R"(^(\w+)(?:=(\w+))?:(\w+)(?:\[(\w+)\])?(\?)?$)"));
    for (const QString& ham : QString::fromUtf8(tablo).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList p = ham.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (p.isEmpty())
            continue;
        soap::ClassDesc& sinif = tipler.addClass(p[0], p[0], ns);
        for (qsizetype i = 1; i < p.size(); ++i) {
            const auto m = re.match(p[i]);
            if (!m.hasMatch())
                qFatal("SOAP class table: malformed property %s of %s", qPrintable(p[i]), qPrintable(p[0]));
            tipler.addProperty(sinif, m.captured(1), m.captured(3), m.captured(5).isEmpty() ? 0u : unsigned(soap::Optional),
                               m.captured(2), {}, m.captured(4));
        }
    }
}

} // namespace kf::integrator
