#include "reports/engine/PageExport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <memory>

#include "core/workbook/KitapHucresi.h"
#include "platform/Money.h"
#include "platform/SteadyWriteback.h"
#include "reports/engine/Render.h"
#include "reports/engine/Report.h"
#include "reports/engine/RowSource.h"

namespace kf::report {

namespace {

constexpr double kSatirPayi = 0.5; // mm

struct Satir {
    double y;
    std::vector<const Primitive*> metinler;
};

std::vector<Satir> satirlar(const PageModel& model, int pageIndex)
{
    std::vector<const Primitive*> t;
    for (const Primitive& p : model.page(pageIndex).items)
        if (p.type == Primitive::Type::Text && !p.text.isEmpty()) t.push_back(&p);
    std::stable_sort(t.begin(), t.end(), [](const Primitive* a, const Primitive* b) { return a->rect.top() < b->rect.top(); });
    std::vector<Satir> out;
    for (const Primitive* p : t) {
        if (out.empty() || p->rect.top() - out.back().y > kSatirPayi) out.push_back({p->rect.top(), {}});
        out.back().metinler.push_back(p);
    }
    for (Satir& s : out)
        std::stable_sort(s.metinler.begin(), s.metinler.end(),
                         [](const Primitive* a, const Primitive* b) { return a->rect.left() < b->rect.left(); });
    return out;
}

bool kaydet(const QString& path, const QByteArray& veri)
{
    SteadySaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(veri) != veri.size()) return false;
    return f.finish();
}

QString rtfKacis(const QString& s)
{
    QString out;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + QString(c);
        else if (u == u'\t')
            out += QStringLiteral("\\tab ");
        else if (u < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return out;
}

struct KitapSilici {
    void operator()(lxw_workbook* k) const { lxw_workbook_free(k); }
};

// The caption standing above a data field in the column header band.
QString baslikBul(const Report& r, const DataField& f)
{
    for (Band* b : r.bandsOf(BandType::ColumnHeader))
        for (const auto& e : b->elements())
            if (const auto* l = dynamic_cast<const Label*>(e.get())) {
                const double bas = std::max(l->box.x, f.box.x);
                const double son = std::min(l->box.x + l->box.w, f.box.x + f.box.w);
                if (son - bas > std::min(l->box.w, f.box.w) / 2 && !l->text.isEmpty()) return l->text;
            }
    return f.field;
}

} // namespace

QStringList pageLines(const PageModel& model, int pageIndex)
{
    QStringList out;
    for (const Satir& s : satirlar(model, pageIndex)) {
        QStringList hucreler;
        for (const Primitive* p : s.metinler) hucreler << p->text;
        out << hucreler.join(u'\t');
    }
    return out;
}

bool writeText(const PageModel& model, const QString& path)
{
    QByteArray veri = QByteArrayLiteral("\xEF\xBB\xBF");
    for (int p = 0; p < model.pageCount(); ++p) {
        if (p > 0) veri += "\f\r\n";
        for (const QString& l : pageLines(model, p)) veri += l.toUtf8() + "\r\n";
    }
    return kaydet(path, veri);
}

bool writeRtf(const PageModel& model, const QString& path)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18\n");
    for (int p = 0; p < model.pageCount(); ++p) {
        if (p > 0) rtf += QStringLiteral("\\page\n");
        for (const QString& l : pageLines(model, p)) rtf += rtfKacis(l) + QStringLiteral("\\par\n");
    }
    rtf += u'}';
    return kaydet(path, rtf.toLatin1());
}

