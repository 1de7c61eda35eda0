#include "core/address/TfrmAdresGir.h"

#include "core/DM1.h"
#include "core/address/AdresKurallari.h"
#include "core/address/AdresTurleri.h"
#include "core/helpers/Sorgu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace kf {

namespace {

// The codes whose names stand beside them, and the table that names them.
struct KodAdi {
    const char* sutun;
    const char* tablo;
    QLabel* TfrmAdresGir::*etiket;
};
const KodAdi kKodAdlari[] = {
    {"ULKEKODU", "ULKELER", &TfrmAdresGir::UlkeAdi},
    {"GENELSEKRETERLIKKODU", "GENELSEKRETERLIKLER", &TfrmAdresGir::GenelSekreterlikAdi},
    {"BIRLIKKODU", "BIRLIKKODLARI", &TfrmAdresGir::BirlikAdi},
    {"EFHARCAMABIRIMIULKE", "ULKELER", &TfrmAdresGir::HarcamaUlkeAdi},
    {"FATURADOVIZ", "DOVIZCINSLERI", &TfrmAdresGir::DovizAdi},
};

const QString kFirmaSutunlari = QStringLiteral("ADI,VERGINO,ADRESID,CADDE,POSTAKODU,ILILCE");

} // namespace

TfrmAdresGir::TfrmAdresGir(TDM1& dm, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , ds_(*dm.DsAdres)
{
    binder_ = new Binder(ds_, this);
    Yerlesim();
    setWindowTitle(AdresGirisBasligi(dm_.SecilenAdresTipi));

    connect(KaydetDugmesi, &QPushButton::clicked, this, &TfrmAdresGir::Kaydet);
    connect(IliskiEkleDugmesi, &QPushButton::clicked, this, &TfrmAdresGir::IliskiEkle);
    connect(IliskiSilDugmesi, &QPushButton::clicked, this, &TfrmAdresGir::IliskiSil);

    const QString ulkeler = QStringLiteral("ULKELER"), kodAdi = QStringLiteral("KODU,ADI");
    auto ulkeSec = [this, ulkeler, kodAdi] {
        Sec("ULKEKODU", QStringLiteral("Ülke Seçimi"), ulkeler, kodAdi, true, 9);
    };
    connect(UlkeSecDugmesi, &QPushButton::clicked, this, ulkeSec);
    addFieldPickKey(kutu(QStringLiteral("ULKEKODU")), this, ulkeSec);
    connect(HarcamaUlkeSecDugmesi, &QPushButton::clicked, this, [=, this] {
        Sec("EFHARCAMABIRIMIULKE", QStringLiteral("Ülke Seçimi"), ulkeler, kodAdi, true, 9);
    });
    connect(DovizSecDugmesi, &QPushButton::clicked, this, [=, this] {
        Sec("FATURADOVIZ", QStringLiteral("Döviz Cinsi Seçimi"), QStringLiteral("DOVIZCINSLERI"), kodAdi, true, 9);
    });
    connect(GenelSekreterlikSecDugmesi, &QPushButton::clicked, this, [=, this] {
        const QString once = ds_.field(QStringLiteral("GENELSEKRETERLIKKODU")).asString();
        Sec("GENELSEKRETERLIKKODU", QStringLiteral("Genel Sekreterlik Kodu Seçimi"),
            QStringLiteral("GENELSEKRETERLIKLER"), kodAdi, false, 9);
        // A union belongs to its secretariat.
        if (ds_.field(QStringLiteral("GENELSEKRETERLIKKODU")).asString() != once) {
            ds_.field(QStringLiteral("BIRLIKKODU")).setString(QString());
            AdlariGoster();
        }
    });
    connect(BirlikSecDugmesi, &QPushButton::clicked, this, [=, this] {
        const QString sekreterlik = ds_.field(QStringLiteral("GENELSEKRETERLIKKODU")).asString().trimmed();
        if (sekreterlik.isEmpty()) {
            showErrorMessage(QStringLiteral("HATA: \"Genel Sekreterlik Kodu\" seçilmeden \"Birlik Kodu\" seçilemez!"));
            return;
        }
        bool sayi = false;
        const int kod = sekreterlik.toInt(&sayi);
        Sec("BIRLIKKODU", QStringLiteral("Birlik Kodu Seçimi"), QStringLiteral("BIRLIKKODLARI"), kodAdi, false,
            sayi ? kod : 0);
    });
    auto musavirSec = [this] {
        const QString secilen =
            SecimYap(QStringLiteral("Muhasebeci/Mali Müşavir Seçimi"), QStringLiteral("ADRES"), kFirmaSutunlari,
                     QStringLiteral("ADRESID"), ds_.field(QStringLiteral("MALIMUSAVIRKODU")).asString(), true,
                     MaliMusavir);
        if (!ds_.isEditing())
            ds_.edit();
        ds_.field(QStringLiteral("MALIMUSAVIRKODU")).setString(secilen);
        MusavirAdi->setText(FirmaAdiGetir(secilen));
    };
    connect(MusavirSecDugmesi, &QPushButton::clicked, this, musavirSec);
    addFieldPickKey(MusavirSecDugmesi, this, musavirSec);
    connect(MusavirTemizleDugmesi, &QPushButton::clicked, this, [this] {
        if (!ds_.isEditing())
            ds_.edit();
        ds_.field(QStringLiteral("MALIMUSAVIRKODU")).clear();
        MusavirAdi->clear();
    });
    // Leaving a code shows its name.
    for (const KodAdi& k : kKodAdlari)
        connect(kutu(QString::fromLatin1(k.sutun)), &QLineEdit::editingFinished, this, &TfrmAdresGir::AdlariGoster);
}

TfrmAdresGir::~TfrmAdresGir() = default;

void TfrmAdresGir::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    const int tur = dm_.SecilenAdresTipi;
    Sayfalar->setCurrentIndex(0);
    setWindowTitle(AdresGirisBasligi(tur));
    FirmaAlanlari(AdresFirmaTuru(tur));

    if (dm_.YeniAdres) {
        ds_.append();
        ds_.field(QStringLiteral("ADRESSAHIBICINSI")).setInteger(tur);
        ds_.field(QStringLiteral("KIMLIKTURUKODU")).setInteger(1);
        ds_.field(QStringLiteral("MALIMUSAVIRKENDISI")).setInteger(0);
        for (const char* s : {"TSC_MESAJGONDER", "IMZASIRKULERIBITIMTARIHIVAR", "VEKALETBITIMTARIHIVAR", "IPTAL",
                              "KAPANMAMESAJGONDER"})
            ds_.field(QString::fromLatin1(s)).setBoolean(false);
        ds_.field(QStringLiteral("VERGINOTIPI")).setInteger(0);
    } else {
        ds_.edit();
        if (AdresFirmaTuru(tur))
            MusavirAdi->setText(FirmaAdiGetir(ds_.field(QStringLiteral("MALIMUSAVIRKODU")).asString()));
    }
    AdlariGoster();

    Dataset* iliski = dm_.DsAdresAdresIliskisi;
    iliski->setConnection(dm_.ADOConnection1);
    iliski->reopen(QStringLiteral("ADRESID"), ds_.field(QStringLiteral("ADRESID")).asInteger());

    DovizGrubu->setVisible(PdTablolariVar());
    kutu(QStringLiteral("ADI"))->setFocus();
}

