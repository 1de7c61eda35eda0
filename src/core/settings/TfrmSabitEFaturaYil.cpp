#include "core/settings/TfrmSabitEFaturaYil.h"

#include "core/DM1.h"
#include "core/numbering/EFaturaNumarasi.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/Select.h"

#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

TfrmSabitEFaturaYil::TfrmSabitEFaturaYil(TDM1& dm, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
{
    setWindowTitle(QStringLiteral("E-Fatura Yıl"));
    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    YilKutusu = new QLineEdit(this);
    EFaturaNoKutusu = new QLineEdit(this);
    EArsivNoKutusu = new QLineEdit(this);
    form->addRow(QStringLiteral("Yıl"), YilKutusu);
    form->addRow(QStringLiteral("E-Fatura Başlangıç No"), EFaturaNoKutusu);
    form->addRow(QStringLiteral("E-Arşiv Başlangıç No"), EArsivNoKutusu);
    ana->addLayout(form);
    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Right, true, QStringLiteral("KaydetDugmesi"),
                                               QStringLiteral("KapatDugmesi"));
    KaydetDugmesi = dugmeler.save;
    KapatDugmesi = dugmeler.close;
    KapatDugmesi->setAutoDefault(true); // Enter on a focused "&Kapat" closes this small window
    ana->addLayout(dugmeler.layout);

    auto* b = new Binder(*dm_.AQEFaturaSira, this);
    b->bind(YilKutusu, QStringLiteral("EFATURASIRAYIL"));
    b->bind(EFaturaNoKutusu, QStringLiteral("EFATURASIRANO"));
    b->bind(EArsivNoKutusu, QStringLiteral("EARSIVSIRANO"));
    connect(KaydetDugmesi, &QPushButton::clicked, this, &TfrmSabitEFaturaYil::Kaydet);
}

void TfrmSabitEFaturaYil::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    Dataset& ds = *dm_.AQEFaturaSira;
    if (!YeniKayit) {
        ds.edit();
        return;
    }
    const QDate bugun = Clock().today();
    Yil = quint16(bugun.year());
    Ay = quint16(bugun.month());
    Gun = quint16(bugun.day());
    const QVariant son =
        ds.connection()->scalar(Select{.columns = QStringLiteral("MAX(EFATURASIRAYIL) as SONYIL"),
                                       .from = {QStringLiteral("FTEFATURASIRA")}});
    const int sonYil = son.isNull() ? 0 : son.toInt();
    ds.append();
    ds.field(QStringLiteral("EFATURASIRAYIL")).setInteger(sonYil > 0 ? sonYil + 1 : Yil);
    ds.field(QStringLiteral("EFATURASIRANO")).setInteger(1);
    ds.field(QStringLiteral("EARSIVSIRANO")).setInteger(1);
}

void TfrmSabitEFaturaYil::Kaydet()
{
    Dataset& ds = *dm_.AQEFaturaSira;
    // The number holds nine digits after the series and the year.
    const struct {
        const char* sutun;
        const char* baslik;
        QLineEdit* kutu;
    } numaralar[] = {{"EFATURASIRANO", "E-Fatura Başlangıç No", EFaturaNoKutusu},
                     {"EARSIVSIRANO", "E-Arşiv Başlangıç No", EArsivNoKutusu}};
    for (const auto& n : numaralar) {
        const Field& no = ds.field(QString::fromLatin1(n.sutun));
        const QString baslik = QString::fromUtf8(n.baslik);
        QString hata;
        if (no.asInteger() > kEFaturaNoUstu)
            hata = QStringLiteral("HATA: \"%1\" en fazla 9 haneli olabilir! Lütfen düzeltiniz.").arg(baslik);
        else if (no.isNull() || no.asInteger() < 1)
            hata = QStringLiteral("HATA: \"%1\" 1 ile %2 arasında bir sayı olmalıdır! Lütfen düzeltiniz.")
                       .arg(baslik)
                       .arg(kEFaturaNoUstu);
        if (!hata.isEmpty()) {
            showErrorMessage(hata);
            n.kutu->setFocus();
            return;
        }
    }
    if (YeniKayit) {
        const qint64 yil = ds.field(QStringLiteral("EFATURASIRAYIL")).asInteger();
        const QVariant var = ds.connection()->scalar(
            Select{.columns = QStringLiteral("EFATURASIRAYIL"),
                   .from = {QStringLiteral("FTEFATURASIRA")},
                   .where = {QStringLiteral("EFATURASIRAYIL = :YIL")}},
            {{QStringLiteral("YIL"), yil}});
        if (!var.isNull()) {
            showErrorMessage(QStringLiteral("HATA: %1 Yılı zaten mevcuttur! Tekrar girilemez. Lütfen düzeltiniz.").arg(yil));
            YilKutusu->setFocus();
            return;
        }
    }
    ds.post();
    accept();
}

void TfrmSabitEFaturaYil::done(int r)
{
    if (dm_.AQEFaturaSira->isEditing())
        dm_.AQEFaturaSira->cancel();
    QDialog::done(r);
}

} // namespace kf
