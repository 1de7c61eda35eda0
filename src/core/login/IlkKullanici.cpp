#include "core/login/IlkKullanici.h"

#include "core/helpers/MetinYardimcilari.h"
#include "core/login/LoginAyarlari.h"
#include "platform/Connection.h"
#include "platform/ProgramPaths.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"

#include <QRegularExpression>

namespace kf {

namespace {

// Quoted for a POSIX shell only where it needs it, so the command can be pasted.
QString kabukMetni(const QString& s)
{
    static const QRegularExpression duz(QStringLiteral("^[A-Za-z0-9_./=:,+-]+$"));
    if (duz.match(s).hasMatch())
        return s;
    QString q = s;
    q.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + q + u'\'';
}

} // namespace

QString IlkKullaniciKomutu(const QString& veritabaniDosyasi)
{
    return kabukMetni(programFolder() + QStringLiteral("/kelvofatura-yonetim")) + QStringLiteral(" ilk-kullanici --db ")
         + kabukMetni(veritabaniDosyasi) + QStringLiteral(" --kullanici KULLANICIADI");
}

QString IlkKullaniciMesaji(Connection& c)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM KULLANICI")).toLongLong() > 0)
        return {};
    const QString bas = QStringLiteral("HATA: Veritabanında hiç kullanıcı tanımlı değil!\n");
    if (!c.sqliteHandle())
        return bas + QStringLiteral("Kullanıcılar gümrük programında tanımlanır (KULLANICI tablosu); "
                                    "ilk kullanıcıyı orada oluşturup tekrar deneyiniz.");
    return bas + QStringLiteral("İlk kullanıcıyı (tam yetkili) oluşturmak için programı kapatıp şu komutu "
                                "çalıştırınız, KULLANICIADI yerine kendi seçtiğiniz adı yazarak (komut şifreyi "
                                "sorar):\n\n")
         + IlkKullaniciKomutu(c.db().databaseName());
}

KullaniciEklemesi TamYetkiliKullaniciEkle(Connection& c, const QString& kullanici, const QString& sifre)
{
    const QString ad = TurkceBuyukHarfeCevir(kullanici.trimmed());
    if (ad.isEmpty())
        throw UserError(QStringLiteral("HATA: Kullanıcı adı boş olamaz."));
    if (ad.size() > 12)
        throw UserError(QStringLiteral("HATA: Kullanıcı adı en çok 12 karakter olabilir."));
    if (sifre.isEmpty())
        throw UserError(QStringLiteral("HATA: Şifre boş olamaz."));
    const QString sifreli = KullaniciSifresiSifrele(TurkceBuyukHarfeCevir(sifre));
    if (sifreli.size() > 100)
        throw UserError(QStringLiteral("HATA: Şifre en çok 91 karakter olabilir."));

    KullaniciEklemesi sonuc;
    sonuc.kullaniciAdi = ad;
    QVariantMap degerler{{QStringLiteral("AD"), ad}, {QStringLiteral("SIFRE"), sifreli}};
    Transaction t(c, true);
    const QVariant mevcut = c.scalar(QStringLiteral("SELECT KULLANICIID FROM KULLANICI WHERE LOGONADI = :AD"), degerler);
    if (mevcut.isValid()) {
        degerler.insert(QStringLiteral("ID"), mevcut);
        c.exec(QStringLiteral("UPDATE KULLANICI SET SIFRE = :SIFRE, SUPERUSER = 1, GIDERPUSULASIACIK = 1, "
                              "WINDOWSYETKILENDIRME = 0, FATURAUSER = 1, FATURASILEBILIR = 1 WHERE KULLANICIID = :ID"),
               degerler);
    } else {
        c.exec(QStringLiteral("INSERT INTO KULLANICI (LOGONADI, ADISOYADI, SIFRE, SUPERUSER, GIDERPUSULASIACIK, "
                              "WINDOWSYETKILENDIRME, FATURAUSER, FATURASILEBILIR) "
                              "VALUES (:AD, :ADISOYADI, :SIFRE, 1, 1, 0, 1, 1)"),
               {{QStringLiteral("AD"), ad},
                {QStringLiteral("ADISOYADI"), QStringLiteral("SİSTEM YÖNETİCİSİ")},
                {QStringLiteral("SIFRE"), sifreli}});
        sonuc.yeniKullanici = true;
    }
    t.commit();
    return sonuc;
}

} // namespace kf
