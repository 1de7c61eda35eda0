#pragma once
// The record navigator under a grid: first, previous, next and last and,
// where the rows may be changed in place, edit, post and cancel of the
// current row. Every list and picker that shows one uses this, so the moves
// look and behave alike everywhere: a move with nowhere to go is disabled,
// and the grid follows through its model's selection (DatasetModel).
//
// A form description places one with form::navigator (the grid's dataset
// given by name, as for grids); a hand-built window makes its own:
//
//     auto* n = new RecordNavigator(this);
//     n->setDataset(dm.AQFtBanka);
//     layout->addWidget(n);
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace kf {
class Dataset;

class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    explicit RecordNavigator(QWidget* parent = nullptr);
    RecordNavigator(Dataset& ds, QWidget* parent);

    void setDataset(Dataset* ds);
    Dataset* dataset() const { return m_ds; }
    // With editing it also offers edit, post and cancel (hidden otherwise).
    void setEditable(bool editable);
    void refreshStates();

    QToolButton* first = nullptr;
    QToolButton* prior = nullptr;
    QToolButton* next = nullptr;
    QToolButton* last = nullptr;
    QToolButton* edit = nullptr;
    QToolButton* post = nullptr;
    QToolButton* cancel = nullptr;

signals:
    // After each of its commands, for a grid that does not follow the dataset itself.
    void moved();

private:
    QPointer<Dataset> m_ds;
    bool m_editable = false;
};

} // namespace kf
