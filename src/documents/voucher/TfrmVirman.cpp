#include "documents/voucher/TfrmVirman.h"

#include "core/DM1.h"
#include "core/helpers/GununTarihi.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "documents/shared/BelgeEkranParcalari.h"
#include "documents/voucher/rules/VirmanKurallari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kf {

namespace {

const form::ChoiceItem kDovizler[] = {{"TRY", "1"}, {"USD", "2"}, {"EUR", "3"}};

// The read-only address of one side, from the dataset's calculated fields.
form::Group firmaGrubu(const char* ad, const char* baslik, const char* dugme, const char* silDugmesi, const char* adi,
                       const char* cadde, const char* postaKodu, const char* ilIlce, const char* ulke,
                       const char* vergiDairesi, const char* vergiNo)
{
    const unsigned ro = form::ReadOnly;
    return {ad, baslik,
            {secimli(form::text(adi, "Firma", ro, nullptr, 60), dugme), form::button(silDugmesi, "X", form::SameLine),
             form::text(cadde, "Adres", ro), form::text(postaKodu, "Posta Kodu", ro, nullptr, 10),
             form::text(ilIlce, "İl İlçe", ro | form::SameLine), form::text(ulke, "Ülke", ro),
             form::text(vergiDairesi, "Vergi Dairesi", ro), form::text(vergiNo, "Vergi No", ro | form::SameLine, nullptr, 20)}};
}

const form::Block kVirman{
    "PanelVirman", "transfer",
    {{"GroupUst", nullptr,
      {form::integer("FTVSIRANO", "Virman Sıra No"),
       form::date("FTVTARIH", "Tarih", nullptr, "SpeedButtonTarih", form::SameLine),
       form::choice("FTVLIRATURU", " Döviz ", kDovizler, form::SameLine, "RadioGroupDoviz")}},
     firmaGrubu("GroupCikis", "Çıkış Yapılacak Firma (Borç Yazılacak Firma)", "SpeedButtonCikis", "SpeedButtonCikisSil",
                "FTVAKTARANFIRMAADISTR", "FTVAKTARANFIRMACADDESTR", "FTVAKTARANFIRMAPOSTAKODUSTR",
                "FTVAKTARANFIRMAILILCESTR", "FTVAKTARANFIRMAULKESTR", "FTVAKTARANFIRMAVERGIDAIRESISTR",
                "FTVAKTARANFIRMAVERGINOSTR"),
     firmaGrubu("GroupGiris", "Giriş Yapılacak Firma (Tahsilat Yazılacak Firma)", "SpeedButtonGiris",
                "SpeedButtonGirisSil", "FTVAKTARILANFIRMAADISTR", "FTVAKTARILANFIRMACADDESTR",
                "FTVAKTARILANFIRMAPOSTAKODUSTR", "FTVAKTARILANFIRMAILILCESTR", "FTVAKTARILANFIRMAULKESTR",
                "FTVAKTARILANFIRMAVDAIRESISTR", "FTVAKTARILANFIRMAVERGINOSTR"),
     {"GroupTutar", nullptr,
      {form::amount("FTVTUTAR", "Virman TUTAR", form::Signed), form::label("(TRY = 2009 yılı TL)", form::SameLine),
       form::text("FTVACIKLAMA", "Açıklama", form::ReadOnly), form::memo("FTVNOT", "Not")}}}};

const char* kBorcluId = "FTVAKTARANFIRMAID";
const char* kAlacakliId = "FTVAKTARILANFIRMAID";

// A memo typed in Turkish capitals, the caret kept where it was.
void buyukHarfMemo(QPlainTextEdit* m)
{
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m] {
        const QString metin = m->toPlainText();
        const QString buyuk = TurkceBuyukHarfeCevir(metin);
        if (buyuk == metin)
            return;
        const int imlec = m->textCursor().position();
        m->setPlainText(buyuk);
        QTextCursor t = m->textCursor();
        t.setPosition(std::min(imlec, int(buyuk.size())));
        m->setTextCursor(t);
    });
}

} // namespace

