#include "SayfaModeli.h"

#include "reports/document/BelgeDokumu.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <gtest/gtest.h>

namespace kf::test {

namespace {

using report::Primitive;

QString mm(double v)
{
    QString s = QString::number(v, 'f', 3);
    return s == QLatin1String("-0.000") ? QStringLiteral("0.000") : s;
}

QString kutu(const QRectF& r)
{
    return QStringLiteral("[%1 %2 %3 %4]").arg(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height()));
}

QString kalem(const report::Pen& p)
{
    return QStringLiteral("pen=%1,%2,%3").arg(mm(p.width), p.color.name(QColor::HexArgb)).arg(int(p.style));
}

QString yaziTipi(const report::Font& f)
{
    QString s = QStringLiteral("%1 %2").arg(f.family, mm(f.pointSize));
    if (f.isBold)
        s += QLatin1String(" bold");
    if (f.isItalic)
        s += QLatin1String(" italic");
    if (f.isUnderline)
        s += QLatin1String(" underline");
    if (f.color != QColor(Qt::black))
        s += u' ' + f.color.name(QColor::HexArgb);
    return s;
}

} // namespace

QStringList ogeSatirlari(const report::PageModel& m, const QString& ad, int sayfa)
{
    QStringList s;
    for (const Primitive* p : m.from(sayfa, ad))
        if (p->type == Primitive::Type::Text)
            s << p->text;
    return s;
}

QString sayfaModeliMetni(const report::PageModel& m)
{
    static const char* const turler[] = {"text", "line", "rect", "ellipse", "image"};
    QString out;
    QTextStream s(&out);
    s << "title " << m.title << "\npaper " << int(m.paper) << ' ' << int(m.orientation) << ' '
      << mm(m.paperMm.width()) << ' ' << mm(m.paperMm.height()) << '\n';
    for (const report::Page& p : m.pages) {
        s << "page " << p.number << '\n';
        for (const Primitive& i : p.items) {
            s << turler[int(i.type)] << ' ' << i.source << ' ' << kutu(i.rect);
            if (i.clipped)
                s << " clip=" << kutu(i.clip);
            switch (i.type) {
            case Primitive::Type::Text:
                s << " font=" << yaziTipi(m.fonts.at(i.font)) << " align=" << int(i.align) << " \"" << i.text
                  << '"';
                break;
            case Primitive::Type::Image:
                s << " image=" << (i.image ? i.image->width() : 0) << 'x' << (i.image ? i.image->height() : 0);
                break;
            default:
                s << ' ' << kalem(i.pen);
                if (i.fill != QColor(Qt::transparent))
                    s << " fill=" << i.fill.name(QColor::HexArgb);
                if (i.radius != 0)
                    s << " radius=" << mm(i.radius);
            }
            s << '\n';
        }
    }
    return out;
}

void altinModellerleKarsilastir(const std::map<QString, QString>& modeller, const QString& klasor)
{
    const bool yaz = qEnvironmentVariableIsSet("KF_SAYFA_MODELI_YAZ");
    const QString cikti = QStringLiteral(KF_BINARY_DIR "/") + QFileInfo(klasor).fileName();
    QDir().mkpath(cikti);
    for (const auto& [dosya, basilan] : modeller) {
        SCOPED_TRACE(dosya.toStdString());
        QFile f(klasor + u'/' + dosya);
        if (yaz) {
            QDir().mkpath(klasor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(basilan.toUtf8());
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing " << f.fileName().toStdString();
        const QStringList beklenen = QString::fromUtf8(f.readAll()).split(u'\n');
        const QStringList gercek = basilan.split(u'\n');
        if (beklenen == gercek)
            continue;
        QFile g(cikti + u'/' + dosya);
        if (g.open(QIODevice::WriteOnly | QIODevice::Truncate))
            g.write(basilan.toUtf8());
        qsizetype i = 0;
        while (i < beklenen.size() && i < gercek.size() && beklenen[i] == gercek[i])
            ++i;
        ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << beklenen.value(i).toStdString()
                      << "\n  printed:  " << gercek.value(i).toStdString() << "\n  (whole page model in "
                      << g.fileName().toStdString() << ")";
    }
}

report::PageModel dokumDosyalariYaz(BelgeDokumu& d, const QString& klasor, const QString& onEk)
{
    QDir().mkpath(klasor);
    const QString temel = klasor + u'/' + onEk + d.SinifAdi();
    report::PageModel m = report::prepare(d);
    EXPECT_TRUE(report::writePdf(m, temel + QStringLiteral(".pdf"))) << temel.toStdString();
    for (int p = 0; p < m.pageCount(); ++p)
        report::writePng(m, p, temel + (p ? QStringLiteral("-%1.png").arg(p + 1) : QStringLiteral(".png")));
    return m;
}

} // namespace kf::test
