#include "core/startup/DerlemeImzasi.h"

#include <QCryptographicHash>
#include <QFile>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "platform/UserError.h"

namespace kf {

namespace {

constexpr qsizetype kImzaBoyu = 64;
const QByteArray kImzaSonu = QByteArrayLiteral("KFDERLEMEIMZASI1");

struct PkeySil {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdSil {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Anahtar = std::unique_ptr<EVP_PKEY, PkeySil>;
using Baglam = std::unique_ptr<EVP_MD_CTX, MdSil>;

// What is signed: a fixed label, the build's name and the file's digest.
QByteArray imzalanan(const QByteArray& dosya, const QString& ad)
{
    return QByteArrayLiteral("KelvoFatura imzali derleme 1\n") + ad.toUtf8() + '\n'
         + QCryptographicHash::hash(dosya, QCryptographicHash::Sha512);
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

ImzaliDerleme ImzaliDerlemeyiAc(const QByteArray& kayit, const QString& ad, const QString& acikAnahtarDosyasi)
{
    ImzaliDerleme d;
    if (kayit.size() < kImzaBoyu + kImzaSonu.size() || !kayit.endsWith(kImzaSonu)) {
        d.dosya = kayit;
        d.durum = ImzaDurumu::Imzasiz;
        return d;
    }
    const qsizetype boy = kayit.size() - kImzaBoyu - kImzaSonu.size();
    d.dosya = kayit.left(boy);
    const QByteArray imza = kayit.mid(boy, kImzaBoyu);

    QFile f(acikAnahtarDosyasi);
    Anahtar anahtar = f.open(QIODevice::ReadOnly) ? pemOku(f.read(64 * 1024), false) : nullptr;
    if (!anahtar) {
        d.durum = ImzaDurumu::AnahtarYok;
        return d;
    }
    const QByteArray mesaj = imzalanan(d.dosya, ad);
    Baglam b(EVP_MD_CTX_new());
    const bool dogru = b && EVP_DigestVerifyInit(b.get(), nullptr, nullptr, nullptr, anahtar.get()) == 1
                    && EVP_DigestVerify(b.get(), reinterpret_cast<const unsigned char*>(imza.constData()),
                                        size_t(imza.size()), reinterpret_cast<const unsigned char*>(mesaj.constData()),
                                        size_t(mesaj.size()))
                           == 1;
    d.durum = dogru ? ImzaDurumu::Gecerli : ImzaDurumu::Gecersiz;
    return d;
}

QByteArray DerlemeyiImzala(const QByteArray& dosya, const QString& ad, const QByteArray& ozelAnahtarPem)
{
    Anahtar anahtar = pemOku(ozelAnahtarPem, true);
    if (!anahtar)
        throw UserError(QStringLiteral("HATA: İmza anahtarı okunamadı! PEM biçiminde bir Ed25519 özel anahtarı "
                                       "olmalıdır (openssl genpkey -algorithm ed25519)."));
    const QByteArray mesaj = imzalanan(dosya, ad);
    QByteArray imza(kImzaBoyu, '\0');
    size_t boy = size_t(imza.size());
    Baglam b(EVP_MD_CTX_new());
    if (!b || EVP_DigestSignInit(b.get(), nullptr, nullptr, nullptr, anahtar.get()) != 1
        || EVP_DigestSign(b.get(), reinterpret_cast<unsigned char*>(imza.data()), &boy,
                          reinterpret_cast<const unsigned char*>(mesaj.constData()), size_t(mesaj.size()))
               != 1
        || boy != size_t(kImzaBoyu))
        throw UserError(QStringLiteral("HATA: Derleme imzalanamadı!"));
    return dosya + imza + kImzaSonu;
}

QString ImzaReddiMesaji(ImzaDurumu durum, const QString& neyin, const QString& acikAnahtarDosyasi)
{
    QString neden;
    switch (durum) {
    case ImzaDurumu::Gecerli:
        return {};
    case ImzaDurumu::Imzasiz:
        neden = QStringLiteral("imzasız");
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
