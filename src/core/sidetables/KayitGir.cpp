#include "core/sidetables/KayitGir.h"

#include "core/helpers/BuyukHarfYazim.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/SaveCloseRow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kf {

KayitGir::KayitGir(Dataset& ds, bool yeni, KayitGirTanimi tanim, QWidget* parent)
    : QDialog(parent)
    , ds_(ds)
    , tanim_(std::move(tanim))
    , form_(std::make_unique<form::Builder>())
{
    setWindowTitle(tanim_.baslik);
    blok_ = {"PanelKayit", "row", {{"GroupKayit", nullptr, tanim_.alanlar}}};
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(form_->buildBlock(blok_, this));
    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;
    ana->addLayout(dugmeler.layout);
    // At least 480 px wide, wider when the fields need it: a fixed minimum of
    // the window itself would let it open narrower than its content.
    ana->addStrut(480);

    for (const form::BuiltField& b : form_->fields())
        if (b.def->kind == form::Kind::Text && tanim_.buyukHarf)
            if (auto* e = qobject_cast<QLineEdit*>(b.widget))
                BuyukHarfYaz(e);

    if (!ds_.isOpen())
        ds_.open();
    if (yeni) {
        ds_.append();
        for (const auto& [sutun, deger] : tanim_.varsayilanlar)
            ds_.field(QString::fromLatin1(sutun)).setValue(deger);
    } else {
        ds_.edit();
        if (tanim_.kodSutunu)
            ilkKod_ = ds_.field(QString::fromLatin1(tanim_.kodSutunu)).asString().trimmed();
    }
    yeni_ = yeni;
    auto* b = new Binder(ds_, this);
    bindForm(*b, *form_);
    if (!form_->fields().empty())
        form_->fields().front().widget->setFocus();

    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
}

void KayitGir::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (boyutlandi_)
        return;
    boyutlandi_ = true;
    // Qt opens a window no wider than two thirds of the screen; an entry
    // window opens at its content's size, as far as the screen allows.
    QSize boy = sizeHint().expandedTo(minimumSizeHint());
    if (const QScreen* s = screen())
        boy = boy.boundedTo(s->availableGeometry().size());
    resize(boy);
}

KayitGir::~KayitGir()
{
    // A window freed without closing leaves no row half entered either.
    if (ds_.isEditing())
        ds_.cancel();
}

QLineEdit* KayitGir::Edit(const QString& sutun) const
{
    const auto f = form_->fieldsOf(sutun);
    return f.empty() ? nullptr : qobject_cast<QLineEdit*>(f.front()->widget);
}

QCheckBox* KayitGir::Onay(const QString& sutun) const
{
    const auto f = form_->fieldsOf(sutun);
    return f.empty() ? nullptr : qobject_cast<QCheckBox*>(f.front()->widget);
}

bool KayitGir::Kaydet()
{
    return runCommand([this] {
        if (const auto& z = tanim_.zorunlu; z.sutun) {
            if (ds_.field(QString::fromLatin1(z.sutun)).asString().trimmed().isEmpty()) {
                if (const auto f = form_->fieldsOf(QString::fromLatin1(z.sutun)); !f.empty())
                    f.front()->widget->setFocus();
                throw UserError(QString::fromUtf8(z.mesaj));
            }
        }
        if (tanim_.kodSutunu)
            koduDenetle();
        kaydetmedenOnce();
        ds_.post();
    });
}

// The code is checked before the row goes to the database, so that the user
// reads why in the window's words (the database would refuse an empty or
// repeated key in its own). It is stored without blanks around it: "KRT "
// would be another code on the embedded database, the same on the server.
void KayitGir::koduDenetle()
{
    const QString sutun = QString::fromLatin1(tanim_.kodSutunu);
    Field& kod = ds_.field(sutun);
    const QString metin = kod.asString().trimmed();
    const auto alanlar = form_->fieldsOf(sutun);
    auto reddet = [&](const QString& mesaj) {
        if (!alanlar.empty())
            alanlar.front()->widget->setFocus();
        throw UserError(mesaj);
    };
    if (metin.isEmpty()) {
        QString etiket = alanlar.empty() ? sutun : QString::fromUtf8(alanlar.front()->def->caption).trimmed();
        if (etiket.endsWith(u':'))
            etiket.chop(1);
        reddet(QStringLiteral("HATA: %1 boş bırakılamaz!").arg(etiket.trimmed()));
    }
    if (metin != kod.asString())
        kod.setString(metin);
    // Only a key column is one of a kind; the row being edited may keep its own.
    if (ds_.keyColumn() != sutun || (!yeni_ && metin == ilkKod_) || !ds_.connection())
        return;
    const QVariant sayi = ds_.connection()->scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :KOD").arg(ds_.updateTable(), sutun), {{QStringLiteral("KOD"), metin}});
    if (sayi.toInt() > 0)
        reddet(QStringLiteral("HATA: Bu kod zaten kayıtlı!"));
}

void KayitGir::done(int r)
{
    if (ds_.isEditing())
        ds_.cancel();
    QDialog::done(r);
}

} // namespace kf
