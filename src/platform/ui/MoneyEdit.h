#pragma once
// An edit for amounts, the Turkish way: shows and accepts "1.234,56" (the
// program's locale gives the separators), keeps the amount exact as Money,
// selects its text on entry, and on F10 takes the calculator's result.
//
// A screen normally does not touch it directly: the Binder fills it from a
// money field and writes what the user types back into the field.
//
//     auto* tutar = new MoneyEdit(this);      // in the screen's layout
//     binder.bind(tutar, "FTKOMISYONTUTARI");  // decimals from the column
#include <QLineEdit>
#include <functional>
#include <optional>
#include "platform/Money.h"

namespace kf {

class MoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MoneyEdit(QWidget* parent = nullptr);

    // Digits after the decimal separator, 0..4 (the field's column). A digit
    // beyond them is refused as it is typed or pasted, never rounded away.
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }

    // Whether a minus can be typed; off by default, since most amounts can
    // never be below zero. A negative amount already stored still shows.
    void setNegativeAllowed(bool allowed) { m_negativeAllowed = allowed; }
    bool negativeAllowed() const { return m_negativeAllowed; }

    // The largest amount the edit must show whole (its column's; Money's
    // largest until told): the edit is never narrower than that amount's
    // text at its decimals, even where the screen fixed a smaller width.
    void setLargestValue(Money amount);
    QString largestText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Why the last key or paste was refused (in the user's words), until the
    // edit next takes one; empty when nothing was refused.
    QString refusal() const { return m_refusal; }

    // nullopt: empty. Shown at the edit's decimals with grouping.
    std::optional<Money> value() const { return m_value; }
    void setValue(std::optional<Money> amount);

    // F10 opens the calculator that the application registered; it answers
    // the text to take over ("123,45"), or nothing when the user closed it.
    using Calculator = std::function<std::optional<QString>(MoneyEdit* edit)>;
    static void setCalculator(Calculator calculator);
    // Runs the calculator as F10 does; true when an amount was taken over.
    bool runCalculator();

signals:
    // The user changed the amount (typing, the calculator); not emitted by setValue().
    void valueEdited(std::optional<Money> amount);
    // A key or paste was refused; the edit kept its text and shows `reason`
    // beside itself (a tooltip), never in a box that would take the focus.
    void refused(const QString& reason);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void keepRoom();
    void showValue();
    void takeTyped(const QString& text);
    void explainRefusal();
    bool showsProgramZero() const;

    int m_decimals = 2;
    bool m_negativeAllowed = false;
    std::optional<Money> m_value;
    std::optional<Money> m_largest;
    // The width limits the screen asked for, and those the edit gave itself.
    int m_askedMin = 0;
    int m_askedMax = QWIDGETSIZE_MAX;
    int m_givenMin = 0;
    int m_givenMax = QWIDGETSIZE_MAX;
    int m_needed = 0;
    QString m_pendingInput; // the key being handled, to tell why it was refused
    bool m_keyPending = false;
    QString m_refusal;
};

} // namespace kf
