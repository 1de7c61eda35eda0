#include "core/mainwindow/KategoriPaneli.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kf {

QColor WindowsRengi(unsigned int renk)
{
    return QColor(int(renk & 0xFF), int((renk >> 8) & 0xFF), int((renk >> 16) & 0xFF));
}

KategoriPaneli::KategoriPaneli(QWidget* parent)
    : QWidget(parent)
    , duzen_(new QVBoxLayout(this))
{
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(2);
    duzen_->addStretch();
}

int KategoriPaneli::kategoriEkle(const QString& baslik, const QColor& renk)
{
    Kategori k;
    k.renk = renk;
    k.baslik = new QToolButton(this);
    k.baslik->setText(baslik);
    k.baslik->setCheckable(true);
    k.baslik->setChecked(true);
    k.baslik->setArrowType(Qt::DownArrow);
    k.baslik->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    k.baslik->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont f = k.baslik->font();
    f.setBold(true);
    k.baslik->setFont(f);

    k.ogeler = new QWidget(this);
    k.ogeler->setAutoFillBackground(true);
    QPalette p = k.ogeler->palette();
    p.setColor(QPalette::Window, renk);
    k.ogeler->setPalette(p);
    k.duzen = new QVBoxLayout(k.ogeler);
    k.duzen->setContentsMargins(4, 4, 4, 4);
    k.duzen->setSpacing(2);

    const int no = int(kategoriler_.size());
    const int yer = duzen_->count() - 1; // before the stretch
    duzen_->insertWidget(yer, k.baslik);
    duzen_->insertWidget(yer + 1, k.ogeler);
    connect(k.baslik, &QToolButton::toggled, this, [this, no](bool a) { setAcik(no, a); });
    kategoriler_.push_back(k);
    return no;
}

QAbstractButton* KategoriPaneli::ogeEkle(int kategori, const QString& baslik)
{
    Kategori& k = kategoriler_[std::size_t(kategori)];
    auto* d = new QPushButton(baslik, k.ogeler);
    d->setFixedHeight(52);
    d->setFlat(true);
    QFont f = d->font();
    f.setBold(true);
    d->setFont(f);
    k.duzen->addWidget(d);
    return d;
}

void KategoriPaneli::setAcik(int kategori, bool acik)
{
    Kategori& k = kategoriler_[std::size_t(kategori)];
    k.ogeler->setVisible(acik);
    k.baslik->setArrowType(acik ? Qt::DownArrow : Qt::RightArrow);
    if (k.baslik->isChecked() != acik)
        k.baslik->setChecked(acik);
}

bool KategoriPaneli::acik(int kategori) const
{
    return kategoriler_[std::size_t(kategori)].baslik->isChecked();
}

} // namespace kf
