#pragma once
// The empty-field colouring of the invoice screen: the declaration, goods and
// commission edits that an invoice of a customs file should carry are lime
// while empty, so the user sees what the file copy left out.

#include <QString>
#include <functional>
#include <vector>

namespace kf {

struct AlanRengi {
    QString sutun;
    bool bos = false; // lime when true, white otherwise
};

// `metin` gives the text an edit of the column shows. The columns of the
// declaration block for every layout and those of layout 0's block for
// layout 0; the two tariff-code lines are lime together, only when both are blank.
std::vector<AlanRengi> AlanKontrolRenkleri(int faturaTuru, const std::function<QString(const QString& sutun)>& metin);

} // namespace kf
