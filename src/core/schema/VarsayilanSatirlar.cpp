#include "core/schema/VarsayilanSatirlar.h"

#include "platform/Connection.h"
#include "platform/Money.h"
#include "platform/Select.h"

#include <functional>

namespace kf::schema {

namespace {

// `missing(locked)` tells whether the rows are still to be made; with
// `locked` it reads under the back end's update lock inside the transaction.
void ensureRows(Connection& db, IslemKipi kip, const std::function<bool(bool locked)>& missing,
                const std::function<void()>& insert)
{
    if (!missing(false))
        return;
    if (kip == IslemKipi::AcikIslemIcinde) {
        // The caller's write transaction already keeps others out.
        insert();
        return;
    }
    try {
        Transaction tr(db, true);
        if (missing(true))
            insert();
        tr.commit();
    } catch (const DbError&) {
        if (missing(false))
            throw;
    }
}

QString hint(Connection& db, bool locked)
{
    return db.dialect().tableHint(locked ? TableRead::ForUpdate : TableRead::Dirty);
}

struct KomisyonTipi {
    const char16_t* kodu;
    const char16_t* adi;
};

constexpr KomisyonTipi kKomisyonTipleri[] = {
    {u"K1", u"ANTREPO"},    {u"K2", u"İTHALAT"},     {u"K3", u"KAYIT TESCİL"},
    {u"K4", u"FAX FATURA"}, {u"K5", u"ATR TEMİNAT"}, {u"K6", u"KİMYANE"},
};

}  // namespace

void KomisyonTipleriniOlustur(Connection& db, IslemKipi kip)
{
    ensureRows(
        db, kip,
        [&](bool locked) {
            return db.scalar(QStringLiteral("SELECT COUNT(*) FROM KOMISYONTIPI") + hint(db, locked)).toInt() == 0;
        },
        [&] {
            for (const KomisyonTipi& k : kKomisyonTipleri)
                db.exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI, IPTAL) VALUES (:KODU, :ADI, 0)"),
                        {{QStringLiteral("KODU"), QString::fromUtf16(k.kodu)},
                         {QStringLiteral("ADI"), QString::fromUtf16(k.adi)}});
        });
}

void VarsayilanMarjinOlustur(Connection& db, int marjinNo, IslemKipi kip)
{
    const QVariantMap no{{QStringLiteral("NO"), marjinNo}};
    ensureRows(
        db, kip,
        [&](bool locked) {
            return db.scalar(QStringLiteral("SELECT COUNT(*) FROM FTMARJIN") + hint(db, locked)
                                 + QStringLiteral(" WHERE FTMARJINNO = :NO"),
                             no)
                       .toInt()
                == 0;
        },
        [&] {
            if (marjinNo < 1 || marjinNo > 4) {
                db.exec(QStringLiteral("INSERT INTO FTMARJIN (FTMARJINNO) VALUES (:NO)"), no);
                return;
            }
            const Dialect& d = db.dialect();
            const QVariant kenar = d.bindMoney(Money::fromInt(10));
            db.exec(QStringLiteral("INSERT INTO FTMARJIN (FTMARJINNO, FTTOPMARJIN, FTLEFTMARJIN, FTRIGHTMARJIN, "
                                   "FTBOTTOMMARJIN, FTLENGTH, FTWIDTH) "
                                   "VALUES (:NO, :UST, :SOL, :SAG, :ALT, :BOY, :EN)"),
                    {{QStringLiteral("NO"), marjinNo},
                     {QStringLiteral("UST"), kenar},
                     {QStringLiteral("SOL"), kenar},
                     {QStringLiteral("SAG"), kenar},
                     {QStringLiteral("ALT"), kenar},
                     {QStringLiteral("BOY"), d.bindMoney(Money::fromRaw(2794000))},   // 279.4 mm
                     {QStringLiteral("EN"), d.bindMoney(Money::fromRaw(2159000))}});  // 215.9 mm
        });
}

void YilSayacSatiriOlustur(Connection& db, int yil, IslemKipi kip)
{
    const QVariantMap p{{QStringLiteral("YIL"), yil}};
    ensureRows(
        db, kip,
        [&](bool locked) {
            return db.scalar(QStringLiteral("SELECT COUNT(*) FROM FTEFATURASIRA") + hint(db, locked)
                                 + QStringLiteral(" WHERE EFATURASIRAYIL = :YIL"),
                             p)
                       .toInt()
                == 0;
        },
        [&] {
            db.exec(QStringLiteral("INSERT INTO FTEFATURASIRA (EFATURASIRAYIL, EFATURASIRANO, EARSIVSIRANO) "
                                   "VALUES (:YIL, 1, 1)"),
                    p);
        });
}

}  // namespace kf::schema
