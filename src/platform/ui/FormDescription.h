#pragma once
// A screen as data: blocks of titled groups of fields, which form::Builder
// (FormBuilder.h) turns into widgets and bindForm (FormBinding.h) ties to a
// dataset. A document screen writes its blocks once as a table and lets the
// builder, the binder and the field locks walk them.
//
// A group lays its fields out line by line: a field starts a new line with
// its caption as the line's label, unless it is marked SameLine, when it
// joins the line before it.
//
//     const form::Block kUst{"PanelUst", "header",
//         {{"PanelNo", nullptr,
//           {form::integer("FTDSIRANO", "Dekont Sıra No"),
//            form::date("FTDTARIH", "Dekont Tarih", nullptr, "SpeedButton1", form::SameLine),
//            form::check("FTDKAPALI", "Kapalı", form::SameLine)}}}};

#include <QString>
#include <span>
#include <vector>

namespace kf::form {

enum class Kind {
    Text,     // one-line text edit
    Integer,  // integer edit
    Amount,   // money edit (amounts and rates)
    Date,     // date edit, "dd.mm.yyyy"
    DateTime, // date and time edit, "dd.mm.yyyy hh:mm:ss"
    Memo,     // multi-line text
    Check,    // check box; the caption is its text
    Choice,   // radio group over a value list; the caption is its title
    Combo,    // combo box over a text column
    Label,    // a text only (notes, column titles)
    Button,   // a button of the block (commands wired elsewhere)
    Grid,     // a grid over a side dataset (column names the dataset)
    Navigator, // first, previous, next, last over a side dataset (column names it, as for its grid)
};

enum Flag : unsigned {
    SameLine = 1u << 0, // joins the line before
    ReadOnly = 1u << 1, // a display: read-only, left alone by the field lock
    Disabled = 1u << 2, // shown disabled
    Hidden = 1u << 3,   // hidden until a layout or kind rule shows it
    Wide = 1u << 4,     // takes the rest of the line
    Signed = 1u << 5,   // an amount that may be below zero: its edit takes a minus
    NoTab = 1u << 6,    // skipped by the tab key; a click still reaches it
};

struct ChoiceItem {
    const char* text;
    const char* value; // stored value ("1", "30", ...): integer columns take its number
};

// Where a grid column sets its values; a description says it for every
// column (a number is not right-aligned just for being a number).
enum class Align { Left, Center, Right };

// A column a grid shows: the side dataset's field, its header and alignment.
// Columns are as wide as their values; the one marked `fill` (the name, as a
// rule; the last when none is) takes what the others leave.
struct GridColumn {
    const char* field;
    const char* title;
    Align align = Align::Left;
    bool fill = false;
};

struct Field {
    Kind kind = Kind::Text;
    const char* column = nullptr;  // column of the document row (Grid: the dataset's name)
    const char* caption = nullptr; // line label, check box text, group title or button caption
    const char* name = nullptr;    // component name; the widget is named with it ("DB" + column without one)
    unsigned flags = 0;
    const char* pickButton = nullptr;  // pick button ">" beside the edit (component name)
    const char* nameTable = nullptr;   // code table whose name shows beside the code
    const char* nameBox = nullptr;     // component name of that read-only name box
    const char* todayButton = nullptr; // today button beside a date (hint "Günün Tarihi")
    const char* hint = nullptr;        // tool tip of the widget, or of its pick button when it has one
    std::span<const ChoiceItem> choices = {};
    std::span<const GridColumn> gridColumns = {};
    int width = 0; // characters; 0 = by the column's kind
};

struct Group {
    const char* name;  // component name of the group's frame
    const char* title; // title of the frame; nullptr: a plain frame
    std::vector<Field> fields;
    int columns = 1; // lines flow over this many label/field column pairs
};

struct Block {
    const char* name; // component name of the block's frame
    const char* description;
    std::vector<Group> groups;
};

// ---- fields in one call --------------------------------------------------------
Field text(const char* column, const char* caption, unsigned flags = 0, const char* name = nullptr, int width = 0);
Field integer(const char* column, const char* caption, unsigned flags = 0, const char* name = nullptr);
Field amount(const char* column, const char* caption, unsigned flags = 0, const char* name = nullptr);
// A rate: a money edit of its own, narrower width.
Field rate(const char* column, const char* caption, unsigned flags = 0, const char* name = nullptr);
Field date(const char* column, const char* caption, const char* name = nullptr, const char* todayButton = nullptr,
           unsigned flags = 0);
Field check(const char* column, const char* text, unsigned flags = 0, const char* name = nullptr);
Field label(const char* text, unsigned flags = 0, const char* name = nullptr);
Field button(const char* name, const char* caption, unsigned flags = 0, const char* hint = nullptr);
Field memo(const char* column, const char* caption, unsigned flags = 0, const char* name = nullptr);
Field choice(const char* column, const char* caption, std::span<const ChoiceItem> choices, unsigned flags = 0,
             const char* name = nullptr);
// A code with its pick button and, when `nameTable` is given, its name beside it.
Field code(const char* column, const char* caption, const char* pickButton, const char* nameTable = nullptr,
           const char* nameBox = nullptr, const char* name = nullptr, unsigned flags = 0);
// A read-only grid over the side dataset `dataset` showing `columns`.
Field grid(const char* dataset, const char* caption, const char* name, std::span<const GridColumn> columns);
// The record navigator of the grid over the side dataset `dataset`.
Field navigator(const char* dataset, const char* name, unsigned flags = 0);
// The field with a tool tip (on its pick button when it has one).
Field hinted(Field f, const char* hint);
// The field in an edit `characters` wide.
Field widened(Field f, int characters);
// The column that takes the rest of a grid's width: the one marked, else the last.
int fillColumn(std::span<const GridColumn> columns);

} // namespace kf::form
