#pragma once
// The "Günün Tarihi" button beside a date edit, the one way every screen has
// it: a date already there is overwritten only after "Tarih bilgisi üzerine
// günün tarihi yeniden yazılsın mı?" (OK/Cancel); then the date goes into the
// row's column, the edit takes the focus and the caret goes to its end.
//
//     connect(bugun, &QAbstractButton::clicked, this,
//             command([this] { GununTarihiYaz(*dm.AQGiderFaturasi, "FATURATARIHI", edit, Saat.today()); }));
#include <QDate>
#include <QString>

class QWidget;

namespace kf {
class Dataset;

// False when the user kept the date that was there.
bool GununTarihiYaz(Dataset& ds, const QString& sutun, QWidget* edit, QDate tarih);

} // namespace kf
