#include "documents/debitnote/rules/DekontDetayAramalari.h"

#include "core/helpers/TarihSql.h"
#include "platform/Connection.h"
#include "platform/DateText.h"

#include <QSqlQuery>
#include <QVariant>

namespace kf {

namespace {

Money tutarOku(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    const std::optional<Money> m = Money::parse(v.toString());
    return m ? *m : Money();
}

// A date as the driver hands it: a date-time, or the stored text.
QDateTime tarihOku(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    QDate d;
    QTime t;
    return parseStoredDateTime(QStringView(v.toString()), d, t) ? QDateTime(d, t) : QDateTime();
}

} // namespace

VergiUcreti BeyannameVergidenUcretGetir(Connection& c, const QString& tescilNo, const QString& vergiKodu)
{
    if (tescilNo.isEmpty())
        return {{}, QStringLiteral("HATA: Beyanname \"Tescil No\" girilmediği için değer getirilemez!")};
    const QVariant dosya = c.scalar(
        QStringLiteral("SELECT DOSYAID FROM DOSYALAR WITH(NOLOCK) WHERE TESCILNO = :TESCILNO ORDER BY DOSYAID"),
        {{QStringLiteral("TESCILNO"), tescilNo}});
    if (!dosya.isValid() || dosya.isNull())
        return {{}, QStringLiteral("HATA: Girilen \"Tescil No\" lu beyanname bulunamadı!")};
    const QVariant cevap = c.scalar(QStringLiteral("SELECT DOSYACEVAPID FROM DOSYACEVAP WITH(NOLOCK) "
                                                   "WHERE DOSYAID = :DOSYAID AND ONAYLI = 1 ORDER BY DOSYACEVAPID"),
                                    {{QStringLiteral("DOSYAID"), dosya}});
    if (!cevap.isValid() || cevap.isNull())
        return {{}, QStringLiteral("HATA: Girilen \"Tescil No\" lu beyannameye ait tescil sonuç bilgisi bulunamadı!")};
    QSqlQuery q = c.query(QStringLiteral("SELECT TUTARI FROM DOSYAVERGILER WITH(NOLOCK) WHERE DOSYACEVAPID = :CEVAP "
                                         "AND VERGIKODU = :KOD AND TIPI = 'P'"),
                          {{QStringLiteral("CEVAP"), cevap}, {QStringLiteral("KOD"), vergiKodu}});
    if (!q.next())
        return {{},
                QStringLiteral("BİLGİ: %1 tescil nolu beyanname vergileri içerisinde %2 kodlu vergi kaydı bulunamadı.")
                    .arg(tescilNo, vergiKodu)};
    const Money tutar = tutarOku(q.value(0));
    q.finish();
    return {tutar, {}};
}

EBirlikOdemesi EBirlikOdemesiGetir(Connection& c, const QString& tescilNo)
{
    EBirlikOdemesi o;
    if (tescilNo.isEmpty())
        return o;
    qint64 dosya = 0;
    {
        QSqlQuery q = c.query(QStringLiteral("SELECT DOSYAID,TESCILTARIHI FROM DOSYALAR WITH(NOLOCK) "
                                             "WHERE TESCILNO = :TESCILNO ORDER BY DOSYAID"),
                              {{QStringLiteral("TESCILNO"), tescilNo}});
        if (!q.next()) {
            o.durum = EBirlikOdemesi::BeyannameYok;
            return o;
        }
        dosya = q.value(0).toLongLong();
        o.tescilTarihi = tarihOku(q.value(1));
        q.finish();
    }
    QSqlQuery q = c.query(
        QStringLiteral("SELECT TOP 1 EB.EBIRLIKMESAJID,EB.DOSYAID,EB.KACINCI,EBC.EBIRLIKMESAJCEVAPID,EBC.TPS,"
                       "EBC.TOTALPAYMENT FROM EBIRLIKMESAJ AS EB WITH(NOLOCK) LEFT JOIN EBIRLIKMESAJCEVAP AS EBC "
                       "WITH(NOLOCK) ON EBC.EBIRLIKMESAJID = EB.EBIRLIKMESAJID WHERE EB.DOSYAID = :DOSYAID AND "
                       "EB.TPS <> '' AND EBC.CRYPTO <> '' AND EBC.TPS <> '' ORDER BY EB.KACINCI DESC"),
        {{QStringLiteral("DOSYAID"), dosya}});
    if (!q.next()) {
        o.durum = EBirlikOdemesi::MesajYok;
        return o;
    }
    o.durum = EBirlikOdemesi::Var;
    o.tps = q.value(4).toString();
    o.toplam = q.value(5).toString();
    q.finish();
    return o;
}

QString EBirlikMesaji(const EBirlikOdemesi& o, const QString& tescilNo)
{
    switch (o.durum) {
    case EBirlikOdemesi::TescilNoYok:
        return QStringLiteral("HATA: Beyanname \"Tescil No\" bilgisi girilmemiş!");
    case EBirlikOdemesi::BeyannameYok:
        return QStringLiteral("HATA: ") + tescilNo + QStringLiteral(" Tescil nolu beyanname bulunamadı!");
    default:
        return {};
    }
}

QList<AyniBelgeliDekont> AyniBelgeliDekontlar(Connection& c, const QString& belgeNo, const QDate& tarih,
                                              qint64 dekontId)
{
    QList<AyniBelgeliDekont> l;
    if (belgeNo.isEmpty() || !tarih.isValid())
        return l;
    QSqlQuery q = c.query(QStringLiteral("SELECT FTD.FTDSIRANO,FTD.FTDTARIH FROM FTDEKONTDETAIL AS DD WITH(NOLOCK) "
                                         "LEFT JOIN FTDEKONT AS FTD WITH(NOLOCK) ON DD.FTDEKONTID = FTD.FTDEKONTID "
                                         "WHERE DD.FTBELGEKODU = :BELGENO AND ") +
                              TarihAraligiSql(c.dialect(), QStringLiteral("DD.FTBELGETARIHI"), tarih, tarih) +
                              QStringLiteral(" AND DD.FTDEKONTID <> :DEKONTID ORDER BY DD.FTDEKONTDETAILID"),
                          {{QStringLiteral("BELGENO"), belgeNo}, {QStringLiteral("DEKONTID"), dekontId}});
    while (q.next())
        l.append({q.value(0).toLongLong(), tarihOku(q.value(1))});
    return l;
}

} // namespace kf
