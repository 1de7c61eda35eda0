#include "core/startup/DerlemeDeposu.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <functional>

#include "core/startup/DerlemeNumarasi.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "platform/BlobParts.h"
#include "platform/Connection.h"
#include "platform/Select.h"

#include <QSqlQuery>

namespace kf {

namespace {

// What a read of the database or a write of the disk holds at a time.
constexpr qint64 kParca = qint64(1) << 20;

// A bare file built for another machine (Windows workstations share the
// database): its own first bytes say so. A signed one is never taken for it.
bool yabanciDosya(const QByteArray& bas)
{
    return !ImzaBasligiVarMi(bas) && ProgramPlatformu(bas) != BuMakineninPlatformu();
}

QString mb(qint64 bayt) { return QString::number(double(bayt) / (1 << 20), 'f', 1) + QStringLiteral(" MB"); }

// No more rows than this are looked at: a store holds a build for each
// kind of machine that shares the database, not a history.
constexpr int kEnCokSatir = 16;

// The store's rows, newest first.
QList<qint64> satirKimlikleri(Connection& c, const DerlemeDeposu& depo)
{
    const QString kimlik = QString::fromLatin1(depo.kimlik);
    Select s{.columns = kimlik, .from = {QString::fromLatin1(depo.tablo)}, .orderBy = {{kimlik, true}},
             .limit = kEnCokSatir};
    QVariantMap p;
    if (depo.adli) {
        s.where = {QStringLiteral("NAME = :NAME")};
        p.insert(QStringLiteral("NAME"), depo.imzaAdi);
    }
    QList<qint64> kimlikler;
    // Read to its end before any row's head is asked for: one result set at a time.
    QSqlQuery q = c.query(s, p);
    while (q.next())
        kimlikler.append(q.value(0).toLongLong());
    return kimlikler;
}

// Reads the stored file in parts into `parca` (false: stop) and answers
// whether what came was the signed file, size and digest, and of the store's
// kind: a row published anew or damaged since its head was read fails here,
// and so does the updater stored as the program or the program as the updater.
enum class Okuma { Imzali, Degisik, BaskaTur, Durdu };
Okuma dosyayiOku(Connection& c, const DerlemeDeposu& depo, const DepodakiDerleme& d,
                 const std::function<bool(QByteArrayView)>& parca, QString* tur = nullptr)
{
    BlobParts kayit(c, QString::fromLatin1(depo.tablo), QString::fromLatin1(depo.kimlik),
                    QString::fromLatin1(depo.dosya), d.kimlik);
    QCryptographicHash ozet(QCryptographicHash::Sha512);
    DerlemeIsaretiArayici isaret;
    qint64 okunan = 0;
    while (okunan < d.baslik.boy) {
        const QByteArray p = kayit.read(kImzaBasligiBoyu + okunan, std::min(kParca, d.baslik.boy - okunan));
        if (p.isEmpty())
            break;
        ozet.addData(p);
        isaret.ekle(p);
        if (!parca(p))
            return Okuma::Durdu;
        okunan += p.size();
    }
    if (okunan != d.baslik.boy || ozet.result() != d.baslik.ozet)
        return Okuma::Degisik;
    const QString bulunan = isaret.sonuc().tur;
    if (tur)
        *tur = bulunan;
    return bulunan == depo.imzaAdi ? Okuma::Imzali : Okuma::BaskaTur;
}

// How a message names a build of the kind `tur`.
QString turunAdi(const QString& tur)
{
    for (const DerlemeDeposu* d : {&ProgramDeposu(), &GuncelleyiciDeposu()})
        if (d->imzaAdi == tur)
            return d->neyin;
    return tur.isEmpty() ? QStringLiteral("türü yazmayan eski bir derleme") : QStringLiteral("\"") + tur + u'"';
}

QString okumaReddi(Okuma o, const QString& tur, const DerlemeDeposu& depo, const QString& anahtarDosyasi)
{
    if (o != Okuma::BaskaTur)
        return ImzaReddiMesaji(ImzaDurumu::Gecersiz, depo.neyin, anahtarDosyasi);
    return QStringLiteral("HATA: Veritabanındaki ") + depo.neyin + QStringLiteral(" aslında ") + turunAdi(tur)
         + QStringLiteral("; yazılmadı ve çalıştırılmadı. Sistem yöneticisi onu geri çekmeli (kelvofatura-yonetim "
                          "geri-cek) ya da yerine doğru dosyayı yayınlamalıdır. Program bu derlemeyle devam ediyor...");
}

// What decides about one row: its size, its first bytes and its signed head.
DepodakiDerleme satiriOku(Connection& c, const DerlemeDeposu& depo, qint64 kimlik, const QString& anahtarDosyasi,
                          qint64 enBuyuk)
{
    DepodakiDerleme d;
    d.kimlik = kimlik;
    BlobParts kayit(c, QString::fromLatin1(depo.tablo), QString::fromLatin1(depo.kimlik),
                    QString::fromLatin1(depo.dosya), d.kimlik);
    const qint64 boy = kayit.size();
    if (boy <= 0)
        return d;
    // The signed head, or the file's own first bytes where there is none.
    const QByteArray bas = kayit.read(0, kImzaBasligiBoyu);
    if (boy > enBuyuk + kImzaBasligiBoyu) {
        // Another machine's build is nobody's business here, whatever its size.
        if (yabanciDosya(bas)) {
            d.durum = DepoDurumu::Yabanci;
            return d;
        }
        d.durum = DepoDurumu::Ret;
        d.ret = QStringLiteral("HATA: Veritabanındaki ") + depo.neyin + QStringLiteral(" çok büyük (") + mb(boy)
              + QStringLiteral("; en çok ") + mb(enBuyuk)
              + QStringLiteral(" okunur); yazılmadı ve çalıştırılmadı. Program bu derlemeyle devam ediyor...");
        return d;
    }
    const ImzaliBaslik imzali = ImzaBasligiAc(bas, boy, depo.imzaAdi, anahtarDosyasi);
    if (imzali.durum == ImzaDurumu::Gecerli) {
        d.baslik = imzali.baslik;
        // The machine it is for is signed too.
        d.durum = d.baslik.platform == BuMakineninPlatformu() ? DepoDurumu::Gecerli : DepoDurumu::Yabanci;
        return d;
    }
    // Unsigned: only its first bytes can tell another machine's build, which
    // is left alone without a word; nothing else is decided on them.
    if (yabanciDosya(bas)) {
        d.durum = DepoDurumu::Yabanci;
        return d;
    }
    d.durum = DepoDurumu::Ret;
    d.ret = ImzaReddiMesaji(imzali.durum, depo.neyin, anahtarDosyasi);
    return d;
}

} // namespace

const DerlemeDeposu& ProgramDeposu()
{
    static const DerlemeDeposu d{"EXEUPGRADE", "EXEUPGRADEID", "EXEFILE", "EXESIZE", "EXEDATETIME", "VERSION", true,
                                 programImzaAdi(), QStringLiteral("KelvoFatura derlemesi")};
    return d;
}

const DerlemeDeposu& GuncelleyiciDeposu()
{
    static const DerlemeDeposu d{"GUNCELLEDEPO", "GUNCELLEDEPOID", "GUNCELLEEXE", "GUNCELLEEXESIZE",
                                 "GUNCELLEEXEDATETIME", nullptr, false, guncelleyiciImzaAdi(),
                                 QStringLiteral("güncelleme programı (guncelle)")};
    return d;
}

DepodakiDerleme DepodakiDerlemeyiOku(Connection& c, const DerlemeDeposu& depo, const QString& anahtarDosyasi,
                                     qint64 enBuyuk)
{
    // Windows workstations keep their builds in the same stores: the newest
    // row of this machine decides, the others are passed over and counted.
    DepodakiDerleme bu;
    int yabanci = 0;
    for (const qint64 kimlik : satirKimlikleri(c, depo)) {
        const DepodakiDerleme d = satiriOku(c, depo, kimlik, anahtarDosyasi, enBuyuk);
        if (d.durum == DepoDurumu::Yabanci)
            ++yabanci;
        else if (bu.durum == DepoDurumu::Yok && d.durum != DepoDurumu::Yok)
            bu = d;
    }
    if (bu.durum == DepoDurumu::Yok && yabanci)
        bu.durum = DepoDurumu::Yabanci;
    bu.yabanciSatir = yabanci;
    return bu;
}

QString DepodakiDosyayiDenetle(Connection& c, const DerlemeDeposu& depo, const DepodakiDerleme& d,
                               const QString& anahtarDosyasi)
{
    QString tur;
    const Okuma o = dosyayiOku(c, depo, d, [](QByteArrayView) { return true; }, &tur);
    return o == Okuma::Imzali ? QString() : okumaReddi(o, tur, depo, anahtarDosyasi);
}

QString SurumReddiMesaji(const DerlemeDeposu& depo, quint64 depodaki, quint64 calisan)
{
    return QStringLiteral("HATA: Veritabanındaki %1 (derleme %2) buradakinden (derleme %3) daha eski ya da aynı "
                          "sürüm; yazılmadı ve çalıştırılmadı.")
        .arg(depo.neyin)
        .arg(depodaki)
        .arg(calisan);
}

DerlemeYazimi ImzaliDerlemeyiYaz(Connection& c, const DerlemeDeposu& depo, const QString& anahtarDosyasi,
                                 const QString& hedefDosya, quint64 calisanSurum)
{
    DerlemeYazimi y;
    const DepodakiDerleme d = DepodakiDerlemeyiOku(c, depo, anahtarDosyasi);
    if (d.durum == DepoDurumu::Ret) {
        y.sonuc = DerlemeYazimi::Ret;
        y.mesaj = d.ret;
    }
    if (d.durum != DepoDurumu::Gecerli)
        return y;
    y.baslik = d.baslik;
    if (d.baslik.surum <= calisanSurum) {
        y.sonuc = DerlemeYazimi::Guncel;
        y.mesaj = SurumReddiMesaji(depo, d.baslik.surum, calisanSurum);
        return y;
    }

    const auto yazilamadi = [&](const QString& neden) {
        y.sonuc = DerlemeYazimi::Yazilamadi;
        y.mesaj = QStringLiteral("HATA: ") + hedefDosya + QStringLiteral(" yazılamadı! ") + neden;
        return y;
    };
    ProgramDosyasiYazici yazici(hedefDosya);
    if (!yazici.acildi())
        return yazilamadi(yazici.hata());
    QString tur;
    const Okuma okuma = dosyayiOku(c, depo, d, [&](QByteArrayView p) { return yazici.ekle(p); }, &tur);
    if (okuma == Okuma::Durdu)
        return yazilamadi(yazici.hata());
    if (okuma != Okuma::Imzali) {
        // The temporary file goes with the writer; the old file stays.
        y.sonuc = DerlemeYazimi::Ret;
        y.mesaj = okumaReddi(okuma, tur, depo, anahtarDosyasi);
        return y;
    }
    if (!yazici.bitir(d.baslik.zaman))
        return yazilamadi(yazici.hata());
    y.sonuc = DerlemeYazimi::Yazildi;
    return y;
}

} // namespace kf
