#include "documents/debitnotetypes/TfrmDekontBelge.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace kf {

namespace {

constexpr form::ChoiceItem kDegerTurleri[] = {{"\"Standart Ücret\" kullan", "0"},
                                              {"\"Beyanname Vergi Değeri\" aktar", "1"}};

void girisAc(TDM1& dm, bool yeni, QWidget* ust)
{
    TfrmDekontBelgeGir g(dm, yeni, ust);
    g.exec();
}

} // namespace

const KodTablosuTanimi& DekontBelgeTablosu()
{
    static const KodTablosuTanimi t{
        {QStringLiteral("Dekont Belgeleri"),
         Metinler({"FTDEKONTBELGENO", "FTDEKONTBELGEADI", "FTDUCRETTIPISTR", "FTDBEYANNAMEVERGIKODU", "FTSTANDARTUCRET",
                   "FTMASRAFTIPI", "FTKELVOFRDAHILSTR"}),
         Metinler({"Belge No", "Belge  Adı", "Değer Türü", "Bey.Vergi Kodu", "Standart Ücret", "Masraf Türü",
                   "Kelvo F.R. Dahil"}),
         QStringLiteral("FTDEKONTBELGEADI"), QStringLiteral("&Güncelle (F2)")},
        &TDM1::AQDekontBelge,
        {QStringLiteral("Dekont Belgeleri Giriş & Güncelleme"),
         {form::text("FTDEKONTBELGEADI", "Belge Adı", 0, nullptr, 60),
          form::amount("FTSTANDARTUCRET", "Var  İse Standart Ücret"),
          form::label("YTL/USD/EUR", form::SameLine, "LabelParaBirimi"),
          form::integer("FTDEKONTBELGENO", "Belge Kodu"),
          form::widened(form::text("FTDBEYANNAMEVERGIKODU", "Beyanname Vergi Kodu"), 5),
          form::button("BitBtnVergiKoduBilgi", "?", form::SameLine),
          form::check("FTKELVOFRDAHIL", "Bu alan Kelvo Faaliyet Raporu'na dahil edilsin"),
          form::choice("FTDUCRETTIPI", " Değer Belirleme Yöntemi ", kDegerTurleri),
          form::code("FTMASRAFTIPI", "Masraf Türü", "BitBtnMasrafTuru", nullptr, "EditMasrafTuruAdi")},
         {{"FTDUCRETTIPI", 0}, {"FTKELVOFRDAHIL", false}},
         {},
         nullptr},
        &TDM1::YeniDekontBelge,
        "Belgeyi silmek istiyor musunuz?",
        &girisAc};
    return t;
}

TfrmDekontBelge::TfrmDekontBelge(TDM1& dm, QWidget* parent) : KodTablosuListesi(dm, DekontBelgeTablosu(), parent) {}

TfrmDekontBelgeGir::TfrmDekontBelgeGir(TDM1& dm, bool yeni, QWidget* parent)
    : KodTablosuGir(dm, DekontBelgeTablosu(), yeni, parent)
{
    MasrafTuruSecici = [](const QString& mevcut) {
        return SecimYap(QStringLiteral("Masraf Türü Seçimi"), QStringLiteral("QVD_MASRAFTIPLERI"),
                        QStringLiteral("KODU,ADI"), QStringLiteral("KODU"), mevcut, true, 9);
    };
    auto dugme = [this](const char* ad) {
        return findChild<QAbstractButton*>(QString::fromLatin1(ad));
    };
    connect(dugme("BitBtnVergiKoduBilgi"), &QAbstractButton::clicked, this, command([this] { BilgiGoster(); }));
    connect(dugme("BitBtnMasrafTuru"), &QAbstractButton::clicked, this, command([this] { MasrafTuruSec(); }));
    connect(&dataset(), &Dataset::bufferChanged, this, [this] { DegerTuruKurali(); });
    if (QLineEdit* kod = Edit(QStringLiteral("FTMASRAFTIPI")))
        connect(kod, &QLineEdit::editingFinished, this, [this] { MasrafTuruAdiniGoster(); });
    DegerTuruKurali();
    MasrafTuruAdiniGoster();
}

