// Stand-in for the customs application's database: makes its tables in an
// SQLite file and fills it with a first user and sample data.
//
//   customs-standin init --db FILE
//   customs-standin seed-demo --db FILE --user U --password P
//       (also prepares the program's own tables, columns and settings row
//        exactly as its start-up does, so the demo fills every column)
//   customs-standin ddl [--sqlserver]    (prints the creation statements)

#include "DemoVerisi.h"

#include "core/DM1.h"
#include "core/schema/KelvoTablolari.h"
#include "core/schema/SchemaDdl.h"
#include "core/startup/VeritabaniHazirla.h"
#include "platform/Connection.h"
#include "platform/ui/Messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <stdexcept>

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
    void goster(MesajTuru tur, const QString& metin) override
    {
        QTextStream(stderr) << metin << Qt::endl;
        hataVar = hataVar || tur == MesajTuru::Hata;
    }
    bool sor(SoruTuru, const QString& metin) override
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
    p.addPositionalArgument(QStringLiteral("komut"), QStringLiteral("init | seed-demo | ddl"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("SQLite veritabanı dosyası"),
                                QStringLiteral("FILE"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Kullanıcı adı"), QStringLiteral("U"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Şifre"), QStringLiteral("P"));
    const QCommandLineOption sqlServer(QStringLiteral("sqlserver"),
                                       QStringLiteral("ddl: SQL Server için (varsayılan SQLite)"));
    p.addOptions({db, user, password, sqlServer});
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
    if (args.size() != 1 || (komut != QLatin1String("init") && komut != QLatin1String("seed-demo")))
        return hata(QStringLiteral("HATA: Komut \"init\", \"seed-demo\" ya da \"ddl\" olmalıdır."));
    if (p.value(db).isEmpty())
        return hata(QStringLiteral("HATA: Veritabanı dosyası (--db) verilmemiş!"));
    if (komut == QLatin1String("seed-demo") && (p.value(user).isEmpty() || p.value(password).isEmpty()))
        return hata(QStringLiteral("HATA: Kullanıcı adı (--user) ve şifre (--password) verilmelidir."));

    try {
        auto conn = Connection::openSqlite(p.value(db));
        const QStringList yeni = schema::KelvoTablolariniOlustur(*conn);
        out << QStringLiteral("BİLGİ: %1 tablo oluşturuldu.").arg(yeni.size()) << Qt::endl;
        if (komut == QLatin1String("seed-demo")) {
            KonsolMesajlari mesajlar;
            TDM1 dm(std::move(conn));
            if (VeritabaniniHazirla(dm) != BaslangicSonucu::Devam || mesajlar.hataVar)
                return 1;
            const standin::DemoSonucu s =
                standin::DemoVerisiEkle(*dm.ADOConnection1, p.value(user), p.value(password));
            out << (s.yeniKullanici ? QStringLiteral("BİLGİ: %1 kullanıcısı eklendi.")
                                    : QStringLiteral("BİLGİ: %1 kullanıcısının şifresi ve yetkileri güncellendi."))
                       .arg(s.kullaniciAdi)
                << Qt::endl;
            out << QStringLiteral("BİLGİ: Örnek veriler eklendi.") << Qt::endl;
        }
    } catch (const DbError& e) {
        return hata(QStringLiteral("HATA: Veritabanı hatası: ") + e.databaseMessage());
    } catch (const std::invalid_argument& e) {
        return hata(QString::fromUtf8(e.what()));
    }
    return 0;
}
