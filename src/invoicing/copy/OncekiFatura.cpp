#include "invoicing/copy/OncekiFatura.h"

#include "core/lookup/AramaSorgusu.h"

namespace kf {

QString OncekiFaturaMetni(qint64 dosyaId, qint64 acikFaturaId)
{
    AramaSorgusu dosya(QStringLiteral("SELECT DOSYAID,DOSYAYIL,DOSYANO FROM DOSYALAR WITH(NOLOCK) "
                                      "WHERE DOSYAID = :DOSYAID"),
                       {{QStringLiteral("DOSYAID"), dosyaId}});
    if (!dosya.var())
        return {};
    AramaSorgusu fatura(QStringLiteral("SELECT FTFATURAID,FTFATURASERI,FTFATURANO,FTFATURATARIHI FROM FTFATURA "
                                       "WITH(NOLOCK) WHERE FTDOSYAYIL = :YIL AND FTDOSYANO = :NO AND FTIPTAL <> 1 "
                                       "AND FTFATURAID <> :FTFATURAID"),
                        {{QStringLiteral("YIL"), dosya.tamSayi(QStringLiteral("DOSYAYIL"))},
                         {QStringLiteral("NO"), dosya.tamSayi(QStringLiteral("DOSYANO"))},
                         {QStringLiteral("FTFATURAID"), acikFaturaId}});
    if (!fatura.var())
        return {};
    return fatura.metin(QStringLiteral("FTFATURASERI")) + u' ' + fatura.metin(QStringLiteral("FTFATURANO"))
           + QStringLiteral(" (") + fatura.metin(QStringLiteral("FTFATURATARIHI")) + u')';
}

QString OncekiFaturaSorusu(const QString& faturaMetni)
{
    return faturaMetni
           + QStringLiteral(" fatura no ile bu beyanname için zaten fatura kesilmiş! Yeni fatura kesmek istiyor musunuz?");
}

} // namespace kf
