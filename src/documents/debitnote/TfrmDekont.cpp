// Creation of the debit-note screen and its frame: tool bar, header block,
// the scroll area with the layout's customs block, the line block, the
// button row and the status bar.
#include "documents/debitnote/TfrmDekont.h"

#include "core/DM1.h"
#include "core/helpers/EkranSigdir.h"
#include "documents/debitnote/DekontYerlesimleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/ScrollBox.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

constexpr int kPencereGenisligi = 1000;
constexpr int kPencereYuksekligi = 720;

const AuditColumns kIslemYapan{"FTDOLUSTURAN", "FTDOLUSTURMAZAMANI", "FTDGUNCELLEYEN", "FTDGUNCELLEMEZAMANI"};

} // namespace

TfrmDekont::TfrmDekont(TDM1& dm, QWidget* parent) : DocumentScreen(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmDekont"));
    setWindowTitle(QStringLiteral("Dekont"));
    setModal(true);
    FormCreate();
}

TfrmDekont::~TfrmDekont()
{
    // Hidden first: a focused edit's leave handlers run while the form is whole.
    hide();
}

Dataset& TfrmDekont::Dekont()
{
    return *dm_.AQDekont;
}

Dataset& TfrmDekont::Detay()
{
    return *dm_.AQDekontDetay;
}

bool TfrmDekont::TekrarTopla() const
{
    return CheckBoxTekrarTopla && CheckBoxTekrarTopla->isChecked();
}

bool TfrmDekont::OngoruntuYaz() const
{
    return CheckBoxOngoruntuYaz && CheckBoxOngoruntuYaz->isChecked();
}

QWidget* TfrmDekont::AlanWidget(const QString& sutun) const
{
    const auto alanlar = form_.fieldsOf(sutun);
    return alanlar.empty() ? nullptr : alanlar.front()->widget;
}

QWidget* TfrmDekont::fieldWidget(const QString& sutun) const
{
    if (QWidget* w = AlanWidget(sutun))
        return w;
    return findChild<QWidget*>(sutun);
}

void TfrmDekont::EkraniKur()
{
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(2);
    AracCubugunuKur(dikey);

    dikey->addWidget(form_.buildBlock(DekontUstBloku(), this));

    ScrollBox1 = addScrollBox(this, [this](QWidget* icerik, QVBoxLayout* bloklar) {
        bloklar->addWidget(form_.buildBlock(DekontYerlesimiGetir(dekontTuru_).gumrukBloku, icerik));
    });
    dikey->addWidget(ScrollBox1, 1);

    dikey->addWidget(form_.buildBlock(DekontSatirBloku(), this), 1);
    DBGridDetay = Bilesen<QTableView>(QStringLiteral("DBGridDetay"));
    DBGridDetay->setMinimumHeight(DBGridDetay->fontMetrics().lineSpacing() * 7 + 16);
    DBGridDetay->setMaximumHeight(QWIDGETSIZE_MAX);

    DugmeCubugunuKur(dikey);
    StatusBar1 = makeStatusBar(kIslemYapan, {QStringLiteral("F4:Tablo F10:Hesap")});
    dikey->addWidget(StatusBar1);

    auto* baglayici = new Binder(Dekont(), this);
    bindForm(*baglayici, form_, [this](const QString& ad) { return dm_.DatasetBul(ad); });
    setForm(&form_, baglayici);
    if (auto* h = DBGridDetay->horizontalHeader())
        h->setSectionResizeMode(QHeaderView::Stretch);

    resize(EkranGenisligineSigdir(kPencereGenisligi), EkranYuksekligineSigdir(kPencereYuksekligi));
}

void TfrmDekont::AracCubugunuKur(QVBoxLayout* dikey)
{
    auto* cubuk = new QFrame(this);
    cubuk->setObjectName(QStringLiteral("AdvToolBar1"));
    cubuk->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(cubuk);
    h->setContentsMargins(4, 2, 4, 2);
    AdvGlowButtonOngoruntu = commandButton(QStringLiteral("Dekont Ön&görüntü"), "AdvGlowButtonOngoruntu", cubuk);
    AdvGlowButtonYaz = commandButton(QStringLiteral("&Dekont Yaz"), "AdvGlowButtonYaz", cubuk);
    CheckBoxOngoruntuYaz = new QCheckBox(QStringLiteral("Dekont yazım öngörüntülü"), cubuk);
    CheckBoxOngoruntuYaz->setObjectName(QStringLiteral("CheckBoxOngoruntuYaz"));
    AdvGlowButtonMarjin = commandButton(QStringLiteral("&Marjin Ayar"), "AdvGlowButtonMarjin", cubuk);
    AdvGlowButtonNot = commandButton(QStringLiteral("     &Not     "), "AdvGlowButtonNot", cubuk);
    for (QWidget* w : std::initializer_list<QWidget*>{AdvGlowButtonOngoruntu, AdvGlowButtonYaz, CheckBoxOngoruntuYaz,
                                                      AdvGlowButtonMarjin, AdvGlowButtonNot})
        h->addWidget(w);
    h->addStretch(1);
    dikey->addWidget(cubuk);
}

void TfrmDekont::DugmeCubugunuKur(QVBoxLayout* dikey)
{
    auto* cubuk = new QFrame(this);
    cubuk->setObjectName(QStringLiteral("PanelDugmeler"));
    SaveCloseRow satir = saveCloseRow(this, ButtonPlacement::Apart, true);
    satir.layout->setContentsMargins(4, 2, 4, 2);
    BitBtnKaydet = satir.save;
    BitBtnKapat = satir.close;
    BitBtnUstYazi = commandButton(QStringLiteral("Üs&t Yazı Dök"), "BitBtnUstYazi", cubuk);
    BitBtnUstYazi2 = commandButton(QStringLiteral("Üs&t Yazı Dök (2)"), "BitBtnUstYazi2", cubuk);
    CheckBoxTekrarTopla = new QCheckBox(QStringLiteral("Ödendi işaretlileri de döküm toplamına dahil et"), cubuk);
    CheckBoxTekrarTopla->setObjectName(QStringLiteral("CheckBoxTekrarTopla"));
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnUstYazi, BitBtnUstYazi2, CheckBoxTekrarTopla})
        satir.addLeft(w);
    cubuk->setLayout(satir.layout);
    dikey->addWidget(cubuk);
}

} // namespace kf
