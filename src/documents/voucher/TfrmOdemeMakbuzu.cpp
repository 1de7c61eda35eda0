#include "documents/voucher/TfrmOdemeMakbuzu.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/GununTarihi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "documents/shared/BelgeEkranParcalari.h"
#include "documents/shared/BelgeYazimi.h"
#include "documents/voucher/TfrmOdemeMakbuzuDetail.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RecordNavigator.h"
#include "platform/Select.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

const form::GridColumn kSatirSutunlari[] = {{"ODEMETURUSTR", "Ödeme Türü"},
                                           {"NAKITMAKBUZNO", "Nakit - Makbuz No"},
                                           {"BHBANKAADI", "Banka - Adı", form::Align::Left, true},
                                           {"BHBANKAHESAPNO", "Banka - Hesap No"},
                                           {"CEKNO", "Çek - No"},
                                           {"CEKTAHSILTARIHI", "Çek - Tahsil Tarihi"},
                                           {"TUTAR", "TUTAR", form::Align::Right}};

const form::Block kUst{
    "PanelUst", "voucher",
    {{"GroupUst", nullptr,
      {form::integer("FTODEMEMAKBUZUID", "Kayıt No", form::ReadOnly),
       form::date("TARIHI", "Tarihi", nullptr, "SpeedButtonTarih", form::SameLine),
       secimli(form::text(nullptr, "Cari Firma", form::ReadOnly, "EditFirmaAdi"), "SpeedButtonFirma"),
       form::button("SpeedButtonFirmaSil", "X", form::SameLine),
       form::text(nullptr, "Vergi No", form::ReadOnly | form::SameLine, "EditVergiNo", 15),
       form::text("ACIKLAMA", "Açıklama"), form::amount("TUTAR", "Toplam Tutar", form::ReadOnly),
       form::widened(form::text("OLUSTURMAZAMANI", "Giriş Zamanı", form::ReadOnly), 19),
       form::text("OLUSTURAN", "Giriş Yapan Kullanıcı", form::ReadOnly | form::SameLine, nullptr, 12),
       form::widened(form::text("SONGUNCELLEMEZAMANI", "Güncelleme Zamanı", form::ReadOnly), 19),
       form::text("SONGUNCELLEYEN", "Son Güncelleyen", form::ReadOnly | form::SameLine, nullptr, 12)}},
     {"GroupDetay", "Ödeme Makbuzu Detayları",
      {form::grid("Satirlar", nullptr, "DBGridSatirlar", kSatirSutunlari),
       form::navigator("Satirlar", "DBNavigatorSatirlar"), form::button("BtnSatirYeni", "Yeni (F6)", form::SameLine),
       form::button("BtnSatirDuzenle", "Düzenle (F2)", form::SameLine),
       form::button("BtnSatirSil", "Sil (F9)", form::SameLine)}}}};

} // namespace

