// The save and the field locks of the invoice screen.
//
// For now the save posts the row as it stands (no checks, no final number,
// no pool advance) and refreshes the screen as a save does; the locks switch
// only the number and date of an e-invoice and the status-driven buttons.
// The checks, the final number drawn at the first save, the customs-file
// stamp and the field locks by status complete these routines here.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLabel>

namespace kf {

bool TfrmFatura::BitBtn2Click(QObject* baslatan)
{
    Dataset& f = Fatura();
    if (!f.isEditing())
        return f.isOpen();
    try {
        f.post();
    } catch (const DbError& e) {
        const QString m = e.databaseMessage();
        hataGoster(m.startsWith(QStringLiteral("HATA: ")) ? m : QStringLiteral("HATA: ") + m);
        return false;
    }
    if (dm_.YeniFatura) {
        dm_.YeniFatura = false;
        KomutAcKapa(AdvGlowButton1, true);
        KomutAcKapa(AdvGlowButton2, efaturaTuru_ == 0);
        KomutAcKapa(AdvGlowButton6, efaturaTuru_ > 0);
    }
    if (baslatan && baslatan == BitBtn2)
        bilgiGoster(QStringLiteral("Fatura bilgileri kaydedildi"));
    f.edit();
    IslemYapanGoster();
    TarihSayiKapat();
    const QVariant id = f.field(QStringLiteral("FTFATURAID")).value();
    for (Dataset* yan : {dm_.AQFtProjeKodu, dm_.AQFtFirmaReferans}) {
        yan->close();
        yan->setParam(QStringLiteral("FTFATURAID"), id);
        yan->open();
    }
    if (QWidget* proje = form_.Grup(QStringLiteral("Panel13Proje")))
        proje->setEnabled(true);
    eFaturaStatusSettings();
    return true;
}

void TfrmFatura::TarihSayiKapat()
{
    if (efaturaTuru_ != 1 && efaturaTuru_ != 2)
        return;
    for (const char* ad : {"DBEditSeri", "DBEditNo", "DBEdit3", "DBEditYil"})
        if (QWidget* w = Bilesen(QString::fromLatin1(ad)))
            w->setEnabled(false);
    const QVariant durum = Fatura().field(QStringLiteral("EFATURASTATUS")).value();
    if (dm_.SuperKullanici == 1 && durum.isValid() && durum.toInt() == 0)
        if (QWidget* w = Bilesen(QStringLiteral("DBEdit3")))
            w->setEnabled(true);
}

void TfrmFatura::eFaturaStatusSettings()
{
    Dataset& f = Fatura();
    if (f.field(QStringLiteral("EFATURASERVICE")).asInteger() == 2) {
        const QVariant d = f.field(QStringLiteral("EFATURASTATUS")).value();
        const int durum = d.isValid() ? d.toInt() : -1;
        const bool gonderilmedi = !d.isValid() || durum == -1 || durum == 10;
        BitBtn10->setText(durum == 0 && !gonderilmedi ? QStringLiteral("Taslak Onay / Sil")
                                                     : QStringLiteral("Fatura &Gönder"));
        KomutAcKapa(BitBtn10, gonderilmedi ? !dm_.YeniFatura : durum == 0);
        KomutAcKapa(BitBtn11, gonderilmedi ? !dm_.YeniFatura : true);
        KomutAcKapa(BitBtn12, !gonderilmedi && durum > 0 && durum != 15 && efaturaTuru_ == 2);
        KomutAcKapa(BitBtn17, durum == 9);
    }
    BitBtn13->setVisible(f.field(QStringLiteral("EFATURAUBLXML")).asBytes().size() > 6);
    DurumPaneli0->setText(f.field(QStringLiteral("EFATURASTATUSSTR")).asString());
}

void TfrmFatura::KontrolleriAcKapa(bool)
{
}

void TfrmFatura::HarcamaBirimiAcKapa()
{
}

} // namespace kf
