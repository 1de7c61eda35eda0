/*
 * A row of tool buttons that moves a dataset's current record and, once editable, edits, posts or
 * cancels it. Each button calls a Dataset member through the command wrapper, then refreshes the
 * enabled states and emits moved. setDataset connects the dataset's scroll, open, close, post,
 * cancel, buffer, delete and row signals to refreshStates, so the states also follow changes made
 * elsewhere.
 */
#include "platform/ui/RecordNavigator.h"

#include "platform/Dataset.h"
#include "platform/ui/Command.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace kf {

RecordNavigator::RecordNavigator(QWidget* parent) : QWidget(parent)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // Builds one button bound to a Dataset member. The member runs only on an open dataset, while
    // the refresh and moved run even when the dataset is closed.
    auto button = [&](const char* name, const QString& text, const QString& hint, void (Dataset::*action)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hint);
        // The keys stay with the grid and the fields; the navigator is worked with the mouse.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, command([this, action] {
                    if (m_ds && m_ds->isOpen())
                        (m_ds->*action)();
                    refreshStates();
                    emit moved();
                }));
        h->addWidget(b);
        return b;
    };
    first = button("First", QStringLiteral("|◀"), QStringLiteral("İlk kayıt"), &Dataset::first);
    prior = button("Prior", QStringLiteral("◀"), QStringLiteral("Önceki kayıt"), &Dataset::prior);
    next = button("Next", QStringLiteral("▶"), QStringLiteral("Sonraki kayıt"), &Dataset::next);
    last = button("Last", QStringLiteral("▶|"), QStringLiteral("Son kayıt"), &Dataset::last);
    edit = button("Edit", QStringLiteral("✎"), QStringLiteral("Düzenle"), &Dataset::edit);
    post = button("Post", QStringLiteral("✓"), QStringLiteral("Kaydet"), &Dataset::post);
    cancel = button("Cancel", QStringLiteral("✗"), QStringLiteral("Vazgeç"), &Dataset::cancel);
    h->addStretch(1);
    // Edit, post and cancel stay hidden until a caller makes the navigator editable.
    setEditable(false);
}

RecordNavigator::RecordNavigator(Dataset& ds, QWidget* parent) : RecordNavigator(parent)
{
    setDataset(&ds);
}

void RecordNavigator::setDataset(Dataset* ds)
{
    // Drops only this navigator's links to the old dataset, so a dataset switched away no longer
    // refreshes it.
    if (m_ds)
        disconnect(m_ds, nullptr, this, nullptr);
    m_ds = ds;
    if (ds) {
        for (auto signal : {&Dataset::afterScroll, &Dataset::afterOpen, &Dataset::afterClose, &Dataset::afterPost,
                            &Dataset::afterCancel, &Dataset::bufferChanged, &Dataset::afterDelete,
                            &Dataset::rowsReset, &Dataset::rowsAppended})
            connect(ds, signal, this, &RecordNavigator::refreshStates);
        connect(ds, &Dataset::rowInserted, this, &RecordNavigator::refreshStates);
    }
    refreshStates();
}

void RecordNavigator::setEditable(bool editable)
{
    m_editable = editable;
    for (QToolButton* b : {edit, post, cancel})
        b->setVisible(editable);
    refreshStates();
}

void RecordNavigator::refreshStates()
{
    const bool rows = m_ds && m_ds->isOpen() && !m_ds->isEmpty();
    const bool editing = m_ds && m_ds->isOpen() && m_ds->isEditing();
    // recNo counts from 0. With 5 rows and recNo 4, atLast holds, so next and last are disabled
    // while first and prior stay enabled.
    const bool atFirst = !rows || m_ds->recNo() <= 0;
    const bool atLast = !rows || m_ds->recNo() >= m_ds->recordCount() - 1;
    first->setEnabled(rows && !atFirst);
    prior->setEnabled(rows && !atFirst);
    next->setEnabled(rows && !atLast);
    last->setEnabled(rows && !atLast);
    // Edit needs a row not already being edited, and post and cancel need a row being edited. All
    // three also need setEditable(true).
    edit->setEnabled(m_editable && rows && !editing);
    post->setEnabled(m_editable && editing);
    cancel->setEnabled(m_editable && editing);
}

} // namespace kf
