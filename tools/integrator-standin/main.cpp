// The integrator's e-invoice SOAP service on loopback, for trying the program
// without the live service:
//   integrator-standin --port N --user U (--password-stdin | --password P)
//                      [--efatura-kontor N] [--earsiv-kontor N] [--etiket VKN=ALIAS[,ALIAS...]]...
// The password may also come from the environment variable
// KF_STANDIN_PASSWORD. It prints the address it serves (its description at
// "?wsdl") and runs until stopped.
#include "standin/IntegratorStandin.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

namespace {

const char* const kSifreDegiskeni = "KF_STANDIN_PASSWORD";

// The password from the option, standard input or the environment, in that
// order of preference; nothing when none was given.
std::optional<QString> sifreAl(const QCommandLineParser& p, const QCommandLineOption& secenek,
                               const QCommandLineOption& stdinden)
{
    if (p.isSet(stdinden)) {
        QTextStream in(stdin);
        QString satir = in.readLine();
        if (satir.endsWith(u'\r'))
            satir.chop(1);
        return satir;
    }
    if (p.isSet(secenek))
        return p.value(secenek);
    if (qEnvironmentVariableIsSet(kSifreDegiskeni))
        return qEnvironmentVariable(kSifreDegiskeni);
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("integrator-standin"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "e-Fatura entegratör hizmeti (yerel deneme sunucusu). Adresi yazar; hizmet tanımı \"?wsdl\" ile alınır.\n"
        "Şifre --password-stdin ile standart girdiden ya da %1 ortam değişkeninden verilebilir; --password ile "
        "verilen şifre komut satırında kalır ve aynı makinedeki diğer kullanıcılar bunu görebilir.")
                                     .arg(QLatin1String(kSifreDegiskeni)));
    p.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Dinlenecek port (0: boş bir port)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Entegratör kullanıcı adı."), QStringLiteral("U"));
    const QCommandLineOption password(
        QStringLiteral("password"),
        QStringLiteral("Entegratör şifresi. Dikkat: komut satırı diğer kullanıcılara görünür; --password-stdin ya da "
                       "%1 ortam değişkeni tercih edin.")
            .arg(QLatin1String(kSifreDegiskeni)),
        QStringLiteral("P"));
    const QCommandLineOption passwordStdin(QStringLiteral("password-stdin"),
                                           QStringLiteral("Şifreyi standart girdinin ilk satırından oku."));
    const QCommandLineOption efatura(QStringLiteral("efatura-kontor"), QStringLiteral("e-Fatura kontörü."),
                                     QStringLiteral("N"), QStringLiteral("100"));
    const QCommandLineOption earsiv(QStringLiteral("earsiv-kontor"), QStringLiteral("e-Arşiv kontörü."),
                                    QStringLiteral("N"), QStringLiteral("100"));
    const QCommandLineOption etiket(QStringLiteral("etiket"),
                                    QStringLiteral("Bir vergi numarasının etiketleri: VKN=ETIKET[,ETIKET...]"),
                                    QStringLiteral("VKN=ETIKETLER"));
    p.addOptions({port, user, password, passwordStdin, efatura, earsiv, etiket});
    p.process(app);

    QTextStream err(stderr);
    bool ok = false;
    const uint portNo = p.value(port).toUInt(&ok);
    if (!ok || portNo > 65535) {
        err << "HATA: Geçersiz port: " << p.value(port) << Qt::endl;
        return 2;
    }
    const std::optional<QString> sifre = sifreAl(p, password, passwordStdin);
    if (!p.isSet(user) || !sifre) {
        err << "HATA: --user ve bir şifre (--password-stdin, " << kSifreDegiskeni << " ya da --password) verilmelidir."
            << Qt::endl;
        return 2;
    }

    kf::standin::IntegratorStandin standin;
    standin.sinirlariAyarla(kf::standin::IntegratorStandin::programSinirlari());
    standin.hesapEkle(p.value(user), *sifre, p.value(efatura).toLongLong(), p.value(earsiv).toLongLong());
    for (const QString& e : p.values(etiket)) {
        const qsizetype esit = e.indexOf(u'=');
        if (esit <= 0) {
            err << "HATA: Geçersiz etiket tanımı: " << e << Qt::endl;
            return 2;
        }
        standin.etiketleriAyarla(e.left(esit), e.mid(esit + 1).split(u',', Qt::SkipEmptyParts));
    }
    standin.gunlukAyarla([](const QString& satir) {
        QTextStream e(stderr);
        e << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss ")) << satir << Qt::endl;
    });
    if (!standin.baslat(quint16(portNo))) {
        err << "HATA: 127.0.0.1:" << portNo << " dinlenemedi." << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    out << standin.adres().toString() << Qt::endl;
    return app.exec();
}
