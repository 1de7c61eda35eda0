#pragma once
// The logged-in user and his rights, as the login read them from his KULLANICI
// row. The data module keeps the run's one; what needs only the user (the
// rows a report writes for him, the rights a command checks) takes this.
#include <QString>

namespace kf {

struct OturumKullanicisi {
    int KullaniciId = 0;
    QString KullaniciLOGON;
    QString KullaniciADI;
    int SuperKullanici = 0;
    bool GiderPusulasiAcik = false;
    bool FaturaSilebilir = false;
    bool LogonOK = false;
};

} // namespace kf
