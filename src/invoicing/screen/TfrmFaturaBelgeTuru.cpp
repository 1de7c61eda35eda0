// What differs between a paper invoice, an e-Fatura and an e-Arşiv invoice on
// the screen: captions, the alias or e-mail box, the e-invoice block and the
// fields a paper invoice does without.
#include "invoicing/screen/TfrmFatura.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kf {

namespace {

void gorunur(const FaturaFormKurucu& form, const char* ad, bool g)
{
    if (const form::BuiltField* k = form.byName(QString::fromLatin1(ad)))
        k->setShown(g);
}

// Keeps only the first `kalan` options of a radio group visible.
void secenekleriKisalt(QWidget* grup, int kalan)
{
    if (!grup)
        return;
    const auto dugmeler = grup->findChildren<QAbstractButton*>();
    for (int i = 0; i < dugmeler.size(); ++i)
        dugmeler[i]->setVisible(i < kalan);
}

} // namespace

void TfrmFatura::BelgeTuruneGoreDuzenle()
{
    const bool eBelge = efaturaTuru_ > 0;

    // The tool bar and the "ePosta:" box.
    if (eBelge) {
        enableCommand(AdvGlowButton2, false);
        enableCommand(AdvGlowButton3, false);
        CheckBox1->setEnabled(false);
    }
    if (efaturaTuru_ == 1) {
        AdvGlowButton1->setText(QStringLiteral("eFatura Ön&görüntü"));
        if (LabelEPosta)
            LabelEPosta->setText(QStringLiteral("Alıcı Etiket:"));
    } else if (efaturaTuru_ == 2) {
        AdvGlowButton1->setText(QStringLiteral("eArşiv Ön&görüntü"));
        if (LabelEPosta)
            LabelEPosta->setText(QStringLiteral("e-Posta:"));
        // An edit box without a drop-down button.
        if (DBComboBox1) {
            DBComboBox1->setStyleSheet(QStringLiteral("QComboBox::drop-down { width: 0px; border: none; }"
                                                      "QComboBox::down-arrow { image: none; }"));
        }
    }

    // The e-invoice header fields and block.
    for (const char* ad : {"DBEditEFaturaNo", "DBEditUUID", "DBEditProviderId", "DBEditDurum"}) {
        const form::BuiltField* k = form_.byName(QString::fromLatin1(ad));
        if (!k)
            continue;
        if (k->label)
            k->label->setEnabled(eBelge);
        k->widget->setEnabled(eBelge);
    }
    if (auto* c = Bilesen<QCheckBox>(QStringLiteral("DBCheckBoxEPosta")))
        c->setEnabled(eBelge);
    PanelAciklama->setVisible(eBelge);

    // Currency, person and the fields of an e-invoice's address.
    if (eBelge) {
        auto* lira = Bilesen<QGroupBox>(QStringLiteral("RadioLiraTuru"));
        secenekleriKisalt(lira, 3);
        if (lira)
            lira->setFixedWidth(lira->sizeHint().width());
        for (const char* ad : {"DBCheckBoxGercekKisi", "DBEditGercekKisiAdi", "DBEditGercekKisiSoyadi"})
            gorunur(form_, ad, true);
    } else {
        for (QWidget* d : {static_cast<QWidget*>(BitBtn10), static_cast<QWidget*>(BitBtn11),
                           static_cast<QWidget*>(BitBtn12)})
            d->setVisible(false);
        for (const char* ad : {"DBEditIlce", "DBEditUlke", "DBEditIsoA2", "DBComboBox1", "ButtonEFaturaMukellef",
                               "DBCheckBoxGercekKisi", "DBEditGercekKisiAdi", "DBEditGercekKisiSoyadi"})
            gorunur(form_, ad, false);
        if (const form::BuiltField* il = form_.byName(QStringLiteral("DBEditIl"))) {
            if (il->label)
                il->label->setText(QStringLiteral("İl/İlçe:"));
            // City and district in one text: the edit already shows the column's 35 letters.
        }
    }
}

void TfrmFatura::BelgeTuruneGoreGoster()
{
    if (efaturaTuru_ > 0)
        return;
    auto* tip = Bilesen<QGroupBox>(QStringLiteral("RadioFaturaTipi"));
    auto* senaryo = Bilesen<QGroupBox>(QStringLiteral("RadioSenaryo"));
    secenekleriKisalt(tip, 1);
    secenekleriKisalt(senaryo, 1);
    for (QGroupBox* g : {tip, senaryo})
        if (g) {
            g->setEnabled(false);
            g->setFixedWidth(g->sizeHint().width());
        }
    auto* yil = Bilesen<QLineEdit>(QStringLiteral("DBEditYil"));
    auto* no = Bilesen<QLineEdit>(QStringLiteral("DBEditNo"));
    if (yil && no) {
        no->setFixedWidth(no->width() + yil->width());
        yil->setVisible(false);
    }
    BitBtn17->setVisible(false);
}

} // namespace kf
