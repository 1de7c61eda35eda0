#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace kf {

class Dataset;

// Finds the debit-note lines that carry the document number (in Turkish
// capitals, letter case aside as the shared database compares) and/or were
// dated on the given day (any time of it). Both empty
// throws UserError "HATA: Belge numarası ve belge tarihi boş geçilemez!".
void DekontBelgeAra(Dataset& ds, const QString& belgeNo, const std::optional<QDate>& belgeTarihi);

} // namespace kf
