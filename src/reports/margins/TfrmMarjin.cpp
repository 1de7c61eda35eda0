/*
 * Dialog for editing one stored margin set in dm's shared AQFtMarjin dataset. The constructor
 * builds six edits from kKenarlar through member pointers, then FormCreate opens the set named by
 * dm.AyarlanacakMarjinId, creating it if absent, and leaves it in edit. Kaydet writes the edits
 * into the record and posts it. FormClose cancels any open edit and closes the dataset once,
 * whether reached through done or the destructor. MarjinAyarla sets the id before construction,
 * which FormCreate needs.
 */
#include "reports/margins/TfrmMarjin.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

namespace {

// Ties a column to its label and to the dialog member that holds its edit, so building, loading
// and saving all walk one table.
struct Kenar {
    const char* alan;
    const char* etiket;
    QLineEdit* TfrmMarjin::*edit;
};

// In the order the focus moves.
const Kenar kKenarlar[] = {
    {"FTLENGTH", "Yükseklik(mm):", &TfrmMarjin::EditYukseklik},
    {"FTWIDTH", "Genişlik(mm):", &TfrmMarjin::EditGenislik},
    {"FTLEFTMARJIN", "Sol Marjin(mm):", &TfrmMarjin::EditSol},
    {"FTRIGHTMARJIN", "Sağ Marjin(mm):", &TfrmMarjin::EditSag},
    {"FTTOPMARJIN", "Üst Marjin(mm):", &TfrmMarjin::EditUst},
    {"FTBOTTOMMARJIN", "Alt Marjin(mm):", &TfrmMarjin::EditAlt},
};

// The largest length numeric(9,2) holds.
constexpr qint64 kEnBuyuk = 999999999 * (Money::Scale / 100);

// "12,5" or "12.5": millimetres have no thousands, so either mark is the decimal point.
std::optional<Money> mmOku(const QString& metin)
{
    QString t = metin.trimmed();
    // Any comma becomes a point before parsing, so both marks read as the decimal point.
    t.replace(u',', u'.');
    return Money::parse(t);
}

QString mmYaz(const Field& f)
{
    // NULL shows as empty, so saving untouched writes NULL back. Group separators are removed so
    // mmOku can read the text again; in a locale grouping with ".", 1234.5 would otherwise come
    // back as "1.234,50".
    return f.isNull() ? QString() : QLocale().toString(double(f.asDecimal()), 'f', 2).remove(QLocale().groupSeparator());
}

} // namespace

