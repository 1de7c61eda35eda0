#pragma once
// A document's side rows (firm references, project codes) replaced by the
// rows of another dataset (a customs file's, an invoice's): every row of each
// target goes, one row per source row comes, all in one write transaction, so
// a failure leaves the old lists whole.
//
//     YanSatirlariDegistir(*dm.ADOConnection1, "FTDEKONTID", dekontId,
//                          {{dm.AQFtdFirmaReferans, "FIRMAREFERANSNO", dm.AQKelvoFirmaReferans, "FIRMAREFERANSNO"},
//                           {dm.AQDProjeKodu, "KODU", dm.AQKelvoProjeKodu, "KODU"}});
#include <QList>
#include <initializer_list>

#include <QtGlobal>

namespace kf {
class Connection;
class Dataset;

struct YanSatirDegisimi {
    Dataset* hedef;         // reopened for the document by its key
    const char* hedefSutun;
    Dataset* kaynak;        // open on the rows to copy
    const char* kaynakSutun;
};

// The number of rows written to each target, in order. The sources are read
// from their first row and left open; the targets stay open on the new rows.
QList<int> YanSatirlariDegistir(Connection& c, const char* anahtar, qint64 belgeId,
                                std::initializer_list<YanSatirDegisimi> degisimler);

} // namespace kf
