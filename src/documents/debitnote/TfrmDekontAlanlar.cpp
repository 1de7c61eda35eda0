// The fields' helpers: pick lists and the firm, names beside codes, today
// buttons, the scanned copy, the note, F4 and F10, Turkish capitals, the
// wheel over the customs block, the project codes and firm references, and
// the buttons whose commands higher folders provide.
#include "documents/debitnote/TfrmDekont.h"

#include "core/DM1.h"
#include "core/calculator/HesapMakinasiAc.h"
#include "core/dm/SatirAtamalari.h"
#include "core/helpers/BelgePencereleri.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/GununTarihi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/sidetables/YanKaydiGir.h"
#include "core/sidetables/YanSatirListesi.h"
#include "documents/debitnote/DekontYerlesimleri.h"
#include "documents/debitnote/rules/DekontSecimleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

namespace kf {

namespace {

// Edits typed in Turkish capitals: client, invoice, customs office,
// registration, project name, country and delivery terms (the number and
// date edits take digits only).
const char* const kBuyukHarfli[] = {"FTDCADDE",      "FTDPOSTAKODU", "FTDILILCE",   "FTDVERGIDAIRESI",
                                    "FTDVERGINO",    "FTDFATURASERI", "FTDGUMRUGU", "FTDTESCILNO",
                                    "FTDPROJEADI",   "FTDGELDIGIGITTIGIULKE", "FTDTESLIMSEKLI"};
// Entering these scrolls the customs block back to its top.
const char* const kUstSutunlar[] = {"FTDFATURASERI", "FTDFATURAYIL", "FTDFATURANO"};
// F10 opens the calculator beside these.
const char* const kHesapSutunlari[] = {"FTDCIFKIYMETI", "FTDMIKTARI", "FTDFATURATUTARI"};

DekontPencereleri varsayilanPencereler(TfrmDekont* ekran, TDM1* dm)
{
    DekontPencereleri p;
    p.Secim = DugmeSecimi;
    p.DosyaSec = TaramaDosyasiSecimi(ekran);
    p.DosyaAc = KabuktaAc;
    p.Not = NotPenceresi(*dm, ekran);
    p.DosyaAra = [ekran] { ekran->DosyaAramasiAc(); };
    return p;
}

} // namespace

void TfrmDekont::yaz(const QString& sutun, const QVariant& deger)
{
    Dataset& d = Dekont();
    if (!d.isEditing())
        d.edit();
    d.field(sutun).setValue(deger);
}

void TfrmDekont::AlanKomutlariniBagla()
{
    Pencereler = varsayilanPencereler(this, &dm_);
    SecimDugmeleriniBagla(this, this, DekontSecimDugmeleri(), [this](const SecimDugmesi& d) { SecimYap(d); });
    const std::pair<const char*, void (TfrmDekont::*)()> dugmeler[] = {
        {"ButtonFirmaTemizle", &TfrmDekont::FirmaTemizle},
        {"SpeedButtonDosyaSec", &TfrmDekont::DosyaSec},
        {"SpeedButtonDosyaTemizle", &TfrmDekont::DosyaTemizle},
        {"AdvGlowButtonNot", &TfrmDekont::NotGoster},
    };
    for (const auto& [ad, islem] : dugmeler)
        if (auto* b = Bilesen<QAbstractButton>(QString::fromLatin1(ad)))
            connect(b, &QAbstractButton::clicked, this, command([this, islem = islem] { (this->*islem)(); }));
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] { Kaydet(); });

    for (const form::BuiltField& k : form_.fields()) {
        const QString sutun = k.column();
        if (k.todayButton)
            connect(k.todayButton, &QAbstractButton::clicked, this, command([this, sutun] {
                        GununTarihiYaz(Dekont(), sutun, AlanWidget(sutun), Pencereler.Saat.today());
                    }));
        if (k.nameBox)
            if (auto* e = qobject_cast<QLineEdit*>(k.widget))
                connect(e, &QLineEdit::editingFinished, this, [this] { KodAdlariniGoster(); });
    }
    for (const char* s : kBuyukHarfli)
        for (const form::BuiltField* k : form_.fieldsOf(QString::fromLatin1(s)))
            if (auto* e = qobject_cast<QLineEdit*>(k->widget))
                BuyukHarfYaz(e);
    if (auto* doviz = Bilesen<QButtonGroup>(QStringLiteral("RadioGroupDovizGrubu")))
        connect(doviz, &QButtonGroup::idClicked, this, [this] { ParaBirimiGoster(); });
    if (auto* yol = Bilesen<QWidget>(QStringLiteral("DBEditDekontPath")))
        yol->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* yeni) {
        if (!yeni || yeni->window() != this)
            return;
        for (const char* s : kUstSutunlar)
            if (yeni == AlanWidget(QString::fromLatin1(s)))
                ScrollBox1->verticalScrollBar()->setValue(0);
    });

    addPickKey(this, [this] { SecimTusu(); });
    connect(shortcut(this, QStringLiteral("ActionF10"), Qt::Key_F10), &QAction::triggered, this,
            command([this] { HesapTusu(); }));

    YanSatirListesiBagla(this, {dm_.AQDProjeKodu, Bilesen<QTableView>(QStringLiteral("DBGridProjeKodu")),
                                Bilesen<QAbstractButton>(QStringLiteral("BitBtnKodEkle")),
                                Bilesen<QAbstractButton>(QStringLiteral("BitBtnKodSil")),
                                QStringLiteral("Proje kodu silinecek mi?"), [this](bool yeni) {
                                    dm_.YeniProjeKodu = yeni;
                                    YanKaydiGir g(*dm_.AQDProjeKodu, Dekont(), "FTDEKONTID", yeni,
                                                  {QStringLiteral("Proje Kodu Giriş & Güncelleme"),
                                                   QStringLiteral("Proje Kodu"), QStringLiteral("KODU")},
                                                  this);
                                    g.exec();
                                }});
    YanSatirListesiBagla(this, {dm_.AQFtdFirmaReferans, Bilesen<QTableView>(QStringLiteral("DBGridFirmaReferans")),
                                Bilesen<QAbstractButton>(QStringLiteral("BitBtnRefEkle")),
                                Bilesen<QAbstractButton>(QStringLiteral("BitBtnRefSil")),
                                QStringLiteral("Firma Referans silinecek mi?"), [this](bool yeni) {
                                    dm_.YeniFirmaReferans = yeni;
                                    YanKaydiGir g(*dm_.AQFtdFirmaReferans, Dekont(), "FTDEKONTID", yeni,
                                                  {QStringLiteral("Firma Referans Giriş & Güncelleme"),
                                                   QStringLiteral("Firma Referans"), QStringLiteral("FIRMAREFERANSNO")},
                                                  this);
                                    g.exec();
                                }});

    hangCommand<DekontKomutlari>(AdvGlowButtonOngoruntu, {DekontKomutu::Ongoruntu, dekontTuru_});
    hangCommand<DekontKomutlari>(AdvGlowButtonYaz, {DekontKomutu::Yaz, dekontTuru_});
    hangCommand<DekontKomutlari>(AdvGlowButtonMarjin, {DekontKomutu::MarjinAyar});
    hangCommand<DekontKomutlari>(BitBtnUstYazi, {DekontKomutu::UstYazi});
    hangCommand<DekontKomutlari>(BitBtnUstYazi2, {DekontKomutu::UstYazi2});
    const std::pair<const char*, DekontKomutu> dosyaKomutlari[] = {
        {"BitBtnKelvoDosya", DekontKomutu::KelvoDosyaGetir},
        {"BitBtnTescilNodan", DekontKomutu::TescilNodanGetir},
        {"ButtonTescilNodanGetir", DekontKomutu::BeyannameGetir},
        {"BitBtnFaturaGetir", DekontKomutu::FaturaGetir}};
    for (const auto& [ad, komut] : dosyaKomutlari)
        if (auto* b = Bilesen<QAbstractButton>(QString::fromLatin1(ad))) {
            hangCommand<DekontKomutlari>(b, {komut});
            connect(b, &QAbstractButton::clicked, this, [this, k = komut] { KomutCalistir(k); });
        }
    connect(AdvGlowButtonOngoruntu, &QPushButton::clicked, this, [this] { Ongoruntu(); });
    connect(AdvGlowButtonYaz, &QPushButton::clicked, this, [this] { Yaz(); });
    connect(AdvGlowButtonMarjin, &QPushButton::clicked, this, [this] {
        dm_.AyarlanacakMarjinId = 2;
        KomutCalistir(DekontKomutu::MarjinAyar);
    });
    connect(BitBtnUstYazi, &QPushButton::clicked, this, [this] { KomutCalistir(DekontKomutu::UstYazi); });
    connect(BitBtnUstYazi2, &QPushButton::clicked, this, [this] { KomutCalistir(DekontKomutu::UstYazi2); });
}

