#pragma once
// The facts the pricing rules look up while they run. The database answers
// them in VeritabaniFiyatKaynagi; tests answer them from memory.
#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>
#include "invoicing/pricing/FiyatTanimlari.h"

namespace kf {

class FiyatKaynagi {
public:
    virtual ~FiyatKaynagi() = default;
    // The US-dollar selling rate of a day; nullopt when the day has no rates.
    virtual std::optional<Decimal> dolarSatisKuru(const QDate& gun) = 0;
    virtual HacimIndirimi hacimIndirimi(const FaturaKalemKarti& kart, int dosyaYil, qint64 dosyaNo) = 0;
    // The item's brackets in ascending rule number.
    virtual QList<CifKurali> cifKurallari(qint64 kalemId) = 0;
    virtual std::optional<KamyonKurali> kamyonKurali(qint64 kalemId) = 0;
    virtual std::optional<BeyannameKalemKurali> beyannameKalemKurali(qint64 kalemId) = 0;
    // KALEMSAYISI of a customs file; nullopt when there is no such file.
    virtual std::optional<qint64> dosyaKalemSayisi(int dosyaYil, qint64 dosyaNo) = 0;
    // The CIF$ sum of the file's declaration items whose tariff code begins
    // with one of the pieces (dahil) or with none of them; 0 when the file or
    // a matching item is missing.
    virtual Money fasilCifDolari(int dosyaYil, qint64 dosyaNo, const QStringList& parcalar, bool dahil) = 0;
};

} // namespace kf
