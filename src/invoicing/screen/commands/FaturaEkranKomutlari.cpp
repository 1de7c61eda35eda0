#include "invoicing/screen/commands/FaturaEkranKomutlari.h"

#include "core/DM1.h"
#include "core/helpers/BelgePencereleri.h"
#include "core/helpers/GiderPusulasiYetkisi.h"
#include "core/helpers/GununTarihi.h"
#include "core/helpers/SayiMetin.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/numbering/EFaturaNumarasi.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "core/sidetables/YanSatirListesi.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "invoicing/screen/FaturaYerlesimleri.h"
#include "invoicing/screen/TfrmFatura.h"
#include "invoicing/screen/commands/FaturaAlanKurallari.h"
#include "invoicing/sidetables/FaturaYanKaydiGir.h"
#include "invoicing/sidetables/TfrmFaturaEK.h"
#include "invoicing/sidetables/TfrmIBANSec.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ScrollBox.h"
#include "platform/Select.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <set>

namespace kf {

namespace {

// Edits where letters stay as typed: the firm's province, district, tax
// office and country, the e-mail box and the scanned file's path; and the
// e-invoice status, a text of the status set shown as the list shows it.
const char* const kKucukHarfliEditler[] = {"DBEditIl",   "DBEditIlce",  "DBFTVERGIDAIRESI",
                                           "DBEditUlke", "DBComboBox1", "DBEdit197", "DBEditDurum"};

// Entering these scrolls the form to its top …
const char* const kUstSutunlar[] = {"FTFATURASERI", "FTFATURANO", "EFATURAINVOICEID", "EFATURAUUID",
                                    "EFATURAPROVIDERID", "EFATURASTATUSSTR"};
// … and these to the lower part.
const char* const kAltSutunlar[] = {"FTITHALATCIIHRACACATCI", "FTKAPADETI", "FTESYANINBULUNDUGUYER", "FTILGI",
                                    "FTPROJEADI"};
constexpr int kAltKonum = 400;
constexpr int kEnAlt = 5000;

FaturaKomutPencereleri varsayilanPencereler(TfrmFatura* ekran, TDM1* dm)
{
    FaturaKomutPencereleri p;
    p.Secim = DugmeSecimi;
    p.DosyaSec = TaramaDosyasiSecimi(ekran);
    p.DosyaAc = KabuktaAc;
    p.Not = NotPenceresi(*dm, ekran);
    p.ProjeKoduGir = [ekran, dm](bool) {
        TfrmFTProjeKoduGir f(*dm, ekran);
        f.exec();
    };
    p.FirmaReferansGir = [ekran, dm](bool) {
        TfrmFTFirmaReferansGir f(*dm, ekran);
        f.exec();
    };
    p.IbanSec = [ekran, dm]() -> std::optional<IbanSecimi> {
        TfrmIBANSec s(*dm, ekran);
        s.exec();
        if (s.Secilen_IBANNo.isEmpty())
            return std::nullopt;
        return IbanSecimi{s.Secilen_IBANNo, s.Secilen_Doviz, s.Secilen_OdemeNot};
    };
    p.EkDosyalar = [ekran, dm] {
        TfrmFaturaEK f(*dm, ekran);
        f.exec();
    };
    return p;
}

} // namespace

FaturaEkranKomutlari::FaturaEkranKomutlari(TfrmFatura& ekran, TDM1& dm)
    : QObject(&ekran), Pencereler(varsayilanPencereler(&ekran, &dm)), ekran_(ekran), dm_(dm)
{
    setObjectName(QStringLiteral("FaturaEkranKomutlari"));
    baglaSecimDugmeleri();
    baglaKomutlar();
    baglaAlanlar();
    baglaKaydirma();
    connect(&ScreenRegistry::instance(), &ScreenRegistry::changed, this, [this](const QString& ad) {
        if (ad == QLatin1String(kGiderPusulasiEkrani))
            DugmeleriTazele();
    });
    DugmeleriTazele();
}

QAbstractButton* FaturaEkranKomutlari::dugme(const char* ad) const
{
    return ekran_.Bilesen<QAbstractButton>(QString::fromLatin1(ad));
}

Dataset& FaturaEkranKomutlari::fatura()
{
    return ekran_.Fatura();
}

void FaturaEkranKomutlari::yaz(const QString& sutun, const QVariant& deger)
{
    Dataset& f = fatura();
    if (!f.isEditing())
        f.edit();
    f.field(sutun).setValue(deger);
}

void FaturaEkranKomutlari::baglaSecimDugmeleri()
{
    SecimDugmeleriniBagla(&ekran_, this, FaturaSecimDugmeleri(), [this](const SecimDugmesi& d) { SecimYap(d); });
}

void FaturaEkranKomutlari::baglaKomutlar()
{
    const std::pair<const char*, void (FaturaEkranKomutlari::*)()> dugmeler[] = {
        {"BitBtn3", &FaturaEkranKomutlari::FaturaNoGetir},
        {"Button2", &FaturaEkranKomutlari::FirmaTemizle},
        {"Button34", &FaturaEkranKomutlari::SabitKomisyonAktar},
        {"Button35", &FaturaEkranKomutlari::SabitKomisyonAktar},
        {"Button36", &FaturaEkranKomutlari::SabitKomisyonAktar},
        {"BitBtn14", &FaturaEkranKomutlari::IbanGetir},
        {"SpeedButton27", &FaturaEkranKomutlari::FaturaDosyasiSec},
        {"SpeedButton28", &FaturaEkranKomutlari::FaturaDosyasiTemizle},
        {"AdvGlowButton4", &FaturaEkranKomutlari::NotGoster},
        {"AdvGlowButton6", &FaturaEkranKomutlari::EkDosyalarGoster},
        {"SpeedButton6", &FaturaEkranKomutlari::GiderPusulasiGoster},
    };
    for (const auto& [ad, islem] : dugmeler)
        if (QAbstractButton* b = dugme(ad))
            connect(b, &QAbstractButton::clicked, this, command([this, islem = islem] { (this->*islem)(); }));
    YanSatirListesiBagla(this, {dm_.AQFtProjeKodu, ekran_.Bilesen<QTableView>(QStringLiteral("DBGrid1")),
                                dugme("BitBtn6"), dugme("BitBtn7"), QStringLiteral("Proje kodu silinecek mi?"),
                                [this](bool yeni) { ProjeKoduEkle(yeni); }});
    YanSatirListesiBagla(this, {dm_.AQFtFirmaReferans, ekran_.Bilesen<QTableView>(QStringLiteral("DBGrid2")),
                                dugme("BitBtn8"), dugme("BitBtn9"), QStringLiteral("Firma Referans silinecek mi?"),
                                [this](bool yeni) { FirmaReferansEkle(yeni); }});
    if (QAbstractButton* b = dugme("BitBtn15"))
        connect(b, &QAbstractButton::clicked, this, command([this] { HarcamaBirimiGetir(false); }));
    if (QAbstractButton* b = dugme("BitBtn16"))
        connect(b, &QAbstractButton::clicked, this, command([this] { HarcamaBirimiGetir(true); }));
    if (ekran_.SpeedButton1)
        connect(ekran_.SpeedButton1, &QAbstractButton::clicked, this, [this] { Kaydir(kAltKonum); });
    if (ekran_.SpeedButton2)
        connect(ekran_.SpeedButton2, &QAbstractButton::clicked, this, [this] { Kaydir(0); });

    for (const form::BuiltField& k : ekran_.Form().fields())
        if (k.todayButton) {
            const QString sutun = k.column();
            connect(k.todayButton, &QAbstractButton::clicked, this, command([this, sutun] { BugununTarihi(sutun); }));
        }
    for (const auto& [n, satir] : ekran_.Form().SerbestSatirlar()) {
        const int no = n;
        // The screen fills the row first; then the amount takes the focus.
        if (satir.secim && satir.tutar) {
            QWidget* tutar = satir.tutar;
            connect(satir.secim, &QAbstractButton::clicked, this, [tutar] { tutar->setFocus(); });
        }
        if (satir.kilitAc)
            connect(satir.kilitAc, &QAbstractButton::clicked, this, command([this, no] { SerbestSatirKilidiniAc(no); }));
    }

    addPickKey(&ekran_, [this] { SecimTusu(); }, QStringLiteral("Action2"));
}

void FaturaEkranKomutlari::baglaAlanlar()
{
    QWidget* icerik = ekran_.ScrollBox1 ? ekran_.ScrollBox1->widget() : nullptr;
    if (icerik) {
        std::set<QString> haric;
        for (const char* ad : kKucukHarfliEditler)
            haric.insert(QString::fromLatin1(ad));
        for (QLineEdit* e : icerik->findChildren<QLineEdit*>())
            if (!haric.count(e->objectName()) && !haric.count(e->parentWidget()->objectName()))
                BuyukHarfYaz(e);
    }
    if (auto* c = ekran_.Bilesen<QAbstractButton>(QStringLiteral("DBCheckBoxGercekKisi")))
        connect(c, &QAbstractButton::clicked, this,
                command([this, c] { GercekKisiTiklandi(c->isChecked()); }));
    if (auto* e = ekran_.Bilesen<QLineEdit>(QStringLiteral("DBEditDosyaNo")))
        connect(e, &QLineEdit::editingFinished, this, &FaturaEkranKomutlari::DosyaNoCikildi);
    if (auto* e = ekran_.Bilesen<QWidget>(QStringLiteral("DBEdit197")))
        e->installEventFilter(this);
}

void FaturaEkranKomutlari::baglaKaydirma()
{
    if (!ekran_.ScrollBox1)
        return;
    std::set<QString> ust, alt;
    for (const char* s : kUstSutunlar)
        ust.insert(QString::fromLatin1(s));
    for (const char* s : kAltSutunlar)
        alt.insert(QString::fromLatin1(s));
    const int tur = ekran_.FaturaTuru();
    for (const form::BuiltField& k : ekran_.Form().fields()) {
        if (!k.widget)
            continue;
        const QString s = k.column();
        const QString grup = k.group ? k.group->objectName() : QString();
        const bool metin = k.def->kind == form::Kind::Text || k.def->kind == form::Kind::Memo;
        const bool buyukToplam = s == QLatin1String("FTTOPLAMTUTAR") && (tur == 0 || tur == 6);
        int konum = -1;
        if (ust.count(s))
            konum = 0;
        else if (alt.count(s) || buyukToplam || grup == QLatin1String("Panel18Ust") ||
                 (metin && k.group && k.group->parentWidget() == ekran_.PanelAciklama))
            konum = kAltKonum;
        if (konum >= 0)
            k.widget->setProperty("kaydirmaKonumu", konum);
    }
    if (QAbstractButton* b = dugme("BitBtn3"))
        b->setProperty("kaydirmaKonumu", 0);
    for (const auto& [n, satir] : ekran_.Form().SerbestSatirlar())
        for (QWidget* w : {static_cast<QWidget*>(satir.aciklama), static_cast<QWidget*>(satir.kod)})
            if (w)
                w->setProperty("kaydirmaKonumu", kEnAlt);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* yeni) {
        if (!yeni || yeni->window() != &ekran_)
            return;
        // The field entered stays in sight: on the taller e-invoice form the
        // bottom no longer shows the free rows, and a click into one must not
        // throw it out from under the pointer.
        const QVariant konum = yeni->property("kaydirmaKonumu");
        if (konum.isValid())
            scrollKeepingFocus(ekran_.ScrollBox1, konum.toInt());
    });
}

