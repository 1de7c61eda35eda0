#include "core/startup/DerlemeImzasi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>
#include <QtEndian>
#include <elf.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "platform/UserError.h"

namespace kf {

namespace {

constexpr qsizetype kBaslikBoyu = 92;
constexpr qsizetype kImzaBoyu = 64;
const QByteArray kImzaIsareti = QByteArrayLiteral("KFDERLEMEIMZASI2");
static_assert(kImzaBasligiBoyu == 16 + kBaslikBoyu + kImzaBoyu);

struct PkeySil {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdSil {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Anahtar = std::unique_ptr<EVP_PKEY, PkeySil>;
using Baglam = std::unique_ptr<EVP_MD_CTX, MdSil>;

constexpr quint16 buMimari()
{
#if defined(__x86_64__)
    return EM_X86_64;
#elif defined(__aarch64__)
    return EM_AARCH64;
#elif defined(__i386__)
    return EM_386;
#elif defined(__arm__)
    return EM_ARM;
#elif defined(__riscv)
    return EM_RISCV;
#elif defined(__powerpc64__)
    return EM_PPC64;
#elif defined(__s390x__)
    return EM_S390;
#else
    return EM_NONE;
#endif
}

// Big-endian, field after field, as the signature sees them.
QByteArray basligiYaz(const DerlemeBasligi& b)
{
    QByteArray s(kBaslikBoyu, '\0');
    char* p = s.data();
    qToBigEndian<quint64>(b.surum, p);
    qToBigEndian<qint64>(b.zaman.toMSecsSinceEpoch(), p + 8);
    qToBigEndian<quint64>(quint64(b.boy), p + 16);
    qToBigEndian<quint32>(b.platform, p + 24);
    std::copy_n(b.ozet.constData(), std::min<qsizetype>(b.ozet.size(), 64), p + 28);
    return s;
}

DerlemeBasligi basligiOku(QByteArrayView s)
{
    const char* p = s.data();
    DerlemeBasligi b;
    b.surum = qFromBigEndian<quint64>(p);
    b.zaman = QDateTime::fromMSecsSinceEpoch(qFromBigEndian<qint64>(p + 8), Qt::UTC);
    b.boy = qint64(qFromBigEndian<quint64>(p + 16));
    b.platform = qFromBigEndian<quint32>(p + 24);
    b.ozet = QByteArray(p + 28, 64);
    return b;
}

// What is signed: a fixed label, the build's name and the header.
QByteArray imzalanan(QByteArrayView baslik, const QString& ad)
{
    return QByteArrayLiteral("KelvoFatura imzali derleme 2\n") + ad.toUtf8() + '\n' + baslik.toByteArray();
}

Anahtar pemOku(const QByteArray& pem, bool ozel)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    if (!bio)
        return nullptr;
    Anahtar k(ozel ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                   : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (k && EVP_PKEY_get_base_id(k.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return k;
}

} // namespace

QString GuncellemeAnahtariDosyasi(const QString& programKlasoru)
{
    return programKlasoru + QStringLiteral("/guncelleme-anahtari.pem");
}

quint32 ProgramPlatformu(QByteArrayView dosya)
{
    // e_ident (16 bytes), e_type (2), e_machine (2), in the file's byte order
    if (dosya.size() < 20 || !dosya.startsWith(QByteArrayView(ELFMAG, SELFMAG)))
        return 0;
    const quint8 sinif = quint8(dosya[EI_CLASS]);
    const quint8 duzen = quint8(dosya[EI_DATA]);
    if ((sinif != ELFCLASS32 && sinif != ELFCLASS64) || (duzen != ELFDATA2LSB && duzen != ELFDATA2MSB))
        return 0;
    const bool buyukUclu = duzen == ELFDATA2MSB;
    const auto oku = [&](int konum) {
        return buyukUclu ? qFromBigEndian<quint16>(dosya.data() + konum) : qFromLittleEndian<quint16>(dosya.data() + konum);
    };
    const quint16 tur = oku(16);
    const quint16 mimari = oku(18);
    if ((tur != ET_EXEC && tur != ET_DYN) || mimari == EM_NONE)
        return 0;
    return quint32(sinif) << 24 | quint32(duzen) << 16 | mimari;
}

quint32 BuMakineninPlatformu()
{
    const quint32 sinif = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    const quint32 duzen = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB;
    return buMimari() == EM_NONE ? 0 : sinif << 24 | duzen << 16 | buMimari();
}

bool ImzaBasligiVarMi(QByteArrayView bas) { return bas.startsWith(kImzaIsareti); }

ImzaliBaslik ImzaBasligiAc(QByteArrayView bas, qint64 kayitBoyu, const QString& ad, const QString& acikAnahtarDosyasi)
{
    ImzaliBaslik s;
    if (bas.size() < kImzaBasligiBoyu || kayitBoyu < kImzaBasligiBoyu || !bas.startsWith(kImzaIsareti))
        return s;
    const QByteArrayView baslik = bas.sliced(kImzaIsareti.size(), kBaslikBoyu);
    const QByteArrayView imza = bas.sliced(kImzaIsareti.size() + kBaslikBoyu, kImzaBoyu);

    QFile f(acikAnahtarDosyasi);
    const Anahtar anahtar = f.open(QIODevice::ReadOnly) ? pemOku(f.read(64 * 1024), false) : nullptr;
    if (!anahtar) {
        s.durum = ImzaDurumu::AnahtarYok;
        return s;
    }
    const QByteArray mesaj = imzalanan(baslik, ad);
    const Baglam b(EVP_MD_CTX_new());
    const bool dogru = b && EVP_DigestVerifyInit(b.get(), nullptr, nullptr, nullptr, anahtar.get()) == 1
                    && EVP_DigestVerify(b.get(), reinterpret_cast<const unsigned char*>(imza.data()),
                                        size_t(imza.size()), reinterpret_cast<const unsigned char*>(mesaj.constData()),
                                        size_t(mesaj.size()))
                           == 1;
    s.baslik = basligiOku(baslik);
    // A valid head put before a longer or shorter file is no longer the
    // signed build: the file behind it must be exactly the signed size.
    s.durum = dogru && s.baslik.boy == kayitBoyu - kImzaBasligiBoyu ? ImzaDurumu::Gecerli : ImzaDurumu::Gecersiz;
    return s;
}

QByteArray DerlemeyiImzala(const QByteArray& dosya, const QString& ad, quint64 surum, const QDateTime& zaman,
                           const QByteArray& ozelAnahtarPem)
{
    const Anahtar anahtar = pemOku(ozelAnahtarPem, true);
    if (!anahtar)
        throw UserError(QStringLiteral("HATA: İmza anahtarı okunamadı! PEM biçiminde bir Ed25519 özel anahtarı "
                                       "olmalıdır (openssl genpkey -algorithm ed25519)."));
    DerlemeBasligi b;
    b.surum = surum;
    // Whole milliseconds in UTC: what the header can carry is what is signed.
    b.zaman = QDateTime::fromMSecsSinceEpoch(zaman.toMSecsSinceEpoch(), Qt::UTC);
    b.boy = dosya.size();
    b.platform = ProgramPlatformu(dosya);
    b.ozet = QCryptographicHash::hash(dosya, QCryptographicHash::Sha512);
    const QByteArray baslik = basligiYaz(b);
    const QByteArray mesaj = imzalanan(baslik, ad);
    QByteArray imza(kImzaBoyu, '\0');
    size_t boy = size_t(imza.size());
    const Baglam c(EVP_MD_CTX_new());
    if (!c || EVP_DigestSignInit(c.get(), nullptr, nullptr, nullptr, anahtar.get()) != 1
        || EVP_DigestSign(c.get(), reinterpret_cast<unsigned char*>(imza.data()), &boy,
                          reinterpret_cast<const unsigned char*>(mesaj.constData()), size_t(mesaj.size()))
               != 1
        || boy != size_t(kImzaBoyu))
        throw UserError(QStringLiteral("HATA: Derleme imzalanamadı!"));
    return kImzaIsareti + baslik + imza + dosya;
}

QString ImzaReddiMesaji(ImzaDurumu durum, const QString& neyin, const QString& acikAnahtarDosyasi)
{
    QString neden;
    switch (durum) {
    case ImzaDurumu::Gecerli:
        return {};
    case ImzaDurumu::Imzasiz:
        // What the previous release stored (its signature after the file)
        // reads so too: the row is to be published again, not feared.
        neden = QStringLiteral("imzasız (imzasız ya da eski bir yönetim aracıyla yazılmış; sistem yöneticisi "
                               "kelvofatura-yonetim yayinla ile yeniden yayınlamalıdır)");
        break;
    case ImzaDurumu::Gecersiz:
        neden = QStringLiteral("imzası geçersiz (başka bir anahtarla imzalanmış ya da imzalandıktan sonra değişmiş)");
        break;
    case ImzaDurumu::AnahtarYok:
        neden = QStringLiteral("doğrulanamadı: imza anahtarı ") + acikAnahtarDosyasi + QStringLiteral(" okunamadı");
        break;
    }
    return QStringLiteral("HATA: Veritabanındaki ") + neyin + u' ' + neden
         + QStringLiteral("; yazılmadı ve çalıştırılmadı. Program bu derlemeyle devam ediyor...");
}

} // namespace kf
