#include "reports/itemreport/TfrmFaturaKalemRapor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DM1.h"
#include "core/helpers/EkranSigdir.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/workbook/CalismaKitabiAcici.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "reports/engine/NumberText.h"
#include "reports/itemreport/KalemPivotuKitabi.h"
#include "reports/screen/KayitDosyasi.h"

namespace kf {

namespace {

QStandardItem* hucre(const QString& metin, const QVariant& deger = {}, Qt::Alignment hiza = Qt::AlignLeft)
{
    auto* i = new QStandardItem(metin);
    i->setEditable(false);
    if (deger.isValid()) i->setData(deger, Qt::UserRole);
    i->setTextAlignment(hiza | Qt::AlignVCenter);
    return i;
}

} // namespace

TfrmFaturaKalemRapor::TfrmFaturaKalemRapor(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmFaturaKalemRapor"));
    setWindowTitle(QStringLiteral("Fatura Kalem Rapor"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(EkranGenisligineSigdir(1800), EkranYuksekligineSigdir(1000));
    KaydedilecekDosyaSec = [this](const QString& oneri) {
        return KayitDosyasiSor(this, QStringLiteral("Excel'e Çıkar"), QStringLiteral("Excel dosyası(*.xlsx)"),
                               QStringLiteral("xlsx"), oneri);
    };

    auto* kok = new QVBoxLayout(this);
    model = new QStandardItemModel(this);
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(model);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->verticalHeader()->setDefaultSectionSize(20);
    kok->addWidget(cxGrid1, 1);
    auto* alt = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Excel dosyası olarak kaydet"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    alt->addWidget(BitBtn1);
    alt->addStretch(1);
    alt->addWidget(BitBtn2);
    kok->addLayout(alt);
    auto* durum = new QStatusBar(this);
    durum->setSizeGripEnabled(false);
    kok->addWidget(durum);
    connect(BitBtn1, &QPushButton::clicked, this, command([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFaturaKalemRapor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!gosterildi_) {
        gosterildi_ = true;
        runCommand([this] { FormShow(); });
    }
}

void TfrmFaturaKalemRapor::FormShow()
{
    pivot_ = FaturaKalemPivotuOku(*dm_.ADOConnection1, dm_.KullaniciId);
    model->clear();
    QStringList basliklar{QStringLiteral("FTFATURAID")};
    basliklar << pivot_.basliklar();
    model->setHorizontalHeaderLabels(basliklar);
    const QString tarihBicimi = kisaTarihFormati();
    for (const KalemPivotSatiri& s : pivot_.satirlar) {
        QList<QStandardItem*> satir{hucre(QString::number(s.faturaId), s.faturaId),
                                    hucre(s.tarih.date().toString(tarihBicimi), s.tarih),
                                    hucre(s.seri),
                                    hucre(s.no ? QString::number(*s.no) : QString(), s.no ? QVariant(*s.no) : QVariant(),
                                          Qt::AlignRight),
                                    hucre(s.eFaturaNo),
                                    hucre(s.uuid),
                                    hucre(s.firma),
                                    hucre(s.vergiNo),
                                    hucre(s.statu)};
        for (const QString& k : pivot_.kodlar) {
            const auto it = s.tutarlar.constFind(k);
            satir << (it == s.tutarlar.cend()
                          ? hucre(QString())
                          : hucre(report::formatN(QStringLiteral("%20.2n"), *it).trimmed(), QVariant::fromValue(*it),
                                  Qt::AlignRight));
        }
        model->appendRow(satir);
    }
    cxGrid1->setColumnHidden(0, true);
    const QFontMetrics fm(cxGrid1->font());
    const int harf = fm.horizontalAdvance(u'0');
    const int genislikler[] = {0, 12, 4, 10, 20, 36, 50, 14, 22};
    for (int c = 1; c < model->columnCount(); ++c)
        cxGrid1->setColumnWidth(c, harf * (c < 9 ? genislikler[c] : 16) + 8);
}

void TfrmFaturaKalemRapor::BitBtn1Click()
{
    const QString dosya = KaydedilecekDosyaSec(QStringLiteral("FaturaKalemRapor_") + TarihAraligi + QStringLiteral(".xlsx"));
    if (dosya.isEmpty()) return;
    KalemPivotuKitabiYaz(pivot_, dosya);
    showInfoMessage(QStringLiteral("BİLGİ: Dosyanız ") + dosya + QStringLiteral(" adıyla kaydedilmiştir."));
    calismaKitabiAcici().ac(dosya);
}

} // namespace kf
