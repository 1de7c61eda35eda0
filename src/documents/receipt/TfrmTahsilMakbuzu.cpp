#include "documents/receipt/TfrmTahsilMakbuzu.h"

#include "core/DM1.h"
#include "documents/receipt/TfrmBankaSec.h"
#include "documents/receipt/TfrmFaturaSec.h"
#include "documents/receipt/rules/MakbuzKurallari.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "documents/shared/BelgeEkranParcalari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>

namespace kf {

namespace {

const form::ChoiceItem kTurler[] = {
    {"Tahsilat Makbuzu (Nakit)", "0"}, {"Banka Havalesi", "1"}, {"Çek", "2"}, {"Kredi Kartı", "3"}};
const form::ChoiceItem kDovizler[] = {{"TRY", "1"}, {"USD", "2"}, {"EUR", "3"}, {"TL(E)", "0"}};

const form::Block kUst{
    "PanelUst", "kind, currency, number, bank",
    {{"GroupTur", nullptr,
      {form::choice("FTTAHSILTURU", " Tahsilat Türü ", kTurler, 0, "RadioGroupTur"),
       form::choice("FTTMLIRATURU", " Döviz ", kDovizler, form::SameLine, "RadioGroupDoviz")}},
     {"GroupNo", nullptr,
      {form::text("FTTAHSILMAKBUZUSERINO", "Seri", 0, nullptr, 4),
       form::integer("FTTAHSILMAKBUZUSIRANO", "Makbuz Sıra No", form::SameLine),
       form::date("FTTAHSILMAKBUZUTARIHI", "Tarih", nullptr, "SpeedButtonTarih", form::SameLine)}},
     {"GroupBanka", nullptr,
      {secimli(form::text("FTTMBANKA", "Banka", 0, "DBEditBanka", 30), "SpeedButtonBanka"),
       form::text("FTTMBANKAHESAPNO", "Banka Hesap No", form::SameLine, nullptr, 20),
       form::text("FTTCEKNO", "Çek No", 0, nullptr, 30),
       form::date("FTTCEKTAHSILTARIHI", "Çek Tahsil Tarihi", nullptr, nullptr, form::SameLine)}}}};

const form::Block kAlt{
    "PanelFatura", "closed invoice",
    {{"GroupFatura", nullptr,
      {secimli(form::text("FTTFATURASTR", "Kapatılan Fatura (KelvoFatura)", form::ReadOnly, "DBEditFatura", 12),
               "SpeedButtonFatura"),
       form::button("SpeedButtonFaturaSil", "X", form::SameLine),
       form::text("FTTKAPATILANFATURASTR", "Kapatılan Fatura (Serbest)", form::SameLine, nullptr, 15)}}}};

const form::GridColumn kSatirSutunlari[] = {
    {"FTTMSIRANO", "Sıra No", form::Align::Center},
    {"FTTMACIKLAMA", "Açıklama", form::Align::Left, true},
    {"FTTMMUFREDAT", "Müfredat"},
    {"FTTMTUTARSTR", "Tutar", form::Align::Right}};

const MakbuzEkranTanimi kEkran{
    .baslik = "Tahsilat",
    .satirBasligi = "Tahsil Makbuzu Detay",
    .satirSutunlari = kSatirSutunlari,
    .basliktaBuyukHarf = true,
    .satirdaBuyukHarf = true,
    .yaziSorusu = "Tahsil makbuzu dökümü doğrudan yazıcıya gönderilecektir! Döküm almak istiyor musunuz?",
};

QAbstractButton* dugme(const form::Builder& f, const char* ad)
{
    const form::BuiltField* b = f.byName(QString::fromLatin1(ad));
    if (!b)
        return nullptr;
    if (b->pickButton && b->pickButton->objectName() == QLatin1String(ad))
        return b->pickButton;
    return qobject_cast<QAbstractButton*>(b->widget);
}

} // namespace

TfrmTahsilMakbuzu::TfrmTahsilMakbuzu(TDM1& dm, QWidget* parent) : MakbuzEkrani(dm, kTahsilMakbuzu, kEkran, parent)
{
    TahsilPencereleri.BankaSec = [this](const QString& mevcut) { return BankaSecimiYap(Dm(), this, mevcut); };
    TahsilPencereleri.FaturaSec = [this](int firmaId) {
        TfrmFaturaSec p(Dm(), this);
        p.FirmaID = firmaId;
        p.SecilenFaturaID = 0;
        p.exec();
        return p.SecilenFaturaID;
    };
    kur({&kUst}, {&kAlt});
    if (auto* grup = findChild<QButtonGroup*>(QStringLiteral("RadioGroupTurGrubu")))
        connect(grup, &QButtonGroup::idClicked, this, command([this] { TurDegisti(); }));
    if (QAbstractButton* b = dugme(Form(), "SpeedButtonBanka"))
        connect(b, &QAbstractButton::clicked, this, command([this] { BankaSec(); }));
    if (QAbstractButton* b = dugme(Form(), "SpeedButtonFatura"))
        connect(b, &QAbstractButton::clicked, this, command([this] { FaturaSec(); }));
    if (QAbstractButton* b = dugme(Form(), "SpeedButtonFaturaSil"))
        connect(b, &QAbstractButton::clicked, this, command([this] { FaturaTemizle(); }));
    ac();
}

int TfrmTahsilMakbuzu::tur() const { return int(Belge().field(QStringLiteral("FTTAHSILTURU")).asInteger()); }

bool TfrmTahsilMakbuzu::numaraAlinir() const
{
    return TahsilTuruAlanlariGetir(tur()).seriNo;
}

void TfrmTahsilMakbuzu::yeniSatirDegerleri()
{
    yaz(QStringLiteral("FTTAHSILTURU"), Nakit);
}

void TfrmTahsilMakbuzu::durumGuncelle()
{
    TurDegisti();
    // The kind of a stored receipt stays what it was saved with.
    if (QWidget* g = Alan(QStringLiteral("FTTAHSILTURU")))
        g->setEnabled(Yeni());
}

void TfrmTahsilMakbuzu::turAlanlariniAyarla()
{
    const TahsilTuruAlanlari a = TahsilTuruAlanlariGetir(tur());
    auto ac = [this](const char* sutun, bool acik) {
        if (QWidget* w = Alan(QString::fromLatin1(sutun)))
            w->setEnabled(acik);
    };
    ac("FTTAHSILMAKBUZUSERINO", a.seriNo);
    ac("FTTAHSILMAKBUZUSIRANO", a.seriNo);
    ac("FTTMBANKA", a.banka);
    if (QAbstractButton* b = dugme(Form(), "SpeedButtonBanka"))
        b->setEnabled(a.banka);
    ac("FTTMBANKAHESAPNO", a.hesapNo);
    ac("FTTCEKNO", a.cek);
    ac("FTTCEKTAHSILTARIHI", a.cek);
}

void TfrmTahsilMakbuzu::TurDegisti()
{
    turAlanlariniAyarla();
    if (Yeni() && Belge().isEditing()) {
        Oneri o;
        // A pool that gives no number says why; the save says it again.
        if (TahsilTuruAlanlariGetir(tur()).seriNo)
            runCommand([&] {
                o = Tanim().havuz->propose(*Dm().ADOConnection1,
                                           Belge().field(QStringLiteral("FTTAHSILMAKBUZUTARIHI")).asDateTime().date().year());
            });
        AtamalariUygula(Belge(), TahsilTuruSifirla(tur(), o.seri, o.no));
    }
    if (isVisible())
        if (QWidget* w = ilkOdak())
            w->setFocus(Qt::OtherFocusReason);
}

QWidget* TfrmTahsilMakbuzu::ilkOdak() const
{
    if (TahsilTuruAlanlariGetir(tur()).banka)
        return Alan(QStringLiteral("FTTMBANKA"));
    return MakbuzEkrani::ilkOdak();
}

void TfrmTahsilMakbuzu::BankaSec()
{
    const std::optional<SecilenBanka> b =
        TahsilPencereleri.BankaSec(Belge().field(QStringLiteral("FTTMBANKA")).asString());
    if (!b || b->adi.isEmpty())
        return;
    yaz(QStringLiteral("FTTMBANKA"), b->adi);
    if (tur() == BankaHavalesi)
        yaz(QStringLiteral("FTTMBANKAHESAPNO"), b->hesapNo);
}

void TfrmTahsilMakbuzu::FaturaSec()
{
    const int id = TahsilPencereleri.FaturaSec(int(Belge().field(QStringLiteral("FTTMFIRMA")).asInteger()));
    if (id > 0)
        yaz(QStringLiteral("FTTFATURAID"), id);
}

void TfrmTahsilMakbuzu::FaturaTemizle()
{
    yaz(QStringLiteral("FTTFATURAID"), 0);
}

bool TfrmTahsilMakbuzu::SecimTusu()
{
    static const char* const kFaturaDugmesi[] = {"SpeedButtonFatura"};
    static const char* const kBankaSutunu[] = {"FTTMBANKA"};
    return clickFocusedPickButton(Form(), kFaturaDugmesi, kBankaSutunu) || MakbuzEkrani::SecimTusu();
}

} // namespace kf
