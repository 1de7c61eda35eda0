#include "documents/debitnote/lines/TfrmDekontDetay.h"

#include "documents/debitnote/lines/TfrmDekontDetayKDVHesap.h"
#include "documents/debitnote/lines/TfrmMasrafTedarikciFirmaSec.h"

#include "core/DM1.h"
#include "core/calculator/HesapMakinasiAc.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/GununTarihi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "documents/debitnote/DekontKomutlari.h"
#include "documents/debitnote/DekontYerlesimleri.h"
#include "documents/debitnote/rules/DekontDetayAramalari.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/debitnote/rules/DekontToplami.h"
#include "documents/debitnotetypes/rules/DekontBelgesi.h"
#include "documents/shared/BelgeYazimi.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kf {

namespace {

using namespace form;

const ChoiceItem kKdvOran[] = {{"Serbest Rakam", "-1"}, {"KDV 0", "0"}, {"KDV 1", "1"}, {"KDV 10", "10"},
                               {"KDV 20", "20"}};

const Block& detayBloku()
{
    static const Block b{
        "PanelDetay",
        "line",
        {{"PanelBelge", nullptr,
          {widened(code("FTBELGEADI", "Belge Adı", "ButtonBelgeSec", nullptr, nullptr, "DBEditBelgeAdi"), 60),
           button("ButtonKilitAc", "X", SameLine,
                  "Açıklama alanı kilidini kaldırır. (Tablodan getirilen değerlerin değiştirilmesi tavsiye edilmez)"),
           text("BELGEKODU", "Belge Kodu", 0, "EditBelgeKodu", 8),
           text("FTBELGEKODU", "Belge No", 0, nullptr, 16),
           date("FTBELGETARIHI", "Belge Tarihi", nullptr, "SpeedButtonTarih"),
           amount("FTTUTAR", "Tutar"), label("TL", SameLine, "LabelParaBirimi"),
           button("ButtonKdvHesap", "< KDV Hs.", SameLine, "KDV Hesap"),
           choice("FTKDVORANTIPI", "KDV Oran", kKdvOran, 0, "RadioGroupKdvOran"),
           amount("FTKDV", "KDV Tutarı"),
           widened(code("MASRAFTURU", "Masraf Türü", "ButtonMasrafTuru", "QVD_MASRAFTIPLERI", "EditMasrafTuruAdi"), 10),
           widened(code("MASRAFTEDARIKCIKODU", "Masraf Tedarikçi Firma", "ButtonTedarikci", nullptr, "EditTedarikciAdi"),
                   15),
           check("ODENMIS", "Ödendi (Firma hesabından ödendi)"),
           label("<- Ödendi işaretli olanlar toplama dahil edilmez!", SameLine),
           label("Dekont detay tutarı KDV Tutarı + Tutar toplamı kadar olacaktır."),
           label("Ctrl+O: e-Birlik Toplam ödeme getir")}}}};
    return b;
}

const SecimDugmesi kMasrafTuruSecimi{"ButtonMasrafTuru", "MASRAFTURU", "Masraf Türü Seçimi", "QVD_MASRAFTIPLERI",
                                     "KODU,ADI", "KODU", true, true, 9};

} // namespace

TfrmDekontDetay::TfrmDekontDetay(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmDekontDetay"));
    setWindowTitle(QStringLiteral("Dekont Detay Giriş & Güncelleme"));
    setModal(true);
    Pencereler.Secim = DugmeSecimi;
    Pencereler.KdvHesap = [this](const QString& brut, int oran) -> std::optional<DekontDetayPencereleri::KdvHesapSonucu> {
        TfrmDekontDetayKDVHesap h(this);
        h.Doldur(brut, oran);
        h.exec();
        if (!h.AktarimOK || !h.Sonuc())
            return std::nullopt;
        return DekontDetayPencereleri::KdvHesapSonucu{h.Sonuc()->kdvsiz, h.Sonuc()->kdv, h.Oran()};
    };
    Pencereler.TedarikciSec = [this](const QString& mevcut) {
        dm_.SecilenMasrafFirmaKodu = mevcut;
        TfrmMasrafTedarikciFirmaSec s(dm_, this);
        s.exec();
        return dm_.SecilenMasrafFirmaKodu;
    };
    EkraniKur();
    Bagla();
    runCommand([this] { Ac(); });
}

