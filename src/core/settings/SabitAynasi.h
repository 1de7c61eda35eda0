#pragma once
// The office's settings as the settings row FTSABIT held them when it was
// last loaded (SabitleriYukle) or saved. The data module keeps the run's
// one; what needs only the settings (the invoice layout, the integrator's
// address and account) takes this.
#include <QString>

#include "platform/Money.h"

namespace kf {

struct SabitAynasi {
    int FaturaTuru = 0;
    int DekontTuru = 0;
    int LiraTuru = 0;
    int AcilisKacGunluk = 0;
    bool SolMenuGelirAcik = false;
    bool SolMenuGiderAcik = false;
    bool SolMenuDigerAcik = false;
    Money SBT_AzamiUcret;
    quint8 EFaturaService = 0;
    int EFaturaFirmaID = 0;
    QString EFaturaFirmaWeb;
    QString EFaturaHarfGrubu;
    QString EArsivHarfGrubu;
    int FTDefaultFatura = 0;
    QString EFaturaUserNameDPT;
    QString EFaturaPasswordDPT;
    QString EFaturaUserNameTKEP;
    QString EFaturaPasswordTKEP;
    QString EFaturaFormatName1;
    QString EFaturaFormatName2;
    QString EFaturaTURKKEPServiceUrl;
    int TopluDekontDokumTip = 0;
    int FTDEFAULTEFATURATIP = 0;
};

} // namespace kf