void FaturaEkranKomutlari::DugmeleriTazele()
{
    if (QAbstractButton* b = dugme("SpeedButton6"))
        b->setEnabled(ScreenRegistry::instance().contains(QString::fromLatin1(kGiderPusulasiEkrani)));
}

void FaturaEkranKomutlari::SecimYap(const SecimDugmesi& d)
{
    SecimDugmesiniUygula(fatura(), d, Pencereler.Secim);
    const QString sutun = QString::fromLatin1(d.sutun);
    if (sutun == QLatin1String("FTADRESID")) {
        if (fatura().field(sutun).asInteger() > 0)
            ekran_.FirmaBilgileriniAktar(FirmaKopyaKaynagi::SecimDugmesi);
        return;
    }
    ekran_.KodAdiniGoster(sutun);
}

void FaturaEkranKomutlari::FaturaNoGetir()
{
    Dataset& f = fatura();
    const int tur = int(f.field(QStringLiteral("EFATURATYPE")).asInteger());
    const QDateTime tarih = f.field(QStringLiteral("FTFATURATARIHI")).asDateTime();
    const int yil = tarih.isValid() ? tarih.date().year() : ekran_.Saat.today().year();
    const NumaraHavuzu* havuz = FaturaHavuzu(tur);
    if (!havuz)
        return;
    const Oneri o = havuz->propose(*dm_.ADOConnection1, yil);
    yaz(QStringLiteral("FTFATURASERI"), o.seri);
    yaz(QStringLiteral("FTFATURANO"), o.no);
    if (tur > 0)
        yaz(QStringLiteral("EFATURAINVOICEID"), EFaturaNoOlustur(o.seri, quint16(yil), o.no));
}

