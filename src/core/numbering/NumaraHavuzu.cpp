#include "core/numbering/NumaraHavuzu.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>

#include "core/helpers/TarihSql.h"
#include "core/numbering/SayacSatiri.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "core/schema/VarsayilanSatirlar.h"
#include "platform/Connection.h"
#include "platform/Select.h"
#include "platform/UserError.h"

namespace kf {
namespace {

QString s(const char* ad) { return QString::fromLatin1(ad); }
// The pool's texts for the user are UTF-8.
QString u(const char* metin) { return QString::fromUtf8(metin); }

const QString kNoTipi = QStringLiteral("FTFATURANOTIPI");
constexpr int kYerelHavuz = 1;
const QString kSabit = QStringLiteral("FTSABIT");
const QString kSabitAnahtari = QStringLiteral("FTSABITID");
const QString kYilTablosu = QStringLiteral("FTEFATURASIRA");
const QString kYilKolonu = QStringLiteral("EFATURASIRAYIL");

QString numaraMetni(const QString& seri, qint64 no)
{
    return seri.trimmed().isEmpty() ? QString::number(no) : seri.trimmed() + u'/' + QString::number(no);
}

// The pool as read: its series and its counter as stored (null counts as 0),
// which the advance's conditional write compares with.
struct Okunan {
    QString seri;
    QVariant sayac;
    QVariant sabitId;   // the settings row's key
    bool yilVar = true; // the year's row of FTEFATURASIRA exists
    bool yerel = false; // the workstation's pool file
    // Numbers begin at 1, whatever a counter holds; read whole, as a counter
    // set by hand past the int range (9999999999) is stored on the embedded
    // file, never cut to another number.
    qint64 bas() const { return std::max<qint64>(sayac.toLongLong(), 1); }
};

// The reading, walking and advancing of one pool, for one connection and year.
class HavuzIslemi {
public:
    HavuzIslemi(const NumaraHavuzu& h, Connection& c, int yil) : h_(h), c_(c), yil_(yil) {}

    // Under the write lock (`kilitte`) the year's row of an e-invoice pool is
    // made when missing; outside it nothing is written.
    Okunan oku(bool kilitte)
    {
        Okunan o;
        if (h_.sayac == NumaraHavuzu::Sayac::YilSatiri) {
            const auto sabit = numara::sabitOku(c_, {s(h_.havuzSeriKolonu)});
            if (!sabit)
                throw UserError(numara::sabitSatiriYokMesaji(u(h_.ad)));
            o.seri = sabit->metin(s(h_.havuzSeriKolonu));
            auto sayac = yilSayaci();
            if (!sayac && kilitte) {
                schema::YilSayacSatiriOlustur(c_, yil_, schema::IslemKipi::AcikIslemIcinde);
                sayac = yilSayaci();
                if (!sayac)
                    throw UserError(QStringLiteral("HATA: %1 numarası alınamadı! Tekrar deneyin.").arg(u(h_.ad)));
            }
            o.yilVar = sayac.has_value();
            o.sayac = sayac.value_or(QVariant(1));
            return o;
        }
        QStringList kolonlar{s(h_.sayacKolonu)};
        if (h_.havuzSeriKolonu)
            kolonlar << s(h_.havuzSeriKolonu);
        if (h_.yerelDosya)
            kolonlar << kNoTipi;
        const auto sabit = numara::sabitOku(c_, kolonlar);
        if (!sabit)
            throw UserError(numara::sabitSatiriYokMesaji(u(h_.ad)));
        if (h_.yerelDosya && sabit->sayi(kNoTipi) == kYerelHavuz) {
            int no = 0;
            numara::yerelOku(o.seri, no, true);
            o.sayac = no;
            o.yerel = true;
            return o;
        }
        o.sabitId = sabit->id;
        o.sayac = sabit->degerler.value(s(h_.sayacKolonu));
        if (h_.havuzSeriKolonu)
            o.seri = sabit->metin(s(h_.havuzSeriKolonu));
        return o;
    }

