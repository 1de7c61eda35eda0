#include "reports/engine/PageModel.h"

#include "reports/engine/PageFile.h"

namespace kf::report {

int PageModel::pageCount() const
{
    return file ? file->count() : int(pages.size());
}

const Page& PageModel::page(int index) const
{
    return file ? file->page(index) : pages.at(std::size_t(index));
}

QStringList PageModel::texts(int pageIndex) const
{
    QStringList out;
    if (pageIndex < 0 || pageIndex >= pageCount())
        return out;
    for (const Primitive& p : page(pageIndex).items)
        if (p.type == Primitive::Type::Text)
            out << p.text;
    return out;
}

QStringList PageModel::overfull() const
{
    if (file)
        return file->overfull();
    QStringList out;
    for (const Page& p : pages)
        for (const QString& name : p.overfull)
            if (!out.contains(name))
                out << name;
    return out;
}

std::vector<const Primitive*> PageModel::from(int pageIndex, const QString& source) const
{
    std::vector<const Primitive*> out;
    if (pageIndex < 0 || pageIndex >= pageCount())
        return out;
    for (const Primitive& p : page(pageIndex).items)
        if (p.source == source)
            out.push_back(&p);
    return out;
}

} // namespace kf::report
