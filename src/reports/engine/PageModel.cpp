#include "reports/engine/PageModel.h"

namespace kf::report {

QStringList PageModel::texts(int pageIndex) const
{
    QStringList out;
    if (pageIndex < 0 || pageIndex >= pageCount())
        return out;
    for (const Primitive& p : pages[std::size_t(pageIndex)].items)
        if (p.type == Primitive::Type::Text)
            out << p.text;
    return out;
}

QStringList PageModel::overfull() const
{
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
    for (const Primitive& p : pages[std::size_t(pageIndex)].items)
        if (p.source == source)
            out.push_back(&p);
    return out;
}

} // namespace kf::report
