#pragma once
// "Virman": a transfer of an amount from one client firm's account (debited)
// to another's (credited), one row of FTVIRMAN through the data module's
// AQFTVirman. Its text names both firms and follows every firm change; its
// save checks both firms and the amount before anything is stored, and a new
// transfer takes the highest stored number plus one. Closing with unsaved
// changes asks whether to save them, as every document screen does: Yes runs
// the save with its checks.
//
// Use (the main window): position AQFTVirman, then
//     TfrmVirman f(*DM1, parent);
//     f.YeniKayit = true;  // before showing; or pass it to the constructor
//     f.exec();
#include <QDate>
#include <QDateTime>
#include <functional>

#include "platform/Clock.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/FormBuilder.h"

namespace kf {
class TDM1;

class TfrmVirman : public DocumentScreen {
    Q_OBJECT
public:
    TfrmVirman(TDM1& dm, bool yeniKayit, QWidget* parent = nullptr);
    ~TfrmVirman() override;

    Dataset& document() override;

    bool YeniKayit = false;
    bool Kaydedildi = false; // a save succeeded (the main window rereads its list)

    struct PencereTanimlari {
        std::function<QString(const QString& mevcut)> FirmaSec; // ADRESID as text, `mevcut` when none
        Clock Saat;
    } Pencereler;

    bool Kaydet(); // "Ka&ydet"
    // The debited (true) or credited firm's ">" and "X".
    void FirmaSec(bool borclu);
    void FirmaTemizle(bool borclu);
    void BugununTarihi();
    bool SecimTusu();

    const form::Builder& Form() const { return form_; }
    QWidget* Alan(const QString& sutunVeyaAd) const { return fieldWidget(sutunVeyaAd); }

protected:
    void showEvent(QShowEvent* e) override;
    bool saveOnClose() override { return Kaydet(); }

private:
    void aciklamaYaz();

    TDM1& dm_;
    form::Builder form_;
};

} // namespace kf
