#include "platform/ui/FormDescription.h"

namespace kf::form {

Field text(const char* column, const char* caption, unsigned flags, const char* name, int width)
{
    return {.kind = Kind::Text, .column = column, .caption = caption, .name = name, .flags = flags, .width = width};
}

Field integer(const char* column, const char* caption, unsigned flags, const char* name)
{
    return {.kind = Kind::Integer, .column = column, .caption = caption, .name = name, .flags = flags, .width = 8};
}

Field amount(const char* column, const char* caption, unsigned flags, const char* name)
{
    return {.kind = Kind::Amount, .column = column, .caption = caption, .name = name, .flags = flags, .width = 14};
}

Field rate(const char* column, const char* caption, unsigned flags, const char* name)
{
    return {.kind = Kind::Amount, .column = column, .caption = caption, .name = name, .flags = flags, .width = 7};
}

Field date(const char* column, const char* caption, const char* name, const char* todayButton, unsigned flags)
{
    return {.kind = Kind::Date, .column = column, .caption = caption, .name = name, .flags = flags,
            .todayButton = todayButton, .width = 11};
}

Field check(const char* column, const char* text, unsigned flags, const char* name)
{
    return {.kind = Kind::Check, .column = column, .caption = text, .name = name, .flags = flags};
}

Field label(const char* text, unsigned flags, const char* name)
{
    return {.kind = Kind::Label, .caption = text, .name = name, .flags = flags};
}

Field button(const char* name, const char* caption, unsigned flags, const char* hint)
{
    return {.kind = Kind::Button, .caption = caption, .name = name, .flags = flags, .hint = hint};
}

Field memo(const char* column, const char* caption, unsigned flags, const char* name)
{
    return {.kind = Kind::Memo, .column = column, .caption = caption, .name = name, .flags = flags};
}

Field choice(const char* column, const char* caption, std::span<const ChoiceItem> choices, unsigned flags,
             const char* name)
{
    return {.kind = Kind::Choice, .column = column, .caption = caption, .name = name, .flags = flags,
            .choices = choices};
}

Field code(const char* column, const char* caption, const char* pickButton, const char* nameTable,
           const char* nameBox, const char* name, unsigned flags)
{
    return {.kind = Kind::Text, .column = column, .caption = caption, .name = name, .flags = flags,
            .pickButton = pickButton, .nameTable = nameTable, .nameBox = nameBox, .width = 6};
}

Field grid(const char* dataset, const char* caption, const char* name, std::span<const GridColumn> columns)
{
    return {.kind = Kind::Grid, .column = dataset, .caption = caption, .name = name, .gridColumns = columns};
}

Field navigator(const char* dataset, const char* name, unsigned flags)
{
    return {.kind = Kind::Navigator, .column = dataset, .name = name, .flags = flags};
}

Field hinted(Field f, const char* hint)
{
    f.hint = hint;
    return f;
}

Field widened(Field f, int characters)
{
    f.width = characters;
    return f;
}

int fillColumn(std::span<const GridColumn> columns)
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].fill)
            return int(i);
    return int(columns.size()) - 1;
}

} // namespace kf::form