TfrmDekontDetay::~TfrmDekontDetay()
{
    hide();
}

Dataset& TfrmDekontDetay::Detay()
{
    return *dm_.AQDekontDetay;
}

Dataset& TfrmDekontDetay::Dekont()
{
    return *dm_.AQDekont;
}

QWidget* TfrmDekontDetay::AlanWidget(const QString& sutun) const
{
    const auto alanlar = form_.fieldsOf(sutun);
    return alanlar.empty() ? nullptr : alanlar.front()->widget;
}

void TfrmDekontDetay::EkraniKur()
{
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 0);
    dikey->addWidget(form_.buildBlock(detayBloku(), this));
    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;
    dikey->addLayout(dugmeler.layout);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(QStringLiteral("F4:Tablo F10:Hesap"), StatusBar1));
    dikey->addWidget(StatusBar1);
    EditBelgeKodu = Bilesen<QLineEdit>(QStringLiteral("EditBelgeKodu"));
    baglayici_ = new Binder(Detay(), this);
    bindForm(*baglayici_, form_);
    for (const char* s : {"FTBELGEADI", "FTBELGEKODU"})
        if (auto* e = qobject_cast<QLineEdit*>(AlanWidget(QString::fromLatin1(s))))
            BuyukHarfYaz(e);
}

void TfrmDekontDetay::Bagla()
{
    auto dugme = [this](const char* ad) { return Bilesen<QAbstractButton>(QString::fromLatin1(ad)); };
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(dugme("ButtonBelgeSec"), &QAbstractButton::clicked, this, command([this] { BelgeSec(); }));
    connect(dugme("ButtonKilitAc"), &QAbstractButton::clicked, this, command([this] { KilidiAc(); }));
    connect(dugme("ButtonKdvHesap"), &QAbstractButton::clicked, this, command([this] { KdvHesap(); }));
    connect(dugme("ButtonMasrafTuru"), &QAbstractButton::clicked, this, command([this] { MasrafTuruSec(); }));
    connect(dugme("ButtonTedarikci"), &QAbstractButton::clicked, this, command([this] { TedarikciSec(); }));
    connect(dugme("SpeedButtonTarih"), &QAbstractButton::clicked, this, command([this] {
                const QString s = QStringLiteral("FTBELGETARIHI");
                GununTarihiYaz(Detay(), s, AlanWidget(s), Pencereler.Saat.today());
            }));
    connect(EditBelgeKodu, &QLineEdit::editingFinished, this, [this] {
        if (!kapaniyor_ && isVisible())
            runCommand([this] { BelgeKoduCikildi(); });
    });
    if (auto* tutar = qobject_cast<QLineEdit*>(AlanWidget(QStringLiteral("FTTUTAR"))))
        connect(tutar, &QLineEdit::editingFinished, this, [this] {
            if (!kapaniyor_)
                runCommand([this] { TutarCikildi(); });
        });
    if (auto* grup = Bilesen<QButtonGroup>(QStringLiteral("RadioGroupKdvOranGrubu")))
        connect(grup, &QButtonGroup::idClicked, this, [this](int i) {
            runCommand([this, i] { KdvOraniDegisti(KdvOranTipleri()[std::size_t(i)]); });
        });
    for (const char* s : {"MASRAFTURU", "MASRAFTEDARIKCIKODU"})
        if (auto* e = qobject_cast<QLineEdit*>(AlanWidget(QString::fromLatin1(s))))
            connect(e, &QLineEdit::editingFinished, this, [this] { AdlariGoster(); });

    auto tus = [this](QKeySequence k, std::function<void()> is) {
        auto* a = new QAction(this);
        a->setShortcut(k);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, command(std::move(is)));
        addAction(a);
    };
    addPickKey(this, [this] {
        if (QApplication::focusWidget() == EditBelgeKodu)
            BelgeSec();
    });
    tus(QKeySequence(Qt::Key_F10), [this] { HesapTusu(); });
    tus(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { EBirlikGetir(); });
    auto belgeSecVar = [this, dugme] {
        dugme("ButtonBelgeSec")->setEnabled(
            ScreenRegistry::instance().contains(QString::fromLatin1(kDekontBelgeSecEkrani)));
    };
    belgeSecVar();
    connect(&ScreenRegistry::instance(), &ScreenRegistry::changed, this, belgeSecVar);
}

