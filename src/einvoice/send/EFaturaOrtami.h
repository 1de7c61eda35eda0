#pragma once
// What the e-invoice commands take from around them: the integrator's
// settings, the settings of the invoice build, and the questions they put to
// the user. The program uses the data module and the real dialogs; tests put
// their own in.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "einvoice/dp/DigitalPlanetFaturaGonder.h"
#include "einvoice/object/EntegratorFaturasi.h"
#include "einvoice/send/EntegratorOturumu.h"
#include "einvoice/send/GonderimIsareti.h"

class QWidget;

namespace kf::einvoice {

// The answer of the send confirmation (TfrmeFaturaGonderimOnay).
struct GonderimOnayi {
    quint8 Sonuc = 0;   // 1: send
    bool taslak = true; // "Taslak olarak gönder" ticked
};

// The answer of the dialog for a send an earlier version started without an
// e-invoice number (TfrmGonderimIsareti).
struct IsaretCozumu {
    enum Secim : quint8 { Kapat, DurumSor, IsaretiKaldir };
    Secim secim = Kapat;
    QString faturaNo; // DurumSor: the number found on the integrator's portal
};

struct EFaturaDiyaloglari {
    // The send confirmation with the summary lines; `kontorler` runs while
    // the dialog opens and gives the lines of the remaining credits (none
    // when they could not be read).
    std::function<GonderimOnayi(QWidget* ust, const QStringList& ozet, const std::function<QStringList()>& kontorler)>
        gonderimOnayi;
    // The draft dialog (TfrmeFaturaTaslakOnayIptal) with its question:
    // 0 closed, 1 approve, 2 delete.
    std::function<quint8(QWidget* ust, const QString& soru)> taslakIslemi;
    // The Digital Planet envelope's viewer.
    ZarfGosterici zarfGoster;
    // The e-Arşiv cancellation (TfrmeArsivFaturaIptal) of an invoice number:
    // 1 confirmed, 0 closed.
    std::function<int(QWidget* ust, const QString& faturaNo)> arsivIptalOnayi;
    // The way out of a send an earlier version started without an e-invoice
    // number; `kaldirabilir`: the user may clear the mark.
    std::function<IsaretCozumu(QWidget* ust, const QString& aciklama, bool kaldirabilir)> isaretCozumu;

    // The program's own dialogs.
    static EFaturaDiyaloglari Pencereler();
};

// The logged-in user's right to delete invoices (the data module's).
bool FaturaSilebilir();

struct EFaturaOrtami {
    std::function<EntegratorBaglantisi()> baglanti = &EntegratorBaglantisi::DM1den;
    std::function<EntegratorFaturaAyarlari()> faturaAyarlari = &EntegratorFaturaAyarlari::DM1den;
    EFaturaDiyaloglari diyaloglar = EFaturaDiyaloglari::Pencereler();
    // Whether the user may clear the mark of a send started without a number:
    // the right to delete invoices, since the invoice may go out again.
    std::function<bool()> isaretKaldirabilir = &FaturaSilebilir;
    // The computer's name a send's claim carries (tests give each desk its own).
    std::function<QString()> istasyon = &BuBilgisayarinAdi;
    // The customs file's service-invoice stamp; empty: FaaliyetRaporEkGuncelle.
    std::function<void(const QString&, int, qint64, const QDateTime&)> faaliyetDamgasi;
};

} // namespace kf::einvoice
