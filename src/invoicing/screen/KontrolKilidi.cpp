/*
 * Locks or unlocks a block's controls by sorting each direct child into a KilitSinifi and applying
 * that class's action: read-only or disabled, plus the lock colour for edits, combos and memos.
 * The KilitIslemleri hooks can replace the plain-edit test, button enabling and the read-only
 * switch; an empty hook falls back to plain Qt calls.
 */
#include "invoicing/screen/KontrolKilidi.h"

#include "invoicing/screen/KilitBloklari.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace kf {

QColor KilitRengi(bool kapali)
{
    return kapali ? QColor(255, 255, 225) : QColor(255, 255, 255);
}

void ZeminRengiVer(QWidget* w, const QColor& renk)
{
    // Only the Base role changes, on a copy of the widget's palette, so text colours stay as they
    // were.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, renk);
    w->setPalette(p);
}

KilitSinifi KilitSinifiBul(const QWidget* w, const KilitIslemleri& islemler)
{
    // With no duzEditMi hook every line edit counts as a data edit and is made read-only rather
    // than disabled.
    if (qobject_cast<const QLineEdit*>(w))
        return islemler.duzEditMi && islemler.duzEditMi(w) ? KilitSinifi::DuzEdit : KilitSinifi::VeriEditi;
    if (qobject_cast<const QComboBox*>(w))
        return KilitSinifi::VeriKombosu;
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return KilitSinifi::VeriMemosu;
    // Check boxes and radio buttons are tested before QAbstractButton, their base class; moved
    // below it they would be handled as plain buttons.
    if (qobject_cast<const QCheckBox*>(w))
        return KilitSinifi::VeriOnayKutusu;
    // A lone radio button belongs to a radio group, which the lock leaves alone.
    if (qobject_cast<const QRadioButton*>(w))
        return KilitSinifi::Diger;
    if (qobject_cast<const QAbstractButton*>(w))
        return KilitSinifi::Dugme;
    return KilitSinifi::Diger;
}

void KontrolKilitle(QWidget* w, bool kapali, const KilitIslemleri& islemler)
{
    const KilitSinifi s = KilitSinifiBul(w, islemler);
    switch (s) {
    case KilitSinifi::VeriEditi:
        if (islemler.saltOkunurYap)
            islemler.saltOkunurYap(w, kapali);
        else
            static_cast<QLineEdit*>(w)->setReadOnly(kapali);
        break;
    case KilitSinifi::VeriKombosu:
        // A combo box has no read-only state of its own: disabled it cannot change.
        w->setEnabled(!kapali);
        break;
    case KilitSinifi::DuzEdit:
    case KilitSinifi::VeriMemosu:
        w->setEnabled(!kapali);
        break;
    case KilitSinifi::Dugme:
    case KilitSinifi::VeriOnayKutusu:
        if (islemler.dugmeAcKapa)
            islemler.dugmeAcKapa(static_cast<QAbstractButton*>(w), !kapali);
        else
            w->setEnabled(!kapali);
        // Returns instead of breaking: buttons and check boxes keep their colour, and only edits,
        // combos and memos reach ZeminRengiVer.
        return;
    case KilitSinifi::Diger:
        return;
    }
    ZeminRengiVer(w, KilitRengi(kapali));
}

void KontrolleriDuzenle(QWidget* panel, bool kapali, const QString& haricKontroller, const KilitIslemleri& islemler)
{
    if (!panel)
        return;
    // Only direct children are visited, so controls inside a nested frame are not reached unless
    // that frame is passed as its own panel.
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!HaricMi(haricKontroller, w->objectName()))
            KontrolKilitle(w, kapali, islemler);
}

} // namespace kf
