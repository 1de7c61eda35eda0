#include "core/startup/Guncelleme.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QSysInfo>
#include <QtEndian>
#include <elf.h>
#include "core/DM1.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/DosyaZamanlari.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "platform/ui/Messages.h"

namespace kf {

namespace {

constexpr quint16 buMimari()
{
#if defined(__x86_64__)
    return EM_X86_64;
#elif defined(__aarch64__)
    return EM_AARCH64;
#elif defined(__i386__)
    return EM_386;
#elif defined(__arm__)
    return EM_ARM;
#elif defined(__riscv)
    return EM_RISCV;
#elif defined(__powerpc64__)
    return EM_PPC64;
#elif defined(__s390x__)
    return EM_S390;
#else
    return EM_NONE;
#endif
}

} // namespace

bool BuMakineninProgramiMi(const QByteArray& dosya)
{
    // e_ident (16 bytes), e_type (2), e_machine (2)
    if (dosya.size() < 20 || !dosya.startsWith(ELFMAG))
        return false;
    const bool altiDortBit = sizeof(void*) == 8;
    const bool kucukUclu = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (quint8(dosya[EI_CLASS]) != (altiDortBit ? ELFCLASS64 : ELFCLASS32)
        || quint8(dosya[EI_DATA]) != (kucukUclu ? ELFDATA2LSB : ELFDATA2MSB))
        return false;
    const quint16 tur = qFromUnaligned<quint16>(dosya.constData() + 16);
    const quint16 mimari = qFromUnaligned<quint16>(dosya.constData() + 18);
    return (tur == ET_EXEC || tur == ET_DYN) && mimari == buMimari() && mimari != EM_NONE;
}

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

void GuncelleUpgradeCheck(TDM1& dm, const QString& dosya, const QString& anahtarDosyasi)
{
    // An installed program's updater is the package's: nothing to keep here.
    if (!KlasorYazilabilirMi(QFileInfo(dosya).absolutePath()))
        return;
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
    const QByteArray kayit = depo->field(QStringLiteral("GUNCELLEEXE")).asBytes();
    const QDateTime zaman = depo->field(QStringLiteral("GUNCELLEEXEDATETIME")).asDateTime();
    depo->close();
    if (!BuMakineninProgramiMi(kayit))
        return;
    const QString ad = QFileInfo(dosya).fileName();
    const ImzaliDerleme imzali = ImzaliDerlemeyiAc(kayit, guncelleyiciImzaAdi(), anahtarDosyasi);
    if (imzali.durum != ImzaDurumu::Gecerli) {
        showErrorMessage(ImzaReddiMesaji(imzali.durum, QStringLiteral("güncelleme programı (") + ad + u')',
                                         anahtarDosyasi));
        return;
    }

    const ProgramYazimi yazim = ProgramDosyasiYaz(dosya, imzali.dosya, zaman);
    if (!yazim.yazildi) {
        showErrorMessage(QStringLiteral("HATA: ") + dosya + QStringLiteral(" yazılamadı! ") + yazim.hata
                   + QStringLiteral("\nGüncelleme programı yenilenmeden devam ediliyor..."));
        return;
    }
    if (!yazim.zamanAyarlandi)
        showErrorMessage(QStringLiteral("HATA: ") + ad + QStringLiteral(" tarihi düzeltilemedi..."));
    showInfoMessage(u'"' + ad + QStringLiteral("\" uygulamasının yeni derlemesi indirildi."));
}

bool YeniDerlemeKontrolu(TDM1& dm, const QString& programDosyasi, const QString& anahtarDosyasi,
                         const GuncellemeSorusu& sor)
{
    qint64 boy = -1;
    QDateTime zaman;
    DosyaBoyZamanOku(programDosyasi, boy, zaman);

    Dataset* ds = dm.DsExeUpgrade;
    ds->reopen(QStringLiteral("NAME"), QStringLiteral("KelvoFatura"));
    if (ds->isEmpty()) {
        ds->close();
        return false;
    }
    const qint64 kayitliBoy = ds->field(QStringLiteral("EXESIZE")).asInteger();
    const QDateTime kayitliZaman = ds->field(QStringLiteral("EXEDATETIME")).asDateTime();
    const QByteArray kayit = ds->field(QStringLiteral("EXEFILE")).asBytes();
    ds->close();
    if (!BuMakineninProgramiMi(kayit) || !YeniDerlemeVarMi(boy, zaman, kayitliBoy, kayitliZaman)) return false;
    // The updater checks it again before it writes; a build that cannot pass
    // is not offered at all.
    const ImzaDurumu imza = ImzaliDerlemeyiAc(kayit, programImzaAdi(), anahtarDosyasi).durum;
    if (imza != ImzaDurumu::Gecerli) {
        showErrorMessage(ImzaReddiMesaji(imza, QStringLiteral("KelvoFatura derlemesi"), anahtarDosyasi));
        return false;
    }

    const QLocale yerel;
    const QString bicim = kisaTarihFormati() + u' ' + uzunSaatFormati();
    const QStringList satirlar{
        programDosyasi,
        QString(),
        QStringLiteral("Diskteki dosya boyu     : ") + QString::number(boy) + QStringLiteral(" bytes"),
        QStringLiteral("Diskteki dosya tarihi   : ") + yerel.toString(zaman, bicim),
        QString(),
        QStringLiteral("Sunucudaki dosya boyu   : ") + QString::number(kayitliBoy) + QStringLiteral(" bytes"),
        QStringLiteral("Sunucudaki dosya tarihi : ") + yerel.toString(kayitliZaman, bicim),
    };
    const bool uygulanabilir = KlasorYazilabilirMi(QFileInfo(programDosyasi).absolutePath());
    return sor(satirlar, uygulanabilir) && uygulanabilir;
}

} // namespace kf