void TfrmDekontDetay::Ac()
{
    Dataset& d = Detay();
    if (dm_.YeniDekontDetay) {
        d.append();
        d.field(QStringLiteral("FTDEKONTID")).setValue(Dekont().field(QStringLiteral("FTDEKONTID")).value());
        d.field(QStringLiteral("TABLODANCEKILDI")).setBoolean(false);
        d.field(QStringLiteral("ODENMIS")).setBoolean(false);
        d.field(QStringLiteral("FTKDVORANTIPI")).setInteger(kSerbestRakam);
    } else {
        d.edit();
    }
    if (auto* l = Bilesen<QLabel>(QStringLiteral("LabelParaBirimi")))
        l->setText(DekontParaBirimiEtiketi(int(Dekont().field(QStringLiteral("FTDLIRATURU")).asInteger())));
    AdlariGoster();
    KilitKurali();
    KdvKurali(false);
}

void TfrmDekontDetay::yaz(const QString& sutun, const QVariant& deger)
{
    Dataset& d = Detay();
    if (!d.isEditing())
        d.edit();
    d.field(sutun).setValue(deger);
}

void TfrmDekontDetay::AdlariGoster()
{
    if (auto* ad = Bilesen<QLineEdit>(QStringLiteral("EditMasrafTuruAdi")))
        ad->setText(KodAdiGetir(QStringLiteral("QVD_MASRAFTIPLERI"), Detay().field(QStringLiteral("MASRAFTURU")).asString()));
    if (auto* ad = Bilesen<QLineEdit>(QStringLiteral("EditTedarikciAdi")))
        ad->setText(MasrafFirmaAdiGetir(Detay().field(QStringLiteral("MASRAFTEDARIKCIKODU")).asString()));
}

void TfrmDekontDetay::KilitKurali()
{
    const bool kilitli = Detay().field(QStringLiteral("TABLODANCEKILDI")).asBoolean();
    if (auto* e = qobject_cast<QLineEdit*>(AlanWidget(QStringLiteral("FTBELGEADI")))) {
        setEditReadOnly(baglayici_, e, kilitli);
        e->setFocusPolicy(kilitli ? Qt::NoFocus : Qt::StrongFocus);
        e->setFrame(!kilitli);
    }
    Bilesen<QAbstractButton>(QStringLiteral("ButtonKilitAc"))->setEnabled(kilitli);
}

void TfrmDekontDetay::KdvKurali(bool hesapla)
{
    const int tip = int(Detay().field(QStringLiteral("FTKDVORANTIPI")).asInteger());
    if (hesapla)
        if (const std::optional<Money> kdv = KdvTutari(Detay().field(QStringLiteral("FTTUTAR")).asMoney(), tip))
            yaz(QStringLiteral("FTKDV"), QVariant::fromValue(*kdv));
    setEditReadOnly(baglayici_, AlanWidget(QStringLiteral("FTKDV")), tip != kSerbestRakam);
}

void TfrmDekontDetay::KdvOraniDegisti(int tip)
{
    if (!Detay().isEditing())
        return;
    if (Detay().field(QStringLiteral("FTKDVORANTIPI")).asInteger() != tip)
        yaz(QStringLiteral("FTKDVORANTIPI"), tip);
    KdvKurali(true);
}

void TfrmDekontDetay::TutarCikildi()
{
    if (Detay().isEditing())
        KdvKurali(true);
}

void TfrmDekontDetay::tutarYaz(Money standart, const QString& vergiKodu, int ucretTipi)
{
    if (ucretTipi == 0)
        yaz(QStringLiteral("FTTUTAR"), QVariant::fromValue(standart));
    else if (ucretTipi == 1)
        yaz(QStringLiteral("FTTUTAR"), QVariant::fromValue(BeyannameVergidenUcretGetir(vergiKodu)));
}

