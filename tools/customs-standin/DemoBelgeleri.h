#pragma once
// The demo's documents: what an office has written over the year, so that a
// new user sees every list of the main window filled.

#include <QDateTime>
#include <QString>

namespace kf::standin {
class Yazici;

// Invoices of the three kinds (a few hundred), collection and payment
// receipts, debit notes with their lines, transfers, expense invoices,
// payment vouchers and expense slips, all in the year of `simdi` and none
// after it, a quarter of each kind in its last seven days (the main window
// opens on "Son 7 gün"). The firms and customs files are those already in the
// database. A document table is filled only while it is empty, and the number
// pools of the settings row move past the numbers used, so the program goes
// on numbering after them. The same moment gives the same documents.
void DemoBelgeleriEkle(Yazici& y, const QDateTime& simdi, const QString& kullanici);

}  // namespace kf::standin
