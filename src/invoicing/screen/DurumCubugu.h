#pragma once
// Texts of the invoice screen's status bar.

#include <QString>

namespace kf {

// Panel 1: creator and last updater with their times, as the row stores them
// (times as the field shows them). Empty when neither is stored.
QString IslemYapanMetni(const QString& olusturan, const QString& olusturmaZamani, const QString& guncelleyen,
                        const QString& guncellemeZamani);

} // namespace kf
