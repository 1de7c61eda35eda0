#pragma once
#include <span>

// The UBL-TR credit-note model as tables: the aggregate types with their
// property lists, the aggregate element classes and the credit-note document.
// The registration reads these lists; no class is written out per element.
namespace kf::integrator::ubl {

struct ElementClass
{
    const char* name;
    const char* base;
};

// "TypeName: Prop, Prop (AggregateType), Prop[], Name_ (\"Name\"), ..."
std::span<const char* const> aggregateTypes();
std::span<const ElementClass> aggregateElements();
// The credit-note document's properties after UBLExtensions, in the same
// notation; a class in parentheses is an aggregate element class here.
const char* creditNoteType();

} // namespace kf::integrator::ubl
