// The save and the field locks of the invoice screen. The checks, the writing
// steps and the status rules are plain functions (invoicing/save); this file
// shows their messages, moves the focus and switches the widgets.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "core/lookup/BelgeAramalari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/save/EFaturaDurumKurallari.h"
#include "invoicing/save/FaturaKaydet.h"
#include "invoicing/save/KayitKontrolleri.h"
#include "invoicing/screen/KilitBloklari.h"
#include "invoicing/screen/KontrolKilidi.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kf {

namespace {

QDateTime simdi()
{
    const QDateTime t = QDateTime::currentDateTime();
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

// A radio group takes the focus on its chosen (or first) button.
void odakla(QWidget* w)
{
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QAbstractButton* ilk = nullptr;
        for (QAbstractButton* b : g->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(g))
                continue;
            if (!ilk || b->isChecked())
                ilk = b;
            if (b->isChecked())
                break;
        }
        if (ilk)
            w = ilk;
    }
    w->setFocus(Qt::OtherFocusReason);
}

} // namespace

bool TfrmFatura::KayitKontrolleriniYap()
{
    const auto tutmayanlar = TutmayanKontroller(KayitDegerleriOku(Fatura()), EFaturaUlkeKoduGetir);
    for (const KayitKontrolu* k : tutmayanlar) {
        if (k->tur == KontrolTuru::Soru) {
            if (askOkCancel(k->mesaj))
                continue;
        } else {
            showMessage(MessageKind::Information, k->mesaj);
        }
        // The focus goes to the field only where the screen shows it.
        if (QWidget* w = AlanWidget(QString::fromLatin1(k->odakSutunu)); w && w->isVisibleTo(this) && w->isEnabled())
            odakla(w);
        return false;
    }
    return true;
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
    o.kullanici = dm_.KullaniciLOGON;
    o.simdi = simdi();
    o.faaliyetDamgasi = FaaliyetRaporEkGuncelle;
    try {
        if (FaturaKaydet(*dm_.ADOConnection1, f, o) != KayitSonucu::Kaydedildi)
            return false;
    } catch (const std::exception& e) {
        showError(e);
        return false;
    }

    if (yeni) {
        dm_.YeniFatura = false;
        KomutAcKapa(AdvGlowButton1, true);
        KomutAcKapa(AdvGlowButton2, efaturaTuru_ == 0);
        KomutAcKapa(AdvGlowButton6, efaturaTuru_ > 0);
    }
    if (baslatan && baslatan == BitBtn2)
        showInfoMessage(QStringLiteral("Fatura bilgileri kaydedildi"));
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
    const TarihSayiKilidi k = TarihSayiKilidiGetir(efaturaTuru_, dm_.SuperKullanici == 1,
                                                   Fatura().field(QStringLiteral("EFATURASTATUS")).value());
    for (const char* ad : {"DBEditSeri", "DBEditNo", "DBEditYil"})
        if (QWidget* w = Bilesen(QString::fromLatin1(ad)))
            w->setEnabled(k.numaraAcik);
    if (QWidget* w = Bilesen(QStringLiteral("DBEdit3")))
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
        KomutAcKapa(BitBtn10, a->gonderAcik);
        KomutAcKapa(BitBtn11, a->durumSorAcik);
        KomutAcKapa(BitBtn12, a->iptalAcik);
        KomutAcKapa(BitBtn17, a->tekrarGonderAcik);
        KontrolleriAcKapa(a->alanlarKilitli);
    }
    BitBtn13->setVisible(f.field(QStringLiteral("EFATURAUBLXML")).asBytes().size() > 6);
    DurumPaneli0->setText(f.field(QStringLiteral("EFATURASTATUSSTR")).asString());
}

void TfrmFatura::KontrolleriAcKapa(bool kapali)
{
    for (const char* ad : {"DBEditDosyaYil", "DBEditDosyaNo"})
        if (QWidget* e = Bilesen(QString::fromLatin1(ad))) {
            AlanSaltOkunur(e, kapali);
            ZeminRengiVer(e, KilitRengi(kapali));
        }
    // The customs-file commands, the currency, the invoice type code and the e-mail delivery.
    for (const char* ad : {"BitBtn5", "BitBtn4"})
        KomutAcKapa(Bilesen<QAbstractButton>(QString::fromLatin1(ad)), !kapali);
    for (const char* ad : {"RadioLiraTuru", "RadioIslemTipi", "DBCheckBoxEPosta"})
        if (QWidget* w = Bilesen(QString::fromLatin1(ad)))
            w->setEnabled(!kapali);
    for (const KilitBlogu& b : KilitBloklari(faturaTuru_))
        KontrolleriDuzenle(Bilesen(QString::fromLatin1(b.ad)), kapali, QString::fromLatin1(b.haric));
    HarcamaBirimiAcKapa();
    if (!kapali) {
        // Unlocking gives every edit the window's colour and makes it writable:
        // the empty-field colouring and the free rows' own locks come back.
        AlanKontrol();
        AciklamaAlanKontrol();
    }
}

void TfrmFatura::KontrolleriDuzenle(QWidget* Panel, bool Kapali, const QString& HaricKontroller)
{
    KilitIslemleri islemler;
    // The names shown beside codes are the screen's only edits bound to no field.
    islemler.duzEditMi = [this](const QWidget* w) {
        for (const KurulanAlan& k : form_.Alanlar())
            if (k.adKutusu == w)
                return true;
        return false;
    };
    islemler.dugmeAcKapa = [this](QAbstractButton* b, bool acik) { KomutAcKapa(b, acik); };
    islemler.saltOkunurYap = [this](QWidget* w, bool saltOkunur) { AlanSaltOkunur(w, saltOkunur); };
    kf::KontrolleriDuzenle(Panel, Kapali, HaricKontroller, islemler);
}

void TfrmFatura::HarcamaBirimiAcKapa()
{
    if (faturaTuru_ == 0 || faturaTuru_ == 2)
        for (const char* ad : {"DBAciklama", "LabelAciklamaNotu"})
            if (const KurulanAlan* k = form_.AdlaAlan(QString::fromLatin1(ad)))
                k->setGorunur(false);
    const bool kamuEBelgesi = (efaturaTuru_ == 1 || efaturaTuru_ == 2) &&
                              Fatura().field(QStringLiteral("EFATURATEMELTICARI")).asInteger() == 2;
    if (kamuEBelgesi)
        return;
    for (const char* sutun : {"EFAKSIRKETADI", "EFAKVERGINO", "EFAKSEHIR", "EFAKULKEKODU"})
        for (const KurulanAlan* k : form_.SutunAlanlari(QString::fromLatin1(sutun))) {
            if (QWidget* e = k->widget) {
                AlanSaltOkunur(e, true);
                e->setFocusPolicy(Qt::NoFocus);
                ZeminRengiVer(e, KilitRengi(true));
            }
            if (k->etiket)
                k->etiket->setEnabled(false);
        }
    for (const char* ad : {"Button53", "BitBtn15", "BitBtn16"})
        if (auto* b = Bilesen<QAbstractButton>(QString::fromLatin1(ad)))
            KomutAcKapa(b, false);
    // The block's title greyed, as its labels are.
    if (QWidget* blok = form_.Grup(QStringLiteral("PanelHarcamaBirimi"))) {
        QPalette p = blok->palette();
        p.setColor(QPalette::Active, QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
        p.setColor(QPalette::Inactive, QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
        blok->setPalette(p);
    }
}

} // namespace kf