void TfrmDekont::SecimYap(const SecimDugmesi& d)
{
    SecimDugmesiniUygula(Dekont(), d, Pencereler.Secim);
    const QString sutun = QString::fromLatin1(d.sutun);
    if (sutun == QLatin1String("FTDFIRMA")) {
        // Without a choice the current firm's address is read again, over any edits.
        const qint64 firma = Dekont().field(sutun).asInteger();
        if (firma > 0) {
            Adres = AdresBilgisiGetir(firma);
            AtamalariUygula(Dekont(), FirmaKopyasiOlustur(Adres, kDekontFirmaSutunlari));
        }
        return;
    }
    KodAdlariniGoster();
}

void TfrmDekont::FirmaTemizle()
{
    yaz(QStringLiteral("FTDFIRMA"), 0);
    for (const char* s : {"FTDADI", "FTDCADDE", "FTDPOSTAKODU", "FTDILILCE", "FTDVERGIDAIRESI", "FTDVERGINO"})
        yaz(QString::fromLatin1(s), QString());
}

void TfrmDekont::KodAdlariniGoster()
{
    for (const form::BuiltField& k : form_.fields()) {
        if (!k.nameBox || !k.def->nameTable)
            continue;
        const QString kod = Dekont().field(k.column()).asString();
        QString ad;
        runCommand([&] { ad = KodAdiGetir(QString::fromLatin1(k.def->nameTable), kod); });
        k.nameBox->setText(ad);
    }
}

