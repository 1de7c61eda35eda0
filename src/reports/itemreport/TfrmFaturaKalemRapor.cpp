#include "reports/itemreport/TfrmFaturaKalemRapor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DM1.h"
#include "core/helpers/EkranSigdir.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/workbook/CalismaKitabiAcici.h"
#include "platform/BesideTheWindow.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Progress.h"
#include "reports/itemreport/KalemPivotModeli.h"
#include "reports/itemreport/KalemPivotuKitabi.h"
#include "reports/run/KayitDosyasi.h"

namespace kf {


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
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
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
    // A year's million lines: the window repaints while their keys are read.
    QElapsedTimer sonOlaylar;
    sonOlaylar.start();
    if (!sayfalar_)
        sayfalar_ = std::make_unique<KalemPivotSayfalari>(*dm_.ADOConnection1, dm_.Kullanici.KullaniciId, [&] {
            if (sonOlaylar.elapsed() >= 50) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                sonOlaylar.restart();
            }
        });
    const QFontMetrics fm(cxGrid1->font());
    const int harf = fm.horizontalAdvance(u'0');
    // The code columns take the header's one width, set before they exist:
    // a width set column by column costs the header a walk over all of its
    // columns each time.
    cxGrid1->horizontalHeader()->setDefaultSectionSize(harf * 16 + 8);
    auto* eski = model;
    model = new KalemPivotModeli(*sayfalar_, this);
    cxGrid1->setModel(model);
    delete eski;
    cxGrid1->setColumnHidden(0, true);
    const int genislikler[] = {0, 12, 4, 10, 20, 36, 50, 14, 22};
    for (int c = 1; c < 9 && c < model->columnCount(); ++c)
        cxGrid1->setColumnWidth(c, harf * genislikler[c] + 8);
}

void TfrmFaturaKalemRapor::BitBtn1Click()
{
    const QString dosya = KaydedilecekDosyaSec(QStringLiteral("FaturaKalemRapor_") + TarihAraligi + QStringLiteral(".xlsx"));
    if (dosya.isEmpty()) return;
    // A year's lines take a while: past a moment, a progress with "İptal".
    DeferredProgress ilerleme(this, QStringLiteral("Excel dosyası yazılıyor..."), 100);
    const auto adim = [&](int bitti, int toplam) { return ilerleme.step(bitti, toplam); };
    bool yazildi = false;
    if (!kendiBaglantisinda_) {
        yazildi = KalemPivotuKitabiYaz(*sayfalar_, dosya, adim);
    } else {
        // The lines' pages are read from a disk another program may keep
        // busy, a read held for half a second: beside the window, the
        // progress moved from here; the grid reads a page meanwhile only
        // in turn with the workbook.
        besideTheWindowCounting<int, int>(
            {0, 1}, [&](const std::function<bool(int, int)>& ilerle) { yazildi = KalemPivotuKitabiYaz(*sayfalar_, dosya, ilerle); },
            adim);
    }
    ilerleme.close();
    if (!yazildi) return;
    showInfoMessage(QStringLiteral("BİLGİ: Dosyanız ") + dosya + QStringLiteral(" adıyla kaydedilmiştir."));
    calismaKitabiAcici().ac(dosya);
}

} // namespace kf