void TfrmAdresGir::FirmaAlanlari(bool gorunur)
{
    for (QWidget* w : firmaAlanlari_)
        w->setVisible(gorunur);
}

void TfrmAdresGir::AdlariGoster()
{
    for (const KodAdi& k : kKodAdlari) {
        const QString kod = ds_.isOpen() ? ds_.field(QString::fromLatin1(k.sutun)).asString() : QString();
        (this->*(k.etiket))->setText(kod.trimmed().isEmpty() ? QString() : KodAdiGetir(QString::fromLatin1(k.tablo), kod));
    }
}

void TfrmAdresGir::Sec(const char* sutun, const QString& baslik, const QString& tablo, const QString& listelenecek,
                       bool adaGore, int adresTuru)
{
    Field& f = ds_.field(QString::fromLatin1(sutun));
    const QString secilen = SecimYap(baslik, tablo, listelenecek, QStringLiteral("KODU"), f.asString(), adaGore,
                                     adresTuru);
    if (!ds_.isEditing())
        ds_.edit();
    if (secilen != f.asString())
        f.setString(secilen);
    AdlariGoster();
}

bool TfrmAdresGir::odakla(const QString& sutun)
{
    if (QLineEdit* e = kutu(sutun)) {
        Sayfalar->setCurrentWidget(Sayfalar->widget(0));
        e->setFocus();
    }
    return false;
}

