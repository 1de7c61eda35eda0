// The screen's widgets tied to the invoice row's fields.
#include "invoicing/screen/TfrmFatura.h"

namespace kf {

void TfrmFatura::AlanlariBagla()
{
}

} // namespace kf
