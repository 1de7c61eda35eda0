#pragma once
// The one boundary between what the user does and the work it starts. Every
// button, menu action and command handler runs its work through it:
//
//     connect(kaydet, &QPushButton::clicked, this, command([this] { Kaydet(); }));
//
//     // inside a handler that goes on only when the step worked:
//     if (!runCommand([&] { FaturaKaydet(c, f, o); }))
//         return;
//
// Whatever the work throws is shown through the message layer and the screen
// stays usable: a UserError as its own text, a DbError as "HATA: " and the
// database's words, anything else as "HATA: " and its text (a layer above may
// teach the boundary its own errors with addErrorText). The Application object
// catches what a handler let through, so no exception leaves the event loop.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

namespace kf {

// True when the work ran to its end; false after its error was shown.
bool runCommand(const std::function<void()>& work);

// A slot for connect(): runs the work through runCommand.
template <class Work>
auto command(Work work)
{
    return [work = std::move(work)] { runCommand(work); };
}

// The text the boundary shows for an error.
QString errorText(const std::exception& e);
// Shows an error as the boundary does (for a handler that must clean up first).
void showError(const std::exception& e);

// A layer above the platform names the text of its own errors (the integrator's
// class and message, e.g.); nullopt leaves the error to the next rule.
using ErrorTextRule = std::function<std::optional<QString>(const std::exception&)>;
void addErrorText(ErrorTextRule rule);

// The program's QApplication: an exception that escapes an event handler is
// shown like any other and the event counts as handled.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kf
