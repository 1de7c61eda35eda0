#include "platform/PamLogon.h"

#include <security/pam_appl.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace kf {

namespace {

struct Cevaplar {
    const char* hesap;
    const char* sifre;
};

// Answers the module's prompts: the password for hidden prompts, the account
// name for visible ones; informational texts need no answer.
int konusma(int adet, const pam_message** mesajlar, pam_response** cevap, void* veri)
{
    if (adet <= 0)
        return PAM_CONV_ERR;
    const auto* c = static_cast<const Cevaplar*>(veri);
    auto* dizi = static_cast<pam_response*>(std::calloc(size_t(adet), sizeof(pam_response)));
    if (!dizi)
        return PAM_BUF_ERR;
    for (int i = 0; i < adet; ++i) {
        switch (mesajlar[i]->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
            dizi[i].resp = strdup(c->sifre);
            break;
        case PAM_PROMPT_ECHO_ON:
            dizi[i].resp = strdup(c->hesap);
            break;
        default:
            break;
        }
    }
    *cevap = dizi;
    return PAM_SUCCESS;
}

} // namespace

bool PamLogonCheck(const QString& servis, const QString& hesap, const QString& sifre, QString& hata)
{
    const QByteArray servisB = servis.toUtf8();
    const QByteArray hesapB = hesap.toUtf8();
    QByteArray sifreB = sifre.toUtf8();
    Cevaplar cevaplar{hesapB.constData(), sifreB.constData()};
    const pam_conv conv{&konusma, &cevaplar};

    pam_handle_t* pamh = nullptr;
    int rc = pam_start(servisB.constData(), hesapB.constData(), &conv, &pamh);
    if (rc == PAM_SUCCESS)
        rc = pam_authenticate(pamh, PAM_DISALLOW_NULL_AUTHTOK);
    if (rc == PAM_SUCCESS)
        rc = pam_acct_mgmt(pamh, PAM_DISALLOW_NULL_AUTHTOK);
    if (rc != PAM_SUCCESS)
        hata = QString::fromLocal8Bit(pam_strerror(pamh, rc));
    if (pamh)
        pam_end(pamh, rc);
    std::memset(sifreB.data(), 0, size_t(sifreB.size()));
    return rc == PAM_SUCCESS;
}

QString CurrentWindowsUserName()
{
    const passwd* pw = getpwuid(geteuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

} // namespace kf
