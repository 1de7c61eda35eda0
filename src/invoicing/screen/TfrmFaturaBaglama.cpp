// The screen's widgets tied to the invoice row's fields through the binder,
// the free rows through the slot row model, and the grids of layout 0 tied
// to the invoice's firm references and project codes.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/SlotRowModel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace kf {

namespace {

// A radio group over a coded column. The binder knows coded combo boxes, so
// the group keeps a hidden one that the binder fills and reads; the buttons
// only mirror it.
void secenekGrubunuBagla(Binder& b, QWidget* grup, const AlanTanimi& a, bool saltOkunur, bool metinKodu)
{
    auto* dugmeler = grup->findChild<QButtonGroup*>();
    if (!dugmeler)
        return;
    auto* kutu = new QComboBox(grup);
    kutu->setObjectName(grup->objectName() + QStringLiteral("Degeri"));
    kutu->setVisible(false);
    ValueChoices secenekler;
    for (const SecenekOgesi& s : a.secenekler) {
        const QString deger = QString::fromLatin1(s.deger);
        secenekler.push_back({metinKodu ? QVariant(deger) : QVariant(deger.toInt()), QString::fromUtf8(s.metin)});
    }
    QObject::connect(kutu, &QComboBox::currentIndexChanged, grup, [dugmeler](int i) {
        if (QAbstractButton* d = dugmeler->button(i)) {
            d->setChecked(true);
        } else if (QAbstractButton* secili = dugmeler->checkedButton()) {
            dugmeler->setExclusive(false);
            secili->setChecked(false);
            dugmeler->setExclusive(true);
        }
    });
    QObject::connect(dugmeler, &QButtonGroup::idClicked, kutu, [kutu](int i) {
        if (kutu->currentIndex() == i)
            return;
        kutu->setCurrentIndex(i);
        emit kutu->activated(i);
    });
    b.bind(kutu, QString::fromLatin1(a.sutun), secenekler, saltOkunur ? Binder::ReadOnly : Binder::Editable);
    if (saltOkunur)
        for (QAbstractButton* d : dugmeler->buttons())
            d->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

void TfrmFatura::AlanlariBagla()
{
    Dataset& f = Fatura();
    Baglayici = new Binder(f, this);
    // The alias of an e-Fatura is set by the program only; an e-Arşiv
    // invoice's e-mail is typed. Either way the box shows the stored text.
    if (DBComboBox1)
        DBComboBox1->setEditable(true);

    for (const KurulanAlan& k : form_.Alanlar()) {
        const AlanTanimi& a = *k.tanim;
        if (!a.sutun || !k.widget)
            continue;
        const QString sutun = k.sutun();
        if (a.tur == AlanTuru::Izgara) {
            auto* tablo = qobject_cast<QTableView*>(k.widget);
            Dataset* ds = dm_.DatasetBul(sutun);
            if (!tablo || !ds)
                continue;
            auto* model = new DatasetModel(ds, tablo);
            if (ds == dm_.AQFtFirmaReferans)
                model->setColumns({QStringLiteral("FIRMAREFERANSNO")}, {QStringLiteral("Firma Referans No")});
            else
                model->setColumns({QStringLiteral("KODU")}, {QStringLiteral("Proje Kodu")});
            tablo->setModel(model);
            model->followSelection(tablo->selectionModel());
            continue;
        }
        if (!f.hasField(sutun))
            continue;
        bool saltOkunur = a.bayrak & SaltOkunur;
        if (k.widget == DBComboBox1)
            saltOkunur = efaturaTuru_ == 1;
        const Binder::Access erisim = saltOkunur ? Binder::ReadOnly : Binder::Editable;
        if (auto* e = qobject_cast<QLineEdit*>(k.widget))
            Baglayici->bind(e, sutun, erisim);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(k.widget))
            Baglayici->bind(m, sutun, erisim);
        else if (auto* c = qobject_cast<QCheckBox*>(k.widget))
            Baglayici->bind(c, sutun, erisim);
        else if (auto* c = qobject_cast<QComboBox*>(k.widget))
            Baglayici->bind(c, sutun, erisim);
        else if (a.tur == AlanTuru::Secenek)
            secenekGrubunuBagla(*Baglayici, k.widget, a, saltOkunur,
                                f.field(sutun).type() == FieldType::String);
    }

    SerbestSatirModeli = new SlotRowModel(f, QStringLiteral("FTSERBEST"), 14,
                                          {QStringLiteral("STR"), QStringLiteral("KODU"), QStringLiteral("DEGER"),
                                           QStringLiteral("TC")},
                                          this);
    for (const auto& [n, s] : form_.SerbestSatirlar()) {
        if (s.aciklama)
            Baglayici->bind(s.aciklama, SerbestSatirModeli->fieldName(n, QStringLiteral("STR")));
        if (s.kod)
            Baglayici->bind(s.kod, SerbestSatirModeli->fieldName(n, QStringLiteral("KODU")));
        if (auto* tutar = qobject_cast<QLineEdit*>(s.tutar))
            Baglayici->bind(tutar, SerbestSatirModeli->fieldName(n, QStringLiteral("DEGER")));
    }
}

void TfrmFatura::AlanSaltOkunur(QWidget* widget, bool saltOkunur)
{
    if (!widget)
        return;
    if (Baglayici && Baglayici->fieldOf(widget))
        Baglayici->setReadOnly(widget, saltOkunur);
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        e->setReadOnly(saltOkunur);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(widget))
        m->setReadOnly(saltOkunur);
}

} // namespace kf
