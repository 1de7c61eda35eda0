// Creation of the invoice screen and its frame: menu, tool bar, the scroll box
// with the blocks of the layout, button bar and status bar.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "core/helpers/EkranSigdir.h"
#include "invoicing/screen/FaturaYerlesimleri.h"
#include "platform/ui/ScrollBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kf {

namespace {

// Design width of the window; EkraniKur passes it through EkranGenisligineSigdir before resizing.
constexpr int kPencereGenisligi = 1010;

// Creator and last updater, one after the other in panel 1.
const AuditColumns kIslemYapan{"FTOLUSTURAN", "FTOLUSTURMAZAMANI", "FTGUNCELLEYEN", "FTGUNCELLEMEZAMANI",
                               "Oluşt.: ", " Son Günc.: "};

} // namespace

// FormCreate is called last, once the object name, title and modal flag are in place.
TfrmFatura::TfrmFatura(TDM1& dm, QWidget* parent) : DocumentScreen(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmFatura"));
    setWindowTitle(QStringLiteral("Fatura"));
    setModal(true);
    FormCreate();
}

TfrmFatura::~TfrmFatura()
{
    // Hidden first: a focused edit's leave handlers run while the form is whole.
    hide();
}

// Precondition: the module's AQFatura must be non-null, since it is dereferenced without a check.
Dataset& TfrmFatura::Fatura()
{
    return *dm_.AQFatura;
}

// The null check makes this false while CheckBox1 is not set.
bool TfrmFatura::OngoruntuYaz() const
{
    return CheckBox1 && CheckBox1->isChecked();
}

// The same null-guarded read for the Tazele check box, which asks for the e-document PDF to be
// fetched from the server again.
bool TfrmFatura::Tazele() const
{
    return CheckBoxTazele && CheckBoxTazele->isChecked();
}

// Looks up the widget shown for a column: first the form's described fields, taking the first
// widget when a column has several, then the free rows by name. Example: "FTSERBEST3KODU" matches
// row 3's KODU name and returns that row's code edit. The loop matches no TC column, and a column
// found nowhere gives nullptr.
QWidget* TfrmFatura::AlanWidget(const QString& sutun) const
{
    if (const auto alanlar = form_.fieldsOf(sutun); !alanlar.empty())
        return alanlar.front()->widget;
    for (const auto& [n, s] : form_.SerbestSatirlar()) {
        if (SerbestSutun(n, "STR") == sutun)
            return s.aciklama;
        if (SerbestSutun(n, "KODU") == sutun)
            return s.kod;
        if (SerbestSutun(n, "DEGER") == sutun)
            return s.tutar;
    }
    return nullptr;
}

// Null when row n was not built for this layout.
const SerbestSatirWidgetlari* TfrmFatura::SerbestSatir(int n) const
{
    const auto it = form_.SerbestSatirlar().find(n);
    return it == form_.SerbestSatirlar().end() ? nullptr : &it->second;
}

void TfrmFatura::EkraniKur()
{
    // The screen's one vertical layout, edge to edge: menu bar, tool bar, scroll box, button bar
    // and status bar, in that order.
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(2);

    auto* menu = new QMenuBar(this);
    Islemler = menu->addMenu(QStringLiteral("İşlemler"));
    AzamiUcretKontrolMenu = Islemler->addAction(QStringLiteral("A.Ü.T. Azami Ücret Kontrol..."));
    AzamiUcretKontrolMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    eFaturaUBLXMLGoster1 = Islemler->addAction(QStringLiteral("eFaturaUBLXML Göster..."));
    eFaturaUBLXMLGoster1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    eFaturaGidenXMLGster1 = Islemler->addAction(QStringLiteral("eFatura Giden XML Göster..."));
    eFaturaGidenXMLGster1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    // Window context, together with adding the actions to the screen itself, lets the Shift+F9,
    // Shift+F5 and Shift+F6 shortcuts fire wherever the focus is inside this window.
    for (QAction* a : Islemler->actions())
        a->setShortcutContext(Qt::WindowShortcut);
    addActions(Islemler->actions());
    dikey->setMenuBar(menu);

    AracCubugunuKur(dikey);

    ScrollBox1 = addScrollBox(this, [this](QWidget* icerik, QVBoxLayout* bloklar) {
        bloklar->setContentsMargins(1, 4, 1, 4);
        bloklar->setSpacing(4);
        // Common blocks in their fixed order, then the block of layout faturaTuru_, then
        // PanelAciklama last, the order OrtakBloklar describes.
        for (const char* ad : {"Panel4", "PanelDosya", "Panel6", "Panel7"})
            bloklar->addWidget(form_.buildBlock(OrtakBlok(ad), icerik));
        LayoutAlani = form_.YerlesimBlokuKur(YerlesimTanimiGetir(faturaTuru_), icerik);
        bloklar->addWidget(LayoutAlani);
        PanelAciklama = form_.buildBlock(OrtakBlok("PanelAciklama"), icerik);
        bloklar->addWidget(PanelAciklama);
    });
    // Stretch factor 1: the scroll box takes all the height the bars leave over.
    dikey->addWidget(ScrollBox1, 1);

    DugmeCubugunuKur(dikey);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    DurumPaneli0 = new QLabel(StatusBar1);
    DurumPaneli0->setObjectName(QStringLiteral("DurumPaneli0"));
    DurumPaneli0->setMinimumWidth(280);
    DurumPaneli1 = new QLabel(StatusBar1);
    DurumPaneli1->setObjectName(QStringLiteral("DurumPaneli1"));
    StatusBar1->addWidget(DurumPaneli0);
    StatusBar1->addWidget(DurumPaneli1, 1);
    dikey->addWidget(StatusBar1);
    // Creator and last updater both go to DurumPaneli1, one after the other with the prefixes from
    // kIslemYapan.
    setAuditPanels(kIslemYapan, DurumPaneli1, DurumPaneli1);

    // These widgets come from the block descriptions, so they are fetched by name after the blocks
    // are set up; the e-mail label is found under the name LabelDBComboBox1.
    LabelFaturaTipi = Bilesen<QLabel>(QStringLiteral("LabelFaturaTipi"));
    DBComboBox1 = Bilesen<QComboBox>(QStringLiteral("DBComboBox1"));
    LabelEPosta = Bilesen<QLabel>(QStringLiteral("LabelDBComboBox1"));

    // The height follows the layout shown, so each FaturaTuru opens at its own size, fitted to the
    // screen.
    resize(EkranGenisligineSigdir(kPencereGenisligi), EkranYuksekligineSigdir(YerlesimTanimiGetir(faturaTuru_).pencereYuksekligi));
}