TfrmOdemeMakbuzu::TfrmOdemeMakbuzu(TDM1& dm, QWidget* parent) : DocumentScreen(parent), dm_(dm)
{
    setWindowTitle(QStringLiteral("Ödeme Makbuzu"));
    setAskOnClose(false);
    Pencereler.FirmaSec = AdresSecimi(7);
    Pencereler.SatirGir = [this](bool yeni) {
        TfrmOdemeMakbuzuDetail d(dm_, yeni, this);
        d.Saat = Pencereler.Saat;
        d.exec();
    };

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 2);
    ana->addWidget(form_.buildBlock(kUst, this), 1);
    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Apart);
    ana->addLayout(dugmeler.layout);
    auto* durum = new QStatusBar(this);
    durum->setSizeGripEnabled(false);
    durum->addWidget(new QLabel(QStringLiteral("F4:Tablo"), durum));
    ana->addWidget(durum);

    auto* binder = new Binder(document(), this);
    bindForm(*binder, form_, [this](const QString&) { return &Satirlar(); });
    setForm(&form_, binder);
    BuyukHarfYaz(qobject_cast<QLineEdit*>(fieldWidget(QStringLiteral("ACIKLAMA"))));
    EditFirmaAdi = findChild<QLineEdit*>(QStringLiteral("EditFirmaAdi"));
    EditVergiNo = findChild<QLineEdit*>(QStringLiteral("EditVergiNo"));
    GridSatirlar = findChild<QTableView*>(QStringLiteral("DBGridSatirlar"));
    NavigatorSatirlar = findChild<RecordNavigator*>(QStringLiteral("DBNavigatorSatirlar"));
    BtnSatirYeni = findChild<QPushButton*>(QStringLiteral("BtnSatirYeni"));
    BtnSatirDuzenle = findChild<QPushButton*>(QStringLiteral("BtnSatirDuzenle"));
    BtnSatirSil = findChild<QPushButton*>(QStringLiteral("BtnSatirSil"));
    GridSatirlar->setFixedHeight(GridSatirlar->fontMetrics().lineSpacing() * 10 + 16);

    connect(dugmeler.save, &QPushButton::clicked, this, command([this] { Kaydet(); }));
    if (const form::BuiltField* b = form_.byName(QStringLiteral("SpeedButtonFirma")); b && b->pickButton)
        connect(b->pickButton, &QAbstractButton::clicked, this, command([this] { FirmaSec(); }));
    connect(findChild<QPushButton*>(QStringLiteral("SpeedButtonFirmaSil")), &QPushButton::clicked, this,
            command([this] { FirmaTemizle(); }));
    connect(findChild<QPushButton*>(QStringLiteral("SpeedButtonTarih")), &QPushButton::clicked, this,
            command([this] { BugununTarihi(); }));
    SatirKomutlariniBagla(this, {GridSatirlar, BtnSatirYeni, BtnSatirDuzenle, BtnSatirSil, [this] { SatirYeni(); },
                                 [this] { SatirDuzenle(); }, [this] { SatirSil(); }});
    addPickKey(this, [this] { SecimTusu(); });

    // Opening.
    Dataset& v = document();
    yeniAcildi_ = dm_.YeniOdemeMakbuzu;
    Satirlar().close();
    if (yeniAcildi_) {
        if (!v.isOpen()) {
            v.setSql(Select{.from = {QStringLiteral("FTODEMEMAKBUZU")},
                            .where = {QStringLiteral("FTODEMEMAKBUZUID = 0")}});
            v.open();
        }
        v.append();
        v.field(QStringLiteral("TARIHI")).setDateTime(QDateTime(Pencereler.Saat.today(), QTime(0, 0)));
        v.field(QStringLiteral("OLUSTURAN")).setString(dm_.Kullanici.KullaniciLOGON);
        v.field(QStringLiteral("OLUSTURMAZAMANI")).setDateTime(Pencereler.Saat.now());
    } else {
        v.edit();
        firmaGoster();
        satirlariAc();
    }
    const bool acik = Satirlar().isOpen();
    for (QWidget* w : {static_cast<QWidget*>(GridSatirlar), static_cast<QWidget*>(NavigatorSatirlar),
                       static_cast<QWidget*>(BtnSatirYeni),
                       static_cast<QWidget*>(BtnSatirDuzenle), static_cast<QWidget*>(BtnSatirSil)})
        w->setEnabled(acik);
    resize(900, 560);
}

TfrmOdemeMakbuzu::~TfrmOdemeMakbuzu() = default;

Dataset& TfrmOdemeMakbuzu::document() { return *dm_.AQOdemeMakbuzu; }
Dataset& TfrmOdemeMakbuzu::Satirlar() const { return *dm_.AQOdemeMakbuzuDetail; }

void TfrmOdemeMakbuzu::showEvent(QShowEvent* e)
{
    DocumentScreen::showEvent(e);
    if (QWidget* w = fieldWidget(QStringLiteral("TARIHI")))
        w->setFocus();
}

void TfrmOdemeMakbuzu::closeDocument()
{
    Satirlar().close();
}

void TfrmOdemeMakbuzu::satirlariAc()
{
    Dataset& s = Satirlar();
    s.reopen(QStringLiteral("FTODEMEMAKBUZUID"), document().field(QStringLiteral("FTODEMEMAKBUZUID")).asInteger());
    s.field(QStringLiteral("TUTAR")).setDisplayFormat(QStringLiteral("###,###,###,###,###,###.00"));
    s.field(QStringLiteral("CEKTAHSILTARIHI")).setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    for (QWidget* w : {static_cast<QWidget*>(GridSatirlar), static_cast<QWidget*>(NavigatorSatirlar),
                       static_cast<QWidget*>(BtnSatirYeni),
                       static_cast<QWidget*>(BtnSatirDuzenle), static_cast<QWidget*>(BtnSatirSil)})
        w->setEnabled(true);
}

