#include "core/startup/Guncelleme.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include "core/DM1.h"
#include "core/startup/DosyaZamanlari.h"
#include "platform/ui/Messages.h"

namespace kf {

bool GuncelleyiciEskiMi(bool depoSatiriVar, qint64 depoBoy, const QDateTime& depoZaman, const QString& dosya)
{
    const bool dosyaVar = QFileInfo::exists(dosya);
    if (!dosyaVar) return true;
    if (!depoSatiriVar || depoBoy <= 10) return false;
    qint64 boy = -1;
    QDateTime zaman;
    DosyaBoyZamanOku(dosya, boy, zaman);
    return boy != depoBoy || !TarihSaatKarsilastir(depoZaman, zaman);
}

bool YeniDerlemeVarMi(qint64 dosyaBoy, const QDateTime& dosyaZaman, qint64 kayitliBoy, const QDateTime& kayitliZaman)
{
    if (kayitliBoy > 100 && kayitliBoy != dosyaBoy) return true;
    return !TarihSaatKarsilastir(kayitliZaman, dosyaZaman);
}

void GuncelleUpgradeCheck(TDM1& dm, const QString& dosya)
{
    Dataset* bilgi = dm.DsGuncelleBilgi;
    bilgi->close();
    bilgi->open();
    const bool satirVar = !bilgi->isEmpty();
    const qint64 depoBoy = satirVar ? bilgi->field(QStringLiteral("GUNCELLEEXESIZE")).asInteger() : 0;
    const QDateTime depoZaman = satirVar ? bilgi->field(QStringLiteral("GUNCELLEEXEDATETIME")).asDateTime() : QDateTime();
    bilgi->close();
    if (!GuncelleyiciEskiMi(satirVar, depoBoy, depoZaman, dosya)) return;

    Dataset* depo = dm.DsGuncelle;
    depo->close();
    depo->open();
    // With no stored copy there is nothing to put in place.
    if (depo->isEmpty() || depo->field(QStringLiteral("GUNCELLEEXE")).asBytes().isEmpty()) {
        depo->close();
        return;
    }
    const QByteArray icerik = depo->field(QStringLiteral("GUNCELLEEXE")).asBytes();
    const QDateTime zaman = depo->field(QStringLiteral("GUNCELLEEXEDATETIME")).asDateTime();
    depo->close();

    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(icerik) != icerik.size())
        throw DbError(QStringLiteral("HATA: ") + dosya + QStringLiteral(" yazılamadı! ") + f.errorString());
    // Written data must reach the file before its time is set, or closing would stamp it anew.
    f.flush();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    if (!zaman.isValid() || !f.setFileTime(zaman, QFileDevice::FileModificationTime))
        hataGoster(QStringLiteral("HATA: ") + QFileInfo(dosya).fileName() + QStringLiteral(" tarihi düzeltilemedi..."));
    f.close();
    bilgiGoster(u'"' + QFileInfo(dosya).fileName() + QStringLiteral("\" uygulamasının yeni derlemesi indirildi."));
}

bool YeniDerlemeKontrolu(TDM1& dm, const QString& programDosyasi, const std::function<bool(const QStringList&)>& sor)
{
    qint64 boy = -1;
    QDateTime zaman;
    DosyaBoyZamanOku(programDosyasi, boy, zaman);

    Dataset* ds = dm.DsExeUpgrade;
    ds->close();
    ds->setParam(QStringLiteral("NAME"), QStringLiteral("KelvoFatura"));
    ds->open();
    if (ds->isEmpty()) {
        ds->close();
        return false;
    }
    const qint64 kayitliBoy = ds->field(QStringLiteral("EXESIZE")).asInteger();
    const QDateTime kayitliZaman = ds->field(QStringLiteral("EXEDATETIME")).asDateTime();
    ds->close();
    if (!YeniDerlemeVarMi(boy, zaman, kayitliBoy, kayitliZaman)) return false;

    const QLocale yerel;
    const QStringList satirlar{
        programDosyasi,
        QString(),
        QStringLiteral("Diskteki dosya boyu     : ") + QString::number(boy) + QStringLiteral(" bytes"),
        QStringLiteral("Diskteki dosya tarihi   : ") + yerel.toString(zaman, QLocale::ShortFormat),
        QString(),
        QStringLiteral("Sunucudaki dosya boyu   : ") + QString::number(kayitliBoy) + QStringLiteral(" bytes"),
        QStringLiteral("Sunucudaki dosya tarihi : ") + yerel.toString(kayitliZaman, QLocale::ShortFormat),
    };
    return sor(satirlar);
}

} // namespace kf
