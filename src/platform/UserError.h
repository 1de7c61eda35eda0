#pragma once
// A failure the user is told about. Business routines throw it (or return a
// result) instead of opening a message box; its text is the message exactly
// as shown ("HATA: FTSABIT tablosunda ayar satırı bulunamadı! …"). The
// command boundary (platform/ui/Command.h) shows it and the screen carries on.
//
//     if (!sabit)
//         throw UserError(QStringLiteral("HATA: FTSABIT tablosunda ayar satırı bulunamadı!"));
//
// Database failures stay DbError, which carries the driver's text.
#include <QString>
#include <stdexcept>

namespace kf {

class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace kf
