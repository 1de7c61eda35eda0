#include "core/lookup/BelgeAramalari.h"
#include "core/DM1.h"
#include "core/lookup/AramaSorgusu.h"
#include "platform/Select.h"

namespace kf {

QDateTime EvrakTeslimZamani(const QDateTime& zaman)
{
    QDate gun = zaman.date().addDays(1);
    if (gun.dayOfWeek() == Qt::Sunday) gun = gun.addDays(1);
    else if (gun.dayOfWeek() == Qt::Saturday) gun = gun.addDays(2);
    return QDateTime(gun, QTime(8, 30));
}

void FaaliyetRaporEkGuncelle(const QString& metin, int dosyaYili, qint64 dosyaNo, const QDateTime& zaman)
{
    if (dosyaYili <= 0 || dosyaNo <= 0) return;
    AramaSorgusu dosya(Select{.columns = QStringLiteral("DOSYAID"),
                              .from = {QStringLiteral("DOSYALAR")},
                              .where = {QStringLiteral("DOSYAYIL = :YIL"), QStringLiteral("DOSYANO = :NO")}},
                       {{QStringLiteral("YIL"), dosyaYili}, {QStringLiteral("NO"), dosyaNo}});
    if (!dosya.var()) return;
    const qint64 dosyaId = dosya.tamSayi(QStringLiteral("DOSYAID"));

    AramaSorgusu ek(Select{.columns = QStringLiteral("FAALIYETRAPOREKID,DOSYAID,HATDURUMU,"
                                                     "HIZMETFATURASIKESILMEZAMANI,HIZMETFATURASIKESILMEACIKLAMA,"
                                                     "EVRAKTESLIMZAMANI,EVRAKTESLIMACIKLAMA"),
                           .from = {QStringLiteral("FAALIYETRAPOREK")},
                           .where = {QStringLiteral("DOSYAID = :DOSYAID")}},
                    {{QStringLiteral("DOSYAID"), dosyaId}});
    Dataset& ds = ek.ds();
    ds.setUpdateTable(QStringLiteral("FAALIYETRAPOREK"), QStringLiteral("FAALIYETRAPOREKID"));
    if (ds.isEmpty()) {
        ds.append();
        ds.field(QStringLiteral("DOSYAID")).setInteger(dosyaId);
        ds.field(QStringLiteral("HATDURUMU")).setInteger(0);
    } else {
        // The first stamp stays; an empty or pre-2000 value counts as none.
        const QDateTime eski = ds.field(QStringLiteral("HIZMETFATURASIKESILMEZAMANI")).asDateTime();
        if (eski.isValid() && eski.date().year() >= 2000) return;
        ds.edit();
    }
    ds.field(QStringLiteral("HIZMETFATURASIKESILMEZAMANI")).setDateTime(zaman);
    ds.field(QStringLiteral("HIZMETFATURASIKESILMEACIKLAMA")).setString(metin);
    ds.field(QStringLiteral("EVRAKTESLIMZAMANI")).setDateTime(EvrakTeslimZamani(zaman));
    ds.post();
}

} // namespace kf
