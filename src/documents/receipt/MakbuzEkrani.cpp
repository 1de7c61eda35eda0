#include "documents/receipt/MakbuzEkrani.h"

#include "core/DM1.h"
#include "core/helpers/BelgePencereleri.h"
#include "core/address/FirmaKopyasi.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/GununTarihi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "documents/receipt/MakbuzDetay.h"
#include "documents/receipt/MakbuzKomutlari.h"
#include "documents/receipt/rules/MakbuzKaydet.h"
#include "documents/receipt/rules/MakbuzKurallari.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "documents/shared/BelgeEkranParcalari.h"
#include "documents/shared/BelgeYazimi.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kf {

namespace {

QString s(const char* sutun) { return QString::fromLatin1(sutun); }

const char kSatirlar[] = "Satirlar";

} // namespace

MakbuzEkrani::MakbuzEkrani(TDM1& dm, const MakbuzTanimi& t, const MakbuzEkranTanimi& e, QWidget* parent)
    : DocumentScreen(parent), dm_(dm), t_(t), e_(e)
{
    setWindowTitle(QString::fromUtf8(e.baslik));
    Pencereler.FirmaSec = AdresSecimi(0);
    Pencereler.SatirGir = [this](bool yeni) { satirPenceresiAc(yeni); };
    Pencereler.Not = NotPenceresi(dm_, this);
}

MakbuzEkrani::~MakbuzEkrani() = default;

Dataset& MakbuzEkrani::document() { return Belge(); }
Dataset& MakbuzEkrani::Belge() const { return *(dm_.*(t_.belge)); }
Dataset& MakbuzEkrani::Satirlar() const { return *(dm_.*(t_.satirlar)); }
bool MakbuzEkrani::OngoruntuYaz() const { return CheckBoxOngoruntu && CheckBoxOngoruntu->isChecked(); }

