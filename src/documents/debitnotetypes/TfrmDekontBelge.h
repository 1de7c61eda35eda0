#pragma once
// The debit-note document types: the list "Dekont Belgeleri" (a code-table
// description walked by the shared list window), its entry window
// "Dekont Belgeleri Giriş & Güncelleme" and the picker "Dekont Belge Seçimi"
// the line window opens.
//
//     TfrmDekontBelge liste(*DM1, parent);     // the list
//     liste.exec();
//
//     DM1->SecilenBelgeAdi = satirAciklamasi;  // the picker, positioned on it
//     TfrmDekontBelgeSec s(*DM1, parent);
//     s.exec();
//     if (s.Secim.secildi()) … s.Secim.BelgeUcret, s.Secim.BeyannameVergiKodu
#include "core/sidetables/KodSecimEkrani.h"
#include "core/sidetables/KodTablosu.h"
#include "documents/debitnotetypes/rules/DekontBelgesi.h"

#include <functional>

namespace kf {

const KodTablosuTanimi& DekontBelgeTablosu();

class TfrmDekontBelge : public KodTablosuListesi {
    Q_OBJECT
public:
    explicit TfrmDekontBelge(TDM1& dm, QWidget* parent = nullptr);
};

// New rows start with value kind 0 and "Kelvo F.R." clear. Value kind 0 opens
// the standard fee and closes the tax code, 1 the reverse; a type saved with
// kind 1 keeps no fee.
class TfrmDekontBelgeGir : public KodTablosuGir {
    Q_OBJECT
public:
    TfrmDekontBelgeGir(TDM1& dm, bool yeni, QWidget* parent = nullptr);

    // The expense-type pick list: the chosen code, `mevcut` when none was chosen.
    std::function<QString(const QString& mevcut)> MasrafTuruSecici;

    void DegerTuruKurali();
    void MasrafTuruSec();
    void MasrafTuruAdiniGoster();
    void BilgiGoster(); // "?"

protected:
    void kaydetmedenOnce() override;
    void showEvent(QShowEvent* e) override;
};

// The answer is in Secim, and in the data module's Secilen… fields for
// callers that read those; every exit but "&SEÇ" on a type answers no choice.
class TfrmDekontBelgeSec : public KodSecimEkrani {
    Q_OBJECT
public:
    explicit TfrmDekontBelgeSec(TDM1& dm, QWidget* parent = nullptr);

    DekontBelgesi Secim;

protected:
    void done(int r) override;

private:
    TDM1& dm_;
};

} // namespace kf
