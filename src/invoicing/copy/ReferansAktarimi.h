#pragma once
// Layout 0 carries the file's firm references and project codes in side
// tables of the invoice (FTFIRMAREFERANS, FTPROJEKODU).

#include <QtGlobal>

namespace kf {
class TDM1;

// Replaces the invoice's references and project codes (AQFtFirmaReferans,
// AQFtProjeKodu, reopened for `faturaId`) with the file's (AQKelvoFirmaReferans,
// AQKelvoProjeKodu). Stored at once, before the invoice itself is saved, and
// all or nothing. An invoice not stored yet (`faturaId` 0) has nowhere to
// keep them: nothing is written. True when the file has a firm reference.
bool ReferanslariDegistir(TDM1& dm, qint64 dosyaId, qint64 faturaId);

// The message shown when a firm under project control is billed for a file
// without firm references.
extern const char* const kProjeKontroluMesaji;

} // namespace kf
