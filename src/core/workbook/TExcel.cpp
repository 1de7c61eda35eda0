#include "core/workbook/TExcel.h"

#include "core/workbook/CalismaKitabiAcici.h"
#include "core/workbook/KitapHucresi.h"
#include "core/workbook/SayfaSatirlari.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace kf {

namespace {

struct Hucre {
    int satir = 0; // from 0
    int sutun = 0;
};

struct Aralik {
    Hucre bas;
    Hucre son;
    bool icerir(int satir, int sutun) const
    {
        return satir >= bas.satir && satir <= son.satir && sutun >= bas.sutun && sutun <= son.sutun;
    }
};

[[noreturn]] void aralikHatasi(const QString& metin)
{
    throw UserError(QStringLiteral("HATA: \"%1\" geçerli bir hücre aralığı değil!").arg(metin));
}

// "A1", "$B$12" (the sheet's reference notation).
Hucre hucreOku(const QString& metin, const QString& butun)
{
    static const QRegularExpression re(QStringLiteral(R"(^\$?([A-Za-z]{1,3})\$?([0-9]{1,7})$)"));
    const auto m = re.match(metin.trimmed());
    if (!m.hasMatch())
        aralikHatasi(butun);
    int sutun = 0;
    for (const QChar c : m.captured(1).toUpper())
        sutun = sutun * 26 + (c.unicode() - 'A' + 1);
    const int satir = m.captured(2).toInt();
    if (satir < 1 || satir > kEnFazlaSatir || sutun > kEnFazlaSutun)
        aralikHatasi(butun);
    return {satir - 1, sutun - 1};
}

// "A1:H1" or a single cell; the corners may come in any order.
Aralik aralikOku(const QString& metin)
{
    const QStringList parcalar = metin.split(u':');
    if (parcalar.size() > 2)
        aralikHatasi(metin);
    const Hucre a = hucreOku(parcalar.first(), metin);
    const Hucre b = parcalar.size() == 2 ? hucreOku(parcalar.last(), metin) : a;
    return {{std::min(a.satir, b.satir), std::min(a.sutun, b.sutun)},
            {std::max(a.satir, b.satir), std::max(a.sutun, b.sutun)}};
}

bool sayiAlani(const Field& f)
{
    return f.type() == FieldType::Integer || f.type() == FieldType::Money || f.type() == FieldType::Decimal;
}

double sayiDegeri(const Field& f, const QVariant& hucre)
{
    switch (f.type()) {
    case FieldType::Money: return double(Money::fromRaw(hucre.toLongLong()).toLongDouble());
    case FieldType::Integer: return double(hucre.toLongLong());
    default: return hucre.toDouble();
    }
}

// A workbook given up on is freed without writing anything.
struct KitapSilici {
    void operator()(lxw_workbook* k) const { lxw_workbook_free(k); }
};

// The workbook is written beside its file and renamed over it at the end, so
// that a failed export never leaves half a workbook (nor spoils an older one).
class GeciciKitapDosyasi {
public:
    explicit GeciciKitapDosyasi(const QString& hedef) : hedef_(hedef)
    {
        QTemporaryFile t(QFileInfo(hedef).absolutePath() + QStringLiteral("/.KelvoFatura-XXXXXX.xlsx"));
        t.setAutoRemove(false);
        if (!t.open())
            throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı! %2").arg(hedef, t.errorString()));
        yol_ = t.fileName();
    }
    ~GeciciKitapDosyasi()
    {
        if (!yol_.isEmpty())
            QFile::remove(yol_);
    }
    const QString& yol() const { return yol_; }
    void yerineKoy()
    {
        if (std::rename(QFile::encodeName(yol_).constData(), QFile::encodeName(hedef_).constData()) != 0)
            throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı! %2")
                                .arg(hedef_, QString::fromLocal8Bit(std::strerror(errno))));
        yol_.clear();
        QFile::setPermissions(hedef_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                          QFile::ReadGroup | QFile::ReadOther);
    }

private:
    QString hedef_;
    QString yol_;
};

[[noreturn]] void yazmaHatasi(const QString& dosya, lxw_error hata)
{
    throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı! %2").arg(dosya, QString::fromUtf8(lxw_strerror(hata))));
}

// Widths in the sheet's character units: the longest text of the column and a
// little room, bold text being wider.
class GenislikOlcer {
public:
    void olc(int sutun, const QString& metin, bool kalin)
    {
        const double g = metin.size() * (kalin ? 1.1 : 1.0) + 2.0;
        double& enGenis = genislik_[sutun];
        enGenis = std::min(255.0, std::max(enGenis, g));
    }
    double genislik(int sutun) const
    {
        const auto it = genislik_.find(sutun);
        return it == genislik_.end() ? 0 : it->second;
    }

private:
    std::map<int, double> genislik_;
};

} // namespace

