#include "invoicing/copy/OncekiFatura.h"

#include "core/lookup/AramaSorgusu.h"
#include "platform/Select.h"

namespace kf {

QString OncekiFaturaMetni(qint64 dosyaId, qint64 acikFaturaId)
{
    AramaSorgusu dosya(Select{.columns = QStringLiteral("DOSYAID,DOSYAYIL,DOSYANO"),
                              .from = {QStringLiteral("DOSYALAR")},
                              .where = {QStringLiteral("DOSYAID = :DOSYAID")}},
                       {{QStringLiteral("DOSYAID"), dosyaId}});
    if (!dosya.var())
        return {};
    AramaSorgusu fatura(Select{.columns = QStringLiteral("FTFATURAID,FTFATURASERI,FTFATURANO,FTFATURATARIHI"),
                               .from = {QStringLiteral("FTFATURA")},
                               .where = {QStringLiteral("FTDOSYAYIL = :YIL"),
                                         QStringLiteral("FTDOSYANO = :NO"),
                                         QStringLiteral("FTIPTAL <> 1"),
                                         QStringLiteral("FTFATURAID <> :FTFATURAID")}},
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
