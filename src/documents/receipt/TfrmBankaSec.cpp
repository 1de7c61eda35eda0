#include "documents/receipt/TfrmBankaSec.h"

#include "core/DM1.h"
#include "platform/Dataset.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kf {

namespace {

const QString kAd = QStringLiteral("FTBANKAADI");

} // namespace

TfrmBankaSec::TfrmBankaSec(TDM1& dm, QWidget* parent)
    : KodSecimEkrani(*dm.AQFtBanka,
                     {.baslik = QStringLiteral("Banka Seçimi"),
                      .sutunlar = {kAd, QStringLiteral("FTBANKAHESAPNO")},
                      .basliklar = {QStringLiteral("Banka Adı"), QStringLiteral("Banka Hesap No")},
                      .aramaAlani = kAd,
                      .bosMesaj = QStringLiteral("HATA: Banka seçimi yapılmamış!"),
                      .yazarkenBastan = true,
                      .yenidenOkunur = true},
                     parent)
{
    EditAra = Arama.metin;
    Arama.arastir->setObjectName(QStringLiteral("BtnArastir"));
    Arama.sonraki->setObjectName(QStringLiteral("BtnSonraki"));
    DBGrid1->setColumnWidth(0, 260);
    resize(520, 380);
    Secildi = [this](Dataset& ds) {
        BankaAdi = ds.field(kAd).asString();
        BankaHesapNo = ds.field(QStringLiteral("FTBANKAHESAPNO")).asString();
    };
}

TfrmBankaSec::~TfrmBankaSec() = default;

void TfrmBankaSec::showEvent(QShowEvent* e)
{
    KodSecimEkrani::showEvent(e);
    // The bank the receipt names, by the beginning of its name as stored.
    Dataset& banka = dataset();
    if (!BankaAdi.isEmpty() && banka.isOpen()) {
        const int sutun = banka.field(kAd).index();
        for (int r = 0; r < banka.recordCount(); ++r)
            if (banka.cell(r, sutun).toString().startsWith(BankaAdi)) {
                banka.setRecNo(r);
                break;
            }
    }
    SecimiGoster();
    EditAra->setFocus();
}

void TfrmBankaSec::Arastir() { Ara(EditAra->text(), true); }
void TfrmBankaSec::Sonraki() { Ara(EditAra->text(), false); }

void TfrmBankaSec::Kapat()
{
    reject();
}

void TfrmBankaSec::done(int r)
{
    // Escape and the window's close button answer as "&Kapat" does.
    if (r != QDialog::Accepted) {
        BankaAdi.clear();
        BankaHesapNo.clear();
    }
    KodSecimEkrani::done(r);
}

std::optional<SecilenBanka> BankaSecimiYap(TDM1& dm, QWidget* ust, const QString& mevcut)
{
    TfrmBankaSec p(dm, ust);
    p.BankaAdi = mevcut;
    p.exec();
    if (p.BankaAdi.isEmpty())
        return std::nullopt;
    return SecilenBanka{p.BankaAdi, p.BankaHesapNo};
}

} // namespace kf
