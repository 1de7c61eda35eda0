/*
 * Drives a dataset from a row of tool buttons and keeps their enabled state in step with it. Each
 * button runs one dataset call and then refreshes the states. The states are also refreshed on the
 * dataset's scroll, open, post, cancel, buffer-change and delete signals, so moves made elsewhere,
 * such as from a grid, show here too. Edit, post and cancel can be hidden for read-only use.
 */
#include "invoicing/sidetables/VeriGezgini.h"

#include "platform/Dataset.h"
#include "platform/ui/Command.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace kf {

VeriGezgini::VeriGezgini(Dataset& ds, QWidget* parent) : QWidget(parent), ds_(ds)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // Builds one button. The action is copied by value into the click handler, so each temporary
    // action lambda passed below still exists after the constructor returns.
    auto dugme = [&](const QString& metin, const QString& ipucu, auto is) {
        auto* d = new QToolButton(this);
        d->setText(metin);
        d->setToolTip(ipucu);
        connect(d, &QToolButton::clicked, this, command([this, is] {
                    is();
                    durumlariTazele();
                }));
        h->addWidget(d);
        return d;
    };
    Ilk = dugme(QStringLiteral("|◀"), QStringLiteral("İlk kayıt"), [this] { ds_.first(); });
    Onceki = dugme(QStringLiteral("◀"), QStringLiteral("Önceki kayıt"), [this] { ds_.prior(); });
    Sonraki = dugme(QStringLiteral("▶"), QStringLiteral("Sonraki kayıt"), [this] { ds_.next(); });
    Son = dugme(QStringLiteral("▶|"), QStringLiteral("Son kayıt"), [this] { ds_.last(); });
    Duzenle = dugme(QStringLiteral("✎"), QStringLiteral("Düzenle"), [this] { ds_.edit(); });
    Kaydet = dugme(QStringLiteral("✓"), QStringLiteral("Kaydet"), [this] { ds_.post(); });
    Vazgec = dugme(QStringLiteral("✗"), QStringLiteral("Vazgeç"), [this] { ds_.cancel(); });
    h->addStretch(1);
    for (auto sinyal : {&Dataset::afterScroll, &Dataset::afterOpen, &Dataset::afterPost, &Dataset::afterCancel,
                        &Dataset::bufferChanged, &Dataset::afterDelete})
        connect(&ds_, sinyal, this, &VeriGezgini::durumlariTazele);
    // Sets the starting states for a dataset that is already open, closed or empty when the
    // navigator is built.
    durumlariTazele();
}

void VeriGezgini::setDuzenlenebilir(bool d)
{
    duzenlenebilir_ = d;
    for (QToolButton* b : {Duzenle, Kaydet, Vazgec})
        b->setVisible(d);
    durumlariTazele();
}

void VeriGezgini::durumlariTazele()
{
    const bool acik = ds_.isOpen() && !ds_.isEmpty();
    const bool duzenleniyor = ds_.isEditing();
    // Record numbers count from 0. With 3 records, recNo 0 disables first and previous, and recNo
    // 2 disables next and last; a single record disables all four moves.
    const bool ilkte = ds_.recNo() <= 0;
    const bool sonda = ds_.recNo() >= ds_.recordCount() - 1;
    Ilk->setEnabled(acik && !ilkte);
    Onceki->setEnabled(acik && !ilkte);
    Sonraki->setEnabled(acik && !sonda);
    Son->setEnabled(acik && !sonda);
    // Edit is offered only on a non-empty open dataset that is not already in edit, while post and
    // cancel need edit mode. All three stay off when editing is switched off.
    Duzenle->setEnabled(duzenlenebilir_ && acik && !duzenleniyor);
    Kaydet->setEnabled(duzenlenebilir_ && duzenleniyor);
    Vazgec->setEnabled(duzenlenebilir_ && duzenleniyor);
}

} // namespace kf
