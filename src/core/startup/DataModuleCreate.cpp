#include "core/startup/DataModuleCreate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include "core/DM1.h"
#include "core/helpers/GizliDosya.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "core/schema/KelvoTablolari.h"
#include "core/startup/BaglantiAyarlari.h"
#include "core/startup/BaslangicIzi.h"
#include "core/startup/BaslangicPenceresi.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/Guncelleme.h"
#include "core/startup/TfrmGuncellemeSorusu.h"
#include "core/startup/VeritabaniHazirla.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ProgramPaths.h"

#include <QPlainTextEdit>
#include <memory>

namespace kf {

namespace {

const QString kBaglantiHatasi =
    QStringLiteral("HATA: Veritabanı bağlantısı kurulamadı! Lütfen bağlantı ayarlarınızı kontrol ediniz...");

// Opens the configured database; on any problem says what is wrong and
// answers null. A database that failed to open is never written to.
std::unique_ptr<Connection> baglantiAc(const BaglantiAyarlari& a)
{
    if (a.Surucu == QStringLiteral("SQLSERVER")) {
        if (a.Sunucu.isEmpty()) {
            showErrorMessage(QStringLiteral("HATA: Veritabanı sunucusu ayarlanmamış! ") + configFilePath()
                       + QStringLiteral(" dosyasının [Database] bölümüne sunucu adını (Server) yazınız..."));
            return nullptr;
        }
        if (!SunucuAdresiCoz(a.Sunucu).gecerli) {
            showErrorMessage(QStringLiteral("HATA: Veritabanı sunucusunun adresi anlaşılamadı: \"") + a.Sunucu
                       + QStringLiteral("\"! ") + configFilePath()
                       + QStringLiteral(" dosyasında Server değeri SUNUCU, SUNUCU,PORT, SUNUCU\\ÖRNEK ya da bir IP "
                                        "adresi olmalıdır..."));
            return nullptr;
        }
        std::unique_ptr<Connection> c;
        try {
            c = Connection::openOdbc(OdbcBaglantiDizesi(a), BackEnd::SqlServer, a.ZamanAsimi);
        } catch (const DbError& e) {
            showErrorMessage(kBaglantiHatasi + u'\n' + a.Sunucu + QStringLiteral(": ") + e.databaseMessage());
            return nullptr;
        }
        // Said once per start; the program goes on with what it can keep.
        try {
            const QString uyari = c->dialect().databaseWarning(*c);
            if (!uyari.isEmpty())
                showWarningMessage(uyari);
        } catch (const DbError&) {
            // A server too old to tell its collation: nothing to warn about.
        }
        return c;
    }
    if (a.Surucu != QStringLiteral("SQLITE")) {
        showErrorMessage(QStringLiteral("HATA: Bilinmeyen veritabanı sürücüsü \"") + a.Surucu
                   + QStringLiteral("\"! ") + configFilePath()
                   + QStringLiteral(" dosyasında Driver değeri SQLITE veya SQLSERVER olmalıdır..."));
        return nullptr;
    }
    const QString dosya = a.Veritabani.isEmpty() ? gomuluVeritabaniYolu() : a.Veritabani;
    const QFileInfo bilgi(dosya);
    if (!bilgi.absoluteDir().exists()) {
        showErrorMessage(kBaglantiHatasi + QStringLiteral("\nVeritabanı klasörü bulunamadı: ") + bilgi.absolutePath());
        return nullptr;
    }
    // SQLite would take an empty file for a new database and fill it; an empty
    // file where a database was is a damage to report, not to cover up.
    if (bilgi.exists() && bilgi.size() == 0) {
        showErrorMessage(QStringLiteral("HATA: Veritabanı dosyası bozuk: ") + dosya
                   + QStringLiteral(" boş (0 bayt)! Dosyaya dokunulmadı. Yedeğinizden geri yükleyiniz ya da "
                                    "dosyayı silip programı yeniden başlatınız (yeni, boş bir veritabanı açılır)..."));
        return nullptr;
    }
    if (bilgi.exists() && !bilgi.isWritable()) {
        showErrorMessage(kBaglantiHatasi + QStringLiteral("\nVeritabanı dosyası salt okunur: ") + dosya);
        return nullptr;
    }
    const bool yeni = !bilgi.exists() && GizliDosyaOlustur(dosya);
    try {
        auto c = Connection::openSqlite(dosya, true);
        // A damaged file opens without complaint; reading its catalogue does not.
        c->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        return c;
    } catch (const DbError& e) {
        if (yeni && QFileInfo(dosya).size() == 0)
            QFile::remove(dosya);
        showErrorMessage(kBaglantiHatasi + u'\n' + dosya + QStringLiteral(": ") + e.databaseMessage());
        return nullptr;
    }
}

QString baglantiAdimi(const BaglantiAyarlari& a)
{
    if (a.Surucu == QStringLiteral("SQLSERVER"))
        return QStringLiteral("Veritabanı sunucusuna bağlanılıyor: ") + a.Sunucu + QStringLiteral(" / ") + a.Veritabani;
    return QStringLiteral("Veritabanı açılıyor: ")
         + (a.Veritabani.isEmpty() ? gomuluVeritabaniYolu() : a.Veritabani);
}

// The start-up window for as long as the sequence runs.
class Bekleme {
public:
    explicit Bekleme(const BaslangicOrtami& o) : o_(o) {}
    ~Bekleme()
    {
        if (o_.beklemeGoster)
            o_.beklemeGoster(QString());
    }
    void adim(const QString& metin) const
    {
        qCInfo(kfBaslangic).noquote() << metin;
        if (o_.beklemeGoster)
            o_.beklemeGoster(metin);
    }

private:
    const BaslangicOrtami& o_;
};

bool guncellemeSoruPenceresi(const QStringList& satirlar, bool uygulanabilir)
{
    TfrmGuncellemeSorusu soru(nullptr, uygulanabilir);
    soru.Memo1->setPlainText(satirlar.join(u'\n'));
    soru.exec();
    return soru.GuncellemeYap;
}

} // namespace

BaslangicOrtami varsayilanBaslangicOrtami()
{
    BaslangicOrtami o;
    o.programDosyasi = QCoreApplication::applicationFilePath();
    o.guncelleyiciDosyasi = programFolder() + QStringLiteral("/guncelle");
    o.anahtarDosyasi = GuncellemeAnahtariDosyasi(programFolder());
    o.guncellemeSor = guncellemeSoruPenceresi;
    o.programBaslat = [](const QString& program, const QStringList& argumanlar, const QString& klasor) {
        return QProcess::startDetached(program, argumanlar, klasor);
    };
    auto pencere = std::make_shared<std::unique_ptr<BaslangicPenceresi>>();
    o.beklemeGoster = [pencere](const QString& adim) {
        if (adim.isEmpty()) {
            pencere->reset();
            return;
        }
        if (!*pencere)
            *pencere = std::make_unique<BaslangicPenceresi>();
        (*pencere)->adimGoster(adim);
    };
    o.ilerlemeGoster = [pencere](const QString& adim, int yuzde) {
        if (!*pencere)
            *pencere = std::make_unique<BaslangicPenceresi>();
        (*pencere)->ilerlemeGoster(adim, yuzde);
    };
    return o;
}

BaslangicSonucu DataModuleCreate(TDM1& dm, const BaslangicOrtami& ortam)
{
    dm.VarsayilanlariAta();
    // The number the status bar and the About box show is the running
    // build's, the one the update question, the package and the signed
    // builds say; a fixed text would name one build for all.
    if (ortam.calisanSurum)
        dm.Build = QString::number(ortam.calisanSurum);
    const BaglantiAyarlari ayar = BaglantiAyarlariOku();
    if (!ayar.Hata.isEmpty()) {
        showErrorMessage(ayar.Hata);
        return BaslangicSonucu::ProgramBitsin;
    }
    dm.SunucuAdi = ayar.Sunucu;
    dm.DatabaseAdi = ayar.Veritabani;
    dm.DatabaseKullanici = ayar.Kullanici;
    dm.DatabaseSifre = ayar.Sifre;

    const Bekleme bekleme(ortam);
    bekleme.adim(baglantiAdimi(ayar));
    auto baglanti = baglantiAc(ayar);
    if (!baglanti) return BaslangicSonucu::ProgramBitsin;
    const bool gomulu = ayar.Surucu == QStringLiteral("SQLITE");
    // The embedded database stands in for the customs application's one too.
    if (gomulu && !baglanti->dialect().tableExists(*baglanti, QStringLiteral("KULLANICI"))) {
        try {
            schema::KelvoTablolariniOlustur(*baglanti);
        } catch (const DbError& e) {
            showErrorMessage(QStringLiteral("HATA: KelvoFatura tabloları oluşturulamadı! Program çalıştırılamaz...\n")
                       + e.databaseMessage());
            return BaslangicSonucu::ProgramBitsin;
        }
    }
    dm.BaglantiKur(std::move(baglanti));

    try {
        bekleme.adim(QStringLiteral("Güncellemeler denetleniyor..."));
        qCInfo(kfBaslangic).noquote() << "Program:" << ortam.programDosyasi << "güncelleme programı:"
                                      << ortam.guncelleyiciDosyasi << "imza anahtarı:" << ortam.anahtarDosyasi
                                      << "derleme:" << ortam.calisanSurum;
        GuncelleUpgradeCheck(dm, ortam.guncelleyiciDosyasi, ortam.anahtarDosyasi);
        if (YeniDerlemeKontrolu(dm, ortam.programDosyasi, ortam.calisanSurum, ortam.anahtarDosyasi,
                                ortam.guncellemeSor)) {
            if (ortam.programBaslat(ortam.guncelleyiciDosyasi,
                                    {QStringLiteral("AUTO"), QStringLiteral("KELVOFATURA")},
                                    QFileInfo(ortam.guncelleyiciDosyasi).absolutePath()))
                return BaslangicSonucu::ProgramBitsin;
            // Ending now would leave the office with no program at all.
            showErrorMessage(QStringLiteral("HATA: ") + ortam.guncelleyiciDosyasi
                       + QStringLiteral(" başlatılamadı! Program eski derlemeyle devam ediyor..."));
        }
    } catch (const std::exception& e) {
        // Like any later step: reported, the rest of the sequence skipped,
        // and the program goes on to its login.
        showError(e);
        return BaslangicSonucu::Devam;
    }

    bekleme.adim(QStringLiteral("Tablolar ve ayarlar hazırlanıyor..."));
    return VeritabaniniHazirla(dm, YerelFaturaNoDosyasiOlustur, ortam.ilerlemeGoster);
}

} // namespace kf