void MakbuzEkrani::kur(std::vector<const form::Block*> ust, std::vector<const form::Block*> alt)
{
    const FirmaSutunlari& f = t_.firmaSutunlari;
    const form::Field firmaAdi = secimli(form::text(f.adi, "Firma:", form::ReadOnly, "DBEditFirmaAdi"), "SpeedButtonFirma");
    kendiBloklari_.push_back(std::make_unique<form::Block>(form::Block{
        "PanelFirma", "firm",
        {{"GroupFirma", nullptr,
          {firmaAdi, form::button("SpeedButtonFirmaSil", "X", form::SameLine),
           form::text(f.cadde, "Adres:"), form::text(f.postaKodu, "Posta Kodu:", 0, nullptr, 10),
           form::text(f.ilIlce, "İl İlçe:", form::SameLine), form::text(f.vergiDairesi, "Vergi Dairesi:"),
           form::text(f.vergiNo, "Vergi No:", form::SameLine, nullptr, 15)}}}}));
    const form::Block* firma = kendiBloklari_.back().get();
    kendiBloklari_.push_back(std::make_unique<form::Block>(form::Block{
        "PanelSatirlar", "lines",
        {{"GroupSatirlar", nullptr,
          {form::grid(kSatirlar, nullptr, "DBGridSatirlar", e_.satirSutunlari),
           form::button("BtnSatirYeni", "Y&eni (F6)"), form::button("BtnSatirDegistir", "Gün&celle (F2)", form::SameLine),
           form::button("BtnSatirSil", "&Sil (F9)", form::SameLine)}}}}));
    const form::Block* satirlar = kendiBloklari_.back().get();
    kendiBloklari_.push_back(std::make_unique<form::Block>(form::Block{
        "PanelToplam", "total",
        {{"GroupToplam", nullptr,
          {form::amount(t_.toplam, "Toplam:", form::ReadOnly, "DBEditToplam"),
           form::label("TRY", form::SameLine, "LabelLira"),
           form::label("(TRY = 2009 yılı TL)", form::SameLine, "LabelTRY")}}}}));
    const form::Block* toplam = kendiBloklari_.back().get();

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 2);
    ana->setSpacing(4);

    auto* arac = new QHBoxLayout;
    BtnOngoruntu = new QPushButton(QStringLiteral("Makbuz Ön&görüntü"), this);
    BtnOngoruntu->setObjectName(QStringLiteral("BtnOngoruntu"));
    BtnYaz = new QPushButton(QStringLiteral("Mak&buz Yaz"), this);
    BtnYaz->setObjectName(QStringLiteral("BtnYaz"));
    BtnMarjin = new QPushButton(QStringLiteral("&Marjin Ayar"), this);
    BtnMarjin->setObjectName(QStringLiteral("BtnMarjin"));
    BtnNot = new QPushButton(QStringLiteral("    &Not    "), this);
    BtnNot->setObjectName(QStringLiteral("BtnNot"));
    CheckBoxOngoruntu = new QCheckBox(QStringLiteral("Makbuz yazım öngörüntülü"), this);
    CheckBoxOngoruntu->setObjectName(QStringLiteral("CheckBoxOngoruntu"));
    for (QPushButton* b : {BtnOngoruntu, BtnYaz, BtnMarjin, BtnNot}) {
        b->setAutoDefault(false);
        arac->addWidget(b);
    }
    arac->addWidget(CheckBoxOngoruntu);
    arac->addStretch(1);
    ana->addLayout(arac);

    std::vector<const form::Block*> hepsi = ust;
    hepsi.push_back(firma);
    hepsi.insert(hepsi.end(), alt.begin(), alt.end());
    hepsi.push_back(satirlar);
    hepsi.push_back(toplam);
    for (const form::Block* b : hepsi)
        ana->addWidget(form_.buildBlock(*b, this), b == satirlar ? 1 : 0);

    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Apart);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;
    ana->addLayout(dugmeler.layout);
    ana->addWidget(makeStatusBar({t_.olusturan, t_.olusturmaZamani, t_.guncelleyen, t_.guncellemeZamani},
                                 {QStringLiteral("F4:Tablo")}));

    auto* binder = new Binder(Belge(), this);
    bindForm(*binder, form_, [this](const QString&) { return &Satirlar(); });
    setForm(&form_, binder);
    if (e_.basliktaBuyukHarf)
        for (const form::BuiltField& b : form_.fields())
            if (b.def->kind == form::Kind::Text && !(b.def->flags & form::ReadOnly))
                BuyukHarfYaz(static_cast<QLineEdit*>(b.widget));

    GridSatirlar = qobject_cast<QTableView*>(fieldWidget(QStringLiteral("DBGridSatirlar")));
    BtnSatirYeni = findChild<QPushButton*>(QStringLiteral("BtnSatirYeni"));
    BtnSatirDegistir = findChild<QPushButton*>(QStringLiteral("BtnSatirDegistir"));
    BtnSatirSil = findChild<QPushButton*>(QStringLiteral("BtnSatirSil"));
    LabelLira = findChild<QLabel*>(QStringLiteral("LabelLira"));
    if (GridSatirlar)
        GridSatirlar->setFixedHeight(GridSatirlar->fontMetrics().lineSpacing() * 8 + 16);
    satirKomutlariniKur();

    if (const form::BuiltField* b = form_.byName(QStringLiteral("SpeedButtonFirma")); b && b->pickButton)
        connect(b->pickButton, &QAbstractButton::clicked, this, command([this] { FirmaSec(); }));
    if (auto* x = findChild<QPushButton*>(QStringLiteral("SpeedButtonFirmaSil")))
        connect(x, &QPushButton::clicked, this, command([this] { FirmaTemizle(); }));
    for (const form::BuiltField& b : form_.fields())
        if (b.todayButton) {
            const QString sutun = b.column();
            connect(b.todayButton, &QAbstractButton::clicked, this, command([this, sutun] { BugununTarihi(sutun); }));
        }
    connect(BitBtnKaydet, &QPushButton::clicked, this, command([this] { Kaydet(); }));
    connect(BtnOngoruntu, &QPushButton::clicked, this, command([this] { Ongoruntu(); }));
    connect(BtnYaz, &QPushButton::clicked, this, command([this] { Yaz(); }));
    connect(BtnMarjin, &QPushButton::clicked, this, command([this] { MarjinAyar(); }));
    connect(BtnNot, &QPushButton::clicked, this, command([this] { NotGoster(); }));
    addPickKey(this, [this] { SecimTusu(); });
    hangCommand<MakbuzKomutlari>(BtnOngoruntu, MakbuzKomutu::Ongoruntu);
    hangCommand<MakbuzKomutlari>(BtnYaz, MakbuzKomutu::Yaz);
    hangCommand<MakbuzKomutlari>(BtnMarjin, MakbuzKomutu::MarjinAyar);
    connect(&Belge(), &Dataset::bufferChanged, this, [this] { liraEtiketiniGoster(); });
}

