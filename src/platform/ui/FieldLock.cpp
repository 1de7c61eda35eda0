#include "platform/ui/FieldLock.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>

namespace kf {

QColor lockColour(bool locked)
{
    return locked ? QColor(255, 255, 225) : QColor(255, 255, 255);
}

void setBaseColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

LockClass lockClassOf(const QWidget* w, const LockOps& ops)
{
    if (qobject_cast<const QLineEdit*>(w))
        return ops.isPlainEdit && ops.isPlainEdit(w) ? LockClass::PlainEdit : LockClass::DataEdit;
    if (qobject_cast<const QComboBox*>(w))
        return LockClass::DataCombo;
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return LockClass::DataMemo;
    if (qobject_cast<const QCheckBox*>(w))
        return LockClass::DataCheck;
    // A lone radio button belongs to a radio group, which the lock leaves alone.
    if (qobject_cast<const QRadioButton*>(w))
        return LockClass::Other;
    if (qobject_cast<const QAbstractButton*>(w))
        return LockClass::Button;
    return LockClass::Other;
}

void lockControl(QWidget* w, bool locked, const LockOps& ops)
{
    switch (lockClassOf(w, ops)) {
    case LockClass::DataEdit:
        if (ops.setReadOnly)
            ops.setReadOnly(w, locked);
        else
            static_cast<QLineEdit*>(w)->setReadOnly(locked);
        break;
    case LockClass::DataCombo:
        // A combo box has no read-only state of its own: disabled it cannot change.
    case LockClass::PlainEdit:
    case LockClass::DataMemo:
        w->setEnabled(!locked);
        break;
    case LockClass::Button:
    case LockClass::DataCheck:
        if (ops.enableButton)
            ops.enableButton(static_cast<QAbstractButton*>(w), !locked);
        else
            w->setEnabled(!locked);
        return;
    case LockClass::Other:
        return;
    }
    setBaseColour(w, lockColour(locked));
}

void lockChildren(QWidget* panel, bool locked, const QString& except, const LockOps& ops)
{
    if (!panel)
        return;
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!isListed(except, w->objectName()))
            lockControl(w, locked, ops);
}

bool isListed(const QString& names, const QString& name)
{
    return !name.isEmpty() && names.split(u';', Qt::SkipEmptyParts).contains(name);
}

void lockBlocks(QWidget* root, std::span<const LockBlock> blocks, bool locked, const LockOps& ops)
{
    for (const LockBlock& b : blocks)
        lockChildren(root->findChild<QWidget*>(QString::fromLatin1(b.name)), locked, QString::fromLatin1(b.except),
                     ops);
}

} // namespace kf
