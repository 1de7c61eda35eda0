#include "core/startup/DerlemeYayinla.h"

#include "core/startup/DerlemeDeposu.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/DerlemeNumarasi.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"

namespace kf {

QByteArray DerlemeYayinla(Connection& c, const YayinIstegi& istek)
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
    const quint64 surum = DerlemeNumarasiBul(dosya);
    if (surum == 0)
        throw UserError(QStringLiteral("HATA: Dosyada derleme numarası yok (numarasız bir derleme ya da KelvoFatura'nın "
                                       "bir programı değil); yayınlanmadı."));
    const bool program = istek.hedef == YayinHedefi::Program;
    const DerlemeDeposu& depo = program ? ProgramDeposu() : GuncelleyiciDeposu();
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
    const DepodakiDerleme onceki = DepodakiDerlemeyiOku(c, depo, istek.acikAnahtarDosyasi);
    if (onceki.durum == DepoDurumu::Gecerli && onceki.baslik.surum >= surum)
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
    QString kosul;
    if (depo.adli) {
        kosul = QStringLiteral(" WHERE NAME = :NAME");
        sutunlar += QStringLiteral(", NAME");
        degerler += QStringLiteral(", :NAME");
        p.insert(QStringLiteral("NAME"), depo.imzaAdi);
    }
    Transaction t(c, true);
    c.exec(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") + atama + kosul, p);
    if (c.rowsAffected() == 0)
        c.exec(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") + sutunlar + QStringLiteral(") VALUES (")
                   + degerler + u')',
               p);
    t.commit();
    return kayit;
}

} // namespace kf
