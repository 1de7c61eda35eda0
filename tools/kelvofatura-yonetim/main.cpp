// The office administrator's tool, installed beside the program.
//
//   kelvofatura-yonetim ilk-kullanici --db FILE --kullanici AD
//       (the first user, full rights, of an embedded database the program
//        made; asks for the password, or reads one line of standard input
//        when that is no terminal)
//   kelvofatura-yonetim yayinla --anahtar OZEL.pem [--acik-anahtar ACIK.pem]
//                               [--guncelleyici] DOSYA
//       (publishes a build for the workstations that update themselves:
//        signed with the private key (readable by its owner alone) with the
//        file's build number, checked with the public key installed beside
//        this tool (or the one named), and stored with its size, time and
//        number in the database of this user's KelvoFatura.ini; the program
//        by default, the updater with --guncelleyici; a file of the other
//        kind is refused)
//   kelvofatura-yonetim geri-cek [--acik-anahtar ACIK.pem] [--guncelleyici]
//       (withdraws this machine's stored build that no workstation can take,
//        such as the updater published as the program; a valid one stays)
//   kelvofatura-yonetim anlik-goruntu [--ac]
//       (whether the SQL Server database of this user's KelvoFatura.ini lets
//        the reports read under its snapshot, holding no save; --ac turns
//        it on)

#include "core/login/IlkKullanici.h"
#include "core/startup/AnlikGoruntu.h"
#include "core/startup/BaglantiAyarlari.h"
#include "core/startup/DerlemeDeposu.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/DerlemeNumarasi.h"
#include "core/startup/DerlemeYayinla.h"
#include "platform/Connection.h"
#include "platform/UserError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace kf;

namespace {

int hata(const QString& metin)
{
    QTextStream(stderr) << metin << Qt::endl;
    return 1;
}

// One line of standard input; on a terminal after a prompt, without echo.
QString sifreOku(const QString& soru)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    termios eski{};
    if (terminal) {
        QTextStream(stderr) << soru << Qt::flush;
        ::tcgetattr(STDIN_FILENO, &eski);
        termios sessiz = eski;
        sessiz.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &sessiz);
    }
    QTextStream girdi(stdin);
    const QString satir = girdi.readLine();
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &eski);
        QTextStream(stderr) << u'\n';
    }
    return satir;
}

int ilkKullanici(const QString& db, const QString& kullanici)
{
    if (db.isEmpty() || kullanici.isEmpty())
        return hata(QStringLiteral("HATA: Veritabanı dosyası (--db) ve kullanıcı adı (--kullanici) verilmelidir."));
    // The program makes the database with its tables and columns at its first start.
    if (!QFileInfo(db).isFile())
        return hata(QStringLiteral("HATA: Veritabanı dosyası bulunamadı: ") + db
                    + QStringLiteral(". KelvoFatura'yı bir kez başlatınız; veritabanını o oluşturur."));
    const QString sifre = sifreOku(QStringLiteral("Şifre: "));
    if (::isatty(STDIN_FILENO) && sifreOku(QStringLiteral("Şifre (tekrar): ")) != sifre)
        return hata(QStringLiteral("HATA: Şifreler aynı değil; kullanıcı eklenmedi."));
    try {
        auto c = Connection::openSqlite(db, false);
        if (!c->dialect().columnExists(*c, QStringLiteral("KULLANICI"), QStringLiteral("FATURAUSER")))
            return hata(QStringLiteral("HATA: ") + db
                        + QStringLiteral(" KelvoFatura'nın veritabanı değil ya da program onu henüz hazırlamadı. "
                                         "KelvoFatura'yı bu dosyayla bir kez başlatınız."));
        const KullaniciEklemesi e = TamYetkiliKullaniciEkle(*c, kullanici, sifre);
        QTextStream(stdout) << (e.yeniKullanici ? QStringLiteral("BİLGİ: %1 kullanıcısı eklendi.")
                                                : QStringLiteral("BİLGİ: %1 kullanıcısının şifresi ve yetkileri güncellendi."))
                                   .arg(e.kullaniciAdi)
                            << Qt::endl;
    } catch (const DbError& e) {
        return hata(QStringLiteral("HATA: Veritabanı hatası: ") + e.databaseMessage());
    }
    return 0;
}

// The public key installed beside this tool, as the workstations have it.
QString kuruluAnahtar() { return GuncellemeAnahtariDosyasi(QCoreApplication::applicationDirPath()); }

