// Stand-in for the customs application's database: makes its tables in an
// SQLite file and fills it with a first user and sample data.
//
//   customs-standin init --db FILE
//   customs-standin user-count --db FILE
//       (prints how many users the database holds; changes nothing)
//   customs-standin add-user --db FILE --user U --password P
//       (the first user of a database the program made: full rights)
//   customs-standin seed-demo --db FILE --user U --password P
//       (also prepares the program's own tables, columns and settings row
//        exactly as its start-up does, so the demo fills every column)
//   customs-standin ddl [--sqlserver]    (prints the creation statements)
//   customs-standin demo-integrator --db FILE [--url URL --user U --password P]
//       (a demo database only: without --url prints the aliases the integrator
//        stand-in should answer, VKN=ALIAS a line; with it writes the stand-in's
//        address and account into the settings row. Exit 3: not a demo's.)

#include "DemoEntegrator.h"
#include "DemoVerisi.h"

#include "core/DM1.h"
#include "core/helpers/GizliDosya.h"
#include "core/schema/KelvoTablolari.h"
#include "core/schema/SchemaDdl.h"
#include "core/startup/VeritabaniHazirla.h"
#include "platform/Connection.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace kf;

namespace {

int hata(const QString& metin)
{
    QTextStream(stderr) << metin << Qt::endl;
    return 1;
}

// The program's messages, written to the console; an error fails the command.
class KonsolMesajlari : public MessageSink {
public:
    KonsolMesajlari() { setMessageSink(this); }
    ~KonsolMesajlari() override { setMessageSink(nullptr); }
    void show(MessageKind tur, const QString& metin) override
    {
        QTextStream(stderr) << metin << Qt::endl;
        hataVar = hataVar || tur == MessageKind::Error;
    }
    bool ask(QuestionKind, const QString& metin) override
    {
        QTextStream(stderr) << metin << QStringLiteral(" (hayır)") << Qt::endl;
        return false;
    }
    bool hataVar = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("customs-standin"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Gümrük programı veritabanı (deneme)"));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("komut"),
                            QStringLiteral("init | user-count | add-user | seed-demo | ddl | demo-integrator"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("SQLite veritabanı dosyası"),
                                QStringLiteral("FILE"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Kullanıcı adı"), QStringLiteral("U"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Şifre"), QStringLiteral("P"));
    const QCommandLineOption sqlServer(QStringLiteral("sqlserver"),
                                       QStringLiteral("ddl: SQL Server için (varsayılan SQLite)"));
    const QCommandLineOption url(QStringLiteral("url"), QStringLiteral("demo-integrator: entegratör adresi"),
                                 QStringLiteral("URL"));
    p.addOptions({db, user, password, sqlServer, url});
    p.process(app);

    const QStringList args = p.positionalArguments();
    const QString komut = args.value(0);
    QTextStream out(stdout);
    if (args.size() == 1 && komut == QLatin1String("ddl")) {
        SqliteDialect sqlite;
        SqlServerDialect server;
        const Dialect& d = p.isSet(sqlServer) ? static_cast<const Dialect&>(server) : sqlite;
        for (const schema::TableDef& t : schema::kelvoTablolari())
            for (const QString& sql : schema::tableStatements(t, d))
                out << sql << (p.isSet(sqlServer) ? QStringLiteral("\nGO\n") : QStringLiteral(";\n"));
        return 0;
    }
    if (args.size() == 1 && komut == QLatin1String("demo-integrator")) {
        if (p.value(db).isEmpty() || !QFileInfo::exists(p.value(db)))
            return hata(QStringLiteral("HATA: Veritabanı dosyası bulunamadı: ") + p.value(db));
        try {
            auto conn = Connection::openSqlite(p.value(db), false);
            if (!standin::DemoEntegratoru(*conn))
                return 3;
            if (!p.isSet(url)) {
                for (const QString& e : standin::DemoEtiketleri(*conn))
                    out << e << Qt::endl;
                return 0;
            }
            if (p.value(user).isEmpty() || p.value(password).isEmpty())
                return hata(QStringLiteral("HATA: Kullanıcı adı (--user) ve şifre (--password) verilmelidir."));
            return standin::DemoEntegratorAdresiYaz(*conn, p.value(url), p.value(user), p.value(password)) ? 0 : 3;
        } catch (const DbError& e) {
            return hata(QStringLiteral("HATA: Veritabanı hatası: ") + e.databaseMessage());
        }
    }
    const bool kullaniciKomutu = komut == QLatin1String("seed-demo") || komut == QLatin1String("add-user");
    const bool sayim = komut == QLatin1String("user-count");
    if (args.size() != 1 || (komut != QLatin1String("init") && !kullaniciKomutu && !sayim))
        return hata(QStringLiteral("HATA: Komut \"init\", \"user-count\", \"add-user\", \"seed-demo\" ya da \"ddl\" olmalıdır."));
    if (p.value(db).isEmpty())
        return hata(QStringLiteral("HATA: Veritabanı dosyası (--db) verilmemiş!"));
    if (kullaniciKomutu && (p.value(user).isEmpty() || p.value(password).isEmpty()))
        return hata(QStringLiteral("HATA: Kullanıcı adı (--user) ve şifre (--password) verilmelidir."));

    if (sayim) {
        try {
            if (!QFileInfo::exists(p.value(db)))
                return hata(QStringLiteral("HATA: Veritabanı dosyası bulunamadı: ") + p.value(db));
            auto conn = Connection::openSqlite(p.value(db), false);
            const bool tabloVar = conn->dialect().tableExists(*conn, QStringLiteral("KULLANICI"));
            out << (tabloVar ? conn->scalar(QStringLiteral("SELECT COUNT(*) FROM KULLANICI")).toLongLong() : 0)
                << Qt::endl;
            return 0;
        } catch (const DbError& e) {
            return hata(QStringLiteral("HATA: Veritabanı hatası: ") + e.databaseMessage());
        }
    }

    try {
        // The file holds the users' enciphered passwords: its owner's alone.
        GizliDosyaOlustur(p.value(db));
        auto conn = Connection::openSqlite(p.value(db));
        const QStringList yeni = schema::KelvoTablolariniOlustur(*conn);
        out << QStringLiteral("BİLGİ: %1 tablo oluşturuldu.").arg(yeni.size()) << Qt::endl;
        if (kullaniciKomutu) {
            KonsolMesajlari mesajlar;
            TDM1 dm(std::move(conn));
            if (VeritabaniniHazirla(dm) != BaslangicSonucu::Devam || mesajlar.hataVar)
                return 1;
            const bool demo = komut == QLatin1String("seed-demo");
            const standin::DemoSonucu s =
                demo ? standin::DemoVerisiEkle(*dm.ADOConnection1, p.value(user), p.value(password))
                     : standin::KullaniciEkle(*dm.ADOConnection1, p.value(user), p.value(password));
            out << (s.yeniKullanici ? QStringLiteral("BİLGİ: %1 kullanıcısı eklendi.")
                                    : QStringLiteral("BİLGİ: %1 kullanıcısının şifresi ve yetkileri güncellendi."))
                       .arg(s.kullaniciAdi)
                << Qt::endl;
            if (demo)
                out << QStringLiteral("BİLGİ: Örnek veriler eklendi.") << Qt::endl;
        }
    } catch (const DbError& e) {
        return hata(QStringLiteral("HATA: Veritabanı hatası: ") + e.databaseMessage());
    } catch (const UserError& e) {
        return hata(e.message());
    }
    return 0;
}
