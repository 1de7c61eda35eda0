#pragma once
// What every document screen (invoice, debit note, receipts, vouchers,
// transfers, expense documents) does the same way, so that a screen writes
// only what is its own:
//
//   - the save checks: the failed checks shown in order, a question going on
//     with OK, any other stopping the save with its message and the focus on
//     its field (passChecks);
//   - closing, whatever closes the screen: "UYARI: Değişiklikler kaydedilsin
//     mi?" when the row holds unsaved changes, Yes saving (saveOnClose), No
//     discarding; a screen whose save stopped stays open on the field; the
//     screen does not close while a command runs (commandRunning);
//   - the field locks of its blocks by component-name lists (lockBlocks),
//     through the binder and the screen's own rule for command buttons;
//   - the creator and last updater in the status bar (IslemYapanGoster);
//   - the close one second after a batch print (closeAfterBatchPrint);
//   - the "Ka&ydet" / "&Kapat" button row (saveCloseRow);
//   - buttons and menu actions that carry a command of a CommandTable
//     (hangCommand), enabled only while a handler is registered and the
//     screen's rule (enableCommand) allows them.
//
// A screen derives, builds its blocks with form::Builder, binds them with
// bindForm and calls setForm; it answers document() and, where its save is
// more than a post, overrides saveOnClose. Its commands write through
// DocumentWrite (platform/DocumentWrite.h): one user action, one transaction.
// tests/support/OrnekBelgeEkrani.h is a whole screen in this shape.
#include <QDialog>
#include <QPointer>
#include <QScopedValueRollback>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/ui/CheckRunner.h"
#include "platform/ui/FieldLock.h"
#include "platform/ui/SaveCloseRow.h"

class QAbstractButton;
class QLabel;
class QStatusBar;
class QTimer;

namespace kf {
class Binder;
class Dataset;

namespace form {
class Builder;
}

// The audit columns of a document row and the captions the status bar puts
// before them.
struct AuditColumns {
    const char* creator;
    const char* createdAt;
    const char* updater;
    const char* updatedAt;
    const char* creatorCaption = "Oluşturan: ";
    const char* updaterCaption = "Son Güncelleyen: ";
};

// caption + user + " (" + time + ")"; empty when no user is stored.
QString auditText(const QString& caption, const QString& user, const QString& time);

class DocumentScreen : public QDialog {
    Q_OBJECT
public:
    explicit DocumentScreen(QWidget* parent = nullptr);
    ~DocumentScreen() override;

    // The row the screen edits (in edit or insert mode while it is open).
    virtual Dataset& document() = 0;

    // ---- save checks ------------------------------------------------------------------
    // Shows the failed checks in order; false when one stopped the save.
    bool passChecks(const std::vector<FailedCheck>& failed);
    // Runs a save (or any command) as runCommand does; an error about one
    // field's value (a UserError naming its column, such as a number another
    // document holds) puts the focus on that field after its message.
    bool runOnFields(const std::function<void()>& work);
    // The widget of a column (the first the form built for it) or of a component name.
    virtual QWidget* fieldWidget(const QString& columnOrName) const;

    // ---- the form ---------------------------------------------------------------------
    // What the screen built and the binder of its row: the field locks and the
    // check runner find the fields through them.
    void setForm(const form::Builder* built, Binder* binder);
    Binder* binder() const { return binder_; }
    // Read-only on or off for an edit, kept by the binder when it is bound.
    void setFieldReadOnly(QWidget* w, bool readOnly);
    // Locks (true) or unlocks the direct child controls of the blocks but the
    // ones each names.
    void lockBlocks(std::span<const LockBlock> blocks, bool locked);
    void lockChildren(QWidget* panel, bool locked, const QString& except);

    // ---- commands ---------------------------------------------------------------------
    // Carries command `key` of `Table` on a button or menu action.
    template <class Table>
    void hangCommand(QObject* buttonOrAction, typename Table::Key key)
    {
        static const char table = 0; // one tag per table
        if (!listensTo(&table))
            listenTo(&table, Table::listen([this] { refreshCommands(); }), [](int id) { Table::unlisten(id); });
        hangCommandCheck(buttonOrAction, [key] { return Table::contains(key); });
    }
    // The screen's own rule for a button: a button carrying a command is
    // enabled only when its handler is registered too.
    void enableCommand(QObject* buttonOrAction, bool allowed);
    // Refreshes the buttons after the registrations changed (done by itself).
    void refreshCommands();

    // ---- status bar -------------------------------------------------------------------
    // A status bar with the creator's and the last updater's panels, then the
    // fixed texts (key hints).
    QStatusBar* makeStatusBar(const AuditColumns& columns, const QStringList& hints = {});
    // Where a screen with its own status bar shows the audit texts; one panel
    // for both shows them one after the other.
    void setAuditPanels(const AuditColumns& columns, QLabel* creator, QLabel* updater);
    // Shows the creator and the last updater of the row.
    void IslemYapanGoster();

    // ---- batch printing ---------------------------------------------------------------
    // The screen closes itself one second later.
    void closeAfterBatchPrint();
    QTimer* TimerClose = nullptr;

    bool isClosing() const { return closing_; }

    // False when the screen could not open its row (the reason was shown):
    // exec() then returns Rejected at once.
    bool opened() const { return opened_; }
    int exec() override;

protected:
    void setOpened(bool opened) { opened_ = opened; }
    void done(int r) override;
    // The close question's Yes; by default posts the row. False keeps the screen open.
    virtual bool saveOnClose();
    // After the question, as the screen ends: close the side datasets.
    virtual void closeDocument() {}
    // Without the question, the screen drops unsaved changes.
    void setAskOnClose(bool ask) { askOnClose_ = ask; }
    // While it lives, the screen does not close (a command waits for an answer).
    [[nodiscard]] QScopedValueRollback<bool> commandRunning() { return QScopedValueRollback<bool>(busy_, true); }

private:
    struct HungCommand {
        QPointer<QObject> object;
        std::function<bool()> registered;
    };
    bool listensTo(const void* table) const;
    void listenTo(const void* table, int listenId, std::function<void(int)> unlisten);
    void hangCommandCheck(QObject* o, std::function<bool()> registered);
    void applyCommandState(QObject* o);
    LockOps lockOps();

    const form::Builder* form_ = nullptr;
    Binder* binder_ = nullptr;
    std::vector<HungCommand> commands_;
    std::vector<std::pair<const void*, std::function<void()>>> unlisten_;
    AuditColumns audit_{};
    QLabel* creatorPanel_ = nullptr;
    QLabel* updaterPanel_ = nullptr;
    bool opened_ = true;
    bool askOnClose_ = true;
    bool closing_ = false;
    bool busy_ = false;
};

} // namespace kf
