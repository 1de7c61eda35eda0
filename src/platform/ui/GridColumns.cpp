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
class SutunSigdirici : public QObject {
public:
    static constexpr const char* kAd = "SutunSigdirici";

    SutunSigdirici(QTableView* grid, int genisSutun) : QObject(grid), grid_(grid), genis_(genisSutun)
    {
        setObjectName(QLatin1String(kAd));
        grid->setWordWrap(false);
        grid->setTextElideMode(Qt::ElideRight);
        grid->horizontalHeader()->setStretchLastSection(false);
        grid->viewport()->installEventFilter(this);
        grid->window()->installEventFilter(this);
        baglan();
        olc();
    }

    void genisSutunu(int sutun)
    {
        genis_ = sutun;
        olc();
    }

    // The model may be set again: the fit follows the one the grid has.
    void baglan()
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
        connect(m, &QAbstractItemModel::modelReset, this, &SutunSigdirici::olc);
        connect(m, &QAbstractItemModel::layoutChanged, this, &SutunSigdirici::olc);
        connect(m, &QAbstractItemModel::rowsInserted, this, &SutunSigdirici::olc);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &SutunSigdirici::olc);
        connect(m, &QAbstractItemModel::dataChanged, this, &SutunSigdirici::sonra);
        connect(m, &QAbstractItemModel::headerDataChanged, this, &SutunSigdirici::sonra);
    }

    void olc()
    {
        bekliyor_ = false;
        if (!grid_ || !grid_->model())
            return;
        QHeaderView* baslik = grid_->horizontalHeader();
        const int sutunSayisi = grid_->model()->columnCount();
        olculen_.assign(std::size_t(std::max(0, sutunSayisi)), 0);
        for (int i = 0; i < sutunSayisi; ++i) {
            baslik->setSectionResizeMode(i, QHeaderView::Interactive);
            if (grid_->isColumnHidden(i))
                continue;
            // The header's text and the rows' values, whichever is wider.
            grid_->resizeColumnToContents(i);
            olculen_[std::size_t(i)] = baslik->sectionSize(i);
        }
        genisVer();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && o == grid_->viewport())
            genisVer();
        if (e->type() == QEvent::Show && grid_ && o == grid_->window() && !pencereBuyudu_) {
            pencereBuyudu_ = true;
            QTimer::singleShot(0, this, &SutunSigdirici::pencereyiBuyut);
        }
        return QObject::eventFilter(o, e);
    }

private:
    void sonra()
    {
        if (bekliyor_)
            return;
        bekliyor_ = true;
        // After the view has taken the change in (a reset rebuilds its sections).
        QTimer::singleShot(0, this, [this] {
            baglan();
            olc();
        });
    }

    // A window first shown narrower than its grid's columns grows to show them
    // all, as far as the screen allows (the frame included); beyond that the
    // grid scrolls.
    void pencereyiBuyut()
    {
        if (!grid_)
            return;
        int toplam = 0;
        for (int i = 0; i < int(olculen_.size()); ++i)
            if (!grid_->isColumnHidden(i))
                toplam += i == genis_ ? olculen_[std::size_t(i)] : grid_->horizontalHeader()->sectionSize(i);
        const int eksik = toplam - grid_->viewport()->width();
        QWidget* pencere = grid_->window();
        const QScreen* ekran = pencere->screen();
        if (eksik <= 0 || !ekran)
            return;
        const QRect alan = ekran->availableGeometry();
        const int kenar = 2 * pencere->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        const int cerceve = std::max(pencere->frameGeometry().width() - pencere->width(), kenar);
        const int enFazla = alan.width() * 98 / 100 - cerceve;
        const int yeni = std::min(pencere->width() + eksik, enFazla);
        if (yeni <= pencere->width())
            return;
        pencere->resize(yeni, pencere->height());
        // Kept on the screen: a window grown past its right edge moves left.
        const QRect c = pencere->frameGeometry();
        if (c.right() > alan.right())
            pencere->move(std::max(alan.left(), pencere->x() - (c.right() - alan.right())), pencere->y());
    }

    // The name column: what the others leave of the viewport, at least its values.
    void genisVer()
    {
        if (!grid_ || genis_ < 0 || genis_ >= int(olculen_.size()) || grid_->isColumnHidden(genis_))
            return;
        int digerleri = 0;
        for (int i = 0; i < int(olculen_.size()); ++i)
            if (i != genis_ && !grid_->isColumnHidden(i))
                digerleri += grid_->horizontalHeader()->sectionSize(i);
        const int kalan = grid_->viewport()->width() - digerleri;
        const int w = std::max(olculen_[std::size_t(genis_)], kalan);
        if (grid_->horizontalHeader()->sectionSize(genis_) != w)
            grid_->horizontalHeader()->resizeSection(genis_, w);
    }

    QPointer<QTableView> grid_;
    QPointer<QAbstractItemModel> model_;
    int genis_;
    std::vector<int> olculen_;
    bool bekliyor_ = false;
    bool pencereBuyudu_ = false;
};

} // namespace

void SutunlariSigdir(QTableView* grid, int genisSutun)
{
    if (!grid)
        return;
    // One fitter per grid (no meta-object: found by its name).
    if (QObject* o = grid->findChild<QObject*>(QLatin1String(SutunSigdirici::kAd), Qt::FindDirectChildrenOnly)) {
        auto* var = static_cast<SutunSigdirici*>(o);
        var->baglan();
        var->genisSutunu(genisSutun);
        return;
    }
    new SutunSigdirici(grid, genisSutun);
}

void SutunlariKur(QTableView* grid, DatasetModel* model, std::span<const form::GridColumn> sutunlar)
{
    if (!grid || !model)
        return;
    model->setColumns(sutunlar);
    if (grid->model() != model)
        grid->setModel(model);
    SutunlariSigdir(grid, form::fillColumn(sutunlar));
}

} // namespace kf
