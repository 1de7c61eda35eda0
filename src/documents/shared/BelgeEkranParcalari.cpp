#include "documents/shared/BelgeEkranParcalari.h"

#include "platform/ui/Command.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTableView>

namespace kf {

form::Field secimli(form::Field f, const char* dugme)
{
    f.pickButton = dugme;
    return f;
}

SatirEylemleri SatirKomutlariniBagla(QWidget* ekran, const SatirKomutlari& k)
{
    QAction* eylemler[] = {shortcut(ekran, QStringLiteral("ActionYeni"), Qt::Key_F6, QStringLiteral("&Yeni")),
                           shortcut(ekran, QStringLiteral("ActionDegistir"), Qt::Key_F2, QStringLiteral("Değiştir")),
                           shortcut(ekran, QStringLiteral("ActionSil"), Qt::Key_F9, QStringLiteral("Kayıt &Sil"))};
    QAbstractButton* dugmeler[] = {k.yeni, k.degistir, k.sil};
    const std::function<void()> isler[] = {k.yeniIs, k.degistirIs, k.silIs};
    QAbstractButton* acik = k.tuslarYeniDugmesiyle ? k.yeni : nullptr;
    for (int i = 0; i < 3; ++i) {
        const auto is = isler[i];
        QObject::connect(eylemler[i], &QAction::triggered, ekran, [acik, is] {
            if (!acik || acik->isEnabled())
                runCommand(is);
        });
        if (dugmeler[i])
            QObject::connect(dugmeler[i], &QAbstractButton::clicked, ekran, command(is));
    }
    if (!k.grid)
        return {eylemler[0], eylemler[1], eylemler[2]};
    QTableView* grid = k.grid;
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(grid);
    menu->setObjectName(QStringLiteral("PopupMenuSatirlar"));
    menu->addActions({eylemler[0], eylemler[1], eylemler[2]});
    QObject::connect(grid, &QWidget::customContextMenuRequested, ekran,
                     [grid, menu](const QPoint& p) { menu->popup(grid->viewport()->mapToGlobal(p)); });
    QObject::connect(grid, &QAbstractItemView::doubleClicked, ekran, [degistir = eylemler[1], is = k.degistirIs] {
        if (degistir->isEnabled())
            runCommand(is);
    });
    return {eylemler[0], eylemler[1], eylemler[2]};
}

} // namespace kf