void TfrmAdresGir::Kaydet()
{
    if (const QString h = AdHatasi(ds_.field(QStringLiteral("ADI")).asString()); !h.isEmpty()) {
        showErrorMessage(h);
        odakla(QStringLiteral("ADI"));
        return;
    }
    if (const QString h = PostaKoduHatasi(ds_.field(QStringLiteral("POSTAKODU")).asString()); !h.isEmpty()) {
        showErrorMessage(h);
        odakla(QStringLiteral("POSTAKODU"));
        return;
    }
    if (ds_.field(QStringLiteral("VEKALETBITIMTARIHIVAR")).asBoolean() &&
        ds_.field(QStringLiteral("VEKALETBITIMTARIHI")).isNull()) {
        showErrorMessage(QStringLiteral("HATA: Vekalet bitim tarihi girilmemiş!"));
        odakla(QStringLiteral("VEKALETBITIMTARIHI"));
        return;
    }
    const QString vergiNo = ds_.field(QStringLiteral("VERGINO")).asString();
    if (dm_.YeniAdres && ds_.field(QStringLiteral("KIMLIKTURUKODU")).asInteger() == 1 && !vergiNo.isEmpty()) {
        Connection* c = DsAdresKontrolBaglantisi ? DsAdresKontrolBaglantisi : ds_.connection();
        const QList<AyniVergiNoluAdres> ayni = AyniVergiNoluAdresler(*c, vergiNo);
        if (!ayni.isEmpty() && !askYesNo(AyniVergiNoSorusu(ayni))) {
            odakla(QStringLiteral("VERGINO"));
            return;
        }
    }
    if (!runCommand([&] { ds_.post(); }))
        return;
    dm_.YeniAdres = false;
    dm_.DsAdresAdresIliskisi->close();
    accept();
}

void TfrmAdresGir::reject()
{
    if (ds_.isEditing())
        ds_.cancel();
    dm_.DsAdresAdresIliskisi->close();
    QDialog::reject();
}

void TfrmAdresGir::IliskiEkle()
{
    if (dm_.YeniAdres) {
        showErrorMessage(QStringLiteral("HATA: Önce adres kaydını yaparak firma ilişkilendirmesi yapın."));
        return;
    }
    const bool yurtDisi = ds_.field(QStringLiteral("ADRESSAHIBICINSI")).asInteger() == YurtDisiFirma;
    const QString secilen =
        SecimYap(yurtDisi ? QStringLiteral("Yurt İçi Firma Seçimi") : QStringLiteral("Yurt Dışı Firma Seçimi"),
                 QStringLiteral("ADRES"), kFirmaSutunlari, QStringLiteral("ADRESID"), QStringLiteral("0"), true,
                 yurtDisi ? YurtIciFirma : YurtDisiFirma);
    if (secilen.isEmpty() || secilen == QLatin1String("0"))
        return;
    Dataset& iliski = *dm_.DsAdresAdresIliskisi;
    const int ilisikiSutunu = iliski.field(QStringLiteral("ILISKILIADRESID")).index();
    for (int r = 0; r < iliski.recordCount(); ++r) {
        if (iliski.cell(r, ilisikiSutunu).toString() == secilen) {
            showInfoMessage(QStringLiteral("BİLGİ: Firma daha önceden ilişkilendirilmiş."));
            return;
        }
    }
    const bool eklendi = runCommand([&] {
        iliski.append();
        iliski.field(QStringLiteral("ADRESID")).setInteger(ds_.field(QStringLiteral("ADRESID")).asInteger());
        iliski.field(QStringLiteral("ILISKILIADRESID")).setInteger(secilen.toLongLong());
        iliski.post();
    });
    if (!eklendi && iliski.isEditing())
        iliski.cancel();
}

void TfrmAdresGir::IliskiSil()
{
    KayitSilOnayli(*dm_.DsAdresAdresIliskisi);
}

} // namespace kf
