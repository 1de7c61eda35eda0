#include "reports/coverletter/rules/UstYazi1Hesabi.h"

#include "core/helpers/YerelAyarlar.h"
#include "core/lookup/AramaSorgusu.h"
#include "platform/MoneyText.h"
#include "reports/document/BelgeDokumOrtak.h"

namespace kf {

QString UstYaziTutari(Money tutar)
{
    return moneyToLocaleText(tutar, 2);
}

std::optional<HizmetFaturasi> HizmetFaturasiBul(const QString& seri, qint64 no, int yil)
{
    QString sql = QStringLiteral("SELECT FTTOPLAMTUTAR, FTFATURATUTARI, FTFATURADK, FTTESCILTARIHI, FTTESCILNO, FTLIRATURU "
                                 "FROM FTFATURA WITH(NOLOCK) WHERE FTFATURASERI = :SERI AND FTFATURANO = :NO");
    QVariantMap p{{QStringLiteral("SERI"), seri}, {QStringLiteral("NO"), no}};
    if (yil > 0) {
        // A range of the year's dates keeps the index on the date usable.
        sql += QStringLiteral(" AND FTFATURATARIHI >= :BAS AND FTFATURATARIHI < :SON");
        p.insert(QStringLiteral("BAS"), QDateTime(QDate(yil, 1, 1), QTime(0, 0)));
        p.insert(QStringLiteral("SON"), QDateTime(QDate(yil + 1, 1, 1), QTime(0, 0)));
    }
    AramaSorgusu q(sql + QStringLiteral(" ORDER BY FTFATURAID"), p);
    if (!q.var())
        return std::nullopt;
    return HizmetFaturasi{q.para(QStringLiteral("FTTOPLAMTUTAR")), q.para(QStringLiteral("FTFATURATUTARI")),
                          q.metin(QStringLiteral("FTFATURADK")), q.tarih(QStringLiteral("FTTESCILTARIHI")),
                          q.metin(QStringLiteral("FTTESCILNO")), int(q.tamSayi(QStringLiteral("FTLIRATURU")))};
}

UstYazi1Metinleri UstYazi1Hesapla(bool referans, const std::optional<HizmetFaturasi>& fatura, Money dekontToplami,
                                  Money avans, int dekontLiraTuru)
{
    UstYazi1Metinleri m;
    m.DekontToplami = UstYaziTutari(dekontToplami);
    m.Avans = UstYaziTutari(avans);
    if (!referans)
        return m;
    if (!fatura) {
        m.MalKiymeti = QStringLiteral("--- ---");
        m.TescilTarihi = QStringLiteral("../../....");
        m.TescilNo = QStringLiteral("...........");
        m.FaturaTutari = m.Toplam = m.Bakiye = QStringLiteral("___,__");
        return m;
    }
    m.MalKiymeti = UstYaziTutari(fatura->FTFATURATUTARI) + u' ' + fatura->FTFATURADK;
    m.TescilTarihi = fatura->FTTESCILTARIHI.isValid() ? fatura->FTTESCILTARIHI.date().toString(kisaTarihFormati())
                                                      : QString();
    m.TescilNo = fatura->FTTESCILNO;
    // The advance is the letter's, in the debit note's currency.
    const std::optional<ParaTutari> toplam =
        AyniParadaTopla({{dekontLiraTuru, dekontToplami}, {fatura->FTLIRATURU, fatura->FTTOPLAMTUTAR}});
    const std::optional<ParaTutari> bakiye =
        toplam ? AyniParadaTopla({*toplam, {dekontLiraTuru, -avans}}) : std::nullopt;
    m.FaturaTutari = UstYaziTutari(fatura->FTTOPLAMTUTAR);
    if (toplam && dekontLiraTuru == fatura->FTLIRATURU) {
        m.Toplam = UstYaziTutari(toplam->tutar);
        m.Bakiye = UstYaziTutari(bakiye->tutar);
        return m;
    }
    // Different currencies: each amount says its own; old lira and lira are
    // added in lira (then "TL" and "TRY" tell them apart), anything else not at all.
    const auto birimli = [&toplam](const QString& tutar, int liraTuru) {
        return (tutar + u' ' + ParaBirimiMetni(liraTuru, toplam.has_value())).trimmed();
    };
    m.DekontToplami = birimli(m.DekontToplami, dekontLiraTuru);
    m.FaturaTutari = birimli(m.FaturaTutari, fatura->FTLIRATURU);
    // The advance is in the debit note's currency and says so like the others.
    m.Avans = birimli(m.Avans, dekontLiraTuru);
    if (toplam) {
        m.Toplam = birimli(UstYaziTutari(toplam->tutar), toplam->liraTuru);
        m.Bakiye = birimli(UstYaziTutari(bakiye->tutar), bakiye->liraTuru);
    }
    return m;
}

} // namespace kf
