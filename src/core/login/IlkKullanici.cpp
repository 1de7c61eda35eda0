#include "core/login/IlkKullanici.h"

#include "platform/Connection.h"
#include "platform/ProgramPaths.h"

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
    return kabukMetni(programFolder() + QStringLiteral("/customs-standin")) + QStringLiteral(" add-user --db ")
         + kabukMetni(veritabaniDosyasi) + QStringLiteral(" --user KULLANICIADI --password SIFRE");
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
                                "çalıştırınız, KULLANICIADI ve SIFRE yerine kendi seçtiklerinizi yazarak:\n\n")
         + IlkKullaniciKomutu(c.db().databaseName());
}

} // namespace kf
