#include "core/startup/Guncelleme.h"

#include <QFileInfo>
#include <QLocale>
#include "core/DM1.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/startup/BaslangicIzi.h"
#include "core/startup/DerlemeDeposu.h"
#include "core/startup/DerlemeNumarasi.h"
#include "core/startup/DosyaZamanlari.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "platform/ui/Messages.h"

namespace kf {

void GuncelleUpgradeCheck(TDM1& dm, const QString& dosya, const QString& anahtarDosyasi)
{
    const QString klasor = QFileInfo(dosya).absolutePath();
    // An installed program's updater is the package's: nothing to keep here.
    if (!ProgramKlasoruYazilabilirMi(klasor))
        return;
    ArtikGeciciDosyalariSil(klasor);
    const quint64 diskteki = DosyaninDerlemeNumarasi(dosya, GuncelleyiciDeposu().imzaAdi);
    const DerlemeYazimi y = ImzaliDerlemeyiYaz(*dm.ADOConnection1, GuncelleyiciDeposu(), anahtarDosyasi, dosya, diskteki);
    switch (y.sonuc) {
    case DerlemeYazimi::Yok:
        return;
    case DerlemeYazimi::Guncel:
        // The same build is the usual state; an older one is a fault to report.
        if (y.baslik.surum < diskteki)
            showErrorMessage(y.mesaj);
        return;
    case DerlemeYazimi::Ret:
        showErrorMessage(y.mesaj);
        return;
    case DerlemeYazimi::Yazilamadi:
        showErrorMessage(y.mesaj + QStringLiteral("\nGüncelleme programı yenilenmeden devam ediliyor..."));
        return;
    case DerlemeYazimi::Yazildi:
        showInfoMessage(u'"' + QFileInfo(dosya).fileName() + QStringLiteral("\" uygulamasının yeni derlemesi indirildi."));
        return;
    }
}

bool YeniDerlemeKontrolu(TDM1& dm, const QString& programDosyasi, quint64 calisanSurum,
                         const QString& anahtarDosyasi, const GuncellemeSorusu& sor)
{
    const DepodakiDerleme d = DepodakiDerlemeyiOku(*dm.ADOConnection1, ProgramDeposu(), anahtarDosyasi);
    const bool uygulanabilir = ProgramKlasoruYazilabilirMi(QFileInfo(programDosyasi).absolutePath());
    if (d.durum == DepoDurumu::Ret) {
        // The updater checks it again before it writes; a build that cannot
        // pass is not offered at all. A workstation that never takes a build
        // from the database (the package's) has nothing to say about it to
        // its user at every start: the log keeps it.
        if (uygulanabilir)
            showErrorMessage(d.ret);
        else
            qCInfo(kfBaslangic).noquote() << d.ret;
        return false;
    }
    if (d.durum != DepoDurumu::Gecerli)
        return false;
    if (d.baslik.surum <= calisanSurum) {
        // An installed package is updated by the administrator whatever the
        // database holds; where the program updates itself, an older build
        // in the database is someone's mistake, or worse.
        if (d.baslik.surum < calisanSurum && uygulanabilir)
            showErrorMessage(SurumReddiMesaji(ProgramDeposu(), d.baslik.surum, calisanSurum));
        return false;
    }

    qint64 boy = -1;
    QDateTime zaman;
    DosyaBoyZamanOku(programDosyasi, boy, zaman);
    const QLocale yerel;
    const QString bicim = kisaTarihFormati() + u' ' + uzunSaatFormati();
    const QStringList satirlar{
        programDosyasi,
        QString(),
        QStringLiteral("Diskteki dosya boyu     : ") + QString::number(boy) + QStringLiteral(" bytes"),
        QStringLiteral("Diskteki dosya tarihi   : ") + yerel.toString(zaman, bicim),
        QStringLiteral("Çalışan derleme no      : ") + QString::number(calisanSurum),
        QString(),
        QStringLiteral("Sunucudaki dosya boyu   : ") + QString::number(d.baslik.boy) + QStringLiteral(" bytes"),
        QStringLiteral("Sunucudaki dosya tarihi : ") + yerel.toString(d.baslik.zaman.toLocalTime(), bicim),
        QStringLiteral("Sunucudaki derleme no   : ") + QString::number(d.baslik.surum),
    };
    if (!uygulanabilir)
        qCInfo(kfBaslangic).noquote() << "Yeni derleme" << d.baslik.surum
                                      << "var; program klasörü yazılamaz ya da paketin: güncellemeyi sistem "
                                         "yöneticisi paketle yapar.";
    if (!sor(satirlar, uygulanabilir) || !uygulanabilir)
        return false;
    // Accepted: now, and only now, the file itself is read, so that a build
    // changed after signing never ends the program for an updater that will
    // refuse it. The updater checks it again as it writes.
    const QString degisik = DepodakiDosyayiDenetle(*dm.ADOConnection1, ProgramDeposu(), d, anahtarDosyasi);
    if (!degisik.isEmpty()) {
        showErrorMessage(degisik);
        return false;
    }
    return true;
}

} // namespace kf
