#pragma once
// The search row the pick lists share: the text box, "&Araştır" (search from
// the top) and "S&onraki" (the next match). Typing upper-cases the text the
// Turkish way, keeping the cursor where it was, and searches from the top.
#include <functional>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace kf {

struct AramaSatiri {
    QLineEdit* metin = nullptr;
    QPushButton* arastir = nullptr;
    QPushButton* sonraki = nullptr;
};

// Adds the row to `ana`; `ara` receives the text and whether to start from the top.
AramaSatiri AramaSatiriKur(QWidget* sahip, QBoxLayout* ana,
                           std::function<void(const QString& aranan, bool bastan)> ara);

} // namespace kf
