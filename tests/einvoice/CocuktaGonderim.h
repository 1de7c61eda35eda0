#pragma once
// The send of one stored invoice as a child process does it, for the tests
// that run the program as another workstation: the data module on the
// database file (on the run's back end), the settings' integrator at `adres`,
// the screen open on the invoice and "Fatura &Gönder" pressed with a real (not
// draft) send confirmed. Returns the messages shown, should the send end
// before the process is killed.
//
// `bilgisayar`: the computer's name its claims carry (each desk its own).
// With `salinim` set, the screen is opened first, `hazir` is written once it
// shows the invoice, and the button is pressed only when the file `salinim`
// appears: workstations released by one file press at the same moment.
#include "TestBackEnd.h"

#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "einvoice/send/EFaturaKomutlari.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QThread>

namespace kf::test {

inline QStringList CocuktaGonder(const QString& veritabani, const QString& adres, int faturaId,
                                 const QString& hazir = {}, const QString& salinim = {}, const QString& bilgisayar = {})
{
    TDM1* onceki = DM1;
    DM1 = nullptr;
    QStringList mesajlar;
    {
        TDM1 dm(openTestConnection(veritabani, false));
        SabitleriYukle();
        dm.Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
        dm.Sabit.EFaturaService = 2;
        dm.Sabit.EFaturaTURKKEPServiceUrl = adres;
        dm.Sabit.EFaturaUserNameTKEP = QStringLiteral("kelvo");
        dm.Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
        einvoice::EFaturaOrtami o;
        o.diyaloglar.gonderimOnayi = [](QWidget*, const QStringList&, const std::function<QStringList()>&) {
            return einvoice::GonderimOnayi{1, false};
        };
        o.diyaloglar.isaretCozumu = [](QWidget*, const QString&, bool) { return einvoice::IsaretCozumu{}; };
        if (!bilgisayar.isEmpty())
            o.istasyon = [bilgisayar] { return bilgisayar; };
        einvoice::EFaturaGonderimKomutlariniKaydet(o);
        ScriptedMessages m;
        dm.YeniFatura = false;
        dm.CalisilanFaturaID = faturaId;
        TfrmFatura f(dm);
        f.show();
        QCoreApplication::processEvents();
        if (!salinim.isEmpty()) {
            QFile h(hazir);
            h.open(QIODevice::WriteOnly);
            h.close();
            while (!QFile::exists(salinim))
                QThread::usleep(200);
        }
        f.BitBtn10->click();
        mesajlar = m.shown();
        f.Fatura().cancel();
    }
    DM1 = onceki;
    return mesajlar;
}

} // namespace kf::test