    // The first number from `bas` that no stored document of the pool holds,
    // from where the connection's last walk from `bas` stopped (see the header).
    int ilkBos(const QString& seri, qint64 bas)
    {
        // A counter past the top has no number to give: said as it stands,
        // for the administrator to set right.
        if (bas > h_.ust)
            throw UserError(QStringLiteral("HATA: %1 numara sayacı %2, son numaradan (%3) büyük! Numara verilemedi; "
                                           "sayacı düzeltiniz.")
                                .arg(u(h_.ad))
                                .arg(bas)
                                .arg(h_.ust));
        const bool islemde = Transaction::active(c_);
        QHash<QString, QVariant>& hafiza = c_.remembered();
        const QString anahtar = QStringLiteral("numara/%1/%2/%3").arg(quintptr(&h_)).arg(yil_).arg(seri);
        int baslangic = int(bas);
        if (const auto it = hafiza.find(anahtar); it != hafiza.end()) {
            const QVariantList bulunan = it->toList();
            if (bulunan.value(0).toLongLong() == bas)
                baslangic = std::max(baslangic, bulunan.value(1).toInt());
            if (islemde)
                hafiza.erase(it);
        }
        QVariantMap p;
        const QStringList kosul = kosulu(seri, yil_, p);
        const auto no = numara::ilkBosNumara(c_, s(h_.tablo), s(h_.noKolonu), kosul, p, baslangic, h_.ust);
        if (!no)
            throw UserError(h_.bosNumaraKalmadi(seri, yil_));
        if (!islemde)
            hafiza.insert(anahtar, QVariantList{bas, *no});
        return *no;
    }

    // The walk as the pool stands, nothing written.
    Oneri yuru()
    {
        const Okunan o = oku(false);
        return {o.seri, ilkBos(o.seri, o.bas())};
    }

    // Moves the counter past `no` (to the top at most); a text for the user
    // where the pool file had to be written anew.
    QString ilerlet(const Okunan& o, int no)
    {
        const int yeni = no >= h_.ust ? h_.ust : no + 1;
        if (o.yerel)
            return numara::yerelIlerlet(o.seri, no, h_.ust);
        sayaciYaz(o, yeni);
        return {};
    }

    // The counter becomes `yeni` unless it stands there or past it already:
    // one conditional write on the value read, read again where the row
    // changed since (by the save's own writes). A year whose row is gone
    // is left alone.
    void sayaciYaz(const Okunan& o, int yeni)
    {
        if (!o.yilVar)
            return;
        const bool yilSatiri = h_.sayac == NumaraHavuzu::Sayac::YilSatiri;
        QVariant okunan = o.sayac;
        for (int deneme = 0; deneme < numara::kEnCokDeneme; ++deneme) {
            if (!okunan.isNull() && okunan.toLongLong() >= yeni)
                return;
            if (yilSatiri ? numara::kosulluYaz(c_, kYilTablosu, kYilKolonu, yil_, s(h_.sayacKolonu), okunan, yeni)
                          : numara::kosulluYaz(c_, kSabit, kSabitAnahtari, o.sabitId, s(h_.sayacKolonu), okunan, yeni))
                return;
            if (yilSatiri) {
                const auto sayac = yilSayaci();
                if (!sayac)
                    return;
                okunan = *sayac;
            } else {
                const auto sabit = numara::sabitOku(c_, {s(h_.sayacKolonu)});
                if (!sabit)
                    throw UserError(numara::sabitSatiriYokMesaji(u(h_.ad)));
                okunan = sabit->degerler.value(s(h_.sayacKolonu));
            }
        }
        throw DbError(QStringLiteral("%1 sayacı ilerletilemedi: satır sürekli değişiyor").arg(s(h_.sayacKolonu)));
    }

    // Takes the pool's lock in the caller's transaction, as a save that takes
    // a number does (the read of its counter, or of the highest stored
    // number, that keeps the rows for the update): a number checked after it
    // stays free until that transaction ends.
    void kilitle()
    {
        switch (h_.sayac) {
        case NumaraHavuzu::Sayac::EnBuyuk:
            c_.scalar(enBuyukOkumasi(true));
            break;
        case NumaraHavuzu::Sayac::YilSatiri:
            yilSayaci();
            break;
        case NumaraHavuzu::Sayac::Sabit:
            numara::sabitOku(c_, {s(h_.sayacKolonu)});
            break;
        }
    }

