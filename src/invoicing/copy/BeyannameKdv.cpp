#include "invoicing/copy/BeyannameKdv.h"

#include "platform/Dataset.h"
#include "platform/Select.h"

namespace kf {

int DosyaCevabiSec(const QStringList& onaylilar)
{
    for (const char* aranan : {"1", "3"}) {
        const qsizetype i = onaylilar.indexOf(QString::fromLatin1(aranan));
        if (i >= 0)
            return int(i);
    }
    return int(onaylilar.size()) - 1;
}

std::optional<Money> KdvVergisiBul(const std::vector<std::pair<QString, Money>>& vergiler)
{
    for (const auto& [kod, tutar] : vergiler)
        if (kod.trimmed() == QLatin1String("40"))
            return tutar;
    return std::nullopt;
}

std::optional<Money> BeyannameKdvTutariGetir(Connection& c, qint64 dosyaId)
{
    Dataset DsDosyaCevap(&c, QStringLiteral("DsDosyaCevap"));
    DsDosyaCevap.setSql(Select{.from = {QStringLiteral("DOSYACEVAP")},
                               .where = {QStringLiteral("DOSYAID = :DOSYAID")}});
    DsDosyaCevap.setParam(QStringLiteral("DOSYAID"), dosyaId);
    DsDosyaCevap.open();
    QStringList onaylilar;
    QList<qint64> cevaplar;
    for (DsDosyaCevap.first(); !DsDosyaCevap.eof(); DsDosyaCevap.next()) {
        onaylilar << DsDosyaCevap.field(QStringLiteral("ONAYLI")).asString();
        cevaplar << DsDosyaCevap.field(QStringLiteral("DOSYACEVAPID")).asInteger();
    }
    const int secilen = DosyaCevabiSec(onaylilar);
    if (secilen < 0)
        return std::nullopt;

    Dataset DsDosyaVergiler(&c, QStringLiteral("DsDosyaVergiler"));
    DsDosyaVergiler.setSql(
        Select{.from = {QStringLiteral("DOSYAVERGILER")}, .where = {QStringLiteral("DOSYACEVAPID = :DOSYACEVAPID")}});
    DsDosyaVergiler.setParam(QStringLiteral("DOSYACEVAPID"), cevaplar.at(secilen));
    DsDosyaVergiler.open();
    std::vector<std::pair<QString, Money>> vergiler;
    for (DsDosyaVergiler.first(); !DsDosyaVergiler.eof(); DsDosyaVergiler.next())
        vergiler.emplace_back(DsDosyaVergiler.field(QStringLiteral("VERGIKODU")).asString(),
                              DsDosyaVergiler.field(QStringLiteral("TUTARI")).asMoney());
    return KdvVergisiBul(vergiler);
}

} // namespace kf
