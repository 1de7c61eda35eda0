#include "ImzaAnahtari.h"

#include <QFile>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace kf::test {

namespace {

QByteArray pem(EVP_PKEY* k, bool ozel)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    const int tamam = ozel ? PEM_write_bio_PrivateKey(bio.get(), k, nullptr, nullptr, 0, nullptr, nullptr)
                           : PEM_write_bio_PUBKEY(bio.get(), k);
    char* veri = nullptr;
    const long boy = tamam == 1 ? BIO_get_mem_data(bio.get(), &veri) : 0;
    return QByteArray(veri, int(boy));
}

} // namespace

ImzaAnahtari ImzaAnahtari::uret()
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> k(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                          &EVP_PKEY_free);
    if (!k)
        return {};
    return {pem(k.get(), true), pem(k.get(), false)};
}

bool ImzaAnahtari::acigiYaz(const QString& dosya) const
{
    QFile f(dosya);
    return f.open(QIODevice::WriteOnly) && f.write(acik) == acik.size();
}

} // namespace kf::test
