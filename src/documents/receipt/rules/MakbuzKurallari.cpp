#include "documents/receipt/rules/MakbuzKurallari.h"

#include "platform/Dataset.h"

namespace kf {

QString LiraEtiketi(int liraTuru)
{
    switch (liraTuru) {
    case 0: return QStringLiteral("TL");
    case 1: return QStringLiteral("TRY");
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return QString();
    }
}

TahsilTuruAlanlari TahsilTuruAlanlariGetir(int tur)
{
    switch (tur) {
    case BankaHavalesi: return {.banka = true, .hesapNo = true};
    case Cek: return {.banka = true, .cek = true};
    default: return {.seriNo = true};
    }
}

SatirAtamalari TahsilTuruSifirla(int tur, const QString& havuzSeri, int havuzNo)
{
    const QVariant bos;
    const TahsilTuruAlanlari a = TahsilTuruAlanlariGetir(tur);
    SatirAtamalari s;
    if (a.seriNo) {
        s.push_back({QStringLiteral("FTTAHSILMAKBUZUSERINO"), havuzSeri});
        s.push_back({QStringLiteral("FTTAHSILMAKBUZUSIRANO"), havuzNo});
    } else {
        s.push_back({QStringLiteral("FTTAHSILMAKBUZUSERINO"), bos});
        s.push_back({QStringLiteral("FTTAHSILMAKBUZUSIRANO"), bos});
    }
    if (!a.banka)
        s.push_back({QStringLiteral("FTTMBANKA"), bos});
    if (!a.hesapNo)
        s.push_back({QStringLiteral("FTTMBANKAHESAPNO"), bos});
    if (!a.cek) {
        s.push_back({QStringLiteral("FTTCEKNO"), bos});
        s.push_back({QStringLiteral("FTTCEKTAHSILTARIHI"), bos});
    }
    return s;
}

} // namespace kf