void MakbuzEkrani::satirKomutlariniKur()
{
    SatirKomutlariniBagla(this, {GridSatirlar, BtnSatirYeni, BtnSatirDegistir, BtnSatirSil, [this] { SatirYeni(); },
                                 [this] { SatirDegistir(); }, [this] { SatirSil(); }});
}

void MakbuzEkrani::ac()
{
    Dataset& b = Belge();
    yeni_ = dm_.*(t_.yeniBayragi);
    if (yeni_) {
        if (!b.isOpen()) {
            // Opened without the main window's list: an empty list to append to.
            b.setSql(Select{.from = {s(t_.tablo)}, .where = {s(t_.anahtar) + QStringLiteral(" = 0")}});
            b.open();
        }
        Satirlar().close();
        b.append();
        const QDateTime simdi = Pencereler.Saat.now();
        yaz(s(t_.tarih), QDateTime(simdi.date(), QTime(0, 0)));
        runCommand([&] {
            const Oneri o = t_.havuz->propose(*dm_.ADOConnection1, simdi.date().year());
            yaz(s(t_.seri), o.seri);
            yaz(s(t_.no), o.no);
        });
        yaz(s(t_.firma), 0);
        yaz(s(t_.liraTuru), dm_.Sabit.LiraTuru);
        yaz(s(t_.olusturan), dm_.Kullanici.KullaniciLOGON);
        yaz(s(t_.guncelleyen), dm_.Kullanici.KullaniciLOGON);
        yaz(s(t_.olusturmaZamani), simdi);
        yaz(s(t_.guncellemeZamani), simdi);
        yeniSatirDegerleri();
    } else {
        b.edit();
        MakbuzSatirlariniAc(Satirlar(), t_, b.field(s(t_.anahtar)).asInteger());
    }
    acildi_ = true;
    dugmeleriAyarla();
    durumGuncelle();
    liraEtiketiniGoster();
    IslemYapanGoster();
}

void MakbuzEkrani::yaz(const QString& sutun, const QVariant& deger)
{
    Dataset& b = Belge();
    if (!b.isEditing())
        b.edit();
    if (deger.isValid())
        b.field(sutun).setValue(deger);
    else
        b.field(sutun).clear();
}

void MakbuzEkrani::dugmeleriAyarla()
{
    for (QPushButton* d : {BtnSatirYeni, BtnSatirDegistir, BtnSatirSil})
        if (d)
            d->setEnabled(!yeni_);
    if (GridSatirlar)
        GridSatirlar->setEnabled(!yeni_);
    enableCommand(BtnOngoruntu, !yeni_);
    enableCommand(BtnYaz, !yeni_);
}

void MakbuzEkrani::liraEtiketiniGoster()
{
    if (LabelLira && Belge().isOpen())
        LabelLira->setText(LiraEtiketi(int(Belge().field(s(t_.liraTuru)).asInteger())));
}

QWidget* MakbuzEkrani::ilkOdak() const
{
    const form::BuiltField* b = form_.byName(QStringLiteral("SpeedButtonFirma"));
    return b ? b->pickButton : nullptr;
}

