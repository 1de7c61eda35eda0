#pragma once
// The preview of a TÜRKKEP e-invoice ("Fatura Ön&görüntü" on an e-Fatura or
// e-Arşiv invoice): the signed document as the integrator renders it. It is
// fetched once and kept in the row (EFATURAFILE), unless "Tazele" asks for it
// again; before a fetch the invoice's status is asked and a change is stored.
// The document is written to <data folder>/<eFatura|eArsiv>/<yyyy>.<m>/<no>.pdf
// and opened with the desktop's program.
//
// Nothing happens for an invoice without UUID or integrator number, or in
// status 10 or -1. The preview button is disabled while the integrator works
// and enabled again however the fetch ends.

#include <QString>

namespace kf {
class Dataset;
class FaturaEkrani;
}

namespace kf::einvoice {

struct EBelgeOrtami;

void eFaturaEarsivOngoruntuTURKKEP(FaturaEkrani& ekran, const QString& Tipi, const EBelgeOrtami& ortam);

// The e-Arşiv statuses whose document is the signed e-Arşiv PDF
// (EarsivImzaliPdfAl); every other status takes GidenFaturaPdfAl.
bool EarsivImzaliBelgeDurumu(qint64 durum);

struct EntegratorBaglantisi;

enum class EBelgeGetirmeSonucu { Getirildi, TokenYok, UuidYok, Bos };
// The fetch shared with the main window: logs in, asks the status (a change
// is stored), then the document by kind and status; only a non-empty
// document is stored (EFATURAFILE, EFATURAFILETYPE 1). The row is the
// invoice's FTFATURA row in edit mode. With `uuidGerekli` an answer without
// a UUID stops before anything is stored. Integrator and database errors
// reach the caller; nothing is shown.
EBelgeGetirmeSonucu EBelgeyiGetir(Dataset& f, qint64 saglayiciNo, const EntegratorBaglantisi& baglanti,
                                  bool uuidGerekli = false);

extern const QString kEBelgeTokenYokMesaji;
extern const QString kEBelgeBosMesaji;

} // namespace kf::einvoice
