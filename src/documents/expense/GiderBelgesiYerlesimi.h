#pragma once
// The two expense screens as data: the invoice's and the slip's fields, in
// the order the user goes through them.
#include "platform/ui/FormDescription.h"

namespace kf {

const form::Block& GiderFaturasiYerlesimi();
const form::Block& GiderFisiYerlesimi();

} // namespace kf
