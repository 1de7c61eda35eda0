// The screen's widgets tied to the invoice row's fields through the binder,
// the free rows through the slot row model, and the grids of layout 0 tied
// to the invoice's firm references and project codes.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/SlotRowModel.h"

#include <QComboBox>
#include <QLineEdit>

namespace kf {

void TfrmFatura::AlanlariBagla()
{
    Dataset& f = Fatura();
    Baglayici = new Binder(f, this);
    // The alias of an e-Fatura is set by the program only; an e-Arşiv
    // invoice's e-mail is typed. Either way the box shows the stored text.
    if (DBComboBox1)
        DBComboBox1->setEditable(true);

    setForm(&form_, Baglayici);
    bindForm(*Baglayici, form_, [this](const QString& ad) { return dm_.DatasetBul(ad); },
             [this](const form::BuiltField& k) {
                 return k.widget == DBComboBox1 ? efaturaTuru_ == 1 : bool(k.def->flags & form::ReadOnly);
             });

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

} // namespace kf
