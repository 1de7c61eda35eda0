#include "core/mainwindow/ListeModeli.h"

#include "core/mainwindow/FaturaSatirRengi.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/DatasetModel.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QStyleOptionViewItem>

namespace kf {

ListeModeli::ListeModeli(const ListeTanimi& tanim, Dataset* ds, QObject* parent)
    : QIdentityProxyModel(parent)
    , tanim_(tanim)
    , ds_(ds)
    , kaynak_(new DatasetModel(ds, this))
{
    QStringList alanlar, basliklar;
    for (const SutunTanimi& s : tanim.sutunlar) {
        alanlar << QString::fromLatin1(s.alan);
        // A column without a caption shows its field's name.
        basliklar << (s.baslik[0] ? QString::fromUtf8(s.baslik) : QString::fromLatin1(s.alan));
    }
    kaynak_->setColumns(alanlar, basliklar);
    kaynak_->setReadOnly(true);
    setSourceModel(kaynak_);
    connect(ds_, &Dataset::afterOpen, this, [this] { renkAlanlari_.reset(); });
    connect(ds_, &Dataset::rowsAboutToReset, this, [this] { renkAlanlari_.reset(); });
}

const ListeModeli::RenkAlanlari& ListeModeli::renkAlanlari() const
{
    if (!renkAlanlari_)
        renkAlanlari_ = RenkAlanlari{alanNo("EFATURATYPE"), alanNo("EFATURASTATUS"), alanNo("FTIPTAL")};
    return *renkAlanlari_;
}

int ListeModeli::alanNo(const char* ad) const
{
    const Field* f = ds_->findField(QString::fromLatin1(ad));
    return f ? f->index() : -1;
}

QVariant ListeModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::FontRole && tanim_.sutunlar[std::size_t(index.column())].kalin) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (role == Qt::ForegroundRole && tanim_.liste == Liste::Fatura) {
        const RenkAlanlari& a = renkAlanlari();
        const int satir = index.row();
        if (!a.var() || DatasetWindow::readLater(*ds_, satir))
            return {};
        switch (FaturaSatirRengi(ds_->cell(satir, a.tur).toLongLong(), ds_->cell(satir, a.durum),
                                 ds_->cell(satir, a.iptal).toBool())) {
        case SatirRengi::Kirmizi: return QColor(Qt::red);
        case SatirRengi::Zeytin: return QColor(128, 128, 0);
        case SatirRengi::Normal: return QColor(Qt::black);
        }
    }
    return QIdentityProxyModel::data(index, role);
}

void FaturaSatirRenklendirici::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    GridSatirRenklendirici::initStyleOption(option, index);
    const QVariant renk = index.data(Qt::ForegroundRole);
    if (!renk.canConvert<QColor>())
        return;
    const QColor c = renk.value<QColor>();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        option->palette.setColor(g, QPalette::Text, c);
        option->palette.setColor(g, QPalette::HighlightedText, c);
    }
}

} // namespace kf