QString TExcel::CalismaKitabiYaz(Dataset& Data) const
{
    // The ranges are read before anything is written, so a bad one leaves no file.
    const std::optional<Aralik> kalin = Bold.isEmpty() ? std::nullopt : std::optional(aralikOku(Bold));
    std::optional<Aralik> sigdir;
    if (!AutoFit.Baslangic.trimmed().isEmpty() && !AutoFit.Bitis.trimmed().isEmpty()) {
        const Aralik a = aralikOku(AutoFit.Baslangic.trimmed());
        const Aralik b = aralikOku(AutoFit.Bitis.trimmed());
        sigdir = Aralik{{0, std::min(a.bas.sutun, b.bas.sutun)}, {0, std::max(a.son.sutun, b.son.sutun)}};
    }
    const QString sayfaAdi = WorkSheetsName.isEmpty() ? QStringLiteral("yhackup") : WorkSheetsName;

    QString dosya = Folder;
    if (dosya.isEmpty()) {
        QTemporaryFile gecici(QDir::temp().filePath(QStringLiteral("KelvoFatura-XXXXXX.xlsx")));
        gecici.setAutoRemove(false);
        if (!gecici.open())
            throw UserError(QStringLiteral("HATA: Geçici çalışma kitabı oluşturulamadı! ") + gecici.errorString());
        dosya = gecici.fileName();
    }
    GeciciKitapDosyasi gecici(dosya);

    const QByteArray yol = QFile::encodeName(gecici.yol());
    std::unique_ptr<lxw_workbook, KitapSilici> kitap(workbook_new(yol.constData()));
    if (!kitap)
        yazmaHatasi(dosya, LXW_ERROR_MEMORY_MALLOC_FAILED);
    const QByteArray sayfaAdiUtf8 = sayfaAdi.toUtf8();
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap.get(), sayfaAdi.isEmpty() ? nullptr : sayfaAdiUtf8.constData());
    if (!sayfa)
        throw UserError(QStringLiteral("HATA: \"%1\" çalışma sayfası adı olarak kullanılamaz!").arg(sayfaAdi));
    lxw_format* kalinBicim = workbook_add_format(kitap.get());
    format_set_bold(kalinBicim);
    const KitapBicimleri bicimler = KitapBicimleriEkle(kitap.get());

    std::vector<Field*> alanlar;
    for (Field* f : Data.fields())
        if (f->isVisible())
            alanlar.push_back(f);

    GenislikOlcer genislik;
    auto bicim = [&](int satir, int sutun) {
        return kalin && kalin->icerir(satir, sutun) ? kalinBicim : nullptr;
    };
    auto metinYaz = [&](int satir, int sutun, const QString& ham) {
        const QString metin = HucreMetni(ham);
        lxw_format* b = bicim(satir, sutun);
        genislik.olc(sutun, metin, b != nullptr);
        const lxw_error h = metin.isEmpty() && b ? worksheet_write_blank(sayfa, lxw_row_t(satir), lxw_col_t(sutun), b)
                                                 : MetinHucresiYaz(sayfa, lxw_row_t(satir), lxw_col_t(sutun), metin, b);
        if (h != LXW_NO_ERROR)
            yazmaHatasi(dosya, h);
    };

    for (int s = 0; s < int(alanlar.size()); ++s)
        metinYaz(0, s, alanlar[std::size_t(s)]->name());

    const int kayitlar = Data.isOpen() ? Data.recordCount() : 0;
    if (kayitlar + 1 > kEnFazlaSatir)
        yazmaHatasi(dosya, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    for (int r = 0; r < kayitlar; ++r) {
        for (int s = 0; s < int(alanlar.size()); ++s) {
            const Field& f = *alanlar[std::size_t(s)];
            const QVariant hucre = Data.cell(r, f.index());
            if (hucre.isValid() && sayiAlani(f)) {
                lxw_format* b = bicim(r + 1, s);
                genislik.olc(s, f.formatCell(hucre, false), b != nullptr);
                const lxw_error h = worksheet_write_number(sayfa, lxw_row_t(r + 1), lxw_col_t(s), sayiDegeri(f, hucre), b);
                if (h != LXW_NO_ERROR)
                    yazmaHatasi(dosya, h);
            } else if (f.type() == FieldType::DateTime && hucre.isValid() && !hucre.isNull()) {
                genislik.olc(s, f.formatCell(hucre, false), false);
                const lxw_error h = TarihHucresiYaz(sayfa, lxw_row_t(r + 1), lxw_col_t(s), hucre.toDateTime(), bicimler);
                if (h != LXW_NO_ERROR)
                    yazmaHatasi(dosya, h);
            } else {
                metinYaz(r + 1, s, f.formatCell(hucre, false));
            }
        }
    }

    if (sigdir)
        for (int s = sigdir->bas.sutun; s <= sigdir->son.sutun; ++s)
            if (const double g = genislik.genislik(s); g > 0)
                worksheet_set_column(sayfa, lxw_col_t(s), lxw_col_t(s), g, nullptr);

    const lxw_error h = workbook_close(kitap.release());
    if (h != LXW_NO_ERROR)
        yazmaHatasi(dosya, h);
    gecici.yerineKoy();
    return dosya;
}

void TExcel::ExcExportDs(Dataset& Data) const
{
    calismaKitabiAcici().ac(CalismaKitabiYaz(Data));
}

} // namespace kf