void TfrmOdemeMakbuzu::firmaGoster()
{
    const qint64 id = document().field(QStringLiteral("ADRESID")).asInteger();
    Adres = id > 0 ? AdresBilgisiGetir(id) : AdresTekType{};
    EditFirmaAdi->setText(id > 0 ? Adres.Isim : QString());
    EditVergiNo->setText(id > 0 ? Adres.VergiNo : QString());
}

void TfrmOdemeMakbuzu::FirmaSec()
{
    Dataset& v = document();
    const int id = Pencereler.FirmaSec(v.field(QStringLiteral("ADRESID")).asString()).trimmed().toInt();
    if (!v.isEditing())
        v.edit();
    v.field(QStringLiteral("ADRESID")).setInteger(id);
    if (id > 0)
        firmaGoster();
}

void TfrmOdemeMakbuzu::FirmaTemizle()
{
    Dataset& v = document();
    if (!v.isEditing())
        v.edit();
    v.field(QStringLiteral("ADRESID")).setInteger(0);
    EditFirmaAdi->clear();
    EditVergiNo->clear();
}

bool TfrmOdemeMakbuzu::Kaydet()
{
    const bool tamam = runCommand([this] {
        Dataset& v = document();
        // A voucher opened as new stays new while the screen is open: its saves write no updater.
        BelgeYazimi(dm_, kOdemeMakbuzuBelgesi, v, yeniAcildi_ ? LastUpdate::Never : LastUpdate::Always,
                    Pencereler.Saat)
            .run([&] {
                if (v.field(QStringLiteral("TARIHI")).isNull())
                    v.field(QStringLiteral("TARIHI")).setDateTime(QDateTime(Pencereler.Saat.today(), QTime(0, 0)));
            });
        Kaydedildi = true;
        showInfoMessage(QStringLiteral("Ödeme makbuzu kaydedildi."));
        satirlariAc();
    });
    if (tamam)
        if (QWidget* w = fieldWidget(QStringLiteral("TARIHI")))
            w->setFocus();
    return tamam;
}

void TfrmOdemeMakbuzu::satirIslemi(const std::function<void()>& islem)
{
    // The line window and the delete write the line and the voucher's total
    // together (the updater only when the lines changed).
    DetayAdet = Satirlar().recordCount();
    DetayToplam = document().field(QStringLiteral("TUTAR")).asMoney();
    islem();
}

void TfrmOdemeMakbuzu::SatirYeni()
{
    if (Satirlar().isOpen())
        satirGir(true);
}

void TfrmOdemeMakbuzu::SatirDuzenle()
{
    if (Satirlar().isOpen() && !Satirlar().isEmpty())
        satirGir(false);
}

void TfrmOdemeMakbuzu::satirGir(bool yeni)
{
    satirIslemi([this, yeni] {
        dm_.YeniOdemeMakbuzuDetail = yeni;
        // However the window ended (a failure while it opened, too), no
        // unsaved line stays behind it.
        const auto birak = qScopeGuard([this] {
            if (Satirlar().isOpen() && Satirlar().isEditing())
                Satirlar().cancel();
        });
        Pencereler.SatirGir(yeni);
    });
}

void TfrmOdemeMakbuzu::SatirSil()
{
    if (!Satirlar().isOpen() || Satirlar().isEmpty())
        return;
    satirIslemi([this] {
        if (!askYesNo(QStringLiteral("Kayıt silinsin mi?")))
            return;
        runCommand([this] {
            BelgeYazimi(dm_, kOdemeMakbuzuBelgesi, document(), LastUpdate::IfLinesChanged, Pencereler.Saat)
                .run([this] { Satirlar().remove(); });
        });
    });
}

void TfrmOdemeMakbuzu::BugununTarihi()
{
    GununTarihiYaz(document(), QStringLiteral("TARIHI"), fieldWidget(QStringLiteral("TARIHI")), Pencereler.Saat.today());
}

bool TfrmOdemeMakbuzu::SecimTusu()
{
    static const char* const kFirmaDugmesi[] = {"SpeedButtonFirma"};
    return clickFocusedPickButton(form_, kFirmaDugmesi);
}

} // namespace kf
