#include "invoicing/screen/ToplamAlanlari.h"
#include <QRegularExpression>

namespace kf {

std::optional<ToplamAlani> ToplamAlaniBul(int faturaTuru, const QString& sutun)
{
    static const QRegularExpression satirTutari(QStringLiteral("^FTSERBEST(\\d+)DEGER$"));
    const int t = faturaTuru;
    if (sutun == u"FTKOMISYONTUTARI" && t <= 2)
        return ToplamAlani::KomisyonTutari;
    if (sutun == u"FTKDVTUTARI" && t == 0)
        return ToplamAlani::KdvTutari;
    if (sutun == u"FTKDV")
        return ToplamAlani::KdvOrani;
    if (sutun == u"FTSTOPAJORAN" && t == 1)
        return ToplamAlani::StopajOrani;
    if (sutun == u"FTMSFORAN" && (t == 1 || t == 5))
        return ToplamAlani::MsfOrani;
    if (t == 2) {
        static const QStringList hizmetler = {
            QStringLiteral("FTPULTUTAR"),          QStringLiteral("FTSUPALANTUTAR"),
            QStringLiteral("FTKIMYAGERLIKTUTAR"),  QStringLiteral("FTOZETBEYANTUTAR"),
            QStringLiteral("FTKONTROLBELGETUTAR"), QStringLiteral("FTKOLCUMUHAFAZATUTAR"),
            QStringLiteral("FTTIRKARNETUTAR"),     QStringLiteral("FTBANKADEKONTTUTAR")};
        if (hizmetler.contains(sutun))
            return ToplamAlani::HizmetTutari;
    }
    if (const auto m = satirTutari.match(sutun); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        if (t == 2 && n <= 4)
            return ToplamAlani::HizmetTutari;
        if (t >= 3 && n <= SerbestSatirAdedi(t))
            return ToplamAlani::SerbestSatir;
    }
    if (t == 3 || t == 4 || t == 6) {
        if (sutun == u"FTTOPLAMISKONTO")
            return ToplamAlani::IskontoTutari;
        if (sutun == u"FTTOPLAMISKONTOORAN")
            return ToplamAlani::IskontoOrani;
    }
    return std::nullopt;
}

} // namespace kf
