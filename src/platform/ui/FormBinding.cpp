#include "platform/ui/FormBinding.h"

#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/RecordNavigator.h"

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
void bindChoiceGroup(Binder& b, QWidget* group, const form::Field& f, bool readOnly, bool textCodes)
{
    auto* buttons = group->findChild<QButtonGroup*>();
    if (!buttons)
        return;
    auto* box = new QComboBox(group);
    box->setObjectName(group->objectName() + QStringLiteral("Degeri"));
    box->setVisible(false);
    ValueChoices choices;
    for (const form::ChoiceItem& c : f.choices) {
        const QString value = QString::fromLatin1(c.value);
        choices.push_back({textCodes ? QVariant(value) : QVariant(value.toInt()), QString::fromUtf8(c.text)});
    }
    QObject::connect(box, &QComboBox::currentIndexChanged, group, [buttons](int i) {
        if (QAbstractButton* button = buttons->button(i)) {
            button->setChecked(true);
        } else if (QAbstractButton* checked = buttons->checkedButton()) {
            buttons->setExclusive(false);
            checked->setChecked(false);
            buttons->setExclusive(true);
        }
    });
    QObject::connect(buttons, &QButtonGroup::idClicked, box, [box](int i) {
        if (box->currentIndex() == i)
            return;
        box->setCurrentIndex(i);
        emit box->activated(i);
    });
    b.bind(box, QString::fromLatin1(f.column), choices, readOnly ? Binder::ReadOnly : Binder::Editable);
    if (readOnly)
        for (QAbstractButton* button : buttons->buttons())
            button->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// "Detay Sıra No:" or "&Tutar" as a message names the field: "Detay Sıra No", "Tutar".
QString captionText(const char* caption)
{
    QString t = QString::fromUtf8(caption).remove(u'&').trimmed();
    if (t.endsWith(u':'))
        t.chop(1);
    return t.trimmed();
}

void bindGrid(QTableView* table, Dataset* ds, const form::Field& f)
{
    if (!table || !ds)
        return;
    auto* model = new DatasetModel(ds, table);
    setUpGrid(table, model, f.gridColumns);
    model->followSelection(table->selectionModel());
}

} // namespace

void bindForm(Binder& binder, const form::Builder& built, const std::function<Dataset*(const QString&)>& datasetByName,
              const std::function<bool(const form::BuiltField&)>& readOnly)
{
    Dataset& ds = binder.dataset();
    for (const form::BuiltField& b : built.fields()) {
        const form::Field& f = *b.def;
        if (!f.column || !b.widget)
            continue;
        const QString column = b.column();
        if (f.kind == form::Kind::Grid) {
            bindGrid(qobject_cast<QTableView*>(b.widget), datasetByName ? datasetByName(column) : nullptr, f);
            continue;
        }
        if (f.kind == form::Kind::Navigator) {
            if (auto* n = qobject_cast<RecordNavigator*>(b.widget))
                n->setDataset(datasetByName ? datasetByName(column) : nullptr);
            continue;
        }
        if (!ds.hasField(column))
            continue;
        const bool locked = readOnly ? readOnly(b) : bool(f.flags & form::ReadOnly);
        const Binder::Access access = locked ? Binder::ReadOnly : Binder::Editable;
        if (auto* e = qobject_cast<QLineEdit*>(b.widget))
            binder.bind(e, column, access);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(b.widget))
            binder.bind(m, column, access);
        else if (auto* c = qobject_cast<QCheckBox*>(b.widget))
            binder.bind(c, column, access);
        else if (auto* c = qobject_cast<QComboBox*>(b.widget))
            binder.bind(c, column, access);
        else if (f.kind == form::Kind::Choice)
            bindChoiceGroup(binder, b.widget, f, locked, ds.field(column).type() == FieldType::String);
        if (f.caption && f.kind != form::Kind::Check) {
            const QString label = captionText(f.caption);
            binder.setCaption(b.widget, label);
            // A message of the field names it as the screen does.
            Field& field = ds.field(column);
            if (!label.isEmpty() && field.displayLabel() == field.name())
                field.setDisplayLabel(label);
        }
    }
}

void setEditReadOnly(Binder* binder, QWidget* widget, bool readOnly)
{
    if (!widget)
        return;
    if (binder && binder->fieldOf(widget))
        binder->setReadOnly(widget, readOnly);
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        e->setReadOnly(readOnly);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(widget))
        m->setReadOnly(readOnly);
}

} // namespace kf
