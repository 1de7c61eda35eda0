#include "core/mainwindow/AkisDuzeni.h"

#include <QWidget>
#include <QWidgetItem>

namespace kf {

AkisDuzeni::AkisDuzeni(QWidget* parent, int yatayAra, int dikeyAra)
    : QLayout(parent)
    , yatayAra_(yatayAra)
    , dikeyAra_(dikeyAra)
{
    setContentsMargins(0, 0, 0, 0);
}

AkisDuzeni::~AkisDuzeni()
{
    while (QLayoutItem* o = takeAt(0))
        delete o;
}

void AkisDuzeni::addItem(QLayoutItem* oge) { ogeler_.append(oge); }

QLayoutItem* AkisDuzeni::takeAt(int i)
{
    return i >= 0 && i < ogeler_.size() ? ogeler_.takeAt(i) : nullptr;
}

void AkisDuzeni::insertWidget(int yer, QWidget* w)
{
    addChildWidget(w);
    ogeler_.insert(qBound(0, yer, int(ogeler_.size())), new QWidgetItem(w));
    invalidate();
}

QSize AkisDuzeni::sizeHint() const
{
    // One line when there is room for it.
    int genislik = 0, yukseklik = 0;
    for (const QLayoutItem* o : ogeler_) {
        if (o->isEmpty())
            continue;
        const QSize s = o->sizeHint();
        genislik += (genislik ? yatayAra_ : 0) + s.width();
        yukseklik = qMax(yukseklik, s.height());
    }
    const QMargins m = contentsMargins();
    return QSize(genislik + m.left() + m.right(), yukseklik + m.top() + m.bottom());
}

QSize AkisDuzeni::minimumSize() const
{
    // As narrow as the widest item: everything else wraps.
    QSize s;
    for (const QLayoutItem* o : ogeler_)
        if (!o->isEmpty())
            s = s.expandedTo(o->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AkisDuzeni::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    yerlestir(r, true);
}

int AkisDuzeni::yerlestir(const QRect& alan, bool uygula) const
{
    const QMargins m = contentsMargins();
    const QRect ic = alan.marginsRemoved(m);
    int x = ic.x(), y = ic.y(), satirYuksekligi = 0;
    QList<QPair<QLayoutItem*, QRect>> satir;
    // Items of one line share its middle, so a label box and a taller group line up.
    auto satiriBitir = [&] {
        if (uygula)
            for (auto& [o, r] : satir)
                o->setGeometry(r.translated(0, (satirYuksekligi - r.height()) / 2));
        satir.clear();
    };
    for (QLayoutItem* o : ogeler_) {
        if (o->isEmpty())
            continue;
        const QSize s = o->sizeHint().boundedTo(QSize(ic.width(), QWIDGETSIZE_MAX)).expandedTo(o->minimumSize());
        if (x > ic.x() && x + s.width() > ic.right() + 1) {
            satiriBitir();
            x = ic.x();
            y += satirYuksekligi + dikeyAra_;
            satirYuksekligi = 0;
        }
        satir.append({o, QRect(QPoint(x, y), s)});
        x += s.width() + yatayAra_;
        satirYuksekligi = qMax(satirYuksekligi, s.height());
    }
    satiriBitir();
    return y + satirYuksekligi - alan.y() + m.bottom();
}

} // namespace kf
