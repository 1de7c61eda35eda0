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
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Money.h"
#include "reports/run/rules/RaporIstegi.h"

namespace kf {

class Connection;

// Deletes the user's rows and writes them again for the request (its period,
// the invoices of its own currency kind, old lira never, its firm or every
// firm for 0, and its e-invoice choice), a range of
// invoices at a time; answers the number of invoices read (0: nothing to
// report, no row written). `devam` is asked before each range and each
// statement (the count, the deletion, the slots) and, on the embedded
// database, about every 50 ms within one, with the share done (0 to 1):
// false stops the run, which throws report::Cancelled. On the server the
// run is one transaction: a stop or a failure leaves the rows of the last
// run. On the embedded file each range commits by itself (other workstations
// save in between): a stop or a failure takes the run's ranges away again,
// and no row of the user is left. An invoice's rows are always whole. Once
// the rows are committed it is told 1 (its answer no longer matters).
int FaturaKalemSatirlariYaz(Connection& c, int kullaniciId, const RaporIstegi& istek,
                            const std::function<bool(double bitti)>& devam = {});
// Deletes the user's rows a range at a time; `nabiz` about every 50 ms while
// they go (embedded database).
void FaturaKalemSatirlariSil(Connection& c, int kullaniciId, const std::function<void()>& nabiz = {});
// Invoice ids per range written (2 000) and rows' ids per range deleted
// (20 000); tests make them small to cross their edges.
void FaturaKalemParcalariAyarla(int fatura, int satir);

// "Yeni(Gönderilmemiş)", "0-Taslak" … "15-eArşiv Fatura iptal"; other statuses empty.
QString EFaturaStatuMetni(int statu);
// The progress's count while the invoices are read: "Bulunan fatura: 12.345".
QString KalemSayaciMetni(qint64 satirlar);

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
// counts as the empty one), one line per invoice in the order of the invoices.
// A year of a large office has a million lines: they are read a page at a
// time when one of them is asked for, and only a few pages stay in memory.
class KalemPivotSayfalari {
public:
    // Reads the codes and the invoices' keys of the user's rows of the work
    // table; `nabiz` now and then while it reads (a window's events).
    KalemPivotSayfalari(Connection& c, int kullaniciId, const std::function<void()>& nabiz = {});
    // What the pass over the invoices tells as it goes: the seconds of the
    // period read and in all, and the report's lines (invoices with items)
    // found so far; false stops it (report::Cancelled).
    using Ilerleme = std::function<bool(qint64 okunan, qint64 toplam, qint64 satirlar)>;
    // The same pivot read from the request's invoices themselves, whose item
    // slots the work table only copies: one pass over them for the codes and
    // the keys (`ilerleme` every thousand invoices and once at the end), then
    // the lines a page at a time by their
    // keys. Every read on `c`, which holds the moment of the report
    // (ReadingMoment.h) while the pivot is in use.
    KalemPivotSayfalari(Connection& c, const RaporIstegi& istek, const Ilerleme& ilerleme = {});

    const QStringList& kodlar() const { return kodlar_; }
    QStringList basliklar() const;
    int satirSayisi() const { return int(faturalar_.size()); }
    // The line (0-based), a copy: a page is read by one thread at a time (the
    // grid's, and the workbook's written beside the window).
    KalemPivotSatiri satir(int i);

    // Lines of a page (50); tests make it small to cross its edges.
    static void sayfaBoyuAyarla(int satir);

private:
    struct Sayfa {
        int no = -1;
        QList<KalemPivotSatiri> satirlar;
    };
    const Sayfa& sayfa(int no);
    // A page's lines from the work table, or from the invoices themselves.
    QList<KalemPivotSatiri> tablodanOku(qint64 ilkId, qint64 sonId);
    QList<KalemPivotSatiri> faturalardanOku(qint64 ilkId, qint64 sonId);

    Connection& c_;
    int kullaniciId_ = 0;
    // The invoices read directly (the second constructor): their request.
    std::optional<RaporIstegi> istek_;
    QStringList kodlar_;
    std::vector<qint64> faturalar_;
    std::vector<Sayfa> sayfalar_; // most recently read last
    std::mutex okuma_; // the pages and `c_`, while a page is read
};

// Every line at once (a small pivot: tests).
KalemPivotu FaturaKalemPivotuOku(Connection& c, int kullaniciId);

} // namespace kf
