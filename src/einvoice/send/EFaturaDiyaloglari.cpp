// The program's own dialogs behind the questions of the e-invoice commands:
// each is made with the invoice screen as owner, shown modally, read and
// freed before the command goes on.
#include "core/DM1.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/TfrmGonderimIsareti.h"
#include "einvoice/send/TfrmeFaturaGonderimOnay.h"
#include "einvoice/send/TfrmeFaturaTaslakOnayIptal.h"
#include "einvoice/status/TfrmeArsivFaturaIptal.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace kf::einvoice {

EFaturaDiyaloglari EFaturaDiyaloglari::Pencereler()
{
    EFaturaDiyaloglari d;
    d.gonderimOnayi = [](QWidget* ust, const QStringList& ozet, const std::function<QStringList()>& kontorler) {
        TfrmeFaturaGonderimOnay onay(ust, kontorler);
        for (const QString& s : ozet)
            onay.SatirEkle(s);
        onay.exec();
        return GonderimOnayi{onay.Sonuc, onay.ChkTaslak->isChecked()};
    };
    d.taslakIslemi = [](QWidget* ust, const QString& soru) {
        TfrmeFaturaTaslakOnayIptal taslak(ust);
        taslak.OnayAciklama->setPlainText(soru);
        taslak.exec();
        return taslak.Sonuc;
    };
    d.zarfGoster = ZarfXmlGoster;
    d.arsivIptalOnayi = [](QWidget* ust, const QString& faturaNo) {
        TfrmeArsivFaturaIptal iptal(ust, faturaNo);
        iptal.exec();
        return iptal.Sonuc;
    };
    d.isaretCozumu = [](QWidget* ust, const QString& aciklama, bool kaldirabilir) {
        TfrmGonderimIsareti isaret(ust, aciklama, kaldirabilir);
        isaret.exec();
        return isaret.Sonuc;
    };
    return d;
}

bool FaturaSilebilir()
{
    return DM1 && DM1->Kullanici.FaturaSilebilir;
}

} // namespace kf::einvoice
