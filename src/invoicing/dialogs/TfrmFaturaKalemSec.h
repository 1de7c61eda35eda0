#pragma once
// The service-item chooser that a free row of the invoice opens: lists the
// firm's own items (or the general ones when the firm has none), prices the
// chosen item from the invoice's customs data and leaves the answer in the
// data module's SecilenFaturaKalem… fields.
//
//     TfrmFaturaKalemSec secim(this);
//     secim.FirmaID = QString::number(firmaId);   // "0" without a firm
//     secim.exec();
//     if (!DM1->SecilenFaturaKalemAdi.isEmpty()) …
#include <QDateTime>
#include <QDialog>
#include <functional>

#include "platform/Clock.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {

class Dataset;
class DatasetModel;
class FiyatKaynagi;

class TfrmFaturaKalemSec : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemSec(QWidget* parent = nullptr);
    ~TfrmFaturaKalemSec() override;

    QString FirmaID = QStringLiteral("0");

    // Tests price against their own look-ups and clock.
    void setFiyatKaynagi(FiyatKaynagi* kaynak) { kaynak_ = kaynak; }
    void setSaat(Clock saat) { saat_ = std::move(saat); }

    QTableView* grid() const { return grid_; }
    QLineEdit* aramaEdit() const { return arama_; }
    QPushButton* secDugmesi() const { return sec_; }
    QPushButton* kapatDugmesi() const { return kapat_; }
    QPushButton* arastirDugmesi() const { return arastir_; }
    QPushButton* sonrakiDugmesi() const { return sonraki_; }

    // "&SEÇ" and double-click.
    void Sec();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void listele();
    void gridiKonumla();
    void ara(const QString& aranan, bool bastan);

    Dataset* ds_ = nullptr;
    DatasetModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* arama_ = nullptr;
    QPushButton* arastir_ = nullptr;
    QPushButton* sonraki_ = nullptr;
    QPushButton* sec_ = nullptr;
    QPushButton* kapat_ = nullptr;
    FiyatKaynagi* kaynak_ = nullptr;
    Clock saat_;
    bool ilkGosterim_ = true;
    bool secildi_ = false;
    bool konumlaniyor_ = false;
};

} // namespace kf
