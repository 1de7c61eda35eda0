#pragma once
// The search row the pick lists share: the text box, "&Araştır" (search from
// the top) and "S&onraki" (the next match). Typing upper-cases the text the
// Turkish way, keeping the cursor where it was, and searches from the top
// (or goes to `yazarken` when a list looks up typed text its own way).
#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace kf {

struct AramaSatiri {
    QHBoxLayout* satir = nullptr; // for a caption before the text box
    QLineEdit* metin = nullptr;
    QPushButton* arastir = nullptr;
    QPushButton* sonraki = nullptr;
};

// Adds the row to `ana`; `ara` receives the text and whether to start from the top.
AramaSatiri AramaSatiriKur(QWidget* sahip, QBoxLayout* ana,
                           std::function<void(const QString& aranan, bool bastan)> ara,
                           std::function<void(const QString& yazilan)> yazarken = {});

// The closing row of a picker: "&SEÇ" (the default button) and "&Kapat" on the right.
struct SecimDugmeleri {
    QPushButton* sec = nullptr;
    QPushButton* kapat = nullptr;
};
SecimDugmeleri SecimDugmeleriKur(QWidget* sahip, QBoxLayout* ana);

} // namespace kf