Money TfrmDekontDetay::BeyannameVergidenUcretGetir(const QString& vergiKodu)
{
    const VergiUcreti v = kf::BeyannameVergidenUcretGetir(
        *dm_.ADOConnection1, Dekont().field(QStringLiteral("FTDTESCILNO")).asString(), vergiKodu);
    if (!v.mesaj.isEmpty()) {
        if (v.mesaj.startsWith(QStringLiteral("HATA: ")))
            showErrorMessage(v.mesaj);
        else
            showInfoMessage(v.mesaj);
    }
    return v.tutar;
}

void TfrmDekontDetay::BelgeKoduCikildi()
{
    const QString metin = EditBelgeKodu->text();
    if (metin.trimmed().isEmpty())
        return;
    const std::optional<int> kod = BelgeKoduOku(metin);
    if (!kod) {
        showErrorMessage(QStringLiteral("HATA: Belge kodu sayısal bir değer olmalıdır!"));
        EditBelgeKodu->setFocus();
        return;
    }
    // The same look-up as everywhere a code names a type: the first stored with it.
    const DekontBelgesi b = DekontBelgesiGetir(dm_, *kod);
    if (!b.secildi())
        return;
    yaz(QStringLiteral("FTBELGEADI"), b.BelgeAdi);
    yaz(QStringLiteral("MASRAFTURU"), b.MasrafTuru);
    tutarYaz(b.BelgeUcret, b.BeyannameVergiKodu, b.UcretTipi);
    KdvKurali(true);
    AdlariGoster();
    if (QWidget* no = AlanWidget(QStringLiteral("FTBELGEKODU")))
        no->setFocus();
}

void TfrmDekontDetay::BelgeSec()
{
    if (!ScreenRegistry::instance().contains(QString::fromLatin1(kDekontBelgeSecEkrani)))
        return;
    dm_.SecilenBelgeAdi = Detay().field(QStringLiteral("FTBELGEADI")).asString();
    dm_.SecilenBelgeUcret = Money();
    dm_.SecilenMasrafTuru.clear();
    QVariantMap alanlar;
    ScreenRegistry::instance().open(QString::fromLatin1(kDekontBelgeSecEkrani), this, alanlar);
    if (dm_.SecilenBelgeAdi.isEmpty())
        return;
    yaz(QStringLiteral("FTBELGEADI"), dm_.SecilenBelgeAdi);
    tutarYaz(dm_.SecilenBelgeUcret, dm_.SecilenBeyannameVergiKodu, dm_.SecilenUcretTipi);
    yaz(QStringLiteral("MASRAFTURU"), dm_.SecilenMasrafTuru);
    yaz(QStringLiteral("TABLODANCEKILDI"), true);
    KdvKurali(true);
    AdlariGoster();
    KilitKurali();
    if (QWidget* no = AlanWidget(QStringLiteral("FTBELGEKODU")))
        no->setFocus();
}

void TfrmDekontDetay::KilidiAc()
{
    yaz(QStringLiteral("TABLODANCEKILDI"), false);
    KilitKurali();
}

void TfrmDekontDetay::KdvHesap()
{
    if (!Pencereler.KdvHesap)
        return;
    // The amount as a plain number: the edit's grouped display would not read as one.
    const kf::Field& tutar = Detay().field(QStringLiteral("FTTUTAR"));
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString brut = tutar.isNull() ? QString() : yerel.toString(tutar.asMoney().toDouble(), 'f', 2);
    const int eskiTip = int(Detay().field(QStringLiteral("FTKDVORANTIPI")).asInteger());
    const auto sonuc = Pencereler.KdvHesap(brut, HesapOrani(eskiTip));
    if (!sonuc)
        return;
    yaz(QStringLiteral("FTTUTAR"), QVariant::fromValue(sonuc->kdvsiz));
    yaz(QStringLiteral("FTKDV"), QVariant::fromValue(sonuc->kdv));
    yaz(QStringLiteral("FTKDVORANTIPI"), sonuc->oran);
    // A changed rate kind recomputes the VAT from the net amount, as choosing it would.
    KdvKurali(sonuc->oran != eskiTip);
}