void FaturaEkranKomutlari::BugununTarihi(const QString& sutun)
{
    GununTarihiYaz(fatura(), sutun, ekran_.AlanWidget(sutun), ekran_.Saat.today());
}

void FaturaEkranKomutlari::FirmaTemizle()
{
    yaz(QStringLiteral("FTADRESID"), 0);
    for (const char* s : {"FTADI", "FTCADDE", "FTPOSTAKODU", "FTILILCE", "FTVERGIDAIRESI", "FTVERGINO"})
        yaz(QString::fromLatin1(s), QString());
}

void FaturaEkranKomutlari::SabitKomisyonAktar()
{
    Dataset& sabit = *dm_.AQSabit;
    std::optional<Money> tutar;
    sabit.close();
    sabit.open();
    if (!sabit.isEmpty())
        tutar = sabit.field(QStringLiteral("FTSABITKOMISYONTUTARI")).asMoney();
    sabit.close();
    if (!tutar)
        return;
    // As if the user typed it: the totals see the old and the new amount.
    ekran_.ToplamAlaniGirildi(ToplamAlani::KomisyonTutari);
    Dataset& f = fatura();
    if (!f.isEditing())
        f.edit();
    f.field(QStringLiteral("FTKOMISYONTUTARI")).setMoney(*tutar);
    ekran_.ToplamAlaniCikildi(ToplamAlani::KomisyonTutari);
}

