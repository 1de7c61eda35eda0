#include "core/numbering/YerelFaturaNoDosyasi.h"

#include <QFile>
#include <QHash>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/helpers/AnsiMetin.h"
#include "platform/ProgramPaths.h"
#include "platform/SteadyWriteback.h"
#include "platform/UserError.h"

namespace kf {

QString yerelFaturaNoDosyaYolu() { return dataFolder() + QStringLiteral("/yerelfaturano.ini"); }

namespace {

struct TutulanKilit {
    int fd = -1;
    int derinlik = 0;
};
// flock excludes other open files, threads included, so a thread that already
// holds the lock must not take it a second time.
thread_local QHash<QString, TutulanKilit> tKilitler;

bool dosyaYaz(const QString& yol, const QByteArray& seriBaytlari, int no)
{
    SteadySaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(seriBaytlari + "\r\n" + QByteArray::number(no) + "\r\n");
    return f.finish();
}

[[noreturn]] void yazilamadi(const QString& yol)
{
    throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı! Fatura numarası ilerletilemedi.").arg(yol));
}

struct Satirlar {
    QByteArray seri; // line 1, bytes as stored
    QString numaraMetni;
};

std::optional<Satirlar> satirlariOku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<QByteArray> satirlar = f.readAll().split('\n');
    for (QByteArray& s : satirlar)
        if (s.endsWith('\r'))
            s.chop(1);
    Satirlar sonuc;
    sonuc.seri = satirlar.value(0);
    sonuc.numaraMetni = ansiCoz(satirlar.value(1));
    return sonuc;
}

std::optional<int> numaraCoz(const QString& metin)
{
    bool ok = false;
    const int n = metin.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

[[noreturn]] void gecersizNumara(const QString& yol, const QString& metin)
{
    throw UserError(QStringLiteral("HATA: %1 dosyasının ikinci satırı (\"%2\") geçerli bir fatura numarası değil!")
                   .arg(yol, metin));
}

} // namespace

void YerelFaturaNoDosyasiOlustur()
{
    const QString yol = yerelFaturaNoDosyaYolu();
    if (!QFile::exists(yol))
        dosyaYaz(yol, "A", 1);
}

namespace numara {

YerelDosyaKilidi::YerelDosyaKilidi() : yol_(yerelFaturaNoDosyaYolu() + QStringLiteral(".lock"))
{
    TutulanKilit& k = tKilitler[yol_];
    if (k.derinlik++ > 0)
        return;
    k.fd = ::open(QFile::encodeName(yol_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (k.fd >= 0) {
        while (::flock(k.fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

YerelDosyaKilidi::~YerelDosyaKilidi()
{
    TutulanKilit& k = tKilitler[yol_];
    if (--k.derinlik > 0)
        return;
    if (k.fd >= 0) {
        ::flock(k.fd, LOCK_UN);
        ::close(k.fd);
    }
    tKilitler.remove(yol_);
}

void yerelOku(QString& seri, int& no, bool eksikseOlustur)
{
    YerelDosyaKilidi kilit;
    const QString yol = yerelFaturaNoDosyaYolu();
    if (eksikseOlustur && !QFile::exists(yol) && !dosyaYaz(yol, "A", 1))
        throw UserError(QStringLiteral("HATA: %1 dosyası oluşturulamadı! Fatura numarası alınamadı.").arg(yol));
    const auto satirlar = satirlariOku(yol);
    if (!satirlar)
        throw UserError(QStringLiteral("HATA: %1 dosyası okunamadı! Fatura numarası alınamadı.").arg(yol));
    const auto n = numaraCoz(satirlar->numaraMetni);
    if (!n)
        gecersizNumara(yol, satirlar->numaraMetni);
    seri = ansiCoz(satirlar->seri);
    no = *n;
}

QString yerelIlerlet(const QString& seri, int kullanilan, int ust)
{
    YerelDosyaKilidi kilit;
    const QString yol = yerelFaturaNoDosyaYolu();
    const int yeni = kullanilan >= ust ? ust : kullanilan + 1;
    const auto satirlar = satirlariOku(yol);
    if (!satirlar) {
        if (!dosyaYaz(yol, ansiKodla(seri), yeni))
            yazilamadi(yol);
        return QStringLiteral("HATA: %1 dosyası bulunamadı! Dosya %2 seri ve %3 numara ile yeniden oluşturuldu.")
            .arg(yol, seri)
            .arg(yeni);
    }
    const auto n = numaraCoz(satirlar->numaraMetni);
    if (!n)
        gecersizNumara(yol, satirlar->numaraMetni);
    if (seri.trimmed() != ansiCoz(satirlar->seri).trimmed() || kullanilan < *n || yeni == *n)
        return {};
    if (!dosyaYaz(yol, satirlar->seri, yeni))
        yazilamadi(yol);
    return {};
}

} // namespace numara
} // namespace kf
