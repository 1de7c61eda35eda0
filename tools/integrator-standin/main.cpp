// The integrator's e-invoice SOAP service on loopback, for trying the program
// without the live service:
//   integrator-standin --port N --user U --password P [--efatura-kontor N]
//                      [--earsiv-kontor N] [--etiket VKN=ALIAS[,ALIAS...]]...
// It prints the address it serves and runs until stopped.
#include "integrator/standin/IntegratorStandin.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("integrator-standin"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("e-Fatura entegratör hizmeti (yerel deneme sunucusu)"));
    p.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Dinlenecek port (0: boş bir port)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Entegratör kullanıcı adı."), QStringLiteral("U"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Entegratör şifresi."), QStringLiteral("P"));
    const QCommandLineOption efatura(QStringLiteral("efatura-kontor"), QStringLiteral("e-Fatura kontörü."),
                                     QStringLiteral("N"), QStringLiteral("100"));
    const QCommandLineOption earsiv(QStringLiteral("earsiv-kontor"), QStringLiteral("e-Arşiv kontörü."),
                                    QStringLiteral("N"), QStringLiteral("100"));
    const QCommandLineOption etiket(QStringLiteral("etiket"),
                                    QStringLiteral("Bir vergi numarasının etiketleri: VKN=ETIKET[,ETIKET...]"),
                                    QStringLiteral("VKN=ETIKETLER"));
    p.addOptions({port, user, password, efatura, earsiv, etiket});
    p.process(app);

    QTextStream err(stderr);
    bool ok = false;
    const uint portNo = p.value(port).toUInt(&ok);
    if (!ok || portNo > 65535) {
        err << "HATA: Geçersiz port: " << p.value(port) << Qt::endl;
        return 2;
    }
    if (!p.isSet(user) || !p.isSet(password)) {
        err << "HATA: --user ve --password verilmelidir." << Qt::endl;
        return 2;
    }

    kf::standin::IntegratorStandin standin;
    standin.hesapEkle(p.value(user), p.value(password), p.value(efatura).toLongLong(), p.value(earsiv).toLongLong());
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
