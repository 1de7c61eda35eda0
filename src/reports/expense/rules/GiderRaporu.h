#pragma once
// The expense report's rows: the user's rows of the work table, one per
// expense invoice, payment voucher and expense slip of the chosen period,
// firm and expense type, without a window.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/Select.h"

namespace kf {

class Connection;

enum class GiderZamani { YilAy = 0, TumYil = 1, TumYillar = 2 };

struct GiderRaporIstegi {
    int raporTuru = 0; // 0 grouped totals, 1 grouped details, 2 by date
    bool faturaDahil = true;
    bool makbuzDahil = true;
    bool fisDahil = true;
    GiderZamani zaman = GiderZamani::YilAy;
    int yil = 0;
    int ay = 1;
    int firma = 0;      // 0: every firm (and the slips, which belong to none)
    QString giderTuru;  // trimmed; empty: every type (and the vouchers)
    int kapaliAcik = 0; // expense invoices: 0 closed, 1 open, 2 all
    bool excel = false; // a spreadsheet file instead of the preview
};

// The voucher rows' expense type, which no real type code can take.
inline constexpr char kOdemeMakbuzuGiderTuru[] = "99990";

// Deletes the user's rows and writes them again for the request, in one
// transaction, in the kind's order (their ids follow it); returns how many.
// The reads keep what they read to the end of the caller's moment
// (ReadingMoment.h).
int GiderRaporuSatirlariYaz(Connection& c, int kullaniciId, const GiderRaporIstegi& istek);
// A report over a month or a year can be written a part at a time, the
// first page shown before the rest is read (by date: a part of its period at
// a time, GunParcalari; grouped: a few types or a part of one type's period
// at a time, GiderTurParcalari): true, with the period from `bas` up to, not
// with, `sonraki`.
bool GiderRaporuAnAnYazilir(const GiderRaporIstegi& istek, QDateTime& bas, QDateTime& sonraki);
// Adds the user's rows of the documents dated from `ilk` up to, not with,
// `sonraki`, in the kind's order after the rows already there; returns how
// many.
int GiderRaporuAnlariYaz(Connection& c, int kullaniciId, const GiderRaporIstegi& istek, const QDateTime& ilk,
                         const QDateTime& sonraki);
// A type of the grouped kinds with its rows; a null code: the documents
// without a type, which sort before every type.
struct GiderTuru {
    QVariant kod;
    int satir = 0;
};
// The types from `ilk` to `son`, both with it, in the grouped kinds' order
// (codes of GiderRaporuTurleri).
struct TurAraligi {
    QVariant ilk;
    QVariant son;
};
// The types of the request's documents dated from `ilk` up to, not with,
// `sonraki`, in the grouped kinds' order, each with how many rows it has.
QList<GiderTuru> GiderRaporuTurleri(Connection& c, const GiderRaporIstegi& istek, const QDateTime& ilk,
                                   const QDateTime& sonraki);
// GiderRaporuAnlariYaz for the documents of the types of `turler` only.
int GiderRaporuTurAnlariYaz(Connection& c, int kullaniciId, const GiderRaporIstegi& istek, const TurAraligi& turler,
                            const QDateTime& ilk, const QDateTime& sonraki);
// The embedded file's holding table of a grouped preview's part, where a few
// types' rows gather a few days at a time before they move, in order, into
// the report's table: made on `c` (the report's reading connection), empty.
void GiderRaporuTutagiAc(Connection& c);
// GiderRaporuTurAnlariYaz into the holding table.
int GiderRaporuTurAnlariTut(Connection& c, int kullaniciId, const GiderRaporIstegi& istek, const TurAraligi& turler,
                            const QDateTime& ilk, const QDateTime& sonraki);
// The held rows moved after the report's rows, in the grouped kinds' order;
// returns how many.
int GiderRaporuTutulanlariTasi(Connection& c);
// The report dataset's statement: the user's rows in the kind's order.
Select GiderRaporuSorgusu(int raporTuru);

// "Rapor Adı: …" of the spreadsheet by kind.
QString GiderRaporuAdi(int raporTuru);
// "Rapor Dönemi: 2024 - Mart", "Rapor Dönemi: 2024", "Rapor Dönemi: Tüm Yıllar".
QString GiderRaporuDonemi(GiderZamani zaman, int yil, const QString& ayAdi);

} // namespace kf
