#pragma once
// The rules of a transfer between two client accounts (FTVIRMAN): its text
// from the two firms' names, the checks of its save, and the save that
// numbers a new transfer as the highest stored number plus one under the
// write lock, so two workstations never store the same number.
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/numbering/NumaraHavuzu.h"
#include "platform/Money.h"

namespace kf {
class Connection;
class Dataset;

// "VİRMAN: " + the debited firm's name + " -> " + the credited firm's name,
// a firm with id 0 or less giving no name; cut to the column's 100 characters.
QString VirmanAciklamasi(int borcluId, const QString& borcluAdi, int alacakliId, const QString& alacakliAdi);

// A check of the save that does not hold: its message and the column or
// component whose field takes the focus.
struct VirmanHatasi {
    QString mesaj;
    QString odak;
};
// The checks that fail, in the order they are shown; the first stops the save.
std::vector<VirmanHatasi> VirmanKontrolleri(int borcluId, int alacakliId, Money tutar);

// The transfers' pool: the highest stored FTVSIRANO plus one, whatever the year.
extern const NumaraHavuzu kVirmanHavuzu;

struct VirmanKayitGirdisi {
    bool yeni = false;
    QString kullanici;
    QDateTime simdi;
};
// Posts the transfer row with its last updater; a new one takes FTVSIRANO
// anew, a stored one whose number was changed by hand to another transfer's
// (or out of range) is refused with UserError naming FTVSIRANO. The row comes
// back in edit mode; after an exception it is as before.
void VirmanKaydet(Connection& c, Dataset& virman, const VirmanKayitGirdisi& g);

} // namespace kf
