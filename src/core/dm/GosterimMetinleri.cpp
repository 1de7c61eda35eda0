#include "core/dm/GosterimMetinleri.h"

#include <QLocale>

#include "core/dm/DegerKumeleri.h"

namespace kf::dm {

QString TutarMetni(Money tutar)
{
    const QLocale yerel;
    // Cents as a whole number, so the text never passes through double.
    const qint64 kurus = tutar.rounded(2).raw() / 100;
    const bool eksi = kurus < 0;
    const quint64 mutlak = eksi ? quint64(-(kurus + 1)) + 1 : quint64(kurus);
    const QString tam = QString::number(mutlak / 100);
    QString gruplu;
    const QString ayirac = yerel.groupSeparator();
    for (int i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            gruplu += ayirac;
        gruplu += tam[i];
    }
    QString s = eksi ? QStringLiteral("-") : QString();
    s += gruplu + yerel.decimalPoint() + QStringLiteral("%1").arg(mutlak % 100, 2, 10, QLatin1Char('0'));
    return s;
}

QString TutarDovizMetni(Money tutar, int liraKodu)
{
    const QString ek = LiraTuruEki(liraKodu);
    if (ek.isEmpty())
        return {};
    return QStringLiteral("%1").arg(TutarMetni(tutar), 20) + ek;
}

QString FaturaNoMetni(const QString& seri, qint64 no)
{
    QString s = seri;
    if (!s.isEmpty())
        s += QLatin1Char('-');
    return s + QString::number(no);
}

QString VirmanLiraMetni(int kod)
{
    const ParaBirimi* b = ParaBirimiBul(kod);
    return b ? QString::fromUtf8(b->virmanMetni) : QString();
}

QString HesapDovizMetni(int kod)
{
    return kod == 0 ? QString() : VirmanLiraMetni(kod);
}

} // namespace kf::dm
