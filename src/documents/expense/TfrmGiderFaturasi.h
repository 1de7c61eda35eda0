#pragma once
// "Gider Faturası": a supplier's invoice of an office expense on the current
// row of AQGiderFaturasi (appended when YeniGiderFaturasi is set), with its
// supplier (the address book's suppliers), its paid state and due date.
//
//     DM1->YeniGiderFaturasi = true;
//     TfrmGiderFaturasi f(*DM1, parent);
//     f.exec();
//     if (f.Kaydedildi) … re-read the list
#include "core/lookup/AdresTekType.h"
#include "documents/expense/GiderBelgesiEkrani.h"

namespace kf {

class TfrmGiderFaturasi : public GiderBelgesiEkrani {
    Q_OBJECT
public:
    explicit TfrmGiderFaturasi(TDM1& dm, QWidget* parent = nullptr);

    // The supplier last looked up.
    AdresTekType Adres;
    // The supplier pick list: the chosen ADRESID as text, `mevcut` when none was chosen.
    std::function<QString(const QString& mevcut)> FirmaSecici;

    void FirmaSec();
    void FirmaTemizle();
    // Paid: the due date can not be typed (its label grey); unpaid: it can (its label red).
    void OdemeDurumunuGoster();

protected:
    void kaydetmedenOnce() override;
    bool secimTusu(QWidget* odak) override;
    int bugundenSonra(const QString& sutun) const override; // the due date: tomorrow

private:
    void firmaGoster(qint64 id);
};

} // namespace kf