void TfrmDekont::DosyaSec()
{
    const QString dosya = Pencereler.DosyaSec(Dekont().field(QStringLiteral("FTDDEKONTPATH")).asString());
    if (!dosya.isEmpty())
        yaz(QStringLiteral("FTDDEKONTPATH"), dosya);
}

void TfrmDekont::DosyaTemizle()
{
    yaz(QStringLiteral("FTDDEKONTPATH"), QString());
}

void TfrmDekont::DosyaAc()
{
    const QString dosya = Dekont().field(QStringLiteral("FTDDEKONTPATH")).asString();
    if (!dosya.isEmpty() && QFileInfo(dosya).isFile())
        Pencereler.DosyaAc(dosya);
}

void TfrmDekont::NotGoster()
{
    if (Pencereler.Not)
        Pencereler.Not(QStringLiteral("DEKONT"));
}

bool TfrmDekont::SecimTusu()
{
    static const char* const kFirmaDugmesi[] = {"ButtonFirmaSec"};
    return clickFocusedPickButton(form_, kFirmaDugmesi, DekontF4Sutunlari());
}

bool TfrmDekont::HesapTusu()
{
    QWidget* odak = QApplication::focusWidget();
    for (const char* s : kHesapSutunlari) {
        const QString sutun = QString::fromLatin1(s);
        if (!odak || odak != AlanWidget(sutun))
            continue;
        const QPoint ekranda = odak->mapToGlobal(QPoint(0, 0));
        Field& alan = Dekont().field(sutun);
        if (!Dekont().isEditing())
            Dekont().edit();
        return sutun == QLatin1String("FTDCIFKIYMETI")
                   ? HesapMakinasiAcCurrency(alan, odak, false, ekranda.y() - odak->y(), ekranda.x() - odak->x(), this)
                   : HesapMakinasiAc(alan, odak, false, ekranda.y() - odak->y(), ekranda.x() - odak->x(), this);
    }
    return false;
}

void TfrmDekont::ParaBirimiGoster()
{
    if (auto* l = Bilesen<QLabel>(QStringLiteral("LabelParaBirimi")))
        l->setText(DekontParaBirimiEtiketi(int(Dekont().field(QStringLiteral("FTDLIRATURU")).asInteger())));
}

bool TfrmDekont::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick && o->objectName() == QLatin1String("DBEditDekontPath")) {
        runCommand([this] { DosyaAc(); });
        return true;
    }
    return DocumentScreen::eventFilter(o, e);
}

} // namespace kf
