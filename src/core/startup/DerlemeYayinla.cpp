#include "core/startup/DerlemeYayinla.h"

#include <QFileInfo>

#include "core/startup/DerlemeDeposu.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/DerlemeNumarasi.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"

namespace kf {

namespace {

const DerlemeDeposu& deposu(YayinHedefi hedef)
{
    return hedef == YayinHedefi::Program ? ProgramDeposu() : GuncelleyiciDeposu();
}

// How the tool is told to publish to a store.
QString komutu(const DerlemeDeposu& depo)
{
    return &depo == &ProgramDeposu() ? QStringLiteral("--guncelleyici olmadan") : QStringLiteral("--guncelleyici ile");
}

// The stored build of this machine as the office's key sees it: checked
// with the key named, and with the one installed beside the tool where
// that differs, so that naming another key never makes the office's valid
// build look like one that may be replaced by anything. `anahtar` is the
// key it verified with.
DepodakiDerleme ofisinDerlemesi(Connection& c, const DerlemeDeposu& depo, const QString& acik, const QString& kurulu,
                                QString& anahtar)
{
    anahtar = acik;
    DepodakiDerleme d = DepodakiDerlemeyiOku(c, depo, acik);
    if (d.durum == DepoDurumu::Ret && !kurulu.isEmpty() && kurulu != acik && QFileInfo(kurulu).isFile()) {
        DepodakiDerleme k = DepodakiDerlemeyiOku(c, depo, kurulu);
        if (k.durum == DepoDurumu::Gecerli) {
            anahtar = kurulu;
            return k;
        }
    }
    return d;
}

// Empty when the stored build is one a workstation takes: validly signed and
// of the store's kind; else why none does.
QString alinmazligi(Connection& c, const DerlemeDeposu& depo, const DepodakiDerleme& d, const QString& anahtar)
{
    if (d.durum == DepoDurumu::Ret)
        return d.ret;
    return DepodakiDosyayiDenetle(c, depo, d, anahtar);
}

} // namespace

YayinSonucu DerlemeYayinla(Connection& c, const YayinIstegi& istek)
{
    const QByteArray& dosya = istek.dosya;
    // The workstations leave anything else alone without a word.
    if (!BuMakineninProgramiMi(dosya))
        throw UserError(QStringLiteral("HATA: Dosya bu makinenin bir programı değil (bu işlemcinin ELF programı "
                                       "olmalıdır); yayınlanmadı."));
    if (dosya.size() > kEnBuyukDerlemeBoyu)
        throw UserError(QStringLiteral("HATA: Dosya %1 bayt; iş istasyonları en çok %2 bayt okur. Yayınlanmadı.")
                            .arg(dosya.size())
                            .arg(kEnBuyukDerlemeBoyu));
    const DerlemeIsareti isaret = DerlemeIsaretiBul(dosya);
    const quint64 surum = isaret.no;
    if (surum == 0)
        throw UserError(QStringLiteral("HATA: Dosyada derleme numarası yok (numarasız bir derleme ya da KelvoFatura'nın "
                                       "bir programı değil); yayınlanmadı."));
    const DerlemeDeposu& depo = deposu(istek.hedef);
    // The updater in the program's place leaves a workstation with no
    // program, the program in the updater's place with no update: the file
    // says which it is.
    if (isaret.tur != depo.imzaAdi) {
        const DerlemeDeposu& oteki = deposu(istek.hedef == YayinHedefi::Program ? YayinHedefi::Guncelleyici
                                                                                 : YayinHedefi::Program);
        if (isaret.tur == oteki.imzaAdi)
            throw UserError(QStringLiteral("HATA: Bu dosya %1, %2 değil; onun yerine yayınlanamaz (%1: "
                                           "kelvofatura-yonetim yayinla %3). Yayınlanmadı.")
                                .arg(oteki.neyin, depo.neyin, komutu(oteki)));
        throw UserError(QStringLiteral("HATA: Dosya hangi program olduğunu yazmıyor (bundan eski bir derleme ya da "
                                       "KelvoFatura'nın bir programı değil); %1 olarak yayınlanamaz. Yayınlanmadı.")
                            .arg(depo.neyin));
    }
    const QByteArray kayit = DerlemeyiImzala(dosya, depo.imzaAdi, surum, istek.zaman, istek.ozelAnahtarPem);

    // Checked as every workstation will check it, before anything is replaced.
    const ImzaliBaslik kontrol = ImzaBasligiAc(QByteArrayView(kayit).first(kImzaBasligiBoyu), kayit.size(),
                                               depo.imzaAdi, istek.acikAnahtarDosyasi);
    if (kontrol.durum == ImzaDurumu::AnahtarYok)
        throw UserError(QStringLiteral("HATA: İmzayı denetleyecek açık anahtar okunamadı: ") + istek.acikAnahtarDosyasi
                        + QStringLiteral(". Yayınlanmadı."));
    if (kontrol.durum != ImzaDurumu::Gecerli)
        throw UserError(QStringLiteral("HATA: Bu imza ") + istek.acikAnahtarDosyasi
                        + QStringLiteral(" anahtarıyla doğrulanmıyor: o anahtarla kurulan iş istasyonları derlemeyi "
                                         "almaz. Özel anahtar bu açık anahtarın eşi olmalıdır. Yayınlanmadı."));
    QString anahtar;
    const DepodakiDerleme onceki =
        ofisinDerlemesi(c, depo, istek.acikAnahtarDosyasi, istek.kuruluAnahtarDosyasi, anahtar);
    YayinSonucu sonuc{kayit, surum, onceki.yabanciSatir, {}};
    if (onceki.durum == DepoDurumu::Gecerli || onceki.durum == DepoDurumu::Ret)
        sonuc.yerineYazilan = alinmazligi(c, depo, onceki, anahtar);
    // A build no workstation takes (the other program's file) may be put
    // right with any number; the one they take only by a newer one.
    if (onceki.durum == DepoDurumu::Gecerli && onceki.baslik.surum >= surum && sonuc.yerineYazilan.isEmpty())
        throw UserError(QStringLiteral("HATA: Bu dosya (derleme %1) veritabanındaki %2 (derleme %3) ile aynı ya da "
                                       "ondan daha eski sürüm; iş istasyonları almaz. Yayınlanmadı.")
                            .arg(surum)
                            .arg(depo.neyin)
                            .arg(onceki.baslik.surum));

    const QString tablo = QString::fromLatin1(depo.tablo);
    QString atama = QStringLiteral("%1 = :DOSYA, %2 = :BOY, %3 = :ZAMAN")
                        .arg(QString::fromLatin1(depo.dosya), QString::fromLatin1(depo.boy),
                             QString::fromLatin1(depo.zaman));
    QString sutunlar = QStringLiteral("%1, %2, %3")
                           .arg(QString::fromLatin1(depo.dosya), QString::fromLatin1(depo.boy),
                                QString::fromLatin1(depo.zaman));
    QString degerler = QStringLiteral(":DOSYA, :BOY, :ZAMAN");
    QVariantMap p{{QStringLiteral("DOSYA"), kayit},
                  {QStringLiteral("BOY"), dosya.size()},
                  {QStringLiteral("ZAMAN"), c.dialect().bindDateTime(istek.zaman)}};
    if (depo.surum) {
        atama += QStringLiteral(", %1 = :SURUM").arg(QString::fromLatin1(depo.surum));
        sutunlar += QStringLiteral(", %1").arg(QString::fromLatin1(depo.surum));
        degerler += QStringLiteral(", :SURUM");
        p.insert(QStringLiteral("SURUM"), QString::number(surum));
    }
    if (depo.adli) {
        sutunlar += QStringLiteral(", NAME");
        degerler += QStringLiteral(", :NAME");
        p.insert(QStringLiteral("NAME"), depo.imzaAdi);
    }
    Transaction t(c, true);
    // This machine's row, by its key; another machine's is never written.
    if (onceki.durum == DepoDurumu::Gecerli || onceki.durum == DepoDurumu::Ret) {
        p.insert(QStringLiteral("KIMLIK"), onceki.kimlik);
        c.exec(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") + atama + QStringLiteral(" WHERE ")
                   + QString::fromLatin1(depo.kimlik) + QStringLiteral(" = :KIMLIK"),
               p);
    } else {
        c.exec(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") + sutunlar + QStringLiteral(") VALUES (")
                   + degerler + u')',
               p);
    }
    t.commit();
    return sonuc;
}

GeriCekmeSonucu DerlemeyiGeriCek(Connection& c, YayinHedefi hedef, const QString& acikAnahtarDosyasi,
                                 const QString& kuruluAnahtarDosyasi)
{
    const DerlemeDeposu& depo = deposu(hedef);
    QString anahtar;
    const DepodakiDerleme d = ofisinDerlemesi(c, depo, acikAnahtarDosyasi, kuruluAnahtarDosyasi, anahtar);
    if (d.durum != DepoDurumu::Gecerli && d.durum != DepoDurumu::Ret)
        throw UserError(QStringLiteral("HATA: Veritabanında bu makinenin geri çekilecek %1 yok; hiçbir şey "
                                       "değişmedi.")
                            .arg(depo.neyin)
                        + (d.yabanciSatir ? QStringLiteral(" (Başka makinelerin %1 derlemesine dokunulmaz.)")
                                                .arg(d.yabanciSatir)
                                          : QString()));
    GeriCekmeSonucu sonuc{alinmazligi(c, depo, d, anahtar), d.yabanciSatir};
    if (sonuc.neydi.isEmpty())
        throw UserError(QStringLiteral("HATA: Veritabanındaki %1 (derleme %2) geçerli: iş istasyonları onu alır, ve "
                                       "geri çekilirse güncellenecekleri bir derleme kalmaz. Yerine daha yeni bir "
                                       "derleme yayınlayınız (kelvofatura-yonetim yayinla). Geri çekilmedi.")
                            .arg(depo.neyin)
                            .arg(d.baslik.surum));
    Transaction t(c, true);
    c.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(depo.tablo) + QStringLiteral(" WHERE ")
               + QString::fromLatin1(depo.kimlik) + QStringLiteral(" = :KIMLIK"),
           {{QStringLiteral("KIMLIK"), d.kimlik}});
    t.commit();
    return sonuc;
}

} // namespace kf