// Builds of other machines (Windows workstations) share the stores; they are
// never written, and the administrator is told they are there.
void yabancilariSoyle(int satir)
{
    if (satir)
        QTextStream(stdout) << QStringLiteral("BİLGİ: Tabloda başka makinelerin %1 derlemesi var (Windows iş "
                                              "istasyonlarının); onlara dokunulmadı.")
                                   .arg(satir)
                            << Qt::endl;
}

// A private key that others may read is no longer the administrator's alone.
QString ozelAnahtarIzniHatasi(const QString& yol)
{
    struct stat st {};
    if (::stat(QFile::encodeName(yol).constData(), &st) != 0 || (st.st_mode & 077) == 0)
        return {};
    return QStringLiteral("HATA: Özel anahtar %1 başkalarınca okunabilir ya da yazılabilir (izinler %2); "
                          "yayınlanmadı. Anahtarı yalnız sahibi okuyabilmelidir: chmod 600 %1")
        .arg(yol, QString::number(st.st_mode & 0777, 8).rightJustified(4, u'0'));
}

int yayinla(const QString& dosyaYolu, const QString& anahtarYolu, const QString& acikYolu, YayinHedefi hedef)
{
    if (dosyaYolu.isEmpty() || anahtarYolu.isEmpty())
        return hata(QStringLiteral("HATA: Yayınlanacak dosya ve imza anahtarı (--anahtar) verilmelidir."));
    QFile dosya(dosyaYolu);
    if (!dosya.open(QIODevice::ReadOnly))
        return hata(QStringLiteral("HATA: ") + dosyaYolu + QStringLiteral(" okunamadı! ") + dosya.errorString());
    // Read whole to be signed; the workstations refuse anything larger anyway.
    if (dosya.size() > kEnBuyukDerlemeBoyu)
        return hata(QStringLiteral("HATA: %1 %2 bayt; iş istasyonları en çok %3 bayt okur. Yayınlanmadı.")
                        .arg(dosyaYolu)
                        .arg(dosya.size())
                        .arg(kEnBuyukDerlemeBoyu));
    YayinIstegi istek;
    istek.hedef = hedef;
    istek.dosya = dosya.readAll();
    istek.zaman = QFileInfo(dosya).lastModified();
    QFile anahtar(anahtarYolu);
    if (!anahtar.open(QIODevice::ReadOnly))
        return hata(QStringLiteral("HATA: ") + anahtarYolu + QStringLiteral(" okunamadı! ") + anahtar.errorString());
    istek.ozelAnahtarPem = anahtar.read(64 * 1024);
    // A file that holds no private key is said to be none further on.
    const QString izin = istek.ozelAnahtarPem.contains("PRIVATE KEY") ? ozelAnahtarIzniHatasi(anahtarYolu) : QString();
    if (!izin.isEmpty()) return hata(izin);
    // The key the workstations were installed with, as this installation has it.
    istek.acikAnahtarDosyasi = acikYolu.isEmpty() ? kuruluAnahtar() : acikYolu;
    istek.kuruluAnahtarDosyasi = kuruluAnahtar();

    const BaglantiAyarlari a = BaglantiAyarlariOku();
    if (!a.Hata.isEmpty()) return hata(a.Hata);
    YayinSonucu sonuc;
    try {
        const std::unique_ptr<Connection> c = AyarlardakiVeritabaniniAc(a);
        sonuc = DerlemeYayinla(*c, istek);
    } catch (const DbError& e) {
        return hata(QStringLiteral("HATA: Veritabanı hatası: ") + e.databaseMessage());
    }
    const bool program = hedef == YayinHedefi::Program;
    QTextStream cikti(stdout);
    cikti << QStringLiteral("BİLGİ: %1 (derleme %2, %3 bayt, %4) imzalanıp %5 tablosuna yazıldı; "
                            "programı kendi klasöründen güncelleyen iş istasyonları onu bir sonraki "
                            "açılışta alır (paketle kurulanlar yalnız yeni paketle güncellenir).")
                 .arg(dosyaYolu)
                 .arg(sonuc.surum)
                 .arg(istek.dosya.size())
                 .arg(istek.zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                      program ? QStringLiteral("EXEUPGRADE") : QStringLiteral("GUNCELLEDEPO"))
          << Qt::endl;
    if (!sonuc.yerineYazilan.isEmpty())
        cikti << QStringLiteral("BİLGİ: Yerine yazılan kaydı iş istasyonları almıyordu: ") << sonuc.yerineYazilan
              << Qt::endl;
    yabancilariSoyle(sonuc.yabanciSatir);
    return 0;
}

