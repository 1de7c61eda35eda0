#include "platform/ui/DocumentScreen.h"

#include "platform/Dataset.h"
#include "platform/Dialect.h"
#include "platform/RowReader.h"
#include "platform/UserError.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

namespace kf {

namespace {

constexpr char kAllowed[] = "commandAllowed"; // enabled by the screen's own rule

void setObjectEnabled(QObject* o, bool enabled)
{
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(enabled);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(enabled);
}

} // namespace

QString auditText(const QString& caption, const QString& user, const QString& time)
{
    return user.isEmpty() ? QString() : caption + user + QStringLiteral(" (") + time + u')';
}

DocumentScreen::DocumentScreen(QWidget* parent) : QDialog(parent)
{
    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setInterval(1000);
    connect(TimerClose, &QTimer::timeout, this, [this] {
        TimerClose->stop();
        close();
    });
}

DocumentScreen::~DocumentScreen()
{
    for (const auto& [table, unlisten] : unlisten_)
        unlisten();
}

bool DocumentScreen::passChecks(const std::vector<FailedCheck>& failed)
{
    std::vector<FailedCheck> all = failed;
    // Letters the database cannot store, named before anything is written.
    for (const auto& [field, letters] : document().unstorableText())
        all.push_back({FailedCheck::Error,
                       unstorableLettersText(document().field(field).displayLabel(), letters), field});
    return runChecks(this, all, [this](const QString& focus) { return fieldWidget(focus); });
}

bool DocumentScreen::runOnFields(const std::function<void()>& work)
{
    QString field;
    const bool ran = runCommand([&] {
        try {
            work();
        } catch (const UserError& e) {
            field = e.field();
            throw;
        }
    });
    if (QWidget* w = ran || field.isEmpty() ? nullptr : fieldWidget(field); w && w->isVisibleTo(this) && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
    return ran;
}

QWidget* DocumentScreen::fieldWidget(const QString& columnOrName) const
{
    if (columnOrName.isEmpty())
        return nullptr;
    if (form_) {
        if (const auto fields = form_->fieldsOf(columnOrName); !fields.empty())
            return fields.front()->widget;
    }
    if (auto* w = findChild<QWidget*>(columnOrName))
        return w;
    return findChild<QWidget*>(QStringLiteral("DB") + columnOrName);
}

void DocumentScreen::setForm(const form::Builder* built, Binder* binder)
{
    form_ = built;
    binder_ = binder;
}

void DocumentScreen::setFieldReadOnly(QWidget* w, bool readOnly)
{
    setEditReadOnly(binder_, w, readOnly);
}

LockOps DocumentScreen::lockOps()
{
    LockOps ops;
    // The names shown beside codes are the form's only edits bound to no field.
    ops.isPlainEdit = [this](const QWidget* w) {
        if (form_)
            for (const form::BuiltField& b : form_->fields())
                if (static_cast<const QWidget*>(b.nameBox) == w)
                    return true;
        return false;
    };
    ops.enableButton = [this](QAbstractButton* b, bool enabled) { enableCommand(b, enabled); };
    ops.setReadOnly = [this](QWidget* w, bool readOnly) { setFieldReadOnly(w, readOnly); };
    return ops;
}

void DocumentScreen::lockBlocks(std::span<const LockBlock> blocks, bool locked)
{
    kf::lockBlocks(this, blocks, locked, lockOps());
}

void DocumentScreen::lockChildren(QWidget* panel, bool locked, const QString& except)
{
    kf::lockChildren(panel, locked, except, lockOps());
}

bool DocumentScreen::listensTo(const void* table) const
{
    for (const auto& [t, unlisten] : unlisten_)
        if (t == table)
            return true;
    return false;
}

void DocumentScreen::listenTo(const void* table, int listenId, std::function<void(int)> unlisten)
{
    unlisten_.emplace_back(table, [listenId, unlisten = std::move(unlisten)] { unlisten(listenId); });
}

void DocumentScreen::hangCommandCheck(QObject* o, std::function<bool()> registered)
{
    if (!o)
        return;
    commands_.push_back({o, std::move(registered)});
    applyCommandState(o);
}

void DocumentScreen::applyCommandState(QObject* o)
{
    const QVariant rule = o->property(kAllowed);
    bool enabled = !rule.isValid() || rule.toBool();
    for (const HungCommand& c : commands_)
        if (c.object == o)
            enabled = enabled && c.registered();
    setObjectEnabled(o, enabled);
}

void DocumentScreen::enableCommand(QObject* o, bool allowed)
{
    if (!o)
        return;
    o->setProperty(kAllowed, allowed);
    applyCommandState(o);
}

void DocumentScreen::refreshCommands()
{
    for (const HungCommand& c : commands_)
        if (c.object)
            applyCommandState(c.object);
}

QStatusBar* DocumentScreen::makeStatusBar(const AuditColumns& columns, const QStringList& hints)
{
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    QLabel* panels[2];
    for (int i = 0; i < 2; ++i) {
        panels[i] = new QLabel(bar);
        panels[i]->setObjectName(QStringLiteral("DurumPaneli%1").arg(i));
        bar->addWidget(panels[i], 1);
    }
    for (const QString& hint : hints)
        bar->addWidget(new QLabel(hint, bar));
    setAuditPanels(columns, panels[0], panels[1]);
    return bar;
}

void DocumentScreen::setAuditPanels(const AuditColumns& columns, QLabel* creator, QLabel* updater)
{
    audit_ = columns;
    creatorPanel_ = creator;
    updaterPanel_ = updater;
}

void DocumentScreen::IslemYapanGoster()
{
    if (!creatorPanel_)
        return;
    const RowReader r(document());
    const QString creator = auditText(QString::fromUtf8(audit_.creatorCaption), r.text(audit_.creator),
                                      r.text(audit_.createdAt));
    const QString updater = auditText(QString::fromUtf8(audit_.updaterCaption), r.text(audit_.updater),
                                      r.text(audit_.updatedAt));
    if (updaterPanel_ == creatorPanel_ || !updaterPanel_) {
        creatorPanel_->setText(creator + updater);
    } else {
        creatorPanel_->setText(creator);
        updaterPanel_->setText(updater);
    }
}

void DocumentScreen::closeAfterBatchPrint()
{
    TimerClose->start();
}

int DocumentScreen::exec()
{
    if (!opened_)
        return QDialog::Rejected;
    return QDialog::exec();
}

void DocumentScreen::done(int r)
{
    // A command waiting for an answer writes into the row when it comes: the
    // screen stays until it has ended.
    if (closing_ || busy_)
        return;
    Dataset& d = document();
    if (d.isOpen() && d.isEditing()) {
        if (askOnClose_ && d.isModified() && askYesNo(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"))) {
            if (!saveOnClose())
                return; // the save stopped: the screen stays open on the offending field
            // Stored: a save that left the row in edit mode leaves nothing to drop.
            if (d.isEditing() && !d.isModified())
                d.cancel();
        } else {
            d.cancel();
        }
    }
    closing_ = true;
    TimerClose->stop();
    closeDocument();
    QDialog::done(r);
}

bool DocumentScreen::saveOnClose()
{
    return runCommand([this] { document().post(); });
}

} // namespace kf
