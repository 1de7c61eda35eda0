#pragma once
#include <QDate>
#include <QString>
#include "core/lookup/AdresTekType.h"
#include "platform/Money.h"

// Look-ups of one fact in the shared tables, on the data module's connection.
// They answer empty texts, 0 or false when nothing is found and show nothing.
// Codes and numbers are always bound; a table name must be one of the program's
// own identifiers (anything else finds nothing).
namespace kf {

class Connection;

QString FirmaAdiGetir(const QString& firmaId);
QString FirmaVergiNoGetir(const QString& firmaId);
QString UlkeIsoKoduGetir(const QString& ulkeKodu);
AdresTekType AdresBilgisiGetir(qint64 adresId);
int EFaturaUlkeKoduGetir(const QString& ulkeKodu);
QString KodAdiGetir(const QString& tablo, const QString& kod, bool* bulundu = nullptr);
// The same two read in a report's or an export's moment (ReadingMoment.h, on
// its connection): the names as they stood at its click, whatever is renamed
// while it reads on.
QString FirmaAdiGetir(Connection& an, const QString& firmaId);
QString KodAdiGetir(Connection& an, const QString& tablo, const QString& kod, bool* bulundu = nullptr);
QString MasrafFirmaAdiGetir(const QString& kod);

bool DolarKuruGetir(Money& alis, Money& satis, const QDate& tarih);
bool EuroKuruGetir(Money& alis, Money& satis, const QDate& tarih);

bool FirmaKontroleTabi(qint64 firmaId);

struct FirmaVeriCikarAyarlari {
    QString ExportFolder;
    bool Yedeklensin = false;
    QString ExportFolder2;
    bool FirmayaOzelFtpVar = false;
    QString FtpHost;
    int FtpPort = 21;
    QString FtpUser;
    QString FtpPassword;
    QString FtpDir;
};
bool FirmaVeriCikarAyarlariGetir(qint64 firmaId, FirmaVeriCikarAyarlari& ayarlar);

QString TescilNodanDosyaNoGetir(const QString& tescilNo);
// The DOSYAID of the customs file with this registration number (the first
// row); 0 for an empty number or when no file has it.
qint64 TescilNodanDosyaIdGetir(const QString& tescilNo);
QString TescilNodanFaturaTutariGetir(const QString& tescilNo);

// year 0 = any year
QString FaturaNoYaziGetir(const QString& seri, int yil, qint64 no);
QString FaturaTarihiGetir(const QString& seri, int yil, qint64 no);
Money FaturaTutariGetir(const QString& seri, int yil, qint64 no);
// The invoice's currency kind (FTLIRATURU); -1 when there is no such invoice.
int FaturaLiraTuruGetir(const QString& seri, int yil, qint64 no);

bool FirmayaOzelKomisyonKartiVar(const QString& firmaId);
bool PdTablolariVar();

} // namespace kf