void TfrmDekontBelgeGir::showEvent(QShowEvent* e)
{
    KodTablosuGir::showEvent(e);
    DegerTuruKurali();
    MasrafTuruAdiniGoster();
}

void TfrmDekontBelgeGir::DegerTuruKurali()
{
    if (!dataset().isOpen())
        return;
    const bool standart = dataset().field(QStringLiteral("FTDUCRETTIPI")).asInteger() == 0;
    auto ac = [this](const char* sutun, bool acik) {
        for (const form::BuiltField* f : Form().fieldsOf(QString::fromLatin1(sutun))) {
            f->widget->setEnabled(acik);
            if (f->label)
                f->label->setEnabled(acik);
        }
    };
    ac("FTSTANDARTUCRET", standart);
    if (auto* l = findChild<QLabel*>(QStringLiteral("LabelParaBirimi")))
        l->setEnabled(standart);
    ac("FTDBEYANNAMEVERGIKODU", !standart);
}

void TfrmDekontBelgeGir::MasrafTuruSec()
{
    Field& kod = dataset().field(QStringLiteral("FTMASRAFTIPI"));
    const QString secilen = MasrafTuruSecici(kod.asString());
    if (secilen != kod.asString()) {
        if (!dataset().isEditing())
            dataset().edit();
        kod.setString(secilen);
    }
    MasrafTuruAdiniGoster();
}

void TfrmDekontBelgeGir::MasrafTuruAdiniGoster()
{
    for (const form::BuiltField* f : Form().fieldsOf(QStringLiteral("FTMASRAFTIPI")))
        if (f->nameBox)
            f->nameBox->setText(KodAdiGetir(QStringLiteral("QVD_MASRAFTIPLERI"),
                                            dataset().field(QStringLiteral("FTMASRAFTIPI")).asString()));
}

void TfrmDekontBelgeGir::BilgiGoster()
{
    showInfoMessage(
        QStringLiteral("BİLGİ: Bu alana aktarılmak istenen gümrükten dönen ilgili verginin kodu yazılacaktır."));
}

void TfrmDekontBelgeGir::kaydetmedenOnce()
{
    if (dataset().field(QStringLiteral("FTDUCRETTIPI")).asInteger() == 1)
        dataset().field(QStringLiteral("FTSTANDARTUCRET")).clear();
}

TfrmDekontBelgeSec::TfrmDekontBelgeSec(TDM1& dm, QWidget* parent)
    : KodSecimEkrani(*dm.AQDekontBelge,
                     {QStringLiteral("Dekont Belge Seçimi"),
                      Metinler({"FTDEKONTBELGENO", "FTDEKONTBELGEADI", "FTDUCRETTIPISTR", "FTDBEYANNAMEVERGIKODU",
                                "FTSTANDARTUCRET"}),
                      Metinler({"Belge No", "Belge Adı", "Değer Türü", "Bey.Vergi Kodu", "Standart Ücret"}),
                      QStringLiteral("FTDEKONTBELGEADI"), QString()},
                     parent)
    , dm_(dm)
{
    Secildi = [this](Dataset& ds) { Secim = DekontBelgesiOku(ds); };
    // The line's description, as it stands: a type whose name begins with it (case-sensitive).
    Dataset& ds = dataset();
    const QString aranan = dm.SecilenBelgeAdi;
    ds.first();
    if (!aranan.isEmpty())
        for (int r = 0; r < ds.recordCount(); ++r)
            if (ds.cellText(r, ds.field(QStringLiteral("FTDEKONTBELGEADI")).index()).startsWith(aranan)) {
                ds.setRecNo(r);
                break;
            }
    SecimiGoster();
}

void TfrmDekontBelgeSec::done(int r)
{
    if (r != Accepted)
        Secim = {};
    DekontBelgesiYaz(dm_, Secim);
    KodSecimEkrani::done(r);
}

} // namespace kf
