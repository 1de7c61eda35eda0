#pragma once
// What the line window reads of the customs file and of other debit notes,
// every value bound: the declaration tax of a document type, the latest
// answered e-Birlik payment, and earlier lines with the same document.
#include <QDateTime>
#include <QList>
#include <QString>

#include "documents/debitnote/rules/DekontDetayKurallari.h"
#include "platform/Money.h"

namespace kf {
class Connection;

// BeyannameVergidenUcretGetir: the approved reply's tax of kind 'P' with the
// code. `mesaj` is the message to show when nothing was found ("HATA: …" or
// "BİLGİ: …"), and then `tutar` is 0, which the caller writes all the same.
struct VergiUcreti {
    Money tutar;
    QString mesaj;
};
VergiUcreti BeyannameVergidenUcretGetir(Connection& c, const QString& tescilNo, const QString& vergiKodu);

// The file's latest answered e-Birlik payment message.
struct EBirlikOdemesi {
    enum Durum { TescilNoYok, BeyannameYok, MesajYok, Var };
    Durum durum = TescilNoYok;
    QString tps;
    QString toplam; // TOTALPAYMENT as stored
    QDateTime tescilTarihi;
};
EBirlikOdemesi EBirlikOdemesiGetir(Connection& c, const QString& tescilNo);
// The message of a state that stops the fetch with one; empty for the others.
QString EBirlikMesaji(const EBirlikOdemesi& o, const QString& tescilNo);

// Lines of other debit notes with this document number dated on that day.
QList<AyniBelgeliDekont> AyniBelgeliDekontlar(Connection& c, const QString& belgeNo, const QDate& tarih,
                                              qint64 dekontId);

} // namespace kf