void TfrmDekontDetay::MasrafTuruSec()
{
    SecimDugmesiniUygula(Detay(), kMasrafTuruSecimi, Pencereler.Secim);
    AdlariGoster();
}

void TfrmDekontDetay::TedarikciSec()
{
    if (!Pencereler.TedarikciSec)
        return;
    const QString kod = Pencereler.TedarikciSec(Detay().field(QStringLiteral("MASRAFTEDARIKCIKODU")).asString());
    if (!kod.isEmpty())
        yaz(QStringLiteral("MASRAFTEDARIKCIKODU"), kod);
    AdlariGoster();
}

void TfrmDekontDetay::EBirlikGetir()
{
    const QString tescilNo = Dekont().field(QStringLiteral("FTDTESCILNO")).asString();
    const EBirlikOdemesi o = EBirlikOdemesiGetir(*dm_.ADOConnection1, tescilNo);
    if (const QString mesaj = EBirlikMesaji(o, tescilNo); !mesaj.isEmpty()) {
        showErrorMessage(mesaj);
        return;
    }
    if (o.durum != EBirlikOdemesi::Var)
        return;
    if (!askOkCancel(QStringLiteral("Beyanname e-Birlik toplam ödeme tutarı getirilsin mi?")))
        return;
    // All three values or none: an amount that does not read leaves the line as it was.
    const std::optional<Money> tutar = EBirlikTutariOku(o.toplam);
    if (!tutar) {
        showErrorMessage(QStringLiteral("HATA: e-Birlik toplam ödeme tutarı (%1) okunamadı!").arg(o.toplam));
        return;
    }
    yaz(QStringLiteral("FTBELGEKODU"), EBirlikBelgeNo(o.tps));
    yaz(QStringLiteral("FTBELGETARIHI"), o.tescilTarihi.isValid() ? QVariant(o.tescilTarihi) : QVariant());
    yaz(QStringLiteral("FTTUTAR"), QVariant::fromValue(*tutar));
}

bool TfrmDekontDetay::HesapTusu()
{
    QWidget* odak = QApplication::focusWidget();
    for (const char* s : {"FTTUTAR", "FTKDV"}) {
        const QString sutun = QString::fromLatin1(s);
        if (!odak || odak != AlanWidget(sutun))
            continue;
        const QPoint ekranda = odak->mapToGlobal(QPoint(0, 0));
        return HesapMakinasiAcCurrency(Detay().field(sutun), odak, false, ekranda.y() - odak->y(),
                                       ekranda.x() - odak->x(), this);
    }
    return false;
}

bool TfrmDekontDetay::Kaydet()
{
    Dataset& d = Detay();
    const QString belgeNo = d.field(QStringLiteral("FTBELGEKODU")).asString();
    const QDateTime tarih = d.field(QStringLiteral("FTBELGETARIHI")).asDateTime();
    QList<AyniBelgeliDekont> oncekiler;
    if (!runCommand([&] {
            oncekiler = AyniBelgeliDekontlar(*dm_.ADOConnection1, belgeNo, tarih.date(),
                                             Dekont().field(QStringLiteral("FTDEKONTID")).asInteger());
        }))
        return false;
    if (!oncekiler.isEmpty() && !askOkCancel(MukerrerBelgeSorusu(belgeNo, tarih.date(), oncekiler))) {
        if (QWidget* no = AlanWidget(QStringLiteral("FTBELGEKODU")))
            no->setFocus();
        return false;
    }
    // The line, the note's total and its updater are stored together or not
    // at all; a refused line stays in the window as typed.
    return runCommand([&] {
        BelgeYazimi(dm_, kDekontBelgesi, Dekont(), LastUpdate::Always, Pencereler.Saat).run([&] {
            DekontSatiriniYuvarla(d);
            d.post();
        });
    });
}

void TfrmDekontDetay::done(int r)
{
    kapaniyor_ = true;
    if (Detay().isOpen() && Detay().isEditing())
        Detay().cancel();
    QDialog::done(r);
}

void DekontSatirEkranlariniKaydet()
{
    ScreenRegistry::instance().add(QString::fromLatin1(kDekontDetayEkrani), [](QWidget* ust, QVariantMap&) {
        TfrmDekontDetay f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
