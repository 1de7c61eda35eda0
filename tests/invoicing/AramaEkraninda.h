#pragma once
// Drives the customs-file search that a command is about to show modally.

#include "ModalEkran.h"

#include "invoicing/copy/TfrmKelvoDosyaArastir.h"

namespace kf::test {

// Runs `is` on the search once the command that follows shows it.
inline void aramaEkraninda(std::function<void(TfrmKelvoDosyaArastir&)> is)
{
    modalda<TfrmKelvoDosyaArastir>(std::move(is));
}

} // namespace kf::test
