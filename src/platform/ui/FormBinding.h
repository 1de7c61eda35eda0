#pragma once
// Ties what a form::Builder built to the dataset of a binder: edits, memos,
// check boxes, combo boxes and radio groups to their columns (a radio group
// stores the value of its chosen item), grids to the side dataset that
// `datasetByName` gives for their name, with their columns. Fields marked
// ReadOnly are bound read-only unless `readOnly` says otherwise.
//
//     auto* binder = new Binder(*dm.AQDekont, this);
//     bindForm(*binder, builder, [&dm](const QString& n) { return dm.DatasetBul(n); });
#include <QString>
#include <functional>

class QWidget;

namespace kf {
class Binder;
class Dataset;

namespace form {
class Builder;
struct BuiltField;
}

void bindForm(Binder& binder, const form::Builder& built,
              const std::function<Dataset*(const QString& name)>& datasetByName = {},
              const std::function<bool(const form::BuiltField&)>& readOnly = {});

// Read-only on or off for an edit; a bound edit keeps it when its field shows
// again (the binder holds it), an unbound one is switched directly.
void setEditReadOnly(Binder* binder, QWidget* widget, bool readOnly);

} // namespace kf