void MakbuzEkrani::showEvent(QShowEvent* e)
{
    DocumentScreen::showEvent(e);
    if (QWidget* w = ilkOdak(); w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

// ---- firm --------------------------------------------------------------------------

void MakbuzEkrani::FirmaSec()
{
    Dataset& b = Belge();
    const QString cevap = Pencereler.FirmaSec(b.field(s(t_.firma)).asString());
    const int id = cevap.trimmed().toInt();
    yaz(s(t_.firma), id);
    if (id > 0) {
        Adres = AdresBilgisiGetir(id);
        AtamalariUygula(b, FirmaKopyasiOlustur(Adres, t_.firmaSutunlari));
    }
}

void MakbuzEkrani::FirmaTemizle()
{
    yaz(s(t_.firma), 0);
    AtamalariUygula(Belge(), FirmaKopyasiOlustur(AdresTekType{}, t_.firmaSutunlari));
}

// ---- save --------------------------------------------------------------------------

bool MakbuzEkrani::Kaydet()
{
    return runOnFields([this] { kaydet(true); });
}

void MakbuzEkrani::kaydet(bool bilgiVer)
{
    const bool yeniydi = yeni_;
    const QString gosterilenSeri = Belge().field(s(t_.seri)).asString();
    const qint64 gosterilenNo = Belge().field(s(t_.no)).asInteger();
    const auto alinan = MakbuzKaydet(*dm_.ADOConnection1, Belge(), Satirlar(), t_,
                                     {.yeni = yeniydi, .numarali = numaraAlinir(), .kullanici = dm_.Kullanici.KullaniciLOGON,
                                      .simdi = Pencereler.Saat.now()});
    if (yeniydi) {
        yeni_ = false;
        dm_.*(t_.yeniBayragi) = false;
        dugmeleriAyarla();
    }
    // A new receipt is numbered by the pool, whatever was typed: said, not done silently.
    if (alinan)
        if (const QString m = NumaraDegistiMesaji(gosterilenSeri, gosterilenNo, *alinan); !m.isEmpty())
            showInfoMessage(m);
    if (bilgiVer)
        showInfoMessage(QStringLiteral("Bilgiler kaydedildi!"));
    durumGuncelle();
    IslemYapanGoster();
}

bool MakbuzEkrani::saveOnClose()
{
    // A receipt never saved takes its number and first line as the save
    // button gives them; a plain post would leave the pool behind it.
    return runOnFields([this] {
        if (yeni_)
            kaydet(false);
        else
            yazim(LastUpdate::Never).run([this] {
                if (numaraAlinir())
                    MakbuzNumarasiniDenetle(*dm_.ADOConnection1, Belge(), t_);
            });
    });
}

void MakbuzEkrani::closeDocument()
{
    Satirlar().close();
}

// ---- lines and total ---------------------------------------------------------------

void MakbuzEkrani::satirPenceresiAc(bool yeni)
{
    MakbuzDetay d(dm_, t_, e_, yeni, this);
    d.Saat = Pencereler.Saat;
    d.exec();
}

void MakbuzEkrani::SatirYeni()
{
    if (!yeni_)
        satirGir(true);
}

void MakbuzEkrani::SatirDegistir()
{
    Dataset& satirlar = Satirlar();
    if (!yeni_ && satirlar.isOpen() && !satirlar.isEmpty())
        satirGir(false);
}

void MakbuzEkrani::satirGir(bool yeni)
{
    dm_.*(t_.yeniSatirBayragi) = yeni;
    {
        // However the window ended (a failure while it opened, too), no
        // unsaved line stays behind it.
        const auto birak = qScopeGuard([this] {
            if (Satirlar().isOpen() && Satirlar().isEditing())
                Satirlar().cancel();
        });
        Pencereler.SatirGir(yeni);
    }
    IslemYapanGoster();
}

void MakbuzEkrani::SatirSil()
{
    Dataset& satirlar = Satirlar();
    if (yeni_ || !satirlar.isOpen() || satirlar.isEmpty())
        return;
    if (!askOkCancel(QStringLiteral("Makbuza ait detayı silmek istiyor musunuz?")))
        return;
    runCommand([&] { yazim(LastUpdate::Always).run([&] { satirlar.remove(); }); });
    IslemYapanGoster();
}

DocumentWrite MakbuzEkrani::yazim(LastUpdate::When guncelleyen)
{
    return BelgeYazimi(dm_, MakbuzBelgesi(t_), Belge(), guncelleyen, Pencereler.Saat);
}

// ---- dates, note, margins, printing -------------------------------------------------

void MakbuzEkrani::BugununTarihi(const QString& sutun)
{
    GununTarihiYaz(Belge(), sutun, fieldWidget(sutun), Pencereler.Saat.today());
}

void MakbuzEkrani::NotGoster()
{
    Pencereler.Not(QString::fromUtf8(t_.bilgiFormTuru));
}

void MakbuzEkrani::Ongoruntu()
{
    const auto bekle = commandRunning();
    MakbuzKomutlari::run(MakbuzKomutu::Ongoruntu, *this);
}

void MakbuzEkrani::Yaz()
{
    if (!OngoruntuYaz() && !askOkCancel(QString::fromUtf8(e_.yaziSorusu)))
        return;
    const auto bekle = commandRunning();
    MakbuzKomutlari::run(MakbuzKomutu::Yaz, *this);
}

void MakbuzEkrani::MarjinAyar()
{
    dm_.AyarlanacakMarjinId = t_.marjinId;
    MakbuzKomutlari::run(MakbuzKomutu::MarjinAyar, *this);
}

bool MakbuzEkrani::SecimTusu()
{
    static const char* const kFirmaDugmesi[] = {"SpeedButtonFirma"};
    return clickFocusedPickButton(form_, kFirmaDugmesi);
}

} // namespace kf
