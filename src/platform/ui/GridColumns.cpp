#include "platform/ui/GridColumns.h"
#include "platform/ui/DatasetModel.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <vector>

namespace kf {

namespace {

// Lives on the grid: measures the columns when the rows change and hands the
// name column the rest of the width when the grid is resized.
class ColumnFitter : public QObject {
public:
    static constexpr const char* kName = "ColumnFitter";

    ColumnFitter(QTableView* grid, int stretchColumn) : QObject(grid), grid_(grid), stretch_(stretchColumn)
    {
        setObjectName(QLatin1String(kName));
        grid->setWordWrap(false);
        grid->setTextElideMode(Qt::ElideRight);
        grid->horizontalHeader()->setStretchLastSection(false);
        grid->viewport()->installEventFilter(this);
        grid->window()->installEventFilter(this);
        follow();
        measure();
    }

    void setStretchColumn(int column)
    {
        stretch_ = column;
        measure();
    }

    // The model may be set again: the fit follows the one the grid has.
    void follow()
    {
        QAbstractItemModel* m = grid_->model();
        if (m == model_)
            return;
        if (model_)
            disconnect(model_, nullptr, this, nullptr);
        model_ = m;
        if (!m)
            return;
        // The view took the change in first (it connected when it got the
        // model): rows read or added are measured at once; a changed cell
        // once the changes of a save have all come.
        connect(m, &QAbstractItemModel::modelReset, this, &ColumnFitter::measure);
        connect(m, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::measure);
        connect(m, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::measure);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &ColumnFitter::measure);
        connect(m, &QAbstractItemModel::dataChanged, this, &ColumnFitter::later);
        connect(m, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::later);
    }

    void measure()
    {
        pending_ = false;
        if (!grid_ || !grid_->model())
            return;
        QHeaderView* header = grid_->horizontalHeader();
        const int columnCount = grid_->model()->columnCount();
        measured_.assign(std::size_t(std::max(0, columnCount)), 0);
        for (int i = 0; i < columnCount; ++i) {
            header->setSectionResizeMode(i, QHeaderView::Interactive);
            if (grid_->isColumnHidden(i))
                continue;
            // The header's text and the rows' values, whichever is wider.
            grid_->resizeColumnToContents(i);
            measured_[std::size_t(i)] = header->sectionSize(i);
        }
        giveStretch();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && o == grid_->viewport())
            giveStretch();
        if (e->type() == QEvent::Show && grid_ && o == grid_->window() && !windowGrown_) {
            windowGrown_ = true;
            QTimer::singleShot(0, this, &ColumnFitter::growWindow);
        }
        return QObject::eventFilter(o, e);
    }

private:
    void later()
    {
        if (pending_)
            return;
        pending_ = true;
        // After the view has taken the change in (a reset rebuilds its sections).
        QTimer::singleShot(0, this, [this] {
            follow();
            measure();
        });
    }

    // A window first shown narrower than its grid's columns grows to show them
    // all, as far as the screen allows (the frame included); beyond that the
    // grid scrolls.
    void growWindow()
    {
        if (!grid_)
            return;
        int total = 0;
        for (int i = 0; i < int(measured_.size()); ++i)
            if (!grid_->isColumnHidden(i))
                total += i == stretch_ ? measured_[std::size_t(i)] : grid_->horizontalHeader()->sectionSize(i);
        const int missing = total - grid_->viewport()->width();
        QWidget* window = grid_->window();
        const QScreen* screen = window->screen();
        if (missing <= 0 || !screen)
            return;
        const QRect room = screen->availableGeometry();
        const int edges = 2 * window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        const int frame = std::max(window->frameGeometry().width() - window->width(), edges);
        const int most = room.width() * 98 / 100 - frame;
        const int wanted = std::min(window->width() + missing, most);
        if (wanted <= window->width())
            return;
        window->resize(wanted, window->height());
        // Kept on the screen: a window grown past its right edge moves left.
        const QRect c = window->frameGeometry();
        if (c.right() > room.right())
            window->move(std::max(room.left(), window->x() - (c.right() - room.right())), window->y());
    }

    // The name column: what the others leave of the viewport, at least its values.
    void giveStretch()
    {
        if (!grid_ || stretch_ < 0 || stretch_ >= int(measured_.size()) || grid_->isColumnHidden(stretch_))
            return;
        int others = 0;
        for (int i = 0; i < int(measured_.size()); ++i)
            if (i != stretch_ && !grid_->isColumnHidden(i))
                others += grid_->horizontalHeader()->sectionSize(i);
        const int rest = grid_->viewport()->width() - others;
        const int w = std::max(measured_[std::size_t(stretch_)], rest);
        if (grid_->horizontalHeader()->sectionSize(stretch_) != w)
            grid_->horizontalHeader()->resizeSection(stretch_, w);
    }

    QPointer<QTableView> grid_;
    QPointer<QAbstractItemModel> model_;
    int stretch_;
    std::vector<int> measured_;
    bool pending_ = false;
    bool windowGrown_ = false;
};

} // namespace

void fitColumns(QTableView* grid, int stretchColumn)
{
    if (!grid)
        return;
    // One fitter per grid (no meta-object: found by its name).
    if (QObject* o = grid->findChild<QObject*>(QLatin1String(ColumnFitter::kName), Qt::FindDirectChildrenOnly)) {
        auto* fitter = static_cast<ColumnFitter*>(o);
        fitter->follow();
        fitter->setStretchColumn(stretchColumn);
        return;
    }
    new ColumnFitter(grid, stretchColumn);
}

void setUpGrid(QTableView* grid, DatasetModel* model, std::span<const form::GridColumn> columns)
{
    if (!grid || !model)
        return;
    model->setColumns(columns);
    if (grid->model() != model)
        grid->setModel(model);
    fitColumns(grid, form::fillColumn(columns));
}

} // namespace kf
