#pragma once
// Ties a screen's widgets to the fields of one dataset, both ways, so that a
// screen is declared rather than copied field by field.
//
//     Binder b(*DM1->AQFatura, this);
//     b.bind(ui.seri, "FTFATURASERI");                       // QLineEdit
//     b.bind(ui.tarih, "FTFATURATARIHI");                    // DateEdit
//     b.bind(ui.komisyon, "FTKOMISYONTUTARI");               // MoneyEdit
//     b.bind(ui.kapali, "FTKAPALI");                         // QCheckBox
//     b.bind(ui.tur, "EFATURATYPE", EFaturaTipi.secenekler()); // QComboBox over a value set
//     b.bind(ui.kdvTutari, "FTKDVTUTARI", Binder::ReadOnly);
//     b.bind(ui.notlar, "FTACIKLAMA");                       // QPlainTextEdit
//
// Field to widget: every widget shows its field after open, scroll, post,
// cancel and any change of the edit buffer (a total the program computed
// shows at once). Widget to field: what the user types goes into the
// dataset's edit buffer as it is typed (edit() is called on the first
// change); nothing is posted — the screen's save does that. A widget is
// read-only when its field is (Field::setReadOnly, calculated fields) or the
// binding says so; setReadOnly() changes a binding later (row locks). A value
// the field refuses is reported through the message layer when the user
// leaves the widget, and the widget shows the stored value again.
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <deque>
#include "platform/Money.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kf {

class Dataset;
class DateEdit;
class Field;
class MoneyEdit;

// The digits a money field keeps: its column's scale, else what its display
// format shows, else two.
int moneyDecimalsOf(Dataset& ds, const Field& f);
// Those digits and the largest amount the field's column holds (Money's
// largest at those digits when the column is not known).
struct MoneyColumn {
    int decimals = 2;
    Money largest;
};
MoneyColumn moneyColumnOf(Dataset& ds, const Field& f);

// The codes of a coded column and their texts, in the order a combo box lists them.
using ValueChoices = QList<QPair<QVariant, QString>>;

class Binder : public QObject {
    Q_OBJECT
public:
    enum Access { Editable, ReadOnly };

    explicit Binder(Dataset& ds, QObject* parent = nullptr);
    Dataset& dataset() const { return *m_ds; }

    // A QLineEdit, MoneyEdit or DateEdit (the last two found by their type).
    void bind(QLineEdit* edit, const QString& field, Access access = Editable);
    void bind(QCheckBox* box, const QString& field, Access access = Editable);
    // Without choices the combo box's text is the field's value.
    void bind(QComboBox* box, const QString& field, const ValueChoices& choices = {}, Access access = Editable);
    void bind(QComboBox* box, const QString& field, Access access) { bind(box, field, {}, access); }
    void bind(QPlainTextEdit* edit, const QString& field, Access access = Editable);

    void setReadOnly(QWidget* widget, bool readOnly);
    // The caption the screen shows beside a widget: a value the field refuses
    // is reported under it, not under the column's name.
    void setCaption(QWidget* widget, const QString& caption);
    // Shows every field again (done by itself on the dataset's signals).
    void refresh();
    // The field a widget is bound to; nullptr when it is not bound here.
    Field* fieldOf(QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        Access access = Editable;
        ValueChoices choices;
        QString refused; // the last text the field did not take
        QString caption;
    };
    Binding* add(QWidget* widget, const QString& field, Access access);
    Binding* find(QWidget* widget);
    void show(Binding& b);
    void applyReadOnly(Binding& b);
    void write(Binding& b, const QVariant& value);
    void reportRefused(Binding& b);
    // Stops a post while an edit holds text that is no value of its field.
    void refuseUntakenText();

    QPointer<Dataset> m_ds;
    std::deque<Binding> m_bindings;
    QWidget* m_writing = nullptr;
    bool m_keepTyped = true;
    // A showing that waits for the dataset's transaction to end, and whether
    // it keeps what was typed.
    bool m_showWaits = false;
    bool m_waitingKeepsTyped = true;
};

// A widget the tab key passes by: it takes the focus from a click only, and
// keeps to that when a binder switches it between read-only and editable.
void skipOnTab(QWidget* widget);

} // namespace kf
