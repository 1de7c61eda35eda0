/*
 * A one-field dialog over the side dataset: the constructor puts it into append or edit before
 * binding the edit to the column, Kaydet posts through runCommand, and done cancels whatever is
 * still being edited.
 */
#include "core/sidetables/YanKaydiGir.h"

#include "core/helpers/BuyukHarfYazim.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/SaveCloseRow.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

YanKaydiGir::YanKaydiGir(Dataset& yan, Dataset& belge, const char* anahtar, bool yeni, const Tanim& t,
                         QWidget* parent)
    : QDialog(parent)
    , ds_(yan)
{
    setWindowTitle(t.baslik);
    Edit = new QLineEdit(this);
    BuyukHarfYaz(Edit);
    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;

    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(t.etiket, Edit);
    ana->addLayout(form);
    ana->addLayout(dugmeler.layout);
    setMinimumWidth(380);

    // The new row copies the document's key from belge's current row into the column of the same
    // name, e.g. anahtar "FTDEKONTID" copies belge's FTDEKONTID.
    if (yeni) {
        const QString sutun = QString::fromLatin1(anahtar);
        ds_.append();
        // A row of a document that has no key yet gets 0, which the database refuses.
        ds_.field(sutun).setInteger(belge.field(sutun).asInteger());
    } else {
        ds_.edit();
    }
    auto* b = new Binder(ds_, this);
    b->bind(Edit, t.alan);

    // Only a save that went through closes the window; after a refusal it stays open with the row
    // still in edit.
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
}

bool YanKaydiGir::Kaydet()
{
    return runCommand([this] { ds_.post(); });
}

void YanKaydiGir::done(int r)
{
    // "&Kapat", the window's close, or a refused save leave the row in edit, and it is discarded
    // here.
    if (ds_.isEditing())
        ds_.cancel();
    QDialog::done(r);
}

} // namespace kf
