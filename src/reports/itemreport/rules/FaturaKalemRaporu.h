#pragma once
// The invoice-item report: the user's rows of the work table (one per filled
// item slot of the period's invoices) and the pivot of them, one line per
// invoice and one column per item code, without a window.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Money.h"

namespace kf {

class Connection;

struct KalemRaporIstegi {
    QDate ilk;
    QDate son;
    int dovizCinsi = 1;  // the invoices' own currency kind; old lira never
    int firma = 0;       // 0: every firm
    bool taslakDahil = false;
};

// Deletes the user's rows and writes them again for the request; answers the
// number of invoices read (0: nothing to report, no row written).
int FaturaKalemSatirlariYaz(Connection& c, int kullaniciId, const KalemRaporIstegi& istek);
void FaturaKalemSatirlariSil(Connection& c, int kullaniciId);

// "Yeni(Gönderilmemiş)", "0-Taslak" … "15-eArşiv Fatura iptal"; other statuses empty.
QString EFaturaStatuMetni(int statu);

// The empty code's column caption.
inline constexpr char16_t kKodsuzBaslik[] = u"[KODSUZ]";

struct KalemPivotSatiri {
    qint64 faturaId = 0;
    QDateTime tarih;
    QString seri;
    std::optional<qint64> no;
    QString eFaturaNo;
    QString uuid;
    QString firma;
    QString vergiNo;
    QString statu;
    QMap<QString, Money> tutarlar; // by code; a code without an item is missing
};

struct KalemPivotu {
    QStringList kodlar; // in code order; "" is the empty code
    QList<KalemPivotSatiri> satirlar;
    // The captions of the columns after the invoice id: the eight fixed ones,
    // then the codes ("[KODSUZ]" for the empty one).
    QStringList basliklar() const;
};

// The user's rows as the pivot: the codes summed per invoice (a NULL code
// counts as the empty one), one line per invoice in the order they were written.
KalemPivotu FaturaKalemPivotuOku(Connection& c, int kullaniciId);

} // namespace kf
