// Opening a new or a stored invoice, laying the screen out for its layout,
// and what happens when the screen shows (batch printing, a customs file
// handed over by the main window).
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "invoicing/screen/FaturaYerlesimleri.h"
#include "invoicing/screen/YeniFaturaVarsayilanlari.h"
#include "invoicing/screen/commands/FaturaEkranKomutlari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace kf {

namespace {

const char* const kSabitSutunlari[] = {"FTKDVSABITI", "FTSTOPAJSABITI", "FTMSFSABITI", "FTGVTEVKIFATSABITI",
                                       "FTILGISABITI"};

} // namespace

void TfrmFatura::FormCreate()
{
    SecilenDosyaYil = 0;
    SecilenDosyaNo = 0;
    setOpened(FaturayiAc());
    faturaTuru_ = dm_.Sabit.FaturaTuru;
    if (opened())
        efaturaTuru_ = int(Fatura().field(QStringLiteral("EFATURATYPE")).asInteger());
    EkraniKur();
    if (!opened())
        return;
    AlanlariBagla();
    AlanKontroluBagla();
    ToplamlariBagla();
    KomutlariBagla();
    DosyaKomutlariniBagla();
    AlanKomutlari = new FaturaEkranKomutlari(*this, dm_);

    if (dm_.YeniFatura)
        YeniFaturaDoldur();
    else
        KayitliFaturayiHazirla();
    BelgeTuruneGoreDuzenle();
    YerlesimiUygula();
    AlanKontrol();
    AciklamaAlanKontrol();
    IslemYapanGoster();
    eFaturaStatusSettings();
    HarcamaBirimiAcKapa();
}

bool TfrmFatura::FaturayiAc()
{
    // The settings row: layout and currency of new invoices, and the defaults.
    Dataset& sabit = *dm_.AQSabit;
    sabit.close();
    sabit.open();
    QVariantMap sabitler;
    const int tip = sabit.isEmpty() ? 0 : int(sabit.field(QStringLiteral("FTFATURATIPI")).asInteger());
    if (tip < 1) {
        dm_.Sabit.FaturaTuru = 0;
    } else {
        dm_.Sabit.FaturaTuru = tip;
        dm_.Sabit.LiraTuru = int(sabit.field(QStringLiteral("FTLIRATURU")).asInteger());
    }
    if (!sabit.isEmpty())
        for (const char* s : kSabitSutunlari)
            sabitler.insert(QString::fromLatin1(s), sabit.field(QString::fromLatin1(s)).value());
    sabit.close();

    Dataset& f = *dm_.AQFatura;
    f.setSql(Select{.from = {QStringLiteral("FTFATURA")}, .where = {QStringLiteral("FTFATURAID = :FTFATURAID")}});
    f.reopen(QStringLiteral("FTFATURAID"), dm_.YeniFatura ? 0 : dm_.CalisilanFaturaID);

    if (dm_.YeniFatura) {
        YeniFaturaGirdisi g;
        g.efaturaTuru = dm_.SecilenYeniFaturaTipi;
        g.senaryo = dm_.SecilenYeniFaturaTemelTicari;
        g.faturaTuru = dm_.Sabit.FaturaTuru;
        g.simdi = Saat.now();
        g.simdi.setTime(QTime(g.simdi.time().hour(), g.simdi.time().minute(), g.simdi.time().second()));
        g.kullanici = dm_.Kullanici.KullaniciLOGON;
        g.entegrator = dm_.Sabit.EFaturaService;
        g.sabitler = sabitler;
        // Without a pool to read the screen opens all the same, after the message.
        runCommand([&] {
            if (const NumaraHavuzu* havuz = FaturaHavuzu(g.efaturaTuru)) {
                const Oneri o = havuz->propose(*dm_.ADOConnection1, g.simdi.date().year());
                g.numara = OnerilenFaturaNo{o.seri, o.no};
            }
        });
        f.append();
        AtamalariUygula(f, YeniFaturaVarsayilanlari(g));
        return true;
    }

    if (f.isEmpty()) {
        f.close();
        showErrorMessage(QStringLiteral("HATA: %1 numaralı fatura bulunamadı!").arg(dm_.CalisilanFaturaID));
        return false;
    }
    f.edit();
    const int tipKodu = int(f.field(QStringLiteral("FTFATURATIPKODU")).asInteger());
    dm_.Sabit.FaturaTuru = (tipKodu >= 0 && tipKodu <= 6) ? tipKodu : 0;
    return true;
}

