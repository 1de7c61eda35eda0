#include "platform/ui/FormBuilder.h"

#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/ReadOnlyBox.h"
#include "platform/ui/RecordNavigator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QVBoxLayout>

namespace kf::form {

namespace {

QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// The style puts a group's title at the top edge of the box, top-aligned, so
// the dots and accents that Turkish capitals ("Ö", "İ", "Ş") carry above the
// font's ascent fall outside the box and are cut. The title and the frame
// below it move down by that overshoot; the title's rectangle also takes its
// padding spaces (" Ödeme Şekli "), as text wider than it is clipped to it.
class GroupTitleStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                         const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, o, sc, w);
        const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(o);
        if (cc != CC_GroupBox || !g || g->text.isEmpty())
            return r;
        const int overshoot = std::max(0, -(o->fontMetrics.ascent() +
                                            o->fontMetrics.tightBoundingRect(QStringLiteral("ÖÜİŞĞÇ")).top()));
        switch (sc) {
        case SC_GroupBoxLabel:
            r.translate(0, overshoot);
            r.setWidth(std::max(r.width(), o->fontMetrics.horizontalAdvance(g->text) + 2));
            break;
        case SC_GroupBoxCheckBox: r.translate(0, overshoot); break;
        case SC_GroupBoxFrame:
        case SC_GroupBoxContents: r.setTop(r.top() + overshoot); break;
        default: break;
        }
        return r;
    }
};

// Room for `characters` capitals or digits (codes and numbers are typed in capitals).
int characterWidth(const QWidget* w, int characters)
{
    return w->fontMetrics().horizontalAdvance(QLatin1Char('N')) * characters + 14;
}

// Default width in characters by the kind of field.
int defaultWidth(const Field& f)
{
    if (f.width > 0)
        return f.width;
    switch (f.kind) {
    case Kind::Integer: return 8;
    case Kind::Amount: return 14;
    case Kind::Date: return 11;
    case Kind::DateTime: return 19;
    default: return 0;
    }
}

} // namespace

QGroupBox* titledBox(const QString& title, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    auto* style = new GroupTitleStyle; // over the application's style, which it does not own
    style->setParent(g);
    g->setStyle(style);
    return g;
}

QPushButton* smallButton(const QString& caption, const QString& name, QWidget* parent, const char* hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (hint)
        b->setToolTip(QString::fromUtf8(hint));
    if (caption.size() <= 5 && !caption.contains(u'&'))
        b->setFixedWidth(std::max(26, b->fontMetrics().horizontalAdvance(caption) + 14));
    return b;
}

QLineEdit* lineEdit(const QString& name, QWidget* parent, int characters, Kind kind)
{
    QLineEdit* e = kind == Kind::Amount                         ? new MoneyEdit(parent)
                   : kind == Kind::Date || kind == Kind::DateTime ? static_cast<QLineEdit*>(new DateEdit(parent))
                                                                  : new QLineEdit(parent);
    e->setObjectName(name);
    if (characters > 0)
        e->setFixedWidth(characterWidth(e, characters));
    return e;
}

QString BuiltField::column() const
{
    return def && def->column ? QString::fromLatin1(def->column) : QString();
}

void BuiltField::setShown(bool shown) const
{
    for (QWidget* w : {widget, static_cast<QWidget*>(label), static_cast<QWidget*>(pickButton),
                       static_cast<QWidget*>(nameBox), static_cast<QWidget*>(todayButton)})
        if (w)
            w->setVisible(shown);
}

QWidget* Builder::buildBlock(const Block& block, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(block.name));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    for (const Group& g : block.groups)
        column->addWidget(buildGroup(g, frame));
    return frame;
}

void Builder::buildLeadingRows(const Group&, QWidget*, QGridLayout*, int&) {}