int geriCek(const QString& acikYolu, YayinHedefi hedef)
{
    const BaglantiAyarlari a = BaglantiAyarlariOku();
    if (!a.Hata.isEmpty()) return hata(a.Hata);
    GeriCekmeSonucu sonuc;
    try {
        const std::unique_ptr<Connection> c = AyarlardakiVeritabaniniAc(a);
        sonuc = DerlemeyiGeriCek(*c, hedef, acikYolu.isEmpty() ? kuruluAnahtar() : acikYolu, kuruluAnahtar());
    } catch (const DbError& e) {
        return hata(QStringLiteral("HATA: Veritabanı hatası: ") + e.databaseMessage());
    }
    QTextStream(stdout) << QStringLiteral("BİLGİ: %1 tablosundaki bu makinenin kaydı geri çekildi; iş istasyonlarına "
                                          "yeni bir derleme yayınlanana dek güncelleme önerilmez. Kayıt: ")
                               .arg(hedef == YayinHedefi::Program ? QStringLiteral("EXEUPGRADE")
                                                                  : QStringLiteral("GUNCELLEDEPO"))
                        << sonuc.neydi << Qt::endl;
    yabancilariSoyle(sonuc.yabanciSatir);
    return 0;
}

int anlikGoruntu(bool ac)
{
    const BaglantiAyarlari a = BaglantiAyarlariOku();
    if (!a.Hata.isEmpty()) return hata(a.Hata);
    QString metin;
    try {
        const std::unique_ptr<Connection> c = AyarlardakiVeritabaniniAc(a);
        metin = ac ? AnlikGoruntuAc(*c) : AnlikGoruntuDurumu(*c);
    } catch (const DbError& e) {
        return hata(QStringLiteral("HATA: Veritabanı hatası: ") + e.databaseMessage());
    }
    QTextStream(stdout) << metin << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvofatura-yonetim"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("KelvoFatura yönetimi: ilk kullanıcı, derleme yayınlama, raporların anlık görüntüsü"));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("komut"), QStringLiteral("ilk-kullanici | yayinla DOSYA | geri-cek | anlik-goruntu"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("ilk-kullanici: SQLite veritabanı dosyası"),
                                QStringLiteral("FILE"));
    const QCommandLineOption kullanici(QStringLiteral("kullanici"), QStringLiteral("ilk-kullanici: kullanıcı adı"),
                                       QStringLiteral("AD"));
    const QCommandLineOption anahtar(QStringLiteral("anahtar"),
                                     QStringLiteral("yayinla: imza anahtarı (Ed25519 özel anahtarı, PEM)"),
                                     QStringLiteral("OZEL.pem"));
    const QCommandLineOption acikAnahtar(
        QStringLiteral("acik-anahtar"),
        QStringLiteral("yayinla, geri-cek: imzayı denetleyen açık anahtar (varsayılan: bu aracın yanındaki guncelleme-anahtari.pem)"),
        QStringLiteral("ACIK.pem"));
    const QCommandLineOption guncelleyici(QStringLiteral("guncelleyici"),
                                          QStringLiteral("yayinla, geri-cek: güncelleme programının deposu (guncelle)"));
    const QCommandLineOption ac(QStringLiteral("ac"),
                                QStringLiteral("anlik-goruntu: raporların anlık görüntü okumasını açar (SQL Server)"));
    p.addOptions({db, kullanici, anahtar, acikAnahtar, guncelleyici, ac});
    p.process(app);

    const QStringList args = p.positionalArguments();
    const QString komut = args.value(0);
    try {
        if (komut == QLatin1String("ilk-kullanici") && args.size() == 1)
            return ilkKullanici(p.value(db), p.value(kullanici));
        if (komut == QLatin1String("yayinla") && args.size() == 2)
            return yayinla(args[1], p.value(anahtar), p.value(acikAnahtar),
                           p.isSet(guncelleyici) ? YayinHedefi::Guncelleyici : YayinHedefi::Program);
        if (komut == QLatin1String("geri-cek") && args.size() == 1)
            return geriCek(p.value(acikAnahtar), p.isSet(guncelleyici) ? YayinHedefi::Guncelleyici : YayinHedefi::Program);
        if (komut == QLatin1String("anlik-goruntu") && args.size() == 1)
            return anlikGoruntu(p.isSet(ac));
    } catch (const UserError& e) {
        return hata(e.message());
    }
    return hata(QStringLiteral("HATA: Komut \"ilk-kullanici\", \"yayinla DOSYA\", \"geri-cek\" ya da \"anlik-goruntu\" olmalıdır (--help)."));
}