    // The highest stored number plus one; with `kilitle` the read keeps
    // other writers of the table out until the transaction ends (SQL
    // Server; the embedded database's write transaction already does).
    int enBuyukArtiBir(bool kilitle)
    {
        const qint64 enBuyuk = c_.scalar(enBuyukOkumasi(kilitle)).toLongLong();
        if (enBuyuk >= h_.ust)
            throw UserError(h_.bosNumaraKalmadi({}, yil_));
        return int(std::max<qint64>(enBuyuk + 1, 1));
    }

    // The conditions that select the pool's documents of a series and year.
    QStringList kosulu(const QString& seri, int yil, QVariantMap& p) const
    {
        QStringList k;
        if (h_.seriKolonu) {
            k << s(h_.seriKolonu) + QStringLiteral(" = :SERI");
            p.insert(QStringLiteral("SERI"), seri);
        }
        if (h_.tarihKolonu)
            k << YilAraligiSql(c_.dialect(), s(h_.tarihKolonu), yil);
        if (h_.turKosulu)
            k << s(h_.turKosulu);
        return k;
    }

private:
    Select enBuyukOkumasi(bool kilitle) const
    {
        return Select{.columns = QStringLiteral("MAX(%1) AS %1").arg(s(h_.noKolonu)),
                      .from = {s(h_.tablo), {}, kilitle ? TableRead::ForUpdate : TableRead::Dirty}};
    }

    std::optional<QVariant> yilSayaci()
    {
        QSqlQuery q = c_.query(Select{.columns = s(h_.sayacKolonu),
                                      .from = {kYilTablosu, {}, TableRead::ForUpdate},
                                      .where = {kYilKolonu + QStringLiteral(" = :YIL")}},
                               {{QStringLiteral("YIL"), yil_}});
        if (!q.next())
            return std::nullopt;
        return q.value(0);
    }