QWidget* Builder::buildGroup(const Group& g, QWidget* parent)
{
    QWidget* box;
    if (g.title) {
        box = titledBox(QString::fromUtf8(g.title), parent);
    } else {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::NoFrame);
        box = f;
    }
    box->setObjectName(QString::fromLatin1(g.name));
    groups_[box->objectName()] = box;

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, g.title ? 6 : 2, 4, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int row = 0;
    buildLeadingRows(g, box, grid, row);

    const int pairs = std::max(1, g.columns);
    QHBoxLayout* line = nullptr;
    bool lineWide = false;
    int lines = 0;
    auto endLine = [&] {
        if (line && !lineWide)
            line->addStretch(1);
    };
    for (const Field& f : g.fields) {
        BuiltField b = buildField(f, box);
        b.group = box;
        const bool newLine = !(f.flags & SameLine) || !line;
        if (newLine) {
            endLine();
            lineWide = false;
            const int r = row + lines / pairs;
            const int c = (lines % pairs) * 2;
            ++lines;
            line = new QHBoxLayout;
            line->setSpacing(4);
            grid->addLayout(line, r, c + 1);
            // The caption takes the row's height: a label cut to its own text
            // height loses the dots of capitals such as "Ö" and "Ü".
            if (b.label) {
                b.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grid->addWidget(b.label, r, c, Qt::AlignRight);
            }
        } else if (b.label) {
            line->addSpacing(8);
            line->addWidget(b.label);
        }
        // Text edits without a width of their own, and fields marked wide, take the line's rest.
        const bool stretches = (f.flags & Wide) ||
                               (defaultWidth(f) == 0 && (f.kind == Kind::Text || f.kind == Kind::Memo ||
                                                         f.kind == Kind::Combo || f.kind == Kind::Grid));
        line->addWidget(b.widget, stretches ? 1 : 0);
        lineWide = lineWide || stretches;
        for (QWidget* extra : {static_cast<QWidget*>(b.todayButton), static_cast<QWidget*>(b.pickButton),
                               static_cast<QWidget*>(b.nameBox)})
            if (extra)
                line->addWidget(extra, extra == b.nameBox ? 1 : 0);
        if (b.nameBox)
            lineWide = true;
        if (f.flags & Hidden)
            b.setShown(false);
        fields_.push_back(b);
    }
    endLine();
    grid->setColumnStretch(1, 1);
    if (pairs > 1)
        grid->setColumnStretch(3, 1);
    return box;
}

