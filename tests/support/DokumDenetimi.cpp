#include "DokumDenetimi.h"
#include "Bekle.h"

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/MoneyText.h"
#include "reports/engine/Render.h"
#include "reports/engine/TextMeasure.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace kf::test {

using report::PageModel;
using report::Primitive;

QString genisMetin(int n)
{
    static const QString kelimeler = QStringLiteral("ÇAĞDAŞ DIŞ TİCARET ŞİŞECİLİK MÜŞAVİRLİK GÜMRÜK ÖZGÜR ");
    QString s;
    while (s.size() < n)
        s += kelimeler;
    s.truncate(n);
    if (s.endsWith(u' '))
        s[n - 1] = u'Ş';
    return s;
}

namespace {

// Repeats `ornek` to n characters; a cut blank at the end becomes the next character.
QString tekrarla(const QString& ornek, int n)
{
    QString s;
    while (s.size() < n)
        s += ornek;
    s.truncate(n);
    if (s.endsWith(u' ') || s.endsWith(u'/'))
        s[n - 1] = u'9';
    return s;
}

// The longest value a code, plate or number column holds, in the shape real
// ones have: several plates of a truck and its trailers, references with
// their spaces and slashes, e-invoice numbers with their series; other
// numbers and codes in nines (the widest digits). Empty for a name or text.
QString degerSekli(const QString& ad, int n)
{
    if (ad.contains(QLatin1String("VASITA")) || ad.contains(QLatin1String("PLAKA")))
        return tekrarla(QStringLiteral("34 ABC 1234 / 34 DEF 5678 / 06 GHJ 9012 / "), n);
    if (ad.contains(QLatin1String("REFERANS")) || ad.contains(QLatin1String("KONSIMENTO")))
        return tekrarla(QStringLiteral("PO 2024/99999 "), n);
    if (ad.endsWith(QLatin1String("INVOICEID")))
        return (QStringLiteral("ÇĞŞ2024") + QString(n, u'9')).left(n);
    if (ad.endsWith(QLatin1String("NO")) || ad.endsWith(QLatin1String("KODU")) || ad.endsWith(QLatin1String("SERI")))
        return QString(n, u'9');
    return {};
}

bool rakamli(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// Where a printed line's ink can be: its text's width at its alignment inside
// its line, the leading above and below left out, cut to its clip.
QRectF murekkep(const PageModel& m, const Primitive& p, report::TextMeasure& olcu)
{
    const double w = olcu.width(m.fonts.at(p.font), p.text);
    QRectF r = p.rect;
    if (p.align & Qt::AlignRight)
        r.setLeft(r.right() - w);
    else if (p.align & Qt::AlignHCenter)
        r = QRectF(r.center().x() - w / 2, r.top(), w, r.height());
    else
        r.setWidth(w);
    r.adjust(0, r.height() * 0.15, 0, -r.height() * 0.15);
    return p.clipped ? r.intersected(p.clip) : r;
}

struct Cizgi {
    QPointF a, b;
    QString ad;
};

// Whether a rule runs through the inside of the ink (touching its edge is no crossing).
bool kesiyor(const Cizgi& c, const QRectF& r)
{
    constexpr double pay = 0.15;
    const QRectF ic = r.adjusted(pay, pay, -pay, -pay);
    if (ic.isEmpty())
        return false;
    if (qAbs(c.a.y() - c.b.y()) < 1e-6) {
        const double x1 = std::min(c.a.x(), c.b.x()), x2 = std::max(c.a.x(), c.b.x());
        return c.a.y() > ic.top() && c.a.y() < ic.bottom() && x1 < ic.right() && x2 > ic.left();
    }
    if (qAbs(c.a.x() - c.b.x()) < 1e-6) {
        const double y1 = std::min(c.a.y(), c.b.y()), y2 = std::max(c.a.y(), c.b.y());
        return c.a.x() > ic.left() && c.a.x() < ic.right() && y1 < ic.bottom() && y2 > ic.top();
    }
    return false;
}

QString sade(const QString& s)
{
    return s.simplified();
}

QString pdfOku(const QString& pdf, bool yerlesim)
{
    QProcess p;
    QStringList args;
    if (yerlesim)
        args << QStringLiteral("-layout");
    p.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    if (!kf::test::bitti(p) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString enBuyukTutar()
{
    return largestMoney(18, 2).toString(2);
}

QString enBuyukTutarinPayi(int pay)
{
    // A whole amount a lira below the share: the shares still add up within
    // the largest amount when a back end reads them through a double.
    return Money::fromRaw((largestMoney(18, 2).raw() / pay / Money::Scale - 1) * Money::Scale).toString(2);
}

QVariantMap enUzunSatir(Connection& db, const QString& tablo, const QVariantMap& sabit)
{
    static const QRegularExpression uzunluk(QStringLiteral("char\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    QVariantMap v;
    const QList<CatalogueColumn> kolonlar = db.dialect().columns(db, tablo);
    for (qsizetype i = 0; i < kolonlar.size(); ++i) {
        const CatalogueColumn& c = kolonlar[i];
        const QString ad = c.name.toUpper();
        const QString tur = c.declaredType.toLower();
        if (sabit.contains(ad)) {
            if (sabit.value(ad).isValid())
                v.insert(ad, sabit.value(ad));
            continue;
        }
        if (i == 0 && tur.contains(QLatin1String("int")))
            continue; // the key
        if (const auto m = uzunluk.match(tur); m.hasMatch()) {
            const int n = m.captured(1).toInt();
            const QString deger = degerSekli(ad, n);
            v.insert(ad, deger.isEmpty() ? genisMetin(n) : deger);
        } else if (tur == QLatin1String("text") || tur == QLatin1String("ntext")) {
            v.insert(ad, genisMetin(400));
        } else if (tur.startsWith(QLatin1String("numeric")) || tur.startsWith(QLatin1String("decimal"))) {
            v.insert(ad, ad.contains(QLatin1String("BAKIYE")) ? u'-' + enBuyukTutar() : enBuyukTutar());
        } else if (tur.startsWith(QLatin1String("datetime"))) {
            v.insert(ad, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
        } else if (tur == QLatin1String("int") || tur == QLatin1String("integer")) {
            v.insert(ad, 2147483647);
        } else if (tur == QLatin1String("bit")) {
            v.insert(ad, 1);
        }
    }
    return v;
}

qint64 satirEkle(Connection& db, const QString& tablo, const QVariantMap& kolonlar)
{
    const QStringList k = kolonlar.keys();
    return db.insert(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)").arg(tablo, k.join(u','), k.join(QStringLiteral(",:"))),
        kolonlar);
}

QStringList dokumSorunlari(const PageModel& m)
{
    report::TextMeasure olcu;
    QStringList s;
    const QRectF kagit(QPointF(0, 0), m.paperMm);
    for (int sayfa = 0; sayfa < m.pageCount(); ++sayfa) {
        std::vector<std::pair<const Primitive*, QRectF>> metinler;
        std::vector<Cizgi> cizgiler;
        std::vector<std::pair<const Primitive*, QRectF>> resimler;
        for (const Primitive& p : m.pages[std::size_t(sayfa)].items) {
            switch (p.type) {
            case Primitive::Type::Text:
                if (!p.text.trimmed().isEmpty())
                    metinler.emplace_back(&p, murekkep(m, p, olcu));
                break;
            case Primitive::Type::Line:
                cizgiler.push_back({p.rect.topLeft(), p.rect.bottomRight(), p.source});
                break;
            case Primitive::Type::Rect: {
                const QRectF r = p.rect;
                for (const auto& [a, b] : {std::pair{r.topLeft(), r.topRight()}, {r.bottomLeft(), r.bottomRight()},
                                           {r.topLeft(), r.bottomLeft()}, {r.topRight(), r.bottomRight()}})
                    cizgiler.push_back({a, b, p.source});
                break;
            }
            case Primitive::Type::Image:
                resimler.emplace_back(&p, p.clipped ? p.rect.intersected(p.clip) : p.rect);
                break;
            case Primitive::Type::Ellipse:
                break;
            }
        }
        auto ad = [](const Primitive* p) { return QStringLiteral("%1 \"%2\"").arg(p->source, p->text); };
        for (std::size_t i = 0; i < metinler.size(); ++i) {
            const auto& [p, r] = metinler[i];
            if (!kagit.adjusted(-0.05, -0.05, 0.05, 0.05).contains(r))
                s << ad(p) + QStringLiteral(" leaves the paper");
            // A text the layout calls a name or a description may be cut; a value, or a text
            // holding a digit the layout said nothing of, may not.
            const bool metin = p->content == report::Content::Text || p->content == report::Content::Line;
            if (p->clipped && !metin && (p->content == report::Content::Value || rakamli(p->text))) {
                QRectF tam = p->rect;
                const double w = olcu.width(m.fonts.at(p->font), p->text);
                if (p->align & Qt::AlignRight)
                    tam.setLeft(tam.right() - w);
                else if (p->align & Qt::AlignHCenter)
                    tam = QRectF(tam.center().x() - w / 2, tam.top(), w, tam.height());
                else
                    tam.setWidth(w);
                if (!p->clip.adjusted(-0.05, -0.05, 0.05, 0.05).contains(tam))
                    s << ad(p) + QStringLiteral(" is cut");
            }
            for (std::size_t j = i + 1; j < metinler.size(); ++j) {
                const auto& [q, r2] = metinler[j];
                if (q->source == p->source)
                    continue;
                const QRectF k = r.intersected(r2);
                if (k.width() > 0.3 && k.height() > 0.3)
                    s << ad(p) + QStringLiteral(" prints over ") + ad(q);
            }
            for (const Cizgi& c : cizgiler)
                if (c.ad != p->source && kesiyor(c, r))
                    s << ad(p) + QStringLiteral(" crosses the rule ") + c.ad;
            for (const auto& [resim, rr] : resimler) {
                const QRectF k = r.intersected(rr);
                if (k.width() > 0.3 && k.height() > 0.3)
                    s << ad(p) + QStringLiteral(" prints over the picture ") + resim->source;
            }
        }
    }
    s.removeDuplicates();
    return s;
}

QStringList pdftenEksikDegerler(const PageModel& m, const QString& pdf)
{
    if (!report::writePdf(m, pdf))
        return {QStringLiteral("the PDF %1 could not be written").arg(pdf)};
    const QString duz = sade(pdfOku(pdf, false));
    const QString yerlesik = sade(pdfOku(pdf, true));
    QStringList eksik;
    for (const report::Page& p : m.pages)
        for (const Primitive& i : p.items) {
            const QString t = sade(i.text);
            if (i.type != Primitive::Type::Text || !rakamli(t) || (i.clipped && i.content != report::Content::Value))
                continue;
            if (!duz.contains(t) && !yerlesik.contains(t))
                eksik << QStringLiteral("%1 \"%2\"").arg(i.source, t);
        }
    eksik.removeDuplicates();
    return eksik;
}

} // namespace kf::test
