// The screen's field routines: the firm copy and the receiver's aliases, the
// names beside codes, the empty-field colouring and the free-row locks.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/screen/AlanKontrol.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "invoicing/screen/SatirKilitleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace kf {

namespace {

const QColor kLimon(0, 255, 0); // clLime
const QColor kBeyaz(255, 255, 255);

QString widgetMetni(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

void zeminRengi(QWidget* w, const QColor& renk)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, renk);
    w->setPalette(p);
}

} // namespace

void TfrmFatura::FirmaBilgileriniAktar(FirmaKopyaKaynagi kaynak)
{
    Dataset& f = Fatura();
    Adres = AdresBilgisiGetir(f.field(QStringLiteral("FTADRESID")).asInteger());
    const FirmaKopyasi k = FirmaKopyasiOlustur(Adres, efaturaTuru_, kaynak);
    AtamalariUygula(f, k.atamalar);
    if (k.etiketSorulacak)
        EtiketGetir(f.field(QStringLiteral("FTVERGINO")).asString(), true);
}

void TfrmFatura::EtiketGetir(const QString& vergiNo, bool etiketiYaz)
{
    EtiketSorgusu s;
    s.adres = dm_.Sabit.EFaturaTURKKEPServiceUrl;
    s.kullanici = dm_.Sabit.EFaturaUserNameTKEP;
    s.sifre = dm_.Sabit.EFaturaPasswordTKEP;
    s.vergiNo = vergiNo;
    AliciEtiketleriniArkaPlandaSorgula(s, this, [this, vergiNo, etiketiYaz](const EtiketSonucu& sonuc) {
        EtiketCevabi(vergiNo, etiketiYaz, sonuc);
    });
}

void TfrmFatura::EtiketCevabi(const QString& vergiNo, bool etiketiYaz, const EtiketSonucu& s)
{
    if (isClosing())
        return;
    if (s.listeYenilenir)
        EtiketListesiniAyarla(s.etiketler);
    Dataset& f = Fatura();
    // The answer belongs to the firm it was asked for; a firm changed meanwhile asked again.
    if (etiketiYaz && f.isEditing() && f.field(QStringLiteral("FTVERGINO")).asString() == vergiNo)
        f.field(QStringLiteral("EARSIVEPOSTA")).setString(s.ilkEtiket());
    if (!s.hata.isEmpty())
        showMessage(MessageKind::Error, s.hata);
}

void TfrmFatura::EtiketListesiniAyarla(const QStringList& etiketler)
{
    etiketler_ = etiketler;
    if (!DBComboBox1)
        return;
    // The list only: the stored alias is the box's text and stays.
    const QSignalBlocker engel(DBComboBox1);
    const QString secili = Fatura().isOpen() ? Fatura().field(QStringLiteral("EARSIVEPOSTA")).asString()
                                             : DBComboBox1->currentText();
    DBComboBox1->clear();
    DBComboBox1->addItems(etiketler);
    if (DBComboBox1->isEditable()) {
        DBComboBox1->setEditText(secili);
        return;
    }
    int i = DBComboBox1->findText(secili);
    if (i < 0 && !secili.isEmpty()) {
        DBComboBox1->insertItem(0, secili);
        i = 0;
    }
    DBComboBox1->setCurrentIndex(i);
}

void TfrmFatura::KodAdlariniGoster()
{
    for (const form::BuiltField& k : form_.fields())
        if (k.def->nameTable && k.nameBox)
            KodAdiniGoster(k.column());
}

void TfrmFatura::KodAdiniGoster(const QString& sutun)
{
    for (const form::BuiltField* k : form_.fieldsOf(sutun)) {
        if (!k->def->nameTable || !k->nameBox)
            continue;
        const QString kod = Fatura().field(sutun).asString();
        DegerBulundu = false;
        k->nameBox->setText(kod.isEmpty() ? QString()
                                            : KodAdiGetir(QString::fromLatin1(k->def->nameTable), kod, &DegerBulundu));
    }
}

void TfrmFatura::AlanKontrol()
{
    auto metin = [this](const QString& sutun) {
        const QWidget* w = AlanWidget(sutun);
        return w ? widgetMetni(w) : QString();
    };
    for (const AlanRengi& r : AlanKontrolRenkleri(faturaTuru_, metin))
        for (const form::BuiltField* k : form_.fieldsOf(r.sutun))
            zeminRengi(k->widget, r.bos ? kLimon : kBeyaz);
}

void TfrmFatura::AlanKontroluBagla()
{
    // Leaving a declaration, goods or vehicle edit of any layout colours again.
    for (const form::BuiltField& k : form_.fields()) {
        auto* e = qobject_cast<QLineEdit*>(k.widget);
        if (!e || e->isReadOnly() || !k.group)
            continue;
        if (k.group->parentWidget() == LayoutAlani || k.group->parentWidget()->objectName() == QLatin1String("Panel7"))
            connect(e, &QLineEdit::editingFinished, this, &TfrmFatura::AlanKontrol);
    }
    // A typed code shows its name once the edit is left, as a pick does.
    for (const form::BuiltField& k : form_.fields()) {
        auto* e = qobject_cast<QLineEdit*>(k.widget);
        if (!e || !k.def->nameTable || !k.nameBox)
            continue;
        const QString sutun = k.column();
        connect(e, &QLineEdit::editingFinished, this, [this, sutun] { runCommand([&] { KodAdiniGoster(sutun); }); });
    }
}

void TfrmFatura::AciklamaAlanKontrol()
{
    const int satirlar = KilitliSerbestSatirSayisi(faturaTuru_);
    for (int n = 1; n <= satirlar; ++n)
        EditStat(n, Fatura().field(SerbestSutun(n, "TC")).asBoolean());
}

void TfrmFatura::EditStat(int satir, bool kilitli)
{
    const SerbestSatirWidgetlari* s = SerbestSatir(satir);
    if (!s)
        return;
    const SatirKilitGorunumu g = SatirKilitGorunumuGetir(kilitli);
    for (QLineEdit* e : {s->aciklama, s->kod}) {
        if (!e)
            continue;
        setFieldReadOnly(e, g.saltOkunur);
        e->setFocusPolicy(g.sekmeDurur ? Qt::StrongFocus : Qt::NoFocus);
        e->setFrame(!g.duzKenar);
    }
    if (s->kilitAc)
        s->kilitAc->setVisible(g.xGorunur);
}

} // namespace kf
