/*
 * Builds the save and close button row, plus a screen's extra buttons. afterSave tracks where
 * left-side buttons go, so each addLeft lands after the previous one, while addRight always
 * inserts just before close.
 */
#include "platform/ui/SaveCloseRow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kf {

void SaveCloseRow::addLeft(QWidget* w)
{
    // The post-increment places the first addLeft at afterSave and the next one after it, keeping
    // the order of the calls.
    layout->insertWidget(afterSave++, w);
}

void SaveCloseRow::addRight(QWidget* w)
{
    layout->insertWidget(layout->indexOf(close), w);
}

QPushButton* commandButton(const QString& caption, const char* name, QWidget* parent, const QKeySequence& shortcut)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    if (!shortcut.isEmpty())
        b->setShortcut(shortcut);
    return b;
}

SaveCloseRow saveCloseRow(QWidget* parent, ButtonPlacement placement, bool saveIsDefault, const QString& saveName,
                          const QString& closeName)
{
    SaveCloseRow r;
    r.layout = new QHBoxLayout;
    r.save = new QPushButton(QStringLiteral("Ka&ydet"), parent);
    r.save->setObjectName(saveName);
    r.close = new QPushButton(QStringLiteral("&Kapat"), parent);
    r.close->setObjectName(closeName);
    if (saveIsDefault)
        r.save->setDefault(true);
    else
        r.save->setAutoDefault(false);
    r.close->setAutoDefault(false);
    if (placement == ButtonPlacement::Right)
        r.layout->addStretch(1);
    r.layout->addWidget(r.save);
    // With Right the stretch takes index 0, so save is at 1 and afterSave is 2. With Apart save is
    // at 0 and afterSave is 1, before the stretch.
    r.afterSave = r.layout->indexOf(r.save) + 1;
    if (placement == ButtonPlacement::Apart)
        r.layout->addStretch(1);
    r.layout->addWidget(r.close);
    if (auto* d = qobject_cast<QDialog*>(parent))
        QObject::connect(r.close, &QPushButton::clicked, d, &QDialog::reject);
    return r;
}

} // namespace kf
