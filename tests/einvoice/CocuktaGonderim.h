#pragma once
// The send of one stored invoice as a child process does it, for the tests
// that kill the program in the middle of a send: the data module on the
// database file, the settings' integrator at `adres`, the screen open on the
// invoice and "Fatura &Gönder" pressed with a real (not draft) send confirmed.
// Returns the messages shown, should the send end before the process is killed.
#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "einvoice/send/EFaturaKomutlari.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QPushButton>

namespace kf::test {

inline QStringList CocuktaGonder(const QString& veritabani, const QString& adres, int faturaId)
{
    TDM1* onceki = DM1;
    DM1 = nullptr;
    QStringList mesajlar;
    {
        TDM1 dm(Connection::openSqlite(veritabani, false));
        SabitleriYukle();
        dm.KullaniciLOGON = QStringLiteral("AYSE");
        dm.EFaturaService = 2;
        dm.EFaturaTURKKEPServiceUrl = adres;
        dm.EFaturaUserNameTKEP = QStringLiteral("kelvo");
        dm.EFaturaPasswordTKEP = QStringLiteral("gizli");
        einvoice::EFaturaOrtami o;
        o.diyaloglar.gonderimOnayi = [](QWidget*, const QStringList&, const std::function<QStringList()>&) {
            return einvoice::GonderimOnayi{1, false};
        };
        einvoice::EFaturaGonderimKomutlariniKaydet(o);
        ScriptedMessages m;
        dm.YeniFatura = false;
        dm.CalisilanFaturaID = faturaId;
        TfrmFatura f(dm);
        f.show();
        QCoreApplication::processEvents();
        f.BitBtn10->click();
        mesajlar = m.shown();
        f.Fatura().cancel();
    }
    DM1 = onceki;
    return mesajlar;
}

} // namespace kf::test