void FaturaEkranKomutlari::ProjeKoduEkle(bool yeni)
{
    if (!Pencereler.ProjeKoduGir)
        return;
    dm_.YeniProjeKodu = yeni;
    Pencereler.ProjeKoduGir(yeni);
}

void FaturaEkranKomutlari::FirmaReferansEkle(bool yeni)
{
    if (!Pencereler.FirmaReferansGir)
        return;
    dm_.YeniFirmaReferans = yeni;
    Pencereler.FirmaReferansGir(yeni);
}

void FaturaEkranKomutlari::IbanGetir()
{
    if (!Pencereler.IbanSec)
        return;
    const std::optional<IbanSecimi> s = Pencereler.IbanSec();
    if (!s || s->iban.isEmpty())
        return;
    yaz(QStringLiteral("EFIBAN"), s->iban);
    yaz(QStringLiteral("EFHESAPDOVIZ"), s->doviz);
    yaz(QStringLiteral("EFODEMENOT"), s->odemeNot);
    yaz(QStringLiteral("EFODEMESEKLIKODU"), QStringLiteral("30"));
}

void FaturaEkranKomutlari::HarcamaBirimiGetir(bool firmadan)
{
    const qint64 id = fatura().field(QStringLiteral("FTADRESID")).asInteger();
    if (id <= 0)
        return;
    const AdresTekType a = AdresBilgisiGetir(id);
    yaz(QStringLiteral("EFAKSIRKETADI"), firmadan ? a.Isim : a.AK_Adi);
    yaz(QStringLiteral("EFAKVERGINO"), firmadan ? a.VergiNo : a.AK_VKN);
    yaz(QStringLiteral("EFAKSEHIR"), firmadan ? a.efatIl : a.AK_Sehir);
    yaz(QStringLiteral("EFAKULKEKODU"), firmadan ? a.UlkeKodu : a.AK_Ulke);
    ekran_.KodAdiniGoster(QStringLiteral("EFAKULKEKODU"));
}

void FaturaEkranKomutlari::FaturaDosyasiSec()
{
    const QString dosya = Pencereler.DosyaSec(fatura().field(QStringLiteral("FTFATURAPATH")).asString());
    if (!dosya.isEmpty())
        yaz(QStringLiteral("FTFATURAPATH"), dosya);
}

void FaturaEkranKomutlari::FaturaDosyasiTemizle()
{
    yaz(QStringLiteral("FTFATURAPATH"), QString());
}

void FaturaEkranKomutlari::FaturaDosyasiAc()
{
    const QString dosya = fatura().field(QStringLiteral("FTFATURAPATH")).asString();
    if (!dosya.isEmpty() && QFileInfo(dosya).isFile())
        Pencereler.DosyaAc(dosya);
}

void FaturaEkranKomutlari::NotGoster()
{
    if (Pencereler.Not)
        Pencereler.Not(QStringLiteral("FATURA"));
}

