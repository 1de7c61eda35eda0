#include "reports/run/rules/RaporEkrani.h"

#include "core/helpers/YerelAyarlar.h"

namespace kf {

namespace {

const char* const kOnekler[] = {
    "TahsilatlarListesi_",           "TediyeListesi_",
    "DekontListesi_",                "FaturaListesi_",
    "FaturaListesi_FirmaTarih_",     "CariHareket_",
    "CariHareketDetayli_",           "TumFirmalarBorcAlacak_",
    "GiderRaporuGiderGrupluToplam_", "GiderRaporuGiderGrupluDetayli_",
    "GiderRaporuTarihSiraliDetayli_", "GelirGiderOrtakRaporDetayli_",
};

} // namespace

QString RaporDosyaAdiOner(int rb, const QDateTime& an)
{
    QString ad = QStringLiteral("Export_");
    if (rb >= 0 && rb < int(std::size(kOnekler))) ad += QString::fromLatin1(kOnekler[rb]);
    const QDate g = an.date();
    const QTime s = an.time();
    return ad + QStringLiteral("%1.%2.%3.%4.%5.%6.xls")
                    .arg(g.day())
                    .arg(g.month())
                    .arg(g.year())
                    .arg(s.hour())
                    .arg(s.minute())
                    .arg(s.second());
}

QStringList RaporYillari(int buYil)
{
    QStringList yillar;
    for (int y = 1990; y <= buYil + 1; ++y) yillar << QString::number(y);
    return yillar;
}

QStringList RaporAylari()
{
    return {QStringLiteral("Ocak"),    QStringLiteral("Şubat"),  QStringLiteral("Mart"),  QStringLiteral("Nisan"),
            QStringLiteral("Mayıs"),   QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
            QStringLiteral("Eylül"),   QStringLiteral("Ekim"),   QStringLiteral("Kasım"), QStringLiteral("Aralık")};
}

QString RaporDovizMetni(int dovizCinsi)
{
    switch (dovizCinsi) {
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return QStringLiteral("TRY");
    }
}

QString RaporHesapTuruMetni(int dovizCinsi) { return QStringLiteral("Hesap Türü: ") + RaporDovizMetni(dovizCinsi); }

QString RaporBaslikSatiri(const QDate& ilk, const QDate& son, const QString& sonek)
{
    const QString f = kisaTarihFormati();
    return ilk.toString(f) + QStringLiteral(" - ") + son.toString(f) + sonek;
}

} // namespace kf