    const NumaraHavuzu& h_;
    Connection& c_;
    int yil_;
};

} // namespace

Oneri NumaraHavuzu::propose(Connection& c, int yil) const
{
    HavuzIslemi i(*this, c, yil);
    if (sayac == Sayac::EnBuyuk)
        return {{}, i.enBuyukArtiBir(false)};
    if (sayac != Sayac::YilSatiri)
        return i.yuru();
    // An e-invoice pool moves its counter on past the stored numbers it stood
    // on, as each of them had been saved; the walk is made before the lock.
    if (!Transaction::active(c))
        i.yuru();
    Transaction t(c, true);
    const Okunan o = i.oku(true);
    const int no = i.ilkBos(o.seri, o.bas());
    i.sayaciYaz(o, no);
    t.commit();
    return {o.seri, no};
}

AlinanNo NumaraHavuzu::takeAndSave(Connection& c, int yil, const NoKaydet& kaydet) const
{
    HavuzIslemi i(*this, c, yil);
    if (sayac != Sayac::EnBuyuk && !Transaction::active(c))
        i.yuru(); // the walk before the lock
    Transaction t(c, true);
    AlinanNo alinan;
    if (sayac == Sayac::EnBuyuk) {
        alinan.no = i.enBuyukArtiBir(true);
        kaydet(alinan.seri, alinan.no);
        t.commit();
        return alinan;
    }
    // The workstation's pool file is held from its reading to its advance;
    // whoever holds both locks takes the database's first, so two holders
    // never wait on each other.
    std::optional<numara::YerelDosyaKilidi> dosyaKilidi;
    if (yerelDosya)
        dosyaKilidi.emplace();
    const Okunan o = i.oku(true);
    if (!o.yerel)
        dosyaKilidi.reset();
    alinan.seri = o.seri;
    alinan.no = i.ilkBos(o.seri, o.bas());
    kaydet(alinan.seri, alinan.no);
    alinan.uyari = i.ilerlet(o, alinan.no);
    t.commit();
    return alinan;
}

void NumaraHavuzu::yazilanNoyuDenetle(Connection& c, const char* anahtarKolonu, const QVariant& anahtar,
                                      const QString& seri, const QVariant& noDegeri, const QDateTime& tarih,
                                      const QString& odak) const
{
    const int yil = tarih.isValid() ? tarih.date().year() : 0;
    const bool noYok = !noDegeri.isValid() || noDegeri.isNull();
    const qint64 no = noDegeri.toLongLong();
    const bool kayitli = anahtar.isValid() && !anahtar.isNull();
    if (kayitli) {
        QStringList kolonlar{s(noKolonu)};
        kolonlar << (seriKolonu ? s(seriKolonu) : QStringLiteral("NULL"));
        kolonlar << (tarihKolonu ? c.dialect().yearOf(s(tarihKolonu)) : QStringLiteral("NULL"));
        QSqlQuery q = c.query(Select{.columns = kolonlar.join(QStringLiteral(", ")),
                                     .from = {s(tablo), {}, TableRead::Plain},
                                     .where = {s(anahtarKolonu) + QStringLiteral(" = :A")}},
                              {{QStringLiteral("A"), anahtar}});
        if (q.next() && q.value(0).isNull() == noYok && (noYok || q.value(0).toLongLong() == no) &&
            (!seriKolonu || q.value(1).toString() == seri) && (!tarihKolonu || q.value(2).toInt() == yil))
            return;
    }
    if (noYok || no < 1 || no > ust)
        throw UserError(QStringLiteral("HATA: %1 numarası 1 ile %2 arasında olmalıdır!").arg(u(ad)).arg(ust), odak);
    if (tarihKolonu && !tarih.isValid())
        return;
    QVariantMap p{{QStringLiteral("NO"), no}};
    HavuzIslemi i(*this, c, yil);
    // Another workstation typing the same number, or taking it as the pool's
    // next, waits here until this save ends: the server keeps two such
    // checks apart by the pool's lock alone (the embedded file by its write
    // lock).
    i.kilitle();
    QStringList k = i.kosulu(seri, yil, p);
    k.prepend(s(noKolonu) + QStringLiteral(" = :NO"));
    if (kayitli) {
        k << s(anahtarKolonu) + QStringLiteral(" <> :A");
        p.insert(QStringLiteral("A"), anahtar);
    }
    const QVariant tutan = c.scalar(Select{.columns = s(noKolonu), .from = {s(tablo)}, .where = k}, p);
    if (!tutan.isValid())
        return;
    const QString yilinda = tarihKolonu ? QStringLiteral("%1 yılında ").arg(yil) : QString();
    throw UserError(QStringLiteral("HATA: %1 numarası %2%3 kayıtlı! Lütfen başka bir numara giriniz.")
                        .arg(numaraMetni(seri, no), yilinda, u(baskaBelgede)),
                    odak);
}

QString NumaraHavuzu::bosNumaraKalmadi(const QString& seri, int yil) const
{
    QStringList neIcin;
    if (seriKolonu && !seri.trimmed().isEmpty())
        neIcin << seri.trimmed() + QStringLiteral(" serisi");
    if (tarihKolonu && yil > 0)
        neIcin << QString::number(yil) + QStringLiteral(" yılı");
    const QString icin = neIcin.isEmpty() ? QString() : neIcin.join(QStringLiteral(" ve ")) + QStringLiteral(" için ");
    return QStringLiteral("HATA: %1 havuzunda %2son numaraya (%3) kadar boş numara kalmadı!").arg(u(ad), icin).arg(ust);
}

QString NumaraDegistiMesaji(const QString& gosterilenSeri, qint64 gosterilenNo, const AlinanNo& alinan)
{
    if (gosterilenSeri.trimmed() == alinan.seri.trimmed() && gosterilenNo == alinan.no)
        return {};
    return QStringLiteral("BİLGİ: Belge, ekrandaki %1 numarası yerine numara havuzunun sıradaki numarası %2 ile "
                          "kaydedildi.")
        .arg(numaraMetni(gosterilenSeri, gosterilenNo), numaraMetni(alinan.seri, alinan.no));
}

} // namespace kf