void TfrmFatura::AracCubugunuKur(QVBoxLayout* dikey)
{
    auto* cubuk = new QFrame(this);
    cubuk->setObjectName(QStringLiteral("AdvToolBar1"));
    cubuk->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(cubuk);
    h->setContentsMargins(4, 2, 4, 2);
    AdvGlowButton1 = commandButton(QStringLiteral("Fatura Ön&görüntü"), "AdvGlowButton1", cubuk);
    AdvGlowButton2 = commandButton(QStringLiteral("&Fatura Yaz"), "AdvGlowButton2", cubuk);
    AdvGlowButton3 = commandButton(QStringLiteral("&Marjin Ayar"), "AdvGlowButton3", cubuk);
    CheckBoxTazele = new QCheckBox(QStringLiteral("Tazele"), cubuk);
    CheckBoxTazele->setObjectName(QStringLiteral("CheckBoxTazele"));
    CheckBoxTazele->setToolTip(QStringLiteral("eFatura, eArsiv pdf dosyasını sunucudan yeniden getir"));
    AdvGlowButton4 = commandButton(QStringLiteral("      &Not     "), "AdvGlowButton4", cubuk);
    AdvGlowButton5 = commandButton(QStringLiteral("&Hesap Log"), "AdvGlowButton5", cubuk);
    AdvGlowButton6 = commandButton(QStringLiteral("Ek Dosyalar"), "AdvGlowButton6", cubuk);
    CheckBox1 = new QCheckBox(QStringLiteral("Fatura öngt. yaz"), cubuk);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Added left to right in this order; the stretch after them keeps the bar's controls packed to
    // the left.
    for (QWidget* w : std::initializer_list<QWidget*>{AdvGlowButton1, AdvGlowButton2, AdvGlowButton3, CheckBoxTazele,
                                                      AdvGlowButton4, AdvGlowButton5, AdvGlowButton6, CheckBox1})
        h->addWidget(w);
    h->addStretch(1);
    dikey->addWidget(cubuk);
}

void TfrmFatura::DugmeCubugunuKur(QVBoxLayout* dikey)
{
    auto* cubuk = new QFrame(this);
    cubuk->setObjectName(QStringLiteral("PanelDugmeler"));
    // BitBtn2 becomes the save button and BitBtn1 the close button, in the order saveCloseRow
    // takes their names.
    SaveCloseRow satir = saveCloseRow(this, ButtonPlacement::Apart, false, QStringLiteral("BitBtn2"),
                                      QStringLiteral("BitBtn1"));
    satir.layout->setContentsMargins(4, 2, 4, 2);
    BitBtn2 = satir.save;
    BitBtn1 = satir.close;
    BitBtn10 = commandButton(QStringLiteral("Fatura &Gönder"), "BitBtn10", cubuk);
    BitBtn11 = commandButton(QStringLiteral("Fatura Durumu Sor"), "BitBtn11", cubuk);
    BitBtn12 = commandButton(QStringLiteral("Gön.e-Arşiv İptal Et"), "BitBtn12", cubuk);
    BitBtn17 = commandButton(QStringLiteral("Tkr.Gön."), "BitBtn17", cubuk);
    BitBtn17->setToolTip(QStringLiteral("Hatalı faturayı taslak faturalara düşür ve tekrar gönder"));
    BitBtn13 = commandButton(QStringLiteral("eFaturaUBLXML"), "BitBtn13", cubuk);
    SpeedButton1 = commandButton(QStringLiteral("▼"), "SpeedButton1", cubuk);
    SpeedButton1->setToolTip(QStringLiteral("Beyanname bilgileri sayfası sonu"));
    SpeedButton2 = commandButton(QStringLiteral("▲"), "SpeedButton2", cubuk);
    SpeedButton2->setToolTip(QStringLiteral("Beyanname bilgileri sayfası başı"));
    // The invoice sending commands go on the left of the row, the two page arrows on the right.
    for (QPushButton* d : {BitBtn10, BitBtn11, BitBtn12, BitBtn17, BitBtn13})
        satir.addLeft(d);
    for (QPushButton* d : {SpeedButton1, SpeedButton2})
        satir.addRight(d);
    cubuk->setLayout(satir.layout);
    dikey->addWidget(cubuk);

    // Only the save button is wired here, passing itself as the sender.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn2); });
}

} // namespace kf
