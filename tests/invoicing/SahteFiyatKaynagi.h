#pragma once
// The pricing rules' look-ups answered from memory.
#include <QMap>
#include "invoicing/pricing/FiyatKaynagi.h"

namespace kf::test {

struct SahteFiyatKaynagi : FiyatKaynagi {
    std::optional<Decimal> kur = *Decimal::parse(u"30.5");
    HacimIndirimi indirim;
    QList<CifKurali> kurallar;
    std::optional<KamyonKurali> kamyon;
    std::optional<BeyannameKalemKurali> beyanname;
    std::optional<qint64> kalemSayisi;
    Money fasilCif;
    QStringList sorulanParcalar;
    int indirimSorulari = 0;

    std::optional<Decimal> dolarSatisKuru(const QDate&) override { return kur; }
    HacimIndirimi hacimIndirimi(const FaturaKalemKarti&, int, qint64) override
    {
        ++indirimSorulari;
        return indirim;
    }
    QList<CifKurali> cifKurallari(qint64) override { return kurallar; }
    std::optional<KamyonKurali> kamyonKurali(qint64) override { return kamyon; }
    std::optional<BeyannameKalemKurali> beyannameKalemKurali(qint64) override { return beyanname; }
    std::optional<qint64> dosyaKalemSayisi(int, qint64) override { return kalemSayisi; }
    Money fasilCifDolari(int, qint64, const QStringList& parcalar, bool) override
    {
        sorulanParcalar = parcalar;
        return fasilCif;
    }
};

} // namespace kf::test
