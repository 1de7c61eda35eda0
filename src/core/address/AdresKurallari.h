#pragma once
// The address entry form's rules, without a window.
#include <QList>
#include <QString>

namespace kf {
class Connection;

// The postal code may be empty or digits; otherwise the message to show.
QString PostaKoduHatasi(const QString& postaKodu);
// An address without a name is a blank line in every pick list: the message, empty when it has one.
QString AdHatasi(const QString& adi);

struct AyniVergiNoluAdres {
    QString adi;
    int tur = 0;
    QString vergiNo;
};

// Addresses whose tax number box is checked and that carry this tax number.
QList<AyniVergiNoluAdres> AyniVergiNoluAdresler(Connection& c, const QString& vergiNo);
// The question that lists them before a new address is saved anyway.
QString AyniVergiNoSorusu(const QList<AyniVergiNoluAdres>& adresler);

} // namespace kf
