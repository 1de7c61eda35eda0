#pragma once
// An edit for dates (or a date and a time) as the user types them: day and
// month completed with zeros and the separators put in while typing, the way
// the shared date helpers do it.
//
// A screen binds it like any edit; the Binder sets withTime from the field's
// display format:
//
//     auto* tarih = new DateEdit(this);
//     binder.bind(tarih, "FTFATURATARIHI");
#include <QDateTime>
#include <QLineEdit>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/ui/CheckRunner.h"

namespace kf {

class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    // How dates are written and completed. The application installs the
    // program's own rules at start; without them the locale's short date and
    // no completion are used.
    struct Rules {
        QString dateFormat; // Qt form, e.g. "dd.MM.yyyy"
        QString timeFormat; // e.g. "HH:mm:ss"
        std::function<QString(const QString&)> completeDate;     // after each key
        std::function<QString(const QString&)> completeDateTime; // the same with a time
    };
    static void setRules(Rules rules);
    static const Rules& rules();

    explicit DateEdit(QWidget* parent = nullptr);

    void setWithTime(bool withTime);
    bool withTime() const { return m_withTime; }

    // Invalid: empty. setValue() shows it without emitting valueEdited.
    QDateTime value() const { return m_value; }
    void setValue(const QDateTime& value);
    // The day alone, for a box of days (a report's period).
    QDate date() const { return m_value.date(); }
    void setDate(const QDate& day) { setValue(QDateTime(day, QTime(0, 0))); }
    // The text is no date (it is kept for the user to correct).
    bool hasInvalidText() const { return m_invalid; }
    // "HATA: '31.02.2026' geçerli bir tarih değil."
    QString invalidTextMessage() const;

signals:
    // The user typed a complete date (or emptied the edit).
    void valueEdited(const QDateTime& value);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Tab on a text that is no date refuses at once and keeps the focus.
    bool focusNextPrevChild(bool next) override;

private:
    friend std::vector<FailedCheck> periodChecks(std::initializer_list<std::pair<const DateEdit*, QString>>);
    QString format() const;
    void typed(const QString& text);

    bool m_withTime = false;
    bool m_invalid = false;
    bool m_clickedIn = false; // focus came with the press being handled
    QDateTime m_value;
};

// What the boxes of a period fail, for runChecks: a text that is no date
// (its own message), or an empty box (`emptyMessage`); each names its box by
// its object name. A command reads the boxes' dates only when none fails, so
// a date typed over the shown one is the one the command runs for.
std::vector<FailedCheck> periodChecks(std::initializer_list<std::pair<const DateEdit*, QString>> boxesAndEmptyMessages);

} // namespace kf
