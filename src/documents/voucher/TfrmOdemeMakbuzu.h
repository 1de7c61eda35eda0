#pragma once
// "Ödeme Makbuzu": a payment voucher (one row of FTODEMEMAKBUZU through the
// data module's AQOdemeMakbuzu) with its payment lines, each paid in cash, by
// bank or by cheque. It is not printed.
//
// The lines open after the first save (or on a voucher opened as stored).
// A line operation writes the voucher's last updater only when it changed
// the line count or the total. Closing drops unsaved changes without asking.
//
// Use (the main window): set DM1->YeniOdemeMakbuzu and position AQOdemeMakbuzu, then
//     TfrmOdemeMakbuzu f(*DM1, parent);
//     f.exec();
//     if (f.Kaydedildi) ... reopen the list
#include <QDate>
#include <QDateTime>
#include <functional>

#include "core/lookup/AdresTekType.h"
#include "documents/voucher/rules/OdemeMakbuzuKurallari.h"
#include "platform/Clock.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/FormBuilder.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class RecordNavigator;
class TDM1;

class TfrmOdemeMakbuzu : public DocumentScreen {
    Q_OBJECT
public:
    explicit TfrmOdemeMakbuzu(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmOdemeMakbuzu() override;

    Dataset& document() override;
    Dataset& Satirlar() const;

    AdresTekType Adres;
    bool Kaydedildi = false;
    int DetayAdet = 0;
    Money DetayToplam;

    struct PencereTanimlari {
        std::function<QString(const QString& mevcut)> FirmaSec; // the supplier's ADRESID, `mevcut` when none
        std::function<void(bool yeni)> SatirGir;               // the payment-line window
        Clock Saat;
    } Pencereler;

    bool Kaydet(); // "Ka&ydet"
    void FirmaSec();
    void FirmaTemizle();
    void SatirYeni();
    void SatirDuzenle();
    void SatirSil();
    void BugununTarihi();
    bool SecimTusu();

    const form::Builder& Form() const { return form_; }
    QWidget* Alan(const QString& sutunVeyaAd) const { return fieldWidget(sutunVeyaAd); }
    QLineEdit* EditFirmaAdi = nullptr;
    QLineEdit* EditVergiNo = nullptr;
    QTableView* GridSatirlar = nullptr;
    RecordNavigator* NavigatorSatirlar = nullptr;
    QPushButton* BtnSatirYeni = nullptr;
    QPushButton* BtnSatirDuzenle = nullptr;
    QPushButton* BtnSatirSil = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeDocument() override;

private:
    void firmaGoster();
    void satirlariAc();
    void satirIslemi(const std::function<void()>& islem);
    void satirGir(bool yeni);

    TDM1& dm_;
    form::Builder form_;
    bool yeniAcildi_ = false;
};

} // namespace kf
