// The screen's side of the totals: the amount, rate and discount fields run
// the totals rules as they are entered and left, the rows' ">" buttons fill a
// row from the service-item catalogue and "&Hesap Log" shows the log.
#include "invoicing/screen/TfrmFatura.h"

#include "invoicing/dialogs/TfrmHesapAciklama.h"
#include "invoicing/screen/ToplamAlanlari.h"
#include "invoicing/totals/FaturaTutarlariSatiri.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScrollBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

namespace kf {

namespace {

constexpr char kToplamAlani[] = "toplamAlani";

std::optional<ToplamAlani> alanOf(QWidget* w, QWidget* pencere)
{
    if (!w || w->window() != pencere)
        return std::nullopt;
    const QVariant v = w->property(kToplamAlani);
    if (!v.isValid())
        return std::nullopt;
    return ToplamAlani(v.toInt());
}

int kalemTipi(int faturaTuru)
{
    return faturaTuru == 5 ? 6 : faturaTuru == 6 ? 7 : 0;
}

} // namespace

void TfrmFatura::ToplamlariBagla()
{
    KalemPencereleri = KalemSecimPencereleriGetir(this);
    for (const form::BuiltField& a : form_.fields())
        if (const auto alan = ToplamAlaniBul(faturaTuru_, a.column()); alan && a.widget)
            a.widget->setProperty(kToplamAlani, int(*alan));
    for (const auto& [n, satir] : form_.SerbestSatirlar()) {
        const QString sutun = QStringLiteral("FTSERBEST%1DEGER").arg(n);
        if (const auto alan = ToplamAlaniBul(faturaTuru_, sutun); alan && satir.tutar)
            satir.tutar->setProperty(kToplamAlani, int(*alan));
    }
    // Leaving a field is handled once focus has moved on, so that the edit has
    // handed its value to the row; then the next field takes its snapshot.
    // Focus leaving or coming back to the window is no field change.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* eski, QWidget* yeni) {
        const bool icerde = eski && yeni && eski->window() == this && yeni->window() == this;
        if (!icerde)
            return;
        if (const auto a = alanOf(eski, this))
            ToplamAlaniCikildi(*a);
        if (const auto a = alanOf(yeni, this))
            ToplamAlaniGirildi(*a);
    });

    if (faturaTuru_ >= 3)
        for (const auto& [n, satir] : form_.SerbestSatirlar())
            if (satir.secim) {
                const int no = n;
                connect(satir.secim, &QAbstractButton::clicked, this,
                        [this, no] { KalemAciklamaGetir(no, kalemTipi(faturaTuru_)); });
            }
    if (AdvGlowButton5)
        connect(AdvGlowButton5, &QAbstractButton::clicked, this, &TfrmFatura::HesapLogGoster);
}

void TfrmFatura::ToplamAlaniGirildi(ToplamAlani alan)
{
    runCommand([&] {
        // The totals come into view only where the amount entered stays in sight.
        if (Olaylar.Girildi(alan, FaturaTutarlariOku(Fatura())) && ScrollBox1)
            scrollKeepingFocus(ScrollBox1, 5000);
    });
}

void TfrmFatura::ToplamAlaniCikildi(ToplamAlani alan)
{
    runCommand([&] {
        const FaturaTutarlari once = FaturaTutarlariOku(Fatura());
        FaturaTutarlari f = once;
        const ToplamCikisi c = Olaylar.Cikildi(alan, f);
        FaturaTutarlariYaz(Fatura(), once, f);
        if (c.AlanKontrol)
            AlanKontrol();
        if (!c.Mesaj.isEmpty())
            showErrorMessage(c.Mesaj);
    });
}

void TfrmFatura::KalemAciklamaGetir(int Alan, int Tip)
{
    runCommand([&] { kf::KalemAciklamaGetir(Fatura(), Alan, Tip, KalemPencereleri); });
    AciklamaAlanKontrol();
}

void TfrmFatura::HesapLogGoster()
{
    TfrmHesapAciklama pencere(this);
    pencere.exec();
}

} // namespace kf
