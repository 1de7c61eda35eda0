// The commands that e-invoicing and printing carry out on this screen: their
// buttons and menu items call the handlers registered in FaturaKomutlari and
// stay disabled while none is registered. Commands that need a stored row
// run the save first and stop when it did not store the invoice.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace kf {

namespace {

bool onceKaydedilir(FaturaKomutu k)
{
    return k == FaturaKomutu::FaturaGonder || k == FaturaKomutu::EBelgeOngoruntu ||
           k == FaturaKomutu::KagitFaturaOngoruntu || k == FaturaKomutu::FaturaYaz;
}

struct DugmeKomutu {
    const char* ad;
    FaturaKomutu komut;
};

const DugmeKomutu kDugmeKomutlari[] = {
    {"BitBtn10", FaturaKomutu::FaturaGonder},
    {"BitBtn11", FaturaKomutu::FaturaDurumuSor},
    {"BitBtn12", FaturaKomutu::EArsivIptalEt},
    {"BitBtn17", FaturaKomutu::TekrarGonder},
    {"BitBtn13", FaturaKomutu::UBLXMLGoster},
    {"SpeedButton34", FaturaKomutu::TaslakSil},
    {"ButtonEFaturaMukellef", FaturaKomutu::MukellefSorgula},
    {"AdvGlowButton2", FaturaKomutu::FaturaYaz},
    {"AdvGlowButton3", FaturaKomutu::MarjinAyar},
};

// Runs a registered handler and shows what it throws; the screen stays usable.
void komutuYurut(FaturaEkrani& ekran, FaturaKomutu komut)
{
    try {
        FaturaKomutlari::run(komut, ekran);
    } catch (const integrator::ESoapHatasi& e) {
        showMessage(MessageKind::Error, e.KullaniciMesaji());
    } catch (const DbError& e) {
        const QString m = e.databaseMessage();
        showErrorMessage(m.startsWith(QStringLiteral("HATA: ")) ? m : QStringLiteral("HATA: ") + m);
    } catch (const std::exception& e) {
        const QString m = QString::fromUtf8(e.what());
        showErrorMessage(m.startsWith(QStringLiteral("HATA: ")) ? m : QStringLiteral("HATA: ") + m);
    }
}

} // namespace

void TfrmFatura::KomutlariBagla()
{
    for (const DugmeKomutu& d : kDugmeKomutlari) {
        auto* b = Bilesen<QAbstractButton>(QString::fromLatin1(d.ad));
        if (!b)
            continue;
        hangCommand<FaturaKomutlari>(b, d.komut);
        const FaturaKomutu k = d.komut;
        if (b == AdvGlowButton2)
            connect(b, &QAbstractButton::clicked, this, [this] { AdvGlowButton2Click(); });
        else
            connect(b, &QAbstractButton::clicked, this, [this, k] { KomutCalistir(k); });
    }
    // The preview: a paper invoice's layout or the integrator's document.
    hangCommand<FaturaKomutlari>(AdvGlowButton1, efaturaTuru_ > 0 ? FaturaKomutu::EBelgeOngoruntu
                                                                  : FaturaKomutu::KagitFaturaOngoruntu);
    connect(AdvGlowButton1, &QAbstractButton::clicked, this, [this] { AdvGlowButton1Click(); });

    const std::pair<QAction*, FaturaKomutu> menu[] = {{AzamiUcretKontrolMenu, FaturaKomutu::AzamiUcretKontrol},
                                                      {eFaturaUBLXMLGoster1, FaturaKomutu::UBLXMLGoster},
                                                      {eFaturaGidenXMLGster1, FaturaKomutu::GidenXMLGoster}};
    for (const auto& [a, k] : menu) {
        hangCommand<FaturaKomutlari>(a, k);
        const FaturaKomutu komut = k;
        connect(a, &QAction::triggered, this, [this, komut] { KomutCalistir(komut); });
    }
}

void TfrmFatura::KomutCalistir(FaturaKomutu komut)
{
    if (!FaturaKomutlari::contains(komut))
        return;
    if (onceKaydedilir(komut) && !Kaydet())
        return;
    const auto calisiyor = commandRunning();
    komutuYurut(*this, komut);
}

void TfrmFatura::EFaturaDugmeleriniKapat()
{
    for (QPushButton* b : {BitBtn10, BitBtn11, BitBtn12})
        enableCommand(b, false);
}

void TfrmFatura::AliciEtiketineOdaklan()
{
    if (DBComboBox1)
        DBComboBox1->setFocus();
}

void TfrmFatura::AlanaOdaklan(const QString& sutun)
{
    if (QWidget* w = AlanWidget(sutun))
        w->setFocus();
}

void TfrmFatura::AdvGlowButton1Click()
{
    if (!Kaydet())
        return;
    const auto calisiyor = commandRunning();
    if (efaturaTuru_ == 0)
        komutuYurut(*this, FaturaKomutu::KagitFaturaOngoruntu);
    // An e-invoice is previewed only through TÜRKKEP; another integrator shows nothing.
    else if ((efaturaTuru_ == 1 || efaturaTuru_ == 2) &&
             Fatura().field(QStringLiteral("EFATURASERVICE")).asInteger() == 2)
        komutuYurut(*this, FaturaKomutu::EBelgeOngoruntu);
}

void TfrmFatura::AdvGlowButton2Click()
{
    KomutCalistir(FaturaKomutu::FaturaYaz);
}

} // namespace kf
