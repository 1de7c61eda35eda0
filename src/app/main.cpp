// The program: the data module's start-up sequence, then the main window,
// whose creation logs the user in.
#include <QApplication>
#include <QIcon>

#include "app/kayit/ProgramEkranlari.h"
#include "app/surum/CalisanDerleme.h"
#include "core/DM1.h"
#include "core/helpers/AlanDuzenleyicileri.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/login/TfrmLogon.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/startup/DataModuleCreate.h"
#include "platform/LocalZone.h"
#include "platform/ui/Command.h"

int main(int argc, char** argv)
{
    kf::readLocalZoneOnce();
    kf::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KelvoFatura"));
    // The installed desktop entry and icon (the icon theme's folders).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.velsokard.KelvoFatura"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kelvofatura")));
    kf::ProgramYerelAyariniUygula();
    kf::AlanDuzenleyicileriniKur();

    kf::ProgramEkranlariniKaydet();

    kf::TDM1 dm;
    DM1 = &dm;
    kf::BaslangicOrtami ortam = kf::varsayilanBaslangicOrtami();
    ortam.calisanSurum = kf::CalisanDerlemeNumarasi();
    if (kf::DataModuleCreate(dm, ortam) == kf::BaslangicSonucu::ProgramBitsin) return 1;

    kf::TfrmMain anaPencere(dm);
    if (!anaPencere.GirisEkrani)
        anaPencere.GirisEkrani = [](kf::TDM1&, QWidget* ust) {
            kf::TfrmLogon giris(ust);
            giris.exec();
        };
    if (!anaPencere.FormCreate()) return 0;
    anaPencere.show();
    const int sonuc = app.exec();
    DM1 = nullptr;
    return sonuc;
}
