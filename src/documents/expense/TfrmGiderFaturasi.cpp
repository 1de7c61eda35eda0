#include "documents/expense/TfrmGiderFaturasi.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "documents/expense/GiderBelgesiYerlesimi.h"
#include "platform/Dataset.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace kf {

namespace {

const GiderBelgesiTanimi& tanim()
{
    static const GiderBelgesiTanimi t{"Gider Faturası", &TDM1::AQGiderFaturasi, &TDM1::YeniGiderFaturasi, "FATURANO",
                                      "FATURATARIHI", "GIDERTURU", &GiderFaturasiYerlesimi()};
    return t;
}

} // namespace

TfrmGiderFaturasi::TfrmGiderFaturasi(TDM1& dm, QWidget* parent) : GiderBelgesiEkrani(dm, tanim(), parent)
{
    FirmaSecici = AdresSecimi(7);
    Dataset& d = document();
    if (yeni())
        d.field(QStringLiteral("KAPALI")).setBoolean(true);
    else
        firmaGoster(d.field(QStringLiteral("ADRESID")).asInteger());

    bagla(Alan(QStringLiteral("BitBtnFirmaSec")), [this] { FirmaSec(); });
    bagla(Alan(QStringLiteral("BitBtnFirmaSil")), [this] { FirmaTemizle(); });
    for (const char* s : {"KAPALI", "DEMIRBAS"})
        if (auto* c = qobject_cast<QCheckBox*>(Alan(QString::fromLatin1(s))))
            connect(c, &QCheckBox::clicked, this, [this] { OdemeDurumunuGoster(); });
    OdemeDurumunuGoster();
}

void TfrmGiderFaturasi::firmaGoster(qint64 id)
{
    Adres = id > 0 ? AdresBilgisiGetir(id) : AdresTekType{};
    if (auto* e = qobject_cast<QLineEdit*>(Alan(QStringLiteral("EditFirmaAdi"))))
        e->setText(Adres.Isim);
    if (auto* e = qobject_cast<QLineEdit*>(Alan(QStringLiteral("EditVergiNo"))))
        e->setText(Adres.VergiNo);
}

void TfrmGiderFaturasi::FirmaSec()
{
    Dataset& d = document();
    Field& adres = d.field(QStringLiteral("ADRESID"));
    const QString secilen = FirmaSecici(QString::number(adres.asInteger()));
    bool sayi = false;
    const qint64 id = secilen.trimmed().toLongLong(&sayi);
    if (!sayi)
        return;
    if (!d.isEditing())
        d.edit();
    adres.setInteger(id);
    if (id > 0)
        firmaGoster(id);
}

void TfrmGiderFaturasi::FirmaTemizle()
{
    Dataset& d = document();
    if (!d.isEditing())
        d.edit();
    d.field(QStringLiteral("ADRESID")).setInteger(0);
    firmaGoster(0);
}

void TfrmGiderFaturasi::OdemeDurumunuGoster()
{
    const bool kapali = document().field(QStringLiteral("KAPALI")).asBoolean();
    const auto vade = Form().fieldsOf(QStringLiteral("VADETARIHI"));
    if (vade.empty())
        return;
    const form::BuiltField& f = *vade.front();
    f.widget->setEnabled(!kapali);
    if (auto* e = qobject_cast<QLineEdit*>(f.widget))
        e->setFrame(!kapali);
    if (f.todayButton)
        f.todayButton->setEnabled(!kapali);
    if (f.label)
        f.label->setStyleSheet(kapali ? QStringLiteral("color: grey;") : QStringLiteral("color: red;"));
}

bool TfrmGiderFaturasi::secimTusu(QWidget* odak)
{
    if (odak != Alan(QStringLiteral("BitBtnFirmaSec")))
        return false;
    FirmaSec();
    return true;
}

int TfrmGiderFaturasi::bugundenSonra(const QString& sutun) const
{
    return sutun == QLatin1String("VADETARIHI") ? 1 : 0;
}

void TfrmGiderFaturasi::kaydetmedenOnce()
{
    Dataset& d = document();
    if (d.field(QStringLiteral("KAPALI")).asBoolean())
        d.field(QStringLiteral("VADETARIHI")).clear();
}

} // namespace kf
