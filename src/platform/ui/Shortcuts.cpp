#include "platform/ui/Shortcuts.h"

#include "platform/ui/Command.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

namespace kf {

QAction* kisayol(QWidget* sahip, const QString& ad, int tus, const QString& metin, Qt::ShortcutContext baglam)
{
    auto* a = new QAction(metin, sahip);
    a->setObjectName(ad);
    a->setShortcut(QKeySequence(tus));
    a->setShortcutContext(baglam);
    sahip->addAction(a);
    return a;
}

QAction* SecimTusuKur(QWidget* sahip, std::function<void()> is, const QString& ad, Qt::ShortcutContext baglam)
{
    QAction* a = kisayol(sahip, ad, Qt::Key_F4, {}, baglam);
    QObject::connect(a, &QAction::triggered, sahip, command(std::move(is)));
    return a;
}

QShortcut* AlanSecimTusuKur(QWidget* alan, QObject* baglam, std::function<void()> is)
{
    auto* k = new QShortcut(QKeySequence(Qt::Key_F4), alan, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(k, &QShortcut::activated, baglam, command(std::move(is)));
    return k;
}

} // namespace kf
