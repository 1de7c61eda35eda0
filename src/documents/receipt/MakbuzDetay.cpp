#include "documents/receipt/MakbuzDetay.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "documents/receipt/MakbuzEkrani.h"
#include "documents/receipt/rules/MakbuzKaydet.h"
#include "documents/receipt/rules/MakbuzKurallari.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "documents/shared/BelgeYazimi.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/SaveCloseRow.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

namespace {

QString s(const char* sutun) { return QString::fromLatin1(sutun); }

form::Block satirBlogu(const MakbuzTanimi& t)
{
    std::vector<form::Field> alanlar{form::integer(t.satirNo, "Detay Sıra No"),
                                     form::text(t.satirAciklama, "Açıklama", 0, nullptr, 60)};
    if (t.satirMufredat)
        alanlar.push_back(form::text(t.satirMufredat, "Müfredat", 0, nullptr, 10));
    alanlar.push_back(form::amount(t.satirTutar, "Tutar"));
    alanlar.push_back(form::label("TL", form::SameLine, "LabelLira"));
    return form::Block{"PanelSatir", "line", {{"GroupSatir", nullptr, std::move(alanlar)}}};
}

} // namespace

MakbuzDetay::MakbuzDetay(TDM1& dm, const MakbuzTanimi& t, const MakbuzEkranTanimi& e, bool yeni, QWidget* parent)
    : QDialog(parent), dm_(dm), t_(t), form_(std::make_unique<form::Builder>())
{
    setWindowTitle(QString::fromUtf8(e.satirBasligi));
    Dataset& belge = *(dm.*(t.belge));
    Dataset& satirlar = *(dm.*(t.satirlar));
    blok_ = std::make_unique<form::Block>(satirBlogu(t)); // the builder keeps pointers into it

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(form_->buildBlock(*blok_, this));
    auto* ipucu = new QLabel(QStringLiteral("F10:Hesap"), this);
    ana->addWidget(ipucu);
    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;
    ana->addLayout(dugmeler.layout);
    LabelLira = findChild<QLabel*>(QStringLiteral("LabelLira"));
    LabelLira->setText(LiraEtiketi(int(belge.field(s(t.liraTuru)).asInteger())));

    if (yeni) {
        satirlar.append();
        satirlar.field(s(t.anahtar)).setInteger(belge.field(s(t.anahtar)).asInteger());
    } else {
        satirlar.edit();
    }
    auto* binder = new Binder(satirlar, this);
    bindForm(*binder, *form_);
    for (const form::BuiltField& b : form_->fields()) {
        auto* edit = qobject_cast<QLineEdit*>(b.widget);
        if (!edit || b.def->kind == form::Kind::Amount)
            continue;
        if (e.satirdaBuyukHarf || b.column() == s(t.satirAciklama) || b.column() == s(t.satirNo))
            BuyukHarfYaz(edit);
    }
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    if (QWidget* w = Alan(s(t.satirNo)))
        w->setFocus();
}

MakbuzDetay::~MakbuzDetay() = default;

QWidget* MakbuzDetay::Alan(const QString& sutun) const
{
    const auto alanlar = form_->fieldsOf(sutun);
    return alanlar.empty() ? nullptr : alanlar.front()->widget;
}

bool MakbuzDetay::Kaydet()
{
    Dataset& belge = *(dm_.*(t_.belge));
    Dataset& satirlar = *(dm_.*(t_.satirlar));
    // The line, the receipt's total and its updater go together or not at all.
    return runCommand([&] {
        BelgeYazimi(dm_, MakbuzBelgesi(t_), belge, LastUpdate::Always, Saat).run([&] { satirlar.post(); });
    });
}

void MakbuzDetay::done(int r)
{
    Dataset& satirlar = *(dm_.*(t_.satirlar));
    if (satirlar.isEditing())
        satirlar.cancel();
    QDialog::done(r);
}

} // namespace kf
