/*
 * Builds the format-2 cover-letter screen and keeps its derived fields current. The block holds a
 * file group, a six-column document table and an enclosure group. After the base builds and binds
 * it, Kuruldu finds the widgets by name or column and makes leaving the file number, a year or a
 * further number, or clicking a mark, trigger a refill. AlanlariDoldur recomputes gorunum_ from
 * the debit note and the letter row, and Goster copies it into the read-only widgets; nothing
 * refills unless the row is being edited.
 */
#include "reports/coverletter/TfrmUstYazi2.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ui/Command.h"
#include "platform/ui/MoneyEdit.h"
#include "reports/coverletter/UstYaziDokumu.h"

#include <QCheckBox>
#include <QLineEdit>

namespace kf {

namespace {

using namespace form;

// Widget or column names of the eight rows, indexed 0–7; a nullptr entry means that row has no
// such cell, and the table puts a blank label or another field there.
const char* const kTur[8] = {"EditTur1", "EditTur2", "EditTur3", "EditTur4",
                             "EditTur5", "EditTur6", "EditTur7", "EditTur8"};
// Rows 1 and 2 show a derived number in a read-only widget, while rows 3 to 8 edit the columns
// ALAN1STR to ALAN6STR, so table row r is further paper r − 2.
const char* const kNo[8] = {"EditNo1", "EditNo2", "ALAN1STR", "ALAN2STR", "ALAN3STR", "ALAN4STR", "ALAN5STR", "ALAN6STR"};
const char* const kYil[8] = {nullptr, nullptr, "ALAN1YIL", "ALAN2YIL", "ALAN3YIL", "ALAN4YIL", "ALAN5YIL", "ALAN6YIL"};
const char* const kIsaret[8] = {nullptr,      nullptr,      "ALAN1CHECK", "ALAN2CHECK",
                                "ALAN3CHECK", "ALAN4CHECK", "ALAN5CHECK", "ALAN6CHECK"};
const char* const kSira[8] = {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8."};
const char* const kTarih[8] = {"EditTarih1", "EditTarih2", "EditTarih3", "EditTarih4",
                               "EditTarih5", "EditTarih6", "EditTarih7", "EditTarih8"};
// Row 2's amount cell edits DEKONTTOPLAM instead, so EditTutar[1] stays nullptr and Goster skips
// it.
const char* const kTutar[8] = {"EditTutar1", nullptr,      "EditTutar3", "EditTutar4",
                               "EditTutar5", "EditTutar6", "EditTutar7", "EditTutar8"};
// Filler labels are taken in order through the counter bos: the header's corner, the year cell of
// rows 1 and 2, and the five cells left of the total.
const char* const kBos[12] = {"LabelBos1", "LabelBos2", "LabelBos3", "LabelBos4",  "LabelBos5",  "LabelBos6",
                              "LabelBos7", "LabelBos8", "LabelBos9", "LabelBos10", "LabelBos11", "LabelBos12"};
const char* const kSiraAdi[2] = {"LabelSatir1", "LabelSatir2"};

constexpr int kTurGenisligi = 17;
constexpr int kNoGenisligi = 17;

// The document table: a cell per field, six to a row, under its column titles.
Group belgeTablosu()
{
    // Six columns, and the header, each document row and the total row each append exactly six
    // cells, so every row of the grid lines up.
    Group g{"GroupBelgeler", nullptr, {}, 6};
    auto& f = g.fields;
    int bos = 0;
    f.push_back(label("", 0, kBos[bos++]));
    for (const char* baslik : {"Evrak Cinsi", "Evrak No", "Dekont Yıl", "Evrak Tarihi", "Tutar"})
        f.push_back(label(baslik));
    // Example for i = 1: label "2." named LabelSatir2, EditTur2, read-only EditNo2, blank
    // LabelBos3, EditTarih2 and the editable DEKONTTOPLAM amount.
    for (int i = 0; i < 8; ++i) {
        if (kIsaret[i])
            f.push_back(check(kIsaret[i], kSira[i]));
        else
            f.push_back(label(kSira[i], 0, kSiraAdi[i]));
        f.push_back(text(nullptr, nullptr, ReadOnly, kTur[i], kTurGenisligi));
        if (i < 2)
            f.push_back(text(nullptr, nullptr, ReadOnly, kNo[i], kNoGenisligi));
        else
            f.push_back(text(kNo[i], nullptr, 0, nullptr, kNoGenisligi));
        if (kYil[i])
            f.push_back(widened(integer(kYil[i], nullptr), 5));
        else
            f.push_back(label("", 0, kBos[bos++]));
        f.push_back(text(nullptr, nullptr, ReadOnly, kTarih[i], 11));
        if (kTutar[i])
            f.push_back(amount(nullptr, nullptr, ReadOnly, kTutar[i]));
        else
            f.push_back(amount("DEKONTTOPLAM", nullptr));
    }
    for (int i = 0; i < 5; ++i)
        f.push_back(label("", 0, kBos[bos++]));
    f.push_back(amount(nullptr, "TOPLAM:", ReadOnly, "EditToplam"));
    return g;
}

const Block& ustYazi2Blogu()
{
    // Static, so the block is built once and the reference Blok returns stays valid.
    static const Block b{
        "PanelUstYazi2",
        "the letter",
        {{"GroupDosya",
          nullptr,
          {text("ISEMRINO", "Dosya No", 0, nullptr, 12), text(nullptr, "Kıymeti", ReadOnly, "EditKiymeti", 24),
           text(nullptr, "Beyanname No", ReadOnly, "EditBeyannameNo", 20),
           text(nullptr, "Beyanname Tarihi", ReadOnly, "EditBeyannameTarihi", 11),
           button("BitBtnSil", "Üst Yazı Sil")},
          2},
         belgeTablosu(),
         {"GroupVesaik",
          "Ekte Gönderilen Vesaikler",
          {check("BEYANNAMESURETI", "Beyanname Sureti"), check("BORCDEKONTUMUZ", "Borç Dekontu"),
           check("YATIRIMTESVIKBELGESI", "Yatırım Teşvik Belgesi"), check("HIZMETFATURAMIZ", "Hizmet Faturamız"),
           check("KONTROLBELGESI", "Kontrol Belgesi"), check("ONSTATUBELGESI", "Ön Statü Belgesi")},
          3}}};
    return b;
}

// Column name of further paper `belge`, counted from 0: sutun("ALAN", 2, "YIL") gives "ALAN3YIL",
// the year of table row 5.
QString sutun(const char* onEk, int belge, const char* sonEk)
{
    return QLatin1String(onEk) + QString::number(belge + 1) + QLatin1String(sonEk);
}

} // namespace

TfrmUstYazi2::TfrmUstYazi2(TDM1& dm, QWidget* parent)
    : UstYaziEkrani(dm, MarjinTuruKod::UstYazi2, report::OpeningZoom::WholePage, parent)
{
    setObjectName(QStringLiteral("frmUstYazi2"));
    setWindowTitle(QStringLiteral("Üst Yazı Dökümü (Format 2)"));
    setSizeGripEnabled(true);
}

const form::Block& TfrmUstYazi2::Blok() const
{
    return ustYazi2Blogu();
}

void TfrmUstYazi2::Kuruldu()
{
    // Read-only widgets are found by object name; the editable number cells of rows 3–8 are found
    // through Alan by their column.
    auto bul = [this](const char* ad) { return findChild<QLineEdit*>(QString::fromLatin1(ad)); };
    EditKiymeti = bul("EditKiymeti");
    EditBeyannameNo = bul("EditBeyannameNo");
    EditBeyannameTarihi = bul("EditBeyannameTarihi");
    EditToplam = findChild<MoneyEdit*>(QStringLiteral("EditToplam"));
    for (int i = 0; i < 8; ++i) {
        EditTur[std::size_t(i)] = bul(kTur[i]);
        EditNo[std::size_t(i)] = i < 2 ? bul(kNo[i]) : qobject_cast<QLineEdit*>(Alan(QString::fromLatin1(kNo[i])));
        EditTarih[std::size_t(i)] = bul(kTarih[i]);
        if (kTutar[i])
            EditTutar[std::size_t(i)] = findChild<MoneyEdit*>(QString::fromLatin1(kTutar[i]));
    }
    // Read-only fields take no focus, so tabbing passes only editable ones; the number cells of
    // rows 3–8 are left out because they are edited.
    for (QLineEdit* e : {EditKiymeti, EditBeyannameNo, EditBeyannameTarihi, static_cast<QLineEdit*>(EditToplam)})
        e->setFocusPolicy(Qt::NoFocus);
    for (std::size_t i = 0; i < 8; ++i)
        for (QLineEdit* e : {EditTur[i], EditTarih[i], static_cast<QLineEdit*>(EditTutar[i]), i < 2 ? EditNo[i] : nullptr})
            if (e)
                e->setFocusPolicy(Qt::NoFocus);

    if (auto* dosyaNo = qobject_cast<QLineEdit*>(Alan(QStringLiteral("ISEMRINO"))))
        connect(dosyaNo, &QLineEdit::editingFinished, this, command([this] { AlanlariDoldur(); }));
    // The block always holds ALAN1 to ALAN6 CHECK and YIL, so these casts go unchecked; b counts
    // from 0, as NumaraBirakildi's argument does.
    for (int b = 0; b < 6; ++b) {
        auto* isaret = qobject_cast<QCheckBox*>(Alan(sutun("ALAN", b, "CHECK")));
        isaret->setFocusPolicy(Qt::NoFocus);
        connect(isaret, &QCheckBox::clicked, this, command([this] { AlanlariDoldur(); }));
        auto* yil = qobject_cast<QLineEdit*>(Alan(sutun("ALAN", b, "YIL")));
        connect(yil, &QLineEdit::editingFinished, this, command([this] { AlanlariDoldur(); }));
        QLineEdit* no = EditNo[std::size_t(b + 2)];
        BuyukHarfYaz(no);
        connect(no, &QLineEdit::editingFinished, this, command([this, b] { NumaraBirakildi(b); }));
    }
}

std::unique_ptr<BelgeDokumu> TfrmUstYazi2::DokumYap()
{
    return UstYaziDokumuYap(dm_, 2);
}

// Does nothing unless the letter row is in edit mode, which Kaydet and the printouts restore after
// posting.
void TfrmUstYazi2::AlanlariDoldur()
{
    Dataset& u = document();
    if (!u.isEditing())
        return;
    const RowReader r(u);
    UstYazi2Doldur(gorunum_, UstYazi2DekontOku(*dm_.AQDekont), r.text("ISEMRINO"), r.money("DEKONTTOPLAM"),
                   UstYazi2BelgeleriOku(u));
    // The derived file number is written back only when it differs from the stored one.
    if (gorunum_.dosyaNo != r.text("ISEMRINO"))
        u.field(QStringLiteral("ISEMRINO")).setString(gorunum_.dosyaNo);
    Goster();
}

void TfrmUstYazi2::NumaraBirakildi(int belge)
{
    Dataset& u = document();
    if (!u.isEditing())
        return;
    // The old mark and year are kept so that the columns are touched only if the rule changed
    // them.
    UstYazi2Belgesi b = UstYazi2BelgeleriOku(u)[std::size_t(belge)];
    const bool isaret = b.isaret;
    const int yil = b.yil;
    UstYazi2NumaraBirakildi(b, UstYazi2DekontOku(*dm_.AQDekont).FTDTARIH.date().year());
    // A year of zero or less clears ALANnYIL instead of being stored.
    if (b.isaret != isaret || b.yil != yil) {
        u.field(sutun("ALAN", belge, "CHECK")).setBoolean(b.isaret);
        kf::Field& y = u.field(sutun("ALAN", belge, "YIL"));
        if (b.yil > 0)
            y.setInteger(b.yil);
        else
            y.clear();
    }
    AlanlariDoldur();
}

void TfrmUstYazi2::Goster()
{
    EditKiymeti->setText(gorunum_.kiymeti);
    EditBeyannameNo->setText(gorunum_.beyannameNo);
    EditBeyannameTarihi->setText(gorunum_.beyannameTarihi);
    // Numbers are copied only for rows 1 and 2, because rows 3–8 show their own bound columns;
    // amounts go wherever EditTutar exists.
    for (std::size_t i = 0; i < gorunum_.satirlar.size(); ++i) {
        const UstYazi2Satiri& s = gorunum_.satirlar[i];
        EditTur[i]->setText(s.tur);
        if (i < 2)
            EditNo[i]->setText(s.no);
        EditTarih[i]->setText(s.tarih);
        if (EditTutar[i])
            EditTutar[i]->setValue(s.miktar);
    }
    EditToplam->setValue(gorunum_.toplamMiktari);
}

} // namespace kf
