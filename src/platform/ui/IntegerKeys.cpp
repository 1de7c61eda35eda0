/*
 * Keeps a one-line edit to whole numbers within a column's range and explains each refusal beside
 * the edit. takeIntegerKeysOnly marks the edit with a property, gives it an IntegerValidator and
 * installs a KeyWatcher that stores the text of each key press on the edit. When the validator
 * refuses a change, inputRejected runs explainRefusal, which rebuilds the text the edit would have
 * had from that key (or else the clipboard), stores the reason on the edit and shows it as a
 * tooltip. The next accepted edit clears both. largestIntegerOf picks the upper bound from the
 * catalogue's declared column type.
 */
#include "platform/ui/IntegerKeys.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>
#include <limits>

namespace kf {

namespace {

// Dynamic property names on the edit: the shown refusal reason, the last key's text, and the mark
// that the edit was set up.
const char kRefusal[] = "kfIntegerRefusal";
const char kKey[] = "kfIntegerKey";
const char kTaken[] = "kfIntegerKeysOnly";

// True for an optional leading minus followed by at least one ASCII digit: "-12" passes, "-", ""
// and "1a" do not.
bool digitsOnly(QStringView t)
{
    if (t.startsWith(u'-'))
        t = t.mid(1);
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Lets through what is, or may still become, a whole number the column holds.
class IntegerValidator : public QValidator {
public:
    IntegerValidator(qint64 largest, QObject* parent) : QValidator(parent), m_largest(largest) {}

    State validate(QString& input, int&) const override
    {
        const QString t = input.trimmed();
        // An empty text or a lone minus may still become a number, so typing goes on.
        if (t.isEmpty() || t == u"-")
            return Intermediate;
        if (!digitsOnly(t))
            return Invalid;
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // The range mirrors two's complement: with largest 32767, -32768 through 32767 are
        // acceptable. A digit string beyond qint64 fails toLongLong, so ok is false and it is
        // refused.
        return ok && n <= m_largest && n >= -m_largest - 1 ? Acceptable : Invalid;
    }

private:
    qint64 m_largest;
};

// Remembers the key being typed, to tell why the edit refused it.
class KeyWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            o->setProperty(kKey, static_cast<QKeyEvent*>(e)->text());
        // Returning false lets the edit still handle the key after its text is noted.
        return false;
    }
};

void explainRefusal(QLineEdit* edit)
{
    if (edit->isReadOnly())
        return;
    // A key in hand, or else a paste: what the text would have become.
    QString input = edit->property(kKey).toString();
    edit->setProperty(kKey, QVariant());
    // A key without printable text, such as a paste shortcut, is taken as a paste of the
    // clipboard's text.
    if (input.isEmpty() || !input.front().isPrint())
        input = QApplication::clipboard()->text();
    QString candidate = edit->text();
    int at = edit->cursorPosition();
    // A selection would have been replaced, so it is cut out first and the input goes where it
    // began.
    if (edit->hasSelectedText()) {
        at = edit->selectionStart();
        candidate.remove(at, edit->selectedText().size());
    }
    candidate.insert(at, input);
    // If the would-be text is still only digits, the refusal can only have come from the range.
    const QString reason = digitsOnly(candidate.trimmed()) ? QStringLiteral("Bu sayı alanın alabileceğinden büyük.")
                                                           : QStringLiteral("Bu alana yalnızca sayı girilebilir.");
    edit->setProperty(kRefusal, reason);
    QToolTip::showText(edit->mapToGlobal(edit->rect().bottomLeft()), reason, edit);
}

} // namespace

void takeIntegerKeysOnly(QLineEdit* edit, qint64 largest)
{
    // The mark stops a second call from stacking validators, watchers and connections.
    if (!edit || takesIntegerKeysOnly(edit))
        return;
    edit->setProperty(kTaken, true);
    edit->setValidator(new IntegerValidator(largest, edit));
    edit->installEventFilter(new KeyWatcher(edit));
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit] { explainRefusal(edit); });
    // textEdited fires only for changes the validator let in, so the key is dropped and a shown
    // refusal ends.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
        edit->setProperty(kKey, QVariant());
        if (edit->property(kRefusal).toString().isEmpty())
            return;
        edit->setProperty(kRefusal, QVariant());
        QToolTip::hideText();
    });
}

bool takesIntegerKeysOnly(const QLineEdit* edit)
{
    // Another validator may wrap this one later (the upper-case typing does).
    return edit && edit->property(kTaken).toBool();
}

QString integerKeyRefusal(const QLineEdit* edit)
{
    return edit ? edit->property(kRefusal).toString() : QString();
}

qint64 largestIntegerOf(Dataset& ds, const Field& f)
{
    // The column is found by case-insensitive name in the update table's catalogue; no connection,
    // no table or no such column leaves the int default.
    if (ds.connection() && !ds.updateTable().isEmpty())
        for (const CatalogueColumn& c : ds.connection()->catalogueColumns(ds.updateTable()))
            if (c.name.compare(f.name(), Qt::CaseInsensitive) == 0) {
                const QString t = c.declaredType.toLower();
                if (t.startsWith(u"bigint"))
                    return std::numeric_limits<qint64>::max();
                if (t.startsWith(u"smallint"))
                    return 32767;
                if (t.startsWith(u"tinyint"))
                    return 255;
                // The column was found but is none of the three types: the int default applies.
                break;
            }
    return std::numeric_limits<qint32>::max();
}

} // namespace kf
