#include "documents/voucher/TfrmOdemeMakbuzuDetail.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/GununTarihi.h"
#include "documents/receipt/TfrmBankaSec.h"
#include "documents/shared/BelgeEkranParcalari.h"
#include "documents/shared/BelgeYazimi.h"
#include "documents/voucher/rules/OdemeMakbuzuKurallari.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

namespace {

const form::ChoiceItem kTurler[] = {{"Nakit", "0"}, {"Banka", "1"}, {"Çek", "2"}};

const form::Block kSatir{
    "PanelSatir", "payment line",
    {{"GroupSatir", nullptr,
      {form::choice("ODEMETURU", " Ödeme Türü ", kTurler, 0, "RadioGroupTur"),
       form::text("NAKITMAKBUZNO", "Nakit Mabuz No", 0, nullptr, 20),
       secimli(form::text("BHBANKAADI", "Banka Adı", 0, nullptr, 30), "SpeedButtonBanka"),
       form::text("BHBANKAHESAPNO", "Banka Hesap No", 0, nullptr, 30), form::text("CEKNO", "Çek No", 0, nullptr, 20),
       form::date("CEKTAHSILTARIHI", "Çek Tahsil Tarihi", nullptr, "SpeedButtonTarih"),
       form::amount("TUTAR", "Tutar")}}}};

// The first field of each kind, which takes the focus.
const char* const kIlkAlan[] = {"NAKITMAKBUZNO", "BHBANKAADI", "CEKNO"};

} // namespace

TfrmOdemeMakbuzuDetail::TfrmOdemeMakbuzuDetail(TDM1& dm, bool yeni, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setWindowTitle(QStringLiteral("Ödeme Makbuzu Detaylar"));
    BankaSecimi = [this] { return BankaSecimiYap(dm_, this); };
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(form_.buildBlock(kSatir, this));
    ana->addWidget(new QLabel(QStringLiteral("F4:Tablo F10:Hesap"), this));
    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;
    ana->addLayout(dugmeler.layout);

    Dataset& s = *dm.AQOdemeMakbuzuDetail;
    if (yeni) {
        s.append();
        s.field(QStringLiteral("FTODEMEMAKBUZUID"))
            .setInteger(dm.AQOdemeMakbuzu->field(QStringLiteral("FTODEMEMAKBUZUID")).asInteger());
        s.field(QStringLiteral("ODEMETURU")).setInteger(OdemeNakit);
    } else {
        s.edit();
    }
    auto* binder = new Binder(s, this);
    bindForm(*binder, form_);
    for (const char* sutun : {"NAKITMAKBUZNO", "BHBANKAADI", "BHBANKAHESAPNO", "CEKNO"})
        BuyukHarfYaz(qobject_cast<QLineEdit*>(Alan(QString::fromLatin1(sutun))));

    if (auto* g = findChild<QButtonGroup*>(QStringLiteral("RadioGroupTurGrubu")))
        connect(g, &QButtonGroup::idClicked, this, command([this] { TurDegisti(); }));
    if (const form::BuiltField* b = form_.byName(QStringLiteral("SpeedButtonBanka")); b && b->pickButton)
        connect(b->pickButton, &QAbstractButton::clicked, this, command([this] { BankaSec(); }));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("SpeedButtonTarih")))
        connect(b, &QPushButton::clicked, this, command([this] { BugununTarihi(); }));
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    addPickKey(this, [this] {
        const form::BuiltField* b = form_.byName(QStringLiteral("SpeedButtonBanka"));
        if (Alan(QStringLiteral("BHBANKAADI"))->hasFocus() && b && b->pickButton->isEnabled() &&
            b->pickButton->isVisible())
            BankaSec();
    });
    TurDegisti();
}

TfrmOdemeMakbuzuDetail::~TfrmOdemeMakbuzuDetail() = default;

QWidget* TfrmOdemeMakbuzuDetail::Alan(const QString& sutunVeyaAd) const
{
    if (const auto a = form_.fieldsOf(sutunVeyaAd); !a.empty())
        return a.front()->widget;
    return findChild<QWidget*>(sutunVeyaAd);
}

int TfrmOdemeMakbuzuDetail::tur() const
{
    return int(dm_.AQOdemeMakbuzuDetail->field(QStringLiteral("ODEMETURU")).asInteger());
}

void TfrmOdemeMakbuzuDetail::TurDegisti()
{
    const int t = tur();
    auto ac = [this](const char* ad, bool acik) {
        if (QWidget* w = Alan(QString::fromLatin1(ad)))
            w->setEnabled(acik);
    };
    ac("NAKITMAKBUZNO", t == OdemeNakit);
    ac("BHBANKAADI", t == OdemeBanka);
    ac("SpeedButtonBanka", t == OdemeBanka);
    ac("BHBANKAHESAPNO", t == OdemeBanka);
    ac("CEKNO", t == OdemeCek);
    ac("CEKTAHSILTARIHI", t == OdemeCek);
    ac("SpeedButtonTarih", t == OdemeCek);
    if (isVisible() && t >= 0 && t <= 2)
        if (QWidget* w = Alan(QString::fromLatin1(kIlkAlan[t])))
            w->setFocus();
}

void TfrmOdemeMakbuzuDetail::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (QWidget* g = Alan(QStringLiteral("ODEMETURU")))
        g->setFocus();
}

void TfrmOdemeMakbuzuDetail::BankaSec()
{
    const std::optional<SecilenBanka> b = BankaSecimi();
    if (!b)
        return;
    Dataset& s = *dm_.AQOdemeMakbuzuDetail;
    s.field(QStringLiteral("BHBANKAADI")).setString(b->adi);
    s.field(QStringLiteral("BHBANKAHESAPNO")).setString(b->hesapNo);
}

void TfrmOdemeMakbuzuDetail::BugununTarihi()
{
    GununTarihiYaz(*dm_.AQOdemeMakbuzuDetail, QStringLiteral("CEKTAHSILTARIHI"), Alan(QStringLiteral("CEKTAHSILTARIHI")),
                   Saat.today());
}

bool TfrmOdemeMakbuzuDetail::Kaydet()
{
    Dataset& s = *dm_.AQOdemeMakbuzuDetail;
    return runCommand([&] {
        BelgeYazimi(dm_, kOdemeMakbuzuBelgesi, *dm_.AQOdemeMakbuzu, LastUpdate::IfLinesChanged, Saat).run([&] {
            AtamalariUygula(s, OdemeSatiriTemizle(tur()));
            s.post();
        });
    });
}

void TfrmOdemeMakbuzuDetail::done(int r)
{
    Dataset& s = *dm_.AQOdemeMakbuzuDetail;
    if (s.isEditing())
        s.cancel();
    QDialog::done(r);
}

} // namespace kf
