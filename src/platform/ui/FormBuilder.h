#pragma once
// Builds the widgets of a screen's blocks from their descriptions
// (FormDescription.h) and remembers what it built, so that the screen can
// bind, show, hide and lock them by column or by component name.
//
// Every widget is named with its component name (objectName); a field
// without one is named "DB" + its column. A group's widgets are direct
// children of the group's frame, which the field locks rely on.
//
//     form::Builder b;
//     layout->addWidget(b.buildBlock(kUst, this));
//     bindForm(binder, b, datasetByName);          // FormBinding.h
//     b.fieldsOf("FTDTARIH").front()->widget->setFocus();
//
// A screen whose groups carry rows of its own (the invoice's free rows)
// derives and builds them in buildLeadingRows.

#include <QString>
#include <map>
#include <vector>

#include "platform/ui/FormDescription.h"

class QAbstractButton;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kf::form {

// One field as built: its widget, the label of its caption, and the buttons
// and name box that go with it (null when the field has none).
struct BuiltField {
    const Field* def = nullptr;
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QAbstractButton* pickButton = nullptr;
    QLineEdit* nameBox = nullptr;
    QAbstractButton* todayButton = nullptr;
    QWidget* group = nullptr;

    QString column() const;
    // Shows or hides the field with its label, buttons and name box.
    void setShown(bool shown) const;
};

class Builder {
public:
    virtual ~Builder() = default;

    // The block's frame (named with the block's component name), its groups inside.
    QWidget* buildBlock(const Block& block, QWidget* parent);

    const std::vector<BuiltField>& fields() const { return fields_; }
    // The fields of a column, in build order (a column may be shown twice).
    std::vector<const BuiltField*> fieldsOf(const QString& column) const;
    // The field whose widget, label-less button or name box has this component name.
    const BuiltField* byName(const QString& name) const;
    // Group frames by component name.
    QWidget* group(const QString& name) const;

protected:
    // Rows a derived screen puts at the top of a group, before its fields,
    // from grid row `row` on (advancing it); the base builds none.
    virtual void buildLeadingRows(const Group& g, QWidget* box, QGridLayout* grid, int& row);

private:
    QWidget* buildGroup(const Group& g, QWidget* parent);
    BuiltField buildField(const Field& f, QWidget* box);

    std::vector<BuiltField> fields_;
    std::map<QString, QWidget*> groups_;
};

// The pieces the builder makes, for rows a derived builder adds.
// A small button: captions of up to five characters get a fixed width.
QPushButton* smallButton(const QString& caption, const QString& name, QWidget* parent, const char* hint = nullptr);
// Amounts and rates in a money edit, dates in a date edit, the rest in a
// plain one; `characters` > 0 fixes the width.
QLineEdit* lineEdit(const QString& name, QWidget* parent, int characters, Kind kind = Kind::Text);
// A titled group box whose title keeps the accents of Turkish capitals.
QGroupBox* titledBox(const QString& title, QWidget* parent);

} // namespace kf::form
