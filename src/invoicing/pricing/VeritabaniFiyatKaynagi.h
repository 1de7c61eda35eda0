#pragma once
// The pricing rules' look-ups answered from the database: the rule tables
// through the data module's datasets (open only while one item is priced),
// the customs files, their declaration items and the exchange rates.
#include "invoicing/pricing/FiyatKaynagi.h"

namespace kf {

class Dataset;

class VeritabaniFiyatKaynagi : public FiyatKaynagi {
public:
    std::optional<Decimal> dolarSatisKuru(const QDate& gun) override;
    HacimIndirimi hacimIndirimi(const FaturaKalemKarti& kart, int dosyaYil, qint64 dosyaNo) override;
    QList<CifKurali> cifKurallari(qint64 kalemId) override;
    std::optional<KamyonKurali> kamyonKurali(qint64 kalemId) override;
    std::optional<BeyannameKalemKurali> beyannameKalemKurali(qint64 kalemId) override;
    std::optional<qint64> dosyaKalemSayisi(int dosyaYil, qint64 dosyaNo) override;
    Money fasilCifDolari(int dosyaYil, qint64 dosyaNo, const QStringList& parcalar, bool dahil) override;
};

// The card of the dataset's current FTFATURAKALEM row.
FaturaKalemKarti FaturaKalemKartiOku(Dataset& ds);
// The customs data of the invoice row the dataset stands on.
FaturaGumrukBilgisi FaturaGumrukBilgisiOku(Dataset& fatura);

} // namespace kf
