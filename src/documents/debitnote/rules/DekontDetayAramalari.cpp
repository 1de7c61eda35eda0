#include "documents/debitnote/rules/DekontDetayAramalari.h"

#include "core/helpers/TarihSql.h"
#include "platform/Connection.h"
#include "platform/DateText.h"
#include "platform/Select.h"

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
        Select{.columns = QStringLiteral("DOSYAID"),
               .from = {QStringLiteral("DOSYALAR")},
               .where = {QStringLiteral("TESCILNO = :TESCILNO")},
               .orderBy = {{QStringLiteral("DOSYAID")}}},
        {{QStringLiteral("TESCILNO"), tescilNo}});
    if (!dosya.isValid() || dosya.isNull())
        return {{}, QStringLiteral("HATA: Girilen \"Tescil No\" lu beyanname bulunamadı!")};
    const QVariant cevap = c.scalar(Select{.columns = QStringLiteral("DOSYACEVAPID"),
                                           .from = {QStringLiteral("DOSYACEVAP")},
                                           .where = {QStringLiteral("DOSYAID = :DOSYAID"),
                                                     QStringLiteral("ONAYLI = 1")},
                                           .orderBy = {{QStringLiteral("DOSYACEVAPID")}}},
                                    {{QStringLiteral("DOSYAID"), dosya}});
    if (!cevap.isValid() || cevap.isNull())
        return {{}, QStringLiteral("HATA: Girilen \"Tescil No\" lu beyannameye ait tescil sonuç bilgisi bulunamadı!")};
    QSqlQuery q = c.query(Select{.columns = QStringLiteral("TUTARI"),
                                 .from = {QStringLiteral("DOSYAVERGILER")},
                                 .where = {QStringLiteral("DOSYACEVAPID = :CEVAP"),
                                           QStringLiteral("VERGIKODU = :KOD"),
                                           QStringLiteral("TIPI = 'P'")}},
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
        QSqlQuery q = c.query(Select{.columns = QStringLiteral("DOSYAID,TESCILTARIHI"),
                                     .from = {QStringLiteral("DOSYALAR")},
                                     .where = {QStringLiteral("TESCILNO = :TESCILNO")},
                                     .orderBy = {{QStringLiteral("DOSYAID")}}},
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
        Select{.columns = QStringLiteral("EB.EBIRLIKMESAJID,EB.DOSYAID,EB.KACINCI,EBC.EBIRLIKMESAJCEVAPID,EBC.TPS,"
                                         "EBC.TOTALPAYMENT"),
               .from = {QStringLiteral("EBIRLIKMESAJ"), QStringLiteral("EB")},
               .joins = {{Join::Left,
                         {QStringLiteral("EBIRLIKMESAJCEVAP"),
                         QStringLiteral("EBC")},
                         QStringLiteral("EBC.EBIRLIKMESAJID = EB.EBIRLIKMESAJID")}},
               .where = {QStringLiteral("EB.DOSYAID = :DOSYAID"),
                         QStringLiteral("EB.TPS <> ''"),
                         QStringLiteral("EBC.CRYPTO <> ''"),
                         QStringLiteral("EBC.TPS <> ''")},
               .orderBy = {{QStringLiteral("EB.KACINCI"), true}},
               .limit = 1},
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
    QSqlQuery q = c.query(Select{.columns = QStringLiteral("FTD.FTDSIRANO,FTD.FTDTARIH"),
                                 .from = {QStringLiteral("FTDEKONTDETAIL"), QStringLiteral("DD")},
                                 .joins = {{Join::Left, {QStringLiteral("FTDEKONT"), QStringLiteral("FTD")},
                                            QStringLiteral("DD.FTDEKONTID = FTD.FTDEKONTID")}},
                                 .where = {QStringLiteral("DD.FTBELGEKODU = :BELGENO"),
                                           TarihAraligiSql(c.dialect(), QStringLiteral("DD.FTBELGETARIHI"), tarih, tarih),
                                           QStringLiteral("DD.FTDEKONTID <> :DEKONTID")},
                                 .orderBy = {{QStringLiteral("DD.FTDEKONTDETAILID")}}},
                          {{QStringLiteral("BELGENO"), belgeNo}, {QStringLiteral("DEKONTID"), dekontId}});
    while (q.next())
        l.append({q.value(0).toLongLong(), tarihOku(q.value(1))});
    return l;
}

} // namespace kf
