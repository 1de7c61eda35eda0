/*
 * Indexes a UTF-8 byte array into line starts once, in MetniAyarla, and then reads each line back
 * as a view into those bytes. MetniAyarla also records the longest line and sizes both scroll
 * bars, which resizeEvent sizes again. paintEvent draws only the lines from the vertical bar's
 * value down to the viewport's bottom, each cut at the horizontal bar's byte offset and to the
 * visible width.
 */
#include "einvoice/viewers/SatirGorunumu.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>

#include <climits>
#include <cstring>

namespace kf::einvoice {

SatirGorunumu::SatirGorunumu(QWidget* ust) : QAbstractScrollArea(ust)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void SatirGorunumu::MetniAyarla(const QByteArray& utf8)
{
    m_metin = utf8;
    m_baslar.clear();
    m_enUzun = 0;
    const char* d = m_metin.constData();
    const qsizetype n = m_metin.size();
    qsizetype i = m_metin.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (i < n || n == 0)
        m_baslar.push_back(i);
    while (i < n) {
        const char* son = static_cast<const char*>(std::memchr(d + i, '\n', size_t(n - i)));
        // A lone CR ends a line too; looked for only up to the next LF.
        const qsizetype lf = son ? son - d : n;
        const char* cr = static_cast<const char*>(std::memchr(d + i, '\r', size_t(lf - i)));
        qsizetype bitis = cr ? cr - d : lf;
        // For "a\r\nb" the LF is at 2 and the CR at 1, so the line ends at 1 and the next starts
        // at 3; for "a\rb" there is no LF, so the next starts at 2.
        const qsizetype sonraki = cr ? (bitis + 1 < n && d[bitis + 1] == '\n' ? bitis + 2 : bitis + 1) : lf + 1;
        m_enUzun = std::max(m_enUzun, bitis - i);
        i = sonraki;
        // No start is added after a final line end, so "a\n" gives one line, not a second empty
        // one.
        if (i < n)
            m_baslar.push_back(i);
    }
    cubuklariAyarla();
    viewport()->update();
}

QByteArrayView SatirGorunumu::Satir(qsizetype i) const
{
    const qsizetype bas = m_baslar[size_t(i)];
    qsizetype son = size_t(i + 1) < m_baslar.size() ? m_baslar[size_t(i + 1)] : m_metin.size();
    // The span runs to the next line's start, so its CR, LF or CR LF is cut off here.
    while (son > bas && (m_metin[son - 1] == '\n' || m_metin[son - 1] == '\r'))
        --son;
    return QByteArrayView(m_metin).sliced(bas, son - bas);
}

QString SatirGorunumu::Metin() const
{
    QStringList satirlar;
    for (qsizetype i = 0; i < SatirSayisi(); ++i)
        satirlar << QString::fromUtf8(Satir(i));
    return satirlar.join(u'\n');
}

void SatirGorunumu::cubuklariAyarla()
{
    const QFontMetrics fm(font());
    const int gorunenSatir = std::max(1, viewport()->height() / fm.lineSpacing());
    // With 100 lines and 20 fitting, the bar goes from 0 to 80, so the last screen ends on the
    // last line.
    verticalScrollBar()->setRange(0, int(std::max<qsizetype>(0, SatirSayisi() - gorunenSatir)));
    verticalScrollBar()->setPageStep(gorunenSatir);
    const int gorunenSutun = std::max(1, viewport()->width() / std::max(1, fm.horizontalAdvance(u'0')));
    // Columns are counted in widths of '0', the font being fixed; the range is clamped because a
    // line may be longer than an int holds.
    horizontalScrollBar()->setRange(0, int(std::min<qsizetype>(INT_MAX, std::max<qsizetype>(0, m_enUzun - gorunenSutun))));
    horizontalScrollBar()->setPageStep(gorunenSutun);
}

void SatirGorunumu::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    cubuklariAyarla();
}

void SatirGorunumu::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    const QFontMetrics fm(font());
    const int satirYuksekligi = fm.lineSpacing();
    const int sutunGenisligi = std::max(1, fm.horizontalAdvance(u'0'));
    const qsizetype sutun = horizontalScrollBar()->value();
    const qsizetype sigan = viewport()->width() / sutunGenisligi + 2;
    int y = fm.ascent();
    for (qsizetype i = verticalScrollBar()->value(); i < SatirSayisi() && y - fm.ascent() < viewport()->height(); ++i) {
        QByteArrayView satir = Satir(i);
        if (sutun > 0) {
            satir = satir.sliced(std::min(sutun, satir.size()));
            // Not inside a character: its continuation bytes are skipped.
            while (!satir.isEmpty() && (uchar(satir.front()) & 0xC0) == 0x80)
                satir = satir.sliced(1);
        }
        // A character takes at most four UTF-8 bytes, so this many bytes give enough characters
        // for the width without decoding the whole line.
        QString metin = QString::fromUtf8(satir.first(std::min(satir.size(), sigan * 4)));
        metin.truncate(sigan);
        metin.replace(u'\t', QStringLiteral("    "));
        p.drawText(0, y, metin);
        y += satirYuksekligi;
    }
}

} // namespace kf::einvoice