void TfrmFatura::YeniFaturaDoldur()
{
    Dataset& f = Fatura();
    bool sayi = false;
    const qint64 firma = dm_.SecilenFTBFirmaID.trimmed().toLongLong(&sayi);
    if (sayi && firma > 0) {
        f.field(QStringLiteral("FTADRESID")).setInteger(firma);
        FirmaBilgileriniAktar(FirmaKopyaKaynagi::Acilis);
        if (efaturaTuru_ > 0 && f.field(QStringLiteral("EFATURATEMELTICARI")).asInteger() == 2) {
            AtamalariUygula(f, HarcamaBirimiKopyasi(Adres));
            KodAdiniGoster(QStringLiteral("EFAKULKEKODU"));
        }
    }
    enableCommand(AdvGlowButton1, false);
    enableCommand(AdvGlowButton2, false);
    enableCommand(AdvGlowButton6, false);
    if (QWidget* proje = form_.group(QStringLiteral("Panel13Proje")))
        proje->setEnabled(false);
}

void TfrmFatura::KayitliFaturayiHazirla()
{
    Dataset& f = Fatura();
    KodAdlariniGoster();
    enableCommand(AdvGlowButton1, true);
    enableCommand(AdvGlowButton2, true);
    enableCommand(AdvGlowButton6, efaturaTuru_ > 0);
    const QVariant id = f.field(QStringLiteral("FTFATURAID")).value();
    for (Dataset* yan : {dm_.AQFtProjeKodu, dm_.AQFtFirmaReferans}) {
        yan->reopen(QStringLiteral("FTFATURAID"), id);
    }
    if (QWidget* proje = form_.group(QStringLiteral("Panel13Proje")))
        proje->setEnabled(true);
    if (auto* b = Bilesen<QPushButton>(QStringLiteral("BitBtn3")))
        b->setEnabled(false);
    TarihSayiKapat();
    const QString vergiNo = f.field(QStringLiteral("FTVERGINO")).asString();
    const QVariant durum = f.field(QStringLiteral("EFATURASTATUS")).value();
    if (efaturaTuru_ == 1 && !vergiNo.isEmpty() && durum.isValid() && durum.toInt() < 0)
        EtiketGetir(vergiNo, false);
}

void TfrmFatura::YerlesimiUygula()
{
    const YerlesimTanimi& y = YerlesimTanimiGetir(faturaTuru_);
    if (LabelFaturaTipi)
        LabelFaturaTipi->setText(YerlesimEtiketi(int(Fatura().field(QStringLiteral("FTFATURATIPKODU")).asInteger())));
    for (const char* ad : y.goster)
        if (const form::BuiltField* k = form_.byName(QString::fromLatin1(ad)))
            k->setShown(true);
    for (const char* ad : y.gizle)
        if (const form::BuiltField* k = form_.byName(QString::fromLatin1(ad)))
            k->setShown(false);
    AdvGlowButton5->setEnabled(y.hesapLogAcik);
    Fatura().field(QStringLiteral("FTFATURATARIHI")).setDisplayFormat(QStringLiteral("dd.mm.yyyy hh:mm:ss"));
}

void TfrmFatura::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gosterildi_ || !opened())
        return;
    gosterildi_ = true;
    BelgeTuruneGoreGoster();
    if (auto* dosyaNo = Bilesen<QWidget>(QStringLiteral("DBEditDosyaNo")))
        dosyaNo->setFocus();
    // The rest runs once the window has painted: printing and copying may ask
    // questions or show previews of their own.
    QMetaObject::invokeMethod(this, &TfrmFatura::FormShow, Qt::QueuedConnection);
}

void TfrmFatura::FormShow()
{
    if (dm_.OtomatikFaturaDok && AdvGlowButton2->isEnabled()) {
        CheckBox1->setChecked(false);
        AdvGlowButton2Click();
        if (dm_.OtomatikFaturaDok)
            closeAfterBatchPrint();
        return;
    }
    if (SecilenDosyaYil > 0 && SecilenDosyaNo > 0) {
        Dataset& f = Fatura();
        f.field(QStringLiteral("FTDOSYAYIL")).setInteger(SecilenDosyaYil);
        f.field(QStringLiteral("FTDOSYANO")).setInteger(SecilenDosyaNo);
        // "No'dan Ge&tir": the copy of a customs file hangs on that button.
        if (auto* b = Bilesen<QPushButton>(QStringLiteral("BitBtn5")); b && b->isEnabled())
            b->click();
    }
}

} // namespace kf