TfrmVirman::TfrmVirman(TDM1& dm, bool yeniKayit, QWidget* parent) : DocumentScreen(parent), YeniKayit(yeniKayit), dm_(dm)
{
    setWindowTitle(QStringLiteral("Virman"));
    Pencereler.FirmaSec = AdresSecimi(0);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 6, 6, 2);
    ana->addWidget(form_.buildBlock(kVirman, this));
    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Apart);
    ana->addLayout(dugmeler.layout);
    ana->addWidget(makeStatusBar({"FTVOLUSTURAN", "FTVOLUSTURMAZAMANI", "FTVGUNCELLEYEN", "FTVGUNCELLEMEZAMANI"},
                                 {QStringLiteral("F4:Tablo")}));
    auto* binder = new Binder(document(), this);
    bindForm(*binder, form_);
    setForm(&form_, binder);
    if (auto* m = qobject_cast<QPlainTextEdit*>(fieldWidget(QStringLiteral("FTVNOT"))))
        buyukHarfMemo(m);

    connect(dugmeler.save, &QPushButton::clicked, this, command([this] { Kaydet(); }));
    for (const bool borclu : {true, false}) {
        const QString ad = borclu ? QStringLiteral("SpeedButtonCikis") : QStringLiteral("SpeedButtonGiris");
        if (const form::BuiltField* b = form_.byName(ad); b && b->pickButton)
            connect(b->pickButton, &QAbstractButton::clicked, this, command([this, borclu] { FirmaSec(borclu); }));
        connect(findChild<QPushButton*>(ad + QStringLiteral("Sil")), &QPushButton::clicked, this,
                command([this, borclu] { FirmaTemizle(borclu); }));
    }
    connect(findChild<QPushButton*>(QStringLiteral("SpeedButtonTarih")), &QPushButton::clicked, this,
            command([this] { BugununTarihi(); }));
    addPickKey(this, [this] { SecimTusu(); });

    Dataset& v = document();
    if (YeniKayit) {
        if (!v.isOpen()) {
            v.setSql(Select{.from = {QStringLiteral("FTVIRMAN")}, .where = {QStringLiteral("FTVIRMANID = 0")}});
            v.open();
        }
        const QDateTime simdi = Pencereler.Saat.now();
        // A pool that gives no number says why; the transfer opens all the
        // same and its save says it again.
        std::optional<int> no;
        runCommand([&] { no = kVirmanHavuzu.propose(*dm_.ADOConnection1, simdi.date().year()).no; });
        v.append();
        v.field(QStringLiteral("FTVTARIH")).setDateTime(QDateTime(simdi.date(), QTime(0, 0)));
        if (no)
            v.field(QStringLiteral("FTVSIRANO")).setInteger(*no);
        v.field(QString::fromLatin1(kBorcluId)).setInteger(0);
        v.field(QString::fromLatin1(kAlacakliId)).setInteger(0);
        // The old lira is no currency of a new transfer: TRY stands in for it.
        v.field(QStringLiteral("FTVLIRATURU")).setInteger(dm_.Sabit.LiraTuru >= 1 && dm_.Sabit.LiraTuru <= 3 ? dm_.Sabit.LiraTuru : 1);
        v.field(QStringLiteral("FTVOLUSTURAN")).setString(dm_.Kullanici.KullaniciLOGON);
        v.field(QStringLiteral("FTVGUNCELLEYEN")).setString(dm_.Kullanici.KullaniciLOGON);
        v.field(QStringLiteral("FTVOLUSTURMAZAMANI")).setDateTime(simdi);
        v.field(QStringLiteral("FTVGUNCELLEMEZAMANI")).setDateTime(simdi);
    } else {
        v.edit();
    }
    IslemYapanGoster();
}

TfrmVirman::~TfrmVirman() = default;

Dataset& TfrmVirman::document() { return *dm_.AQFTVirman; }

void TfrmVirman::showEvent(QShowEvent* e)
{
    DocumentScreen::showEvent(e);
    if (QWidget* w = fieldWidget(QStringLiteral("FTVTARIH")))
        w->setFocus();
}

void TfrmVirman::aciklamaYaz()
{
    Dataset& v = document();
    const int borclu = int(v.field(QString::fromLatin1(kBorcluId)).asInteger());
    const int alacakli = int(v.field(QString::fromLatin1(kAlacakliId)).asInteger());
    v.field(QStringLiteral("FTVACIKLAMA"))
        .setString(VirmanAciklamasi(borclu, borclu > 0 ? FirmaAdiGetir(QString::number(borclu)) : QString(), alacakli,
                                    alacakli > 0 ? FirmaAdiGetir(QString::number(alacakli)) : QString()));
}

void TfrmVirman::FirmaSec(bool borclu)
{
    Dataset& v = document();
    const QString sutun = QString::fromLatin1(borclu ? kBorcluId : kAlacakliId);
    const int id = Pencereler.FirmaSec(v.field(sutun).asString()).trimmed().toInt();
    if (!v.isEditing())
        v.edit();
    v.field(sutun).setInteger(id);
    if (id > 0)
        aciklamaYaz();
}

void TfrmVirman::FirmaTemizle(bool borclu)
{
    Dataset& v = document();
    if (!v.isEditing())
        v.edit();
    v.field(QString::fromLatin1(borclu ? kBorcluId : kAlacakliId)).setInteger(0);
    aciklamaYaz();
}

bool TfrmVirman::Kaydet()
{
    Dataset& v = document();
    std::vector<FailedCheck> hatalar;
    for (const VirmanHatasi& h : VirmanKontrolleri(int(v.field(QString::fromLatin1(kBorcluId)).asInteger()),
                                                   int(v.field(QString::fromLatin1(kAlacakliId)).asInteger()),
                                                   v.field(QStringLiteral("FTVTUTAR")).asMoney()))
        hatalar.push_back({FailedCheck::Error, h.mesaj, h.odak});
    if (!passChecks(hatalar))
        return false;
    const qint64 gosterilen = v.field(QStringLiteral("FTVSIRANO")).asInteger();
    const bool yeni = YeniKayit;
    if (!runOnFields([&] { VirmanKaydet(*dm_.ADOConnection1, v, {yeni, dm_.Kullanici.KullaniciLOGON, Pencereler.Saat.now()}); }))
        return false;
    YeniKayit = false;
    Kaydedildi = true;
    if (const QString m = NumaraDegistiMesaji({}, gosterilen, {{}, int(v.field(QStringLiteral("FTVSIRANO")).asInteger()), {}});
        yeni && !m.isEmpty())
        showInfoMessage(m);
    showInfoMessage(QStringLiteral("Bilgiler kaydedildi!"));
    IslemYapanGoster();
    return true;
}

void TfrmVirman::BugununTarihi()
{
    GununTarihiYaz(document(), QStringLiteral("FTVTARIH"), fieldWidget(QStringLiteral("FTVTARIH")), Pencereler.Saat.today());
}

bool TfrmVirman::SecimTusu()
{
    static const char* const kFirmaDugmeleri[] = {"SpeedButtonCikis", "SpeedButtonGiris"};
    return clickFocusedPickButton(form_, kFirmaDugmeleri);
}

} // namespace kf
