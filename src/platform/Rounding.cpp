#include "platform/Rounding.h"

namespace kf {

namespace {
const char* arithmeticText(ArithmeticError::Kind kind)
{
    switch (kind) {
    case ArithmeticError::Kind::Overflow:
        return "HATA: Hesaplanan değer tutar alanlarının sınırını aşıyor!";
    case ArithmeticError::Kind::DivisionByZero:
        return "HATA: Sıfıra bölme yapılamaz!";
    }
    return "";
}
} // namespace

ArithmeticError::ArithmeticError(Kind kind)
    : std::runtime_error(arithmeticText(kind))
    , m_kind(kind)
{
}

} // namespace kf
