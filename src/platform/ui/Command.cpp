#include "platform/ui/Command.h"
#include "platform/Connection.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include <vector>

namespace kf {

namespace {

std::vector<ErrorTextRule>& rules()
{
    static std::vector<ErrorTextRule> r;
    return r;
}

QString withPrefix(const QString& text)
{
    return text.startsWith(QStringLiteral("HATA: ")) ? text : QStringLiteral("HATA: ") + text;
}

} // namespace

void addErrorText(ErrorTextRule rule) { rules().push_back(std::move(rule)); }

QString errorText(const std::exception& e)
{
    if (const auto* u = dynamic_cast<const UserError*>(&e))
        return u->message();
    if (const auto* d = dynamic_cast<const DbError*>(&e)) {
        // A refusal the database said in its own words (a full disk at a
        // save's commit: "database or disk is full") is said in the program's.
        if (!d->databaseMessage().startsWith(QStringLiteral("HATA: ")) && d->refusal().kind != DbRefusal::None)
            return refusalText(d->refusal(), d->refusal().column, false);
        return withPrefix(d->databaseMessage());
    }
    for (const ErrorTextRule& rule : rules())
        if (const auto text = rule(e))
            return *text;
    return withPrefix(QString::fromUtf8(e.what()));
}

void showError(const std::exception& e) { showErrorMessage(errorText(e)); }

bool runCommand(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        showError(e);
    } catch (...) {
        showErrorMessage(QStringLiteral("HATA: Beklenmeyen bir hata oluştu."));
    }
    return false;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(e);
    } catch (...) {
        showErrorMessage(QStringLiteral("HATA: Beklenmeyen bir hata oluştu."));
    }
    return false;
}

} // namespace kf
