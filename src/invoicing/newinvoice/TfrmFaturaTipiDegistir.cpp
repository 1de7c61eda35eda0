/*
 * Shows the settings' layout, the layout of the invoice that is current in the given list, and
 * that invoice's series, number and date, and offers seven layouts as radio choices with the
 * current one preselected. On "&Değiştir" the dialog asks for confirmation when the choice differs
 * from both the invoice's layout and the settings' layout. It refuses a choice equal to the
 * current layout, and otherwise writes the new code into the list's current row and posts it. The
 * list is held by reference, so the row it stands on at the click is the row that changes.
 */
#include "invoicing/newinvoice/TfrmFaturaTipiDegistir.h"

#include "core/DM1.h"
#include "invoicing/dialogs/RadioGrubu.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"
#include "platform/ui/ReadOnlyBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

namespace {

const QString kTur = QStringLiteral("FTFATURATIPKODU");

QLineEdit* bilgiKutusu(const QString& metin, QWidget* ust)
{
    auto* e = new QLineEdit(metin, ust);
    readOnlyBox(e);
    return e;
}

} // namespace

// Layout codes are stored from zero and shown from one: code 0 reads "FATURA TİP (1)" and code 6
// reads "FATURA TİP (7)".
QString FaturaTipMetni(int faturaTuru)
{
    return QStringLiteral("FATURA TİP (%1)").arg(faturaTuru + 1);
}

TfrmFaturaTipiDegistir::TfrmFaturaTipiDegistir(TDM1& dm, Dataset& faturaListesi, QWidget* parent)
    : QDialog(parent)
    , liste_(faturaListesi)
{
    setWindowTitle(QStringLiteral("Fatura Tipi Değiştir"));
    // The settings row as it is stored now, not as this workstation loaded it.
    SabitFaturaTuru = dm.ADOConnection1->scalar(Select{.columns = QStringLiteral("FTFATURATIPI"),
                                                       .from = {QStringLiteral("FTSABIT")}}).toInt();

    const int mevcut = int(liste_.field(kTur).asInteger());
    Edit1 = bilgiKutusu(FaturaTipMetni(SabitFaturaTuru), this);
    Edit2 = bilgiKutusu(FaturaTipMetni(mevcut), this);
    Edit3 = bilgiKutusu(liste_.field(QStringLiteral("FTFATURASERI")).asString() + u'-' +
                            liste_.field(QStringLiteral("FTFATURANO")).asString() + QStringLiteral("  (") +
                            liste_.field(QStringLiteral("FTFATURATARIHI")).asDateTime().toString(
                                QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                            u')',
                        this);
    QStringList adlar;
    // Entry i is shown as "(i)" at index i − 1, which matches FaturaTipMetni, so the radio index
    // is the stored FTFATURATIPKODU value itself.
    for (int i = 1; i <= 7; ++i)
        adlar << QStringLiteral("Fatura Tipi (%1)").arg(i);
    RadioGroup1 = new RadioGrubu(QStringLiteral(" Dönüştürmek istediğiniz yeni fatura tipi "), adlar, this);
    // Preselecting the current code means pressing "&Değiştir" without a new choice ends in the
    // "same type" message.
    RadioGroup1->setItemIndex(mevcut);

    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sabitlerdeki fatura tipi:"), Edit1);
    form->addRow(QStringLiteral("Faturanın tipi:"), Edit2);
    form->addRow(QStringLiteral("Fatura:"), Edit3);
    ana->addLayout(form);
    ana->addWidget(RadioGroup1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("&Değiştir"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn1->setDefault(true);
    BitBtn2->setAutoDefault(false);
    dugmeler->addWidget(BitBtn1);
    dugmeler->addWidget(BitBtn2);
    ana->addLayout(dugmeler);
    setMinimumWidth(440);
    connect(BitBtn1, &QPushButton::clicked, this, command([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFaturaTipiDegistir::BitBtn1Click()
{
    // The code is read again at the click so the comparison uses the same row that edit() below
    // changes.
    const int mevcut = int(liste_.field(kTur).asInteger());
    const int yeni = RadioGroup1->itemIndex();
    // The question comes before the same-type check, but it only fires when yeni differs from
    // mevcut. For example, with settings 2 and invoice 0, choosing 4 asks, choosing 2 does not
    // ask, and choosing 0 only shows the message.
    if (yeni != mevcut && yeni != SabitFaturaTuru &&
        !askOkCancel(QStringLiteral("Değiştirmek istediğiniz yeni fatura tipi SABİTLER ekranında belirlediğiniz "
                                       "tipten farklıdır! Yine de değiştirmek istiyormusunuz?")))
        return;
    if (yeni == mevcut) {
        showInfoMessage(QStringLiteral("Değiştirmek istediğiniz fatura tipi mevcut fatura tipi ile aynıdır!"));
        return;
    }
    // The edit, set and post calls go in this order so the new code is stored before the dialog
    // closes with accept().
    liste_.edit();
    liste_.field(kTur).setInteger(yeni);
    liste_.post();
    showInfoMessage(QStringLiteral("Fatura tipiniz FATURA TİP (%1) olarak değiştirilmiştir.").arg(yeni + 1));
    accept();
}

} // namespace kf