void FaturaEkranKomutlari::EkDosyalarGoster()
{
    if (Pencereler.EkDosyalar)
        Pencereler.EkDosyalar();
}

void FaturaEkranKomutlari::GiderPusulasiGoster()
{
    if (!GiderPusulasiYetkisi(dm_.Kullanici.SuperKullanici, dm_.Kullanici.GiderPusulasiAcik))
        return;
    const qint64 yil = fatura().field(QStringLiteral("FTDOSYAYIL")).asInteger();
    const qint64 no = fatura().field(QStringLiteral("FTDOSYANO")).asInteger();
    if (yil <= 0 || no <= 0 || !ScreenRegistry::instance().contains(QString::fromLatin1(kGiderPusulasiEkrani)))
        return;
    try {
        const qint64 dosyaId = dm_.ADOConnection1
                                   ->scalar(Select{.columns = QStringLiteral("DOSYAID"),
                                                   .from = {QStringLiteral("DOSYALAR")},
                                                   .where = {QStringLiteral("DOSYAYIL = :YIL"),
                                                             QStringLiteral("DOSYANO = :NO")}},
                                            {{QStringLiteral("YIL"), yil}, {QStringLiteral("NO"), no}})
                                   .toLongLong();
        if (dosyaId <= 0)
            return;
        Dataset& notlar = *dm_.AQGiderPusulasi;
        notlar.reopen(QStringLiteral("DOSYAID"), dosyaId);
        QVariantMap alanlar{{QStringLiteral("FaturaDekont"), QStringLiteral("Fatura")}};
        ScreenRegistry::instance().open(QString::fromLatin1(kGiderPusulasiEkrani), &ekran_, alanlar);
        notlar.close();
    } catch (const std::exception& e) {
        dm_.AQGiderPusulasi->close();
        showError(e);
    }
}

void FaturaEkranKomutlari::GercekKisiTiklandi(bool isaretli)
{
    Dataset& f = fatura();
    if (!f.isEditing())
        return;
    const QString adi = QStringLiteral("FTGERCEKKISIADI");
    const QString soyadi = QStringLiteral("FTGERCEKKISISOYADI");
    if (!isaretli) {
        yaz(adi, QString());
        yaz(soyadi, QString());
        return;
    }
    const QString firma = f.field(QStringLiteral("FTADI")).asString();
    if (firma.trimmed().isEmpty() || !f.field(adi).asString().trimmed().isEmpty() ||
        !f.field(soyadi).asString().trimmed().isEmpty())
        return;
    const auto [ad, soyad] = GercekKisiAdiBol(firma);
    yaz(adi, ad);
    yaz(soyadi, soyad);
}

void FaturaEkranKomutlari::DosyaNoCikildi()
{
    auto* e = ekran_.Bilesen<QLineEdit>(QStringLiteral("DBEditDosyaNo"));
    if (e && !e->text().trimmed().isEmpty() && !SayisalMi(e->text()))
        showErrorMessage(QStringLiteral("HATA: Dosya no sayısal bir değer olmalıdır!"));
}

void FaturaEkranKomutlari::SerbestSatirKilidiniAc(int satir)
{
    yaz(SerbestSutun(satir, "TC"), false);
    ekran_.AciklamaAlanKontrol();
}

bool FaturaEkranKomutlari::SecimTusu()
{
    QAbstractButton* hedef = focusedPickButton(ekran_.Form(), F4Dugmeleri(), F4SecimSutunlari());
    QWidget* odak = QApplication::focusWidget();
    if (!hedef && odak && odak->window() == &ekran_)
        for (const auto& [n, satir] : ekran_.Form().SerbestSatirlar())
            if (satir.aciklama == odak && n <= F4SerbestSatirSayisi(ekran_.FaturaTuru()) && satir.secim &&
                satir.secim->isEnabled() && satir.secim->isVisible())
                hedef = satir.secim;
    if (hedef)
        hedef->click();
    return hedef;
}

void FaturaEkranKomutlari::Kaydir(int konum)
{
    if (ekran_.ScrollBox1)
        ekran_.ScrollBox1->verticalScrollBar()->setValue(konum);
}

bool FaturaEkranKomutlari::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick && o->objectName() == QLatin1String("DBEdit197")) {
        runCommand([this] { FaturaDosyasiAc(); });
        return true;
    }
    return QObject::eventFilter(o, e);
}

} // namespace kf
