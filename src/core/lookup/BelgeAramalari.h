#pragma once
#include <QDateTime>
#include <QString>
#include "core/lookup/AdresTekType.h"
#include "platform/Money.h"

namespace kf {

// The volume discount of a service item for a customs file.
KalemIndirimBilgisi KalemIndirimOraniGetir(const QString& kalemKodu, qint64 kalemId, int dosyaYili, qint64 dosyaNo);

// Stamps the service-invoice time of a customs file into the customs
// application's activity table; an existing stamp from 2000 on is kept.
void FaaliyetRaporEkGuncelle(const QString& metin, int dosyaYili, qint64 dosyaNo, const QDateTime& zaman);
// The documents are due at 08:30 of the next working day.
QDateTime EvrakTeslimZamani(const QDateTime& zaman);

// A debit note (numeric reference) or an invoice (series letters and digits)
// named by a cover letter.
struct BelgeBilgisi {
    QDateTime Tarih;
    Money Tutar;
    QString NoYazi;
    int LiraTuru = -1; // the currency kind of the amount
};
bool BelgeBilgisiGetir(int yil, const QString& referans, BelgeBilgisi& bilgi);
// Splits an invoice reference into its series (upper case) and its number (digits only).
void FaturaReferansiAyir(const QString& referans, QString& seri, qint64& no);

} // namespace kf