// q_ refers to the same AQFtMarjin dataset that MarjinUygula reopens and closes.
TfrmMarjin::TfrmMarjin(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm), q_(*dm.AQFtMarjin)
{
    setObjectName(QStringLiteral("frmMarjin"));
    setWindowTitle(QStringLiteral("Marjin Ayarları"));

    auto* panel = new QWidget(this);
    auto* pl = new QVBoxLayout(panel);
    Label1 = new QLabel(QStringLiteral("Marjin"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont baslik = Label1->font();
    baslik.setBold(true);
    baslik.setPointSizeF(baslik.pointSizeF() * 1.4);
    Label1->setFont(baslik);
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Label1->setAlignment(Qt::AlignCenter);
    pl->addWidget(Label1);

    auto* boyut = new QGroupBox(QStringLiteral(" Yükseklik && Genişlik "), panel);
    auto* kenar = new QGroupBox(QStringLiteral(" Kenar Ayarlar "), panel);
    auto* bl = new QFormLayout(boyut);
    auto* kl = new QFormLayout(kenar);
    // One column of labels and one of edits across both groups.
    int etiketGenisligi = 0;
    // The widest label sets one minimum width for every label, so the two form layouts line up.
    for (const Kenar& k : kKenarlar)
        etiketGenisligi = qMax(etiketGenisligi, fontMetrics().horizontalAdvance(QString::fromUtf8(k.etiket)));
    for (int i = 0; i < int(std::size(kKenarlar)); ++i) {
        const Kenar& k = kKenarlar[i];
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit") + QString::fromLatin1(k.alan));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(100);
        this->*(k.edit) = e;
        auto* etiket = new QLabel(QString::fromUtf8(k.etiket), this);
        etiket->setMinimumWidth(etiketGenisligi + 8);
        etiket->setBuddy(e);
        (i < 2 ? bl : kl)->addRow(etiket, e);
    }
    pl->addWidget(boyut);
    pl->addWidget(kenar);

    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;
    connect(BitBtnKaydet, &QPushButton::clicked, this, &TfrmMarjin::Kaydet);

    auto* l = new QVBoxLayout(this);
    l->addWidget(panel);
    l->addLayout(dugmeler.layout);

    QWidget* onceki = nullptr;
    // The tab order follows kKenarlar, then Kaydet, then Kapat.
    for (const Kenar& k : kKenarlar) {
        if (onceki)
            setTabOrder(onceki, this->*(k.edit));
        onceki = this->*(k.edit);
    }
    setTabOrder(onceki, BitBtnKaydet);
    setTabOrder(BitBtnKaydet, BitBtnKapat);

    FormCreate();
    // Sized after FormCreate has set the title text, so sizeHint includes it.
    setFixedSize(sizeHint());
    EditYukseklik->setFocus();
}

TfrmMarjin::~TfrmMarjin()
{
    FormClose();
}

void TfrmMarjin::FormCreate()
{
    // Set by MarjinAyarla just before the dialog is built.
    const int no = dm_.AyarlanacakMarjinId;
    q_.reopen(QStringLiteral("FTMARJINNO"), no);
    if (q_.isEmpty()) {
        // Stored at once: the set has its row even if the user closes without saving.
        q_.append();
        q_.field(QStringLiteral("FTMARJINNO")).setInteger(no);
        for (const char* alan : {"FTTOPMARJIN", "FTLEFTMARJIN", "FTRIGHTMARJIN", "FTBOTTOMMARJIN"})
            q_.field(QString::fromLatin1(alan)).setMoney(Money::fromRaw(1000));
        q_.field(QStringLiteral("FTLENGTH")).setMoney(Money::fromInt(297));
        q_.field(QStringLiteral("FTWIDTH")).setMoney(Money::fromInt(210));
        q_.post();
    }
    q_.first();
    // The record stays in edit until Kaydet posts it or FormClose cancels it.
    q_.edit();
    for (const Kenar& k : kKenarlar)
        (this->*(k.edit))->setText(mmYaz(q_.field(QString::fromLatin1(k.alan))));
    // Numbers outside 1 to 5 keep the plain "Marjin" title.
    Label1->setText(no >= 1 && no <= 5 ? MarjinTuru.metin(no) : QStringLiteral("Marjin"));
}

bool TfrmMarjin::AlanlaraYaz()
{
    for (const Kenar& k : kKenarlar) {
        QLineEdit* e = this->*(k.edit);
        Field& f = q_.field(QString::fromLatin1(k.alan));
        // An empty edit stores NULL rather than 0.
        if (e->text().trimmed().isEmpty()) {
            f.clear();
            continue;
        }
        // Stops at the first bad edit. Fields already written stay in the unposted record.
        const std::optional<Money> deger = mmOku(e->text());
        if (!deger) {
            showErrorMessage(QStringLiteral("HATA: '%1' geçerli bir sayı değil.").arg(e->text().trimmed()));
            e->setFocus();
            e->selectAll();
            return false;
        }
        // The column keeps two decimals; SQL Server rounds the rest away from
        // zero and refuses what does not fit, the embedded database likewise.
        const Money yuvarlak = deger->rounded(CentsAwayFromZero);
        // kEnBuyuk is in Money's raw units, so both signs are checked against the column's limit
        // after rounding.
        if (yuvarlak.raw() > kEnBuyuk || yuvarlak.raw() < -kEnBuyuk) {
            showErrorMessage(QStringLiteral("HATA: %1 çok büyük bir değer.").arg(e->text().trimmed()));
            e->setFocus();
            e->selectAll();
            return false;
        }
        f.setMoney(yuvarlak);
    }
    return true;
}

void TfrmMarjin::Kaydet()
{
    if (!AlanlaraYaz())
        return;
    if (!runCommand([this] { q_.post(); })) {
        // After a failed post the record may have left edit mode. Re-entering it lets the user
        // correct the values and press Kaydet again.
        if (!q_.isEditing())
            q_.edit();
        return;
    }
    // accept goes through done and FormClose; the record is already posted, so nothing is
    // cancelled.
    accept();
}

void TfrmMarjin::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TfrmMarjin::FormClose()
{
    // Both done and the destructor call this, so the flag makes sure the cancel and close happen
    // once.
    if (kapandi_)
        return;
    kapandi_ = true;
    // Leaving without "Ka&ydet" drops the edits.
    if (q_.isEditing())
        q_.cancel();
    q_.close();
}

void MarjinAyarla(TDM1& dm, int marjinNo, QWidget* ust)
{
    dm.AyarlanacakMarjinId = marjinNo;
    // Modal and on the stack. By the time the destructor runs, done has already closed the
    // dataset, so its FormClose does nothing.
    TfrmMarjin d(dm, ust);
    d.exec();
}

} // namespace kf
