#pragma once
// A failure the user is told about. Business routines throw it (or return a
// result) instead of opening a message box; its text is the message exactly
// as shown ("HATA: FTSABIT tablosunda ayar satırı bulunamadı! …"). The
// command boundary (platform/ui/Command.h) shows it and the screen carries on.
//
//     if (!sabit)
//         throw UserError(QStringLiteral("HATA: FTSABIT tablosunda ayar satırı bulunamadı!"));
//
// A failure of one field's value names its column as well, so that a
// document screen puts the focus on that field (DocumentScreen::runOnFields):
//
//     throw UserError(QStringLiteral("HATA: 12 numarası 2024 yılında başka bir dekontta kayıtlı! …"),
//                     QStringLiteral("FTDSIRANO"));
//
// Database failures stay DbError, which carries the driver's text.
#include <QString>
#include <stdexcept>

namespace kf {

class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message, const QString& field = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_field(field)
    {
    }
    const QString& message() const { return m_message; }
    // The column whose field the message is about; empty: none.
    const QString& field() const { return m_field; }

private:
    QString m_message;
    QString m_field;
};

} // namespace kf
