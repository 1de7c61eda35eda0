#include "core/lookup/BelgeAramalari.h"
#include "core/lookup/AramaSorgusu.h"
#include "platform/Select.h"

namespace kf {

KalemIndirimBilgisi KalemIndirimOraniGetir(const QString& kalemKodu, qint64 kalemId, int dosyaYili, qint64 dosyaNo)
{
    KalemIndirimBilgisi sonuc;
    if (kalemId == 0) {
        kalemId = AramaSorgusu(Select{.from = {QStringLiteral("FTFATURAKALEM")},
                                      .where = {QStringLiteral("FTFATURAKALEMKODU = :KOD")}},
                               {{QStringLiteral("KOD"), kalemKodu}})
                      .tamSayi(QStringLiteral("FTFTFATURAKALEMID"));
    }
    if (dosyaYili <= 0 || dosyaNo <= 0) return sonuc;

    AramaSorgusu dosya(Select{.columns = QStringLiteral("DOSYAID,DOSYANO,DOSYAYIL,GONDERICIADRESID,ALICIADRESID,"
                                                        "BEYANTURU"),
                              .from = {QStringLiteral("DOSYALAR")},
                              .where = {QStringLiteral("DOSYAYIL = :YIL"), QStringLiteral("DOSYANO = :NO")}},
                       {{QStringLiteral("YIL"), dosyaYili}, {QStringLiteral("NO"), dosyaNo}});
    const QString tur = dosya.metin(QStringLiteral("BEYANTURU"));
    const qint64 dosyaId = dosya.tamSayi(QStringLiteral("DOSYAID"));
    // The firm of a declaration: its sender for an export, its receiver otherwise.
    const QString firmaKolonu = tur == QStringLiteral("EX") ? QStringLiteral("GONDERICIADRESID")
                                                            : QStringLiteral("ALICIADRESID");
    const qint64 firma = dosya.tamSayi(firmaKolonu);
    if (kalemId <= 0 || dosyaId <= 0 || firma <= 0) return sonuc;

    sonuc.BeyannameSayisi = int(AramaSorgusu(
        Select{.columns = QStringLiteral("COUNT(*) AS TOPLAM"),
               .from = {QStringLiteral("DOSYALAR")},
               .where = {QStringLiteral("BEYANTURU = :TUR"), firmaKolonu + QStringLiteral(" = :FIRMA"),
                         QStringLiteral("DOSYAYIL = :YIL AND DOSYAID <= :DOSYAID AND TESCILNO <> ''")}},
        {{QStringLiteral("TUR"), tur}, {QStringLiteral("FIRMA"), firma}, {QStringLiteral("YIL"), dosyaYili},
         {QStringLiteral("DOSYAID"), dosyaId}})
        .tamSayi(QStringLiteral("TOPLAM")));

    AramaSorgusu kural(Select{.from = {QStringLiteral("FATURAKALEMINDIRIM")},
                              .where = {QStringLiteral("FTFTFATURAKALEMID = :ID")}},
                       {{QStringLiteral("ID"), kalemId}});
    if (!kural.var()) return sonuc;
    const QString onek = tur == QStringLiteral("IM") ? QStringLiteral("IM_SCOPE") : QStringLiteral("EX_SCOPE");
    for (int i = 1; i <= 3; ++i) {
        const QString n = onek + QString::number(i);
        const long double bas = kural.ondalik(n + QStringLiteral("BAS"));
        const long double son = kural.ondalik(n + QStringLiteral("SON"));
        if (bas <= sonuc.BeyannameSayisi && son >= sonuc.BeyannameSayisi) {
            sonuc.Bulundu = true;
            sonuc.IndirimOrani = double(kural.ondalik(n + QStringLiteral("ORAN")));
            break;
        }
    }
    const bool listede = AramaSorgusu(Select{.from = {QStringLiteral("FATURAKALEMINDIRIMFIRMA")},
                                             .where = {QStringLiteral("FATURAKALEMINDIRIMID = :KURAL"),
                                                       QStringLiteral("ADRESID = :FIRMA")}},
                                      {{QStringLiteral("KURAL"), kural.tamSayi(QStringLiteral("FATURAKALEMINDIRIMID"))},
                                       {QStringLiteral("FIRMA"), firma}})
                             .var();
    if (!listede) {
        sonuc.Bulundu = false;
        sonuc.IndirimOrani = 0;
    }
    return sonuc;
}

} // namespace kf
