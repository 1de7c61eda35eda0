#include "documents/expense/GiderBelgesiEkrani.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/GununTarihi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "documents/expense/TfrmGiderFisiTuruSec.h"
#include "documents/expense/rules/GiderTutarlari.h"
#include "documents/shared/BelgeYazimi.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/SaveCloseRow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kf {

namespace {

const AuditColumns kDenetim{"OLUSTURAN", "OLUSTURMAZAMANI", "SONGUNCELLEYEN", "SONGUNCELLEMEZAMANI"};

// Runs `is` when the watched edit loses the focus (after the binder took what was typed).
class Ayrilinca : public QObject {
public:
    Ayrilinca(QWidget* w, std::function<void()> is) : QObject(w), is_(std::move(is)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            runCommand(is_);
        return false;
    }

private:
    std::function<void()> is_;
};

} // namespace

GiderBelgesiEkrani::GiderBelgesiEkrani(TDM1& dm, const GiderBelgesiTanimi& tanim, QWidget* parent)
    : DocumentScreen(parent)
    , dm_(dm)
    , tanim_(tanim)
{
    setWindowTitle(QString::fromUtf8(tanim.baslik));
    setAskOnClose(false);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(form_.buildBlock(*tanim.blok, this));
    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Apart);
    ana->addLayout(dugmeler.layout);
    ana->addWidget(makeStatusBar(kDenetim, {QStringLiteral("F4:Tablo F10:Hesap")}));

    for (const form::BuiltField& b : form_.fields())
        if (b.def->kind == form::Kind::Text && !(b.def->flags & form::ReadOnly))
            if (auto* e = qobject_cast<QLineEdit*>(b.widget))
                BuyukHarfYaz(e);

    TurSecici = [this](const QString& mevcut) {
        TfrmGiderFisiTuruSec s(dm_, this);
        s.FisTuruKodu = mevcut;
        s.exec();
        return s.FisTuruKodu;
    };

    Dataset& d = document();
    if (!d.isOpen())
        d.open();
    yeni_ = dm.*tanim.yeniBayragi;
    if (yeni_) {
        d.append();
        d.field(QStringLiteral("OLUSTURAN")).setString(dm.Kullanici.KullaniciLOGON);
        d.field(QStringLiteral("OLUSTURMAZAMANI")).setDateTime(Saat.now());
        d.field(QStringLiteral("DEMIRBAS")).setBoolean(false);
    } else {
        d.edit();
    }
    auto* b = new Binder(d, this);
    setForm(&form_, b);
    bindForm(*b, form_);
    IslemYapanGoster();

    auto hesapla = [this](bool toplamdan) {
        // Leaving an amount as the window closes finds the row given up already.
        if (document().isEditing())
            GiderTutarlariniHesapla(document(), toplamdan);
    };
    for (const char* s : {"TUTAR", "KDVORAN"})
        new Ayrilinca(Alan(QString::fromLatin1(s)), [hesapla] { hesapla(false); });
    new Ayrilinca(Alan(QStringLiteral("TOPLAMTUTAR")), [hesapla] { hesapla(true); });

    const QString turSutunu = QString::fromLatin1(tanim.turSutunu);
    for (const form::BuiltField& f : form_.fields()) {
        if (f.todayButton) {
            const QString sutun = f.column();
            bagla(f.todayButton, [this, sutun] { TarihYaz(sutun, bugundenSonra(sutun)); });
        }
        if (f.pickButton && f.column() == turSutunu)
            bagla(f.pickButton, [this] { TurSec(); });
    }
    connect(&d, &Dataset::bufferChanged, this, [this] { turAdiniGoster(); });
    turAdiniGoster();

    addPickKey(this, [this, turSutunu] {
        QWidget* odak = QApplication::focusWidget();
        if (secimTusu(odak))
            return;
        const auto tur = form_.fieldsOf(turSutunu);
        if (!tur.empty() && odak == tur.front()->widget && tur.front()->pickButton &&
            tur.front()->pickButton->isEnabled() && tur.front()->pickButton->isVisible())
            TurSec();
    });

    connect(dugmeler.save, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    if (QWidget* no = Alan(QString::fromLatin1(tanim.noSutunu)))
        no->setFocus();
}

Dataset& GiderBelgesiEkrani::document()
{
    return *(dm_.*tanim_.belge);
}

void GiderBelgesiEkrani::bagla(QWidget* dugme, std::function<void()> is)
{
    if (auto* b = qobject_cast<QAbstractButton*>(dugme))
        connect(b, &QAbstractButton::clicked, this, command(std::move(is)));
}

void GiderBelgesiEkrani::turAdiniGoster()
{
    const auto tur = form_.fieldsOf(QString::fromLatin1(tanim_.turSutunu));
    if (tur.empty() || !tur.front()->nameBox)
        return;
    const QString kod = document().field(QString::fromLatin1(tanim_.turSutunu)).asString();
    if (kod == gosterilenTur_ && !tur.front()->nameBox->text().isEmpty())
        return;
    gosterilenTur_ = kod;
    tur.front()->nameBox->setText(KodAdiGetir(QStringLiteral("FTGIDERFISITURU"), kod));
}

void GiderBelgesiEkrani::TurSec()
{
    Dataset& d = document();
    const QString sutun = QString::fromLatin1(tanim_.turSutunu);
    const QString kod = TurSecici(d.field(sutun).asString());
    if (kod.isEmpty())
        return;
    if (!d.isEditing())
        d.edit();
    d.field(sutun).setString(kod);
}

void GiderBelgesiEkrani::TarihYaz(const QString& sutun, int gun)
{
    GununTarihiYaz(document(), sutun, Alan(sutun), Saat.today().addDays(gun));
}

bool GiderBelgesiEkrani::Kaydet()
{
    // A document opened as new writes no last updater.
    static const DocumentKind kGiderBelgesi{.updater = "SONGUNCELLEYEN", .updatedAt = "SONGUNCELLEMEZAMANI"};
    return runCommand([this] {
        Dataset& d = document();
        BelgeYazimi(dm_, kGiderBelgesi, d, yeni_ ? LastUpdate::Never : LastUpdate::Always, Saat).run([&] {
            kaydetmedenOnce();
            Field& tarih = d.field(QString::fromLatin1(tanim_.tarihSutunu));
            if (tarih.isNull())
                tarih.setDateTime(QDateTime(Saat.today(), QTime(0, 0)));
        });
        Kaydedildi = true;
    });
}

} // namespace kf