bool writeHtml(const PageModel& model, const QString& path)
{
    const QSizeF kagit = model.paperMm;
    QString h = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                               "<style>body{background:#888}.sayfa{position:relative;background:#fff;margin:8px auto;"
                               "width:%2mm;height:%3mm;overflow:hidden}.sayfa span{position:absolute;white-space:pre}"
                               "</style></head><body>\n")
                    .arg(model.title.toHtmlEscaped())
                    .arg(kagit.width(), 0, 'f', 1)
                    .arg(kagit.height(), 0, 'f', 1);
    for (int p = 0; p < model.pageCount(); ++p) {
        h += QStringLiteral("<div class=\"sayfa\">\n");
        for (const Primitive& x : model.page(p).items) {
            if (x.type != Primitive::Type::Text || x.text.isEmpty()) continue;
            const Font& f = model.fonts[x.font];
            QString stil = QStringLiteral("left:%1mm;top:%2mm;width:%3mm;font-family:'%4';font-size:%5pt")
                               .arg(x.rect.left(), 0, 'f', 1)
                               .arg(x.rect.top(), 0, 'f', 1)
                               .arg(x.rect.width(), 0, 'f', 1)
                               .arg(f.printFamily())
                               .arg(f.pointSize);
            if (f.isBold) stil += QStringLiteral(";font-weight:bold");
            if (f.isUnderline) stil += QStringLiteral(";text-decoration:underline");
            if (x.align & Qt::AlignRight) stil += QStringLiteral(";text-align:right");
            else if (x.align & Qt::AlignHCenter) stil += QStringLiteral(";text-align:center");
            h += QStringLiteral("<span style=\"%1\">%2</span>\n").arg(stil, x.text.toHtmlEscaped());
        }
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body></html>\n");
    return kaydet(path, h.toUtf8());
}

bool writeXlsx(Report& report, const PageModel& model, const QString& path)
{
    const QByteArray yol = QFile::encodeName(path);
    std::unique_ptr<lxw_workbook, KitapSilici> kitap(workbook_new(yol.constData()));
    if (!kitap) return false;
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap.get(), nullptr);
    lxw_format* kalin = workbook_add_format(kitap.get());
    format_set_bold(kalin);
    const KitapBicimleri bicimler = KitapBicimleriEkle(kitap.get());

    std::vector<const DataField*> alanlar;
    for (Band* b : report.bandsOf(BandType::Detail))
        for (const auto& e : b->elements())
            if (const auto* f = dynamic_cast<const DataField*>(e.get()); f && !f->source) alanlar.push_back(f);
    std::stable_sort(alanlar.begin(), alanlar.end(), [](const DataField* a, const DataField* b) { return a->box.x < b->box.x; });
    RowSource* rows = report.rows();

    lxw_row_t satir = 0;
    if (rows && !alanlar.empty()) {
        for (std::size_t s = 0; s < alanlar.size(); ++s)
            MetinHucresiYaz(sayfa, 0, lxw_col_t(s), baslikBul(report, *alanlar[s]), kalin);
        const int n = rows->rowCount();
        for (int r = 0; r < n; ++r) {
            rows->seek(r);
            ++satir;
            for (std::size_t s = 0; s < alanlar.size(); ++s) {
                const QVariant v = rows->value(alanlar[s]->field);
                const lxw_col_t c = lxw_col_t(s);
                if (!v.isValid() || v.isNull()) continue;
                if (v.canConvert<Money>() && v.userType() == qMetaTypeId<Money>()) {
                    worksheet_write_number(sayfa, satir, c, double(v.value<Money>().toLongDouble()), bicimler.tutar);
                } else if (v.userType() == QMetaType::QDateTime || v.userType() == QMetaType::QDate) {
                    TarihHucresiYaz(sayfa, satir, c, v.toDateTime(), bicimler);
                } else if (v.userType() == QMetaType::Int || v.userType() == QMetaType::LongLong ||
                           v.userType() == QMetaType::Double) {
                    worksheet_write_number(sayfa, satir, c, v.toDouble(), nullptr);
                } else {
                    MetinHucresiYaz(sayfa, satir, c, rows->text(alanlar[s]->field));
                }
            }
        }
    } else {
        for (int p = 0; p < model.pageCount(); ++p)
            for (const QString& l : pageLines(model, p)) {
                const QStringList hucreler = l.split(u'\t');
                for (int c = 0; c < hucreler.size(); ++c)
                    MetinHucresiYaz(sayfa, satir, lxw_col_t(c), hucreler[c]);
                ++satir;
            }
    }
    return workbook_close(kitap.release()) == LXW_NO_ERROR;
}

bool writeByExtension(Report* report, const PageModel& model, const QString& path)
{
    const QString uzanti = QFileInfo(path).suffix().toLower();
    if (uzanti == QLatin1String("pdf")) return writePdf(model, path);
    if (uzanti == QLatin1String("txt")) return writeText(model, path);
    if (uzanti == QLatin1String("rtf")) return writeRtf(model, path);
    if (uzanti == QLatin1String("htm") || uzanti == QLatin1String("html")) return writeHtml(model, path);
    if (uzanti == QLatin1String("xlsx")) {
        Report bos;
        return writeXlsx(report ? *report : bos, model, path);
    }
    return false;
}

} // namespace kf::report