BuiltField Builder::buildField(const Field& f, QWidget* box)
{
    BuiltField b;
    b.def = &f;
    const QString name = f.name ? QString::fromLatin1(f.name) : QStringLiteral("DB") + QString::fromLatin1(f.column);
    const QString caption = text(f.caption);
    const bool labelled = f.kind != Kind::Check && f.kind != Kind::Choice && f.kind != Kind::Button &&
                          f.kind != Kind::Label && !caption.isEmpty();
    switch (f.kind) {
    case Kind::Text:
    case Kind::Integer:
    case Kind::Amount:
    case Kind::Date:
    case Kind::DateTime: {
        QLineEdit* e = lineEdit(name, box, defaultWidth(f), f.kind);
        if (f.kind == Kind::Amount || f.kind == Kind::Integer)
            e->setAlignment(Qt::AlignRight);
        if (auto* money = qobject_cast<MoneyEdit*>(e))
            money->setNegativeAllowed(f.flags & Signed);
        if (f.kind == Kind::DateTime)
            static_cast<DateEdit*>(e)->setWithTime(true);
        e->setReadOnly(f.flags & ReadOnly);
        if (f.kind == Kind::Text)
            showBeginningWhenReadOnly(e);
        if (defaultWidth(f) == 0)
            e->setMinimumWidth(characterWidth(e, 20));
        b.widget = e;
        break;
    }
    case Kind::Memo: {
        auto* m = new QPlainTextEdit(box);
        m->setObjectName(name);
        m->setFixedHeight(m->fontMetrics().lineSpacing() * 3 + 12);
        m->setTabChangesFocus(true);
        m->setReadOnly(f.flags & ReadOnly);
        b.widget = m;
        break;
    }
    case Kind::Check: {
        auto* c = new QCheckBox(caption, box);
        c->setObjectName(name);
        b.widget = c;
        break;
    }
    case Kind::Choice: {
        auto* g = titledBox(caption, box);
        g->setObjectName(name);
        auto* h = new QHBoxLayout(g);
        h->setContentsMargins(6, 2, 6, 2);
        auto* buttons = new QButtonGroup(g);
        buttons->setObjectName(name + QStringLiteral("Grubu"));
        int i = 0;
        for (const ChoiceItem& item : f.choices) {
            auto* r = new QRadioButton(QString::fromUtf8(item.text), g);
            r->setObjectName(name + QString::number(i));
            buttons->addButton(r, i++);
            h->addWidget(r);
        }
        if (f.flags & ReadOnly)
            g->setEnabled(false);
        b.widget = g;
        break;
    }
    case Kind::Combo: {
        auto* c = new QComboBox(box);
        c->setObjectName(name);
        c->setMinimumWidth(characterWidth(c, 30));
        b.widget = c;
        break;
    }
    case Kind::Label: {
        auto* l = new QLabel(caption, box);
        l->setObjectName(name);
        b.widget = l;
        break;
    }
    case Kind::Button:
        b.widget = smallButton(caption, name, box, f.hint);
        // A button without a caption shows the style's bin (a delete).
        if (caption.isEmpty())
            static_cast<QPushButton*>(b.widget)->setIcon(box->style()->standardIcon(QStyle::SP_TrashIcon));
        break;
    case Kind::Navigator: {
        // Its dataset is the grid's, given when the form is bound.
        auto* n = new RecordNavigator(box);
        n->setObjectName(name);
        b.widget = n;
        break;
    }
    case Kind::Grid: {
        auto* t = new QTableView(box);
        t->setObjectName(name);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->setVisible(false);
        t->horizontalHeader()->setStretchLastSection(true);
        t->setFixedHeight(t->fontMetrics().lineSpacing() * 5 + 16);
        b.widget = t;
        break;
    }
    }
    if (f.flags & Disabled)
        b.widget->setEnabled(false);
    if (f.flags & NoTab)
        skipOnTab(b.widget);
    if (f.hint && f.kind != Kind::Button && !f.pickButton)
        b.widget->setToolTip(QString::fromUtf8(f.hint));
    if (labelled) {
        b.label = new QLabel(caption, box);
        b.label->setObjectName(QStringLiteral("Label") + name);
        b.label->setBuddy(b.widget);
    }
    if (f.todayButton)
        b.todayButton = smallButton(QStringLiteral("Bugün"), QString::fromLatin1(f.todayButton), box, "Günün Tarihi");
    if (f.pickButton)
        b.pickButton = smallButton(QStringLiteral(">"), QString::fromLatin1(f.pickButton), box, f.hint);
    if (f.nameBox || f.nameTable) {
        b.nameBox = lineEdit(f.nameBox ? QString::fromLatin1(f.nameBox) : name + QStringLiteral("Adi"), box, 0);
        readOnlyBox(b.nameBox);
        b.nameBox->setFocusPolicy(Qt::NoFocus);
        b.nameBox->setMinimumWidth(characterWidth(b.nameBox, 24));
    }
    return b;
}

std::vector<const BuiltField*> Builder::fieldsOf(const QString& column) const
{
    std::vector<const BuiltField*> v;
    for (const BuiltField& b : fields_)
        if (b.def->column && b.def->kind != Kind::Grid &&
            column.compare(QLatin1String(b.def->column), Qt::CaseInsensitive) == 0)
            v.push_back(&b);
    return v;
}

const BuiltField* Builder::byName(const QString& name) const
{
    for (const BuiltField& b : fields_) {
        for (QWidget* w : {b.widget, static_cast<QWidget*>(b.pickButton), static_cast<QWidget*>(b.nameBox),
                           static_cast<QWidget*>(b.todayButton)})
            if (w && w->objectName() == name)
                return &b;
    }
    return nullptr;
}

QWidget* Builder::group(const QString& name) const
{
    const auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second;
}

} // namespace kf::form
