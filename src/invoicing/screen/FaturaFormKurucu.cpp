#include "invoicing/screen/FaturaFormKurucu.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/MoneyText.h"
#include "platform/ui/MoneyEdit.h"

namespace kf {

QWidget* FaturaFormKurucu::YerlesimBlokuKur(const YerlesimTanimi& y, QWidget* ust)
{
    serbest_ = &y.serbestSatirlar;
    QWidget* blok = buildBlock(y.blok, ust);
    serbest_ = nullptr;
    return blok;
}

void FaturaFormKurucu::buildLeadingRows(const form::Group& grup, QWidget* kutu, QGridLayout* izgara, int& satir)
{
    if (!serbest_)
        return;
    for (const SerbestSatirGrubu& g : *serbest_) {
        if (qstrcmp(g.grup, grup.name) != 0)
            continue;
        for (int n = 1; n <= g.satirSayisi; ++n) {
            SerbestSatirWidgetlari s;
            s.no = n;
            auto* hat = new QHBoxLayout;
            hat->setSpacing(4);
            auto* no = new QLabel(QString::number(n) + u'.', kutu);
            if (g.bicim == SerbestSatirBicimi::Tam) {
                s.secim = form::smallButton(QStringLiteral(">"), QStringLiteral("SerbestSec%1").arg(n), kutu,
                                            "Listeden seç");
                s.aciklama = form::lineEdit(QStringLiteral("DB") + SerbestSutun(n, "STR"), kutu, 0);
                s.kod = form::lineEdit(QStringLiteral("DB") + SerbestSutun(n, "KODU"), kutu, 12);
                s.kilitAc = form::smallButton(QStringLiteral("X"), QStringLiteral("SerbestKilit%1").arg(n), kutu,
                                              "Fatura kalem alan kilidini kaldırır. (Tablodan çekilen alanların "
                                              "değiştirilmesi tavsiye edilmez)");
                // The unlock button keeps its place while hidden, so the codes of
                // locked and free rows stand in one column under their title.
                QSizePolicy kilitYeri = s.kilitAc->sizePolicy();
                kilitYeri.setRetainSizeWhenHidden(true);
                s.kilitAc->setSizePolicy(kilitYeri);
                s.kilitAc->setVisible(false);
                hat->addWidget(s.secim);
                hat->addWidget(s.aciklama, 1);
                hat->addWidget(s.kod);
                hat->addWidget(s.kilitAc);
            } else {
                s.aciklama = form::lineEdit(QStringLiteral("DB") + SerbestSutun(n, "STR"), kutu, 40);
                hat->addWidget(s.aciklama);
            }
            auto* tutar = static_cast<MoneyEdit*>(
                form::lineEdit(QStringLiteral("DB") + SerbestSutun(n, "DEGER"), kutu, 15, form::Kind::Amount));
            tutar->setAlignment(Qt::AlignRight);
            // A free row below zero is a discount line of the invoice.
            tutar->setNegativeAllowed(true);
            // As wide now as its column (numeric(18,2)) will make it when bound:
            // the column titles take the widths of the edits as they are built.
            tutar->setLargestValue(largestMoney(18, 2));
            s.tutar = tutar;
            hat->addWidget(tutar);
            if (g.bicim != SerbestSatirBicimi::Tam)
                hat->addStretch(1);
            if (n == 1 && g.sutunBaslikNotu)
                sutunBasliklariKur(g, s, kutu, izgara, satir++);
            izgara->addWidget(no, satir, 0, Qt::AlignRight | Qt::AlignVCenter);
            izgara->addLayout(hat, satir++, 1);
            satirlar_[n] = s;
        }
    }
}

// A line over the free rows with each title over its column: blanks as wide
// as the buttons, the titles as wide as the edits below them.
void FaturaFormKurucu::sutunBasliklariKur(const SerbestSatirGrubu& g, const SerbestSatirWidgetlari& ilk,
                                          QWidget* kutu, QGridLayout* izgara, int satir)
{
    auto* hat = new QHBoxLayout;
    hat->setSpacing(4);
    auto bosluk = [&](QWidget* altindaki) {
        auto* b = new QWidget(kutu);
        b->setFixedWidth(altindaki->minimumWidth() > 0 ? altindaki->minimumWidth() : altindaki->sizeHint().width());
        hat->addWidget(b);
    };
    auto baslik = [&](const char* metin, const QString& ad, QWidget* altindaki, Qt::Alignment yon) {
        auto* l = new QLabel(QString::fromUtf8(metin), kutu);
        l->setObjectName(ad);
        l->setAlignment(yon | Qt::AlignVCenter);
        if (altindaki)
            l->setFixedWidth(altindaki->minimumWidth());
        hat->addWidget(l);
        return l;
    };
    if (ilk.secim)
        bosluk(ilk.secim);
    baslik("Açıklama", QStringLiteral("LabelSutunAciklama"), nullptr, Qt::AlignLeft);
    baslik(g.sutunBaslikNotu, QStringLiteral("LabelSutunNotu"), nullptr, Qt::AlignLeft);
    hat->addStretch(1);
    if (ilk.kod)
        baslik("Kodu", QStringLiteral("LabelSutunKodu"), ilk.kod, Qt::AlignLeft);
    if (ilk.kilitAc)
        bosluk(ilk.kilitAc);
    baslik("Tutar", QStringLiteral("LabelSutunTutar"), ilk.tutar, Qt::AlignRight);
    izgara->addLayout(hat, satir, 1);
}

} // namespace kf
