// The save and the field locks of the invoice screen. The checks, the writing
// steps and the status rules are plain functions (invoicing/save); this file
// shows their messages, moves the focus and switches the widgets.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "core/lookup/BelgeAramalari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/lines/FaturaSatirlari.h"
#include "invoicing/save/EFaturaDurumKurallari.h"
#include "invoicing/save/FaturaKaydet.h"
#include "invoicing/save/KayitKontrolleri.h"
#include "invoicing/screen/FaturaYerlesimleri.h"
#include "invoicing/screen/KilitBloklari.h"
#include "invoicing/totals/FaturaTutarlariSatiri.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kf {

namespace {

QDateTime saniyeyeKadar(const QDateTime& t)
{
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

} // namespace

bool TfrmFatura::KayitKontrolleriniYap()
{
    std::vector<FailedCheck> tutmayanlar;
    for (const KayitKontrolu* k : TutmayanKontroller(KayitDegerleriOku(Fatura()), EFaturaUlkeKoduGetir))
        tutmayanlar.push_back({k->tur == KontrolTuru::Soru ? FailedCheck::Question : FailedCheck::Information,
                               k->mesaj, QString::fromLatin1(k->odakSutunu)});
    if (const int satir = AciklamasizSerbestSatir(FaturaTutarlariOku(Fatura())))
        tutmayanlar.push_back(
            {FailedCheck::Error, AciklamasizSerbestSatirMesaji(satir), SerbestSutun(satir, "STR")});
    return passChecks(tutmayanlar);
}

bool TfrmFatura::BitBtn2Click(QObject* baslatan)
{
    Dataset& f = Fatura();
    if (!f.isEditing())
        return f.isOpen();
    if (!KayitKontrolleriniYap())
        return false;

    const bool yeni = dm_.YeniFatura;
    KayitOrtami o;
    o.yeniFatura = yeni;
    o.kullanici = dm_.Kullanici.KullaniciLOGON;
    o.simdi = saniyeyeKadar(Saat.now());
    o.faaliyetDamgasi = FaaliyetRaporEkGuncelle;
    const QString gosterilenSeri = f.field(QStringLiteral("FTFATURASERI")).asString();
    const qint64 gosterilenNo = f.field(QStringLiteral("FTFATURANO")).asInteger();
    KayitSonucu sonuc = KayitSonucu::NumaraAlinamadi;
    AlinanNo alinan;
    if (!runOnFields([&] { sonuc = FaturaKaydet(*dm_.ADOConnection1, f, o, &alinan); }) ||
        sonuc != KayitSonucu::Kaydedildi)
        return false;
    if (yeni) {
        for (const QString& m : {alinan.uyari, NumaraDegistiMesaji(gosterilenSeri, gosterilenNo, alinan)})
            if (!m.isEmpty())
                showMessage(m.startsWith(QStringLiteral("HATA: ")) ? MessageKind::Error : MessageKind::Information, m);
    }

    if (yeni) {
        dm_.YeniFatura = false;
        enableCommand(AdvGlowButton1, true);
        enableCommand(AdvGlowButton2, efaturaTuru_ == 0);
        enableCommand(AdvGlowButton6, efaturaTuru_ > 0);
    }
    if (baslatan && baslatan == BitBtn2)
        showInfoMessage(QStringLiteral("Fatura bilgileri kaydedildi"));
    f.edit();
    IslemYapanGoster();
    TarihSayiKapat();
    const QVariant id = f.field(QStringLiteral("FTFATURAID")).value();
    for (Dataset* yan : {dm_.AQFtProjeKodu, dm_.AQFtFirmaReferans}) {
        yan->reopen(QStringLiteral("FTFATURAID"), id);
    }
    if (QWidget* proje = form_.group(QStringLiteral("Panel13Proje")))
        proje->setEnabled(true);
    eFaturaStatusSettings();
    return true;
}

void TfrmFatura::TarihSayiKapat()
{
    const TarihSayiKilidi k = TarihSayiKilidiGetir(efaturaTuru_, dm_.Kullanici.SuperKullanici == 1,
                                                   Fatura().field(QStringLiteral("EFATURASTATUS")).value());
    for (const char* ad : {"DBEditSeri", "DBEditNo", "DBEditYil"})
        if (QWidget* w = Bilesen(QString::fromLatin1(ad)))
            w->setEnabled(k.numaraAcik);
    // The today button writes the date too: it goes with the date edit.
    for (const char* ad : {"DBEdit3", "SpeedButton8"})
        if (QWidget* w = Bilesen(QString::fromLatin1(ad)))
            w->setEnabled(k.tarihAcik);
}

void TfrmFatura::eFaturaStatusSettings()
{
    Dataset& f = Fatura();
    const auto a = EFaturaDurumAyariGetir(int(f.field(QStringLiteral("EFATURASERVICE")).asInteger()),
                                          f.field(QStringLiteral("EFATURASTATUS")).value(), efaturaTuru_,
                                          dm_.YeniFatura);
    if (a) {
        BitBtn10->setText(a->gonderBasligi);
        enableCommand(BitBtn10, a->gonderAcik);
        enableCommand(BitBtn11, a->durumSorAcik);
        enableCommand(BitBtn12, a->iptalAcik);
        enableCommand(BitBtn17, a->tekrarGonderAcik);
        KontrolleriAcKapa(a->alanlarKilitli);
    }
    BitBtn13->setVisible(f.field(QStringLiteral("EFATURAUBLXML")).asBytes().size() > 6);
    DurumPaneli0->setText(f.field(QStringLiteral("EFATURASTATUSSTR")).asString());
    // A draft approved or a status read here freezes the date at once, not at the next opening.
    TarihSayiKapat();
}

void TfrmFatura::KontrolleriAcKapa(bool kapali)
{
    for (const char* ad : {"DBEditDosyaYil", "DBEditDosyaNo"})
        if (QWidget* e = Bilesen(QString::fromLatin1(ad))) {
            setFieldReadOnly(e, kapali);
            setBaseColour(e, lockColour(kapali));
        }
    // The customs-file commands, the currency, the invoice type code and the e-mail delivery.
    for (const char* ad : {"BitBtn5", "BitBtn4"})
        enableCommand(Bilesen<QAbstractButton>(QString::fromLatin1(ad)), !kapali);
    for (const char* ad : {"RadioLiraTuru", "RadioIslemTipi", "DBCheckBoxEPosta"})
        if (QWidget* w = Bilesen(QString::fromLatin1(ad)))
            w->setEnabled(!kapali);
    lockBlocks(KilitBloklari(faturaTuru_), kapali);
    HarcamaBirimiAcKapa();
    if (!kapali) {
        // Unlocking gives every edit the window's colour and makes it writable:
        // the empty-field colouring and the free rows' own locks come back.
        AlanKontrol();
        AciklamaAlanKontrol();
    }
}

void TfrmFatura::HarcamaBirimiAcKapa()
{
    if (faturaTuru_ == 0 || faturaTuru_ == 2)
        for (const char* ad : {"DBAciklama", "LabelAciklamaNotu"})
            if (const form::BuiltField* k = form_.byName(QString::fromLatin1(ad)))
                k->setShown(false);
    const bool kamuEBelgesi = (efaturaTuru_ == 1 || efaturaTuru_ == 2) &&
                              Fatura().field(QStringLiteral("EFATURATEMELTICARI")).asInteger() == 2;
    if (kamuEBelgesi)
        return;
    for (const char* sutun : {"EFAKSIRKETADI", "EFAKVERGINO", "EFAKSEHIR", "EFAKULKEKODU"})
        for (const form::BuiltField* k : form_.fieldsOf(QString::fromLatin1(sutun))) {
            if (QWidget* e = k->widget) {
                setFieldReadOnly(e, true);
                e->setFocusPolicy(Qt::NoFocus);
                setBaseColour(e, lockColour(true));
            }
            if (k->label)
                k->label->setEnabled(false);
        }
    for (const char* ad : {"Button53", "BitBtn15", "BitBtn16"})
        if (auto* b = Bilesen<QAbstractButton>(QString::fromLatin1(ad)))
            enableCommand(b, false);
    // The block's title greyed, as its labels are.
    if (QWidget* blok = form_.group(QStringLiteral("PanelHarcamaBirimi"))) {
        QPalette p = blok->palette();
        p.setColor(QPalette::Active, QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
        p.setColor(QPalette::Inactive, QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
        blok->setPalette(p);
    }
}

} // namespace kf
