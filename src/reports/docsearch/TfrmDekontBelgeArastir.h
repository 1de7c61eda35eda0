#pragma once
#include <QDialog>
#include <memory>

#include "platform/Clock.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {

class DateEdit;
class DatasetModel;
class RecordNavigator;
class TDM1;
class BelgeArastirDokumu;

// "Dekont Belge Araştır": the debit-note lines of a document number and/or
// date, listed and printed.
class TfrmDekontBelgeArastir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDekontBelgeArastir(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmDekontBelgeArastir() override;

    QLineEdit* Edit1 = nullptr; // "Belge No:"
    DateEdit* Edit2 = nullptr;  // "Belge Tarihi:"
    QPushButton* SpeedButton3 = nullptr; // "Günün Tarihi"
    Clock Saat;                          // the day "Günün Tarihi" writes
    QPushButton* BitBtn1 = nullptr;      // "&Araştır"
    QTableView* DBGrid1 = nullptr;
    QPushButton* BitBtn3 = nullptr; // "&Yazdır"
    QPushButton* BitBtn2 = nullptr; // "&Kapat"
    RecordNavigator* DBNavigator1 = nullptr; // first, prior, next, last

    void BitBtn1Click();
    void SpeedButton3Click();
    void BitBtn3Click();

protected:
    void done(int r) override;

private:
    TDM1& dm_;
    DatasetModel* model_ = nullptr;
};

// Registers "TfrmDekontBelgeArastir" for the main window's menu item.
void DekontBelgeArastirKaydet();

} // namespace kf
