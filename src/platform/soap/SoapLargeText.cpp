#include "platform/soap/SoapLargeText.h"

#include <QRandomGenerator>

namespace kf::soap {

namespace {

bool base64OrSpace(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
        || c == '=' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

LargeTextBody::LargeTextBody(const QByteArray& body, qsizetype threshold) : m_body(body)
{
    // Text content starts after a '>' and ends at the next '<'; a long stretch
    // of nothing but base64 there is a run.
    const char* d = body.constData();
    const qsizetype n = body.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] != '>')
            continue;
        qsizetype j = i + 1;
        while (j < n && d[j] != '<' && base64OrSpace(d[j]))
            ++j;
        if (j < n && d[j] == '<' && j - (i + 1) >= threshold)
            m_runs.emplace_back(i + 1, j - (i + 1));
        i = j - 1;
    }
    if (m_runs.empty()) {
        m_device.setData(body);
    } else {
        m_prefix = QStringLiteral("#kf-run-%1-").arg(QRandomGenerator::global()->generate64(), 0, 16);
        qsizetype from = 0;
        for (size_t k = 0; k < m_runs.size(); ++k) {
            m_shown.append(d + from, m_runs[k].first - from);
            m_shown.append((m_prefix + QString::number(k) + u'#').toLatin1());
            from = m_runs[k].first + m_runs[k].second;
        }
        m_shown.append(d + from, n - from);
        m_device.setBuffer(&m_shown);
    }
    m_device.open(QIODevice::ReadOnly);
}

QIODevice* LargeTextBody::device()
{
    return &m_device;
}

std::optional<QByteArrayView> LargeTextBody::run(QStringView text) const
{
    if (m_runs.empty() || !text.startsWith(m_prefix) || !text.endsWith(u'#'))
        return std::nullopt;
    bool ok = false;
    const qsizetype k = text.sliced(m_prefix.size(), text.size() - m_prefix.size() - 1).toLongLong(&ok);
    if (!ok || k < 0 || k >= qsizetype(m_runs.size()))
        return std::nullopt;
    return QByteArrayView(m_body).sliced(m_runs[size_t(k)].first, m_runs[size_t(k)].second);
}

std::optional<QByteArray> decodeBase64Run(QByteArrayView run)
{
    QByteArray out;
    out.reserve(run.size() / 4 * 3);
    constexpr qsizetype kPiece = 3 * 1024 * 1024; // a multiple of 4
    QByteArray piece;
    piece.reserve(kPiece);
    bool ended = false; // a piece with padding was the last
    auto flush = [&](bool last) {
        if (piece.isEmpty())
            return true;
        if (ended || (!last && piece.size() % 4 != 0))
            return false;
        const auto r = QByteArray::fromBase64Encoding(piece, QByteArray::AbortOnBase64DecodingErrors);
        if (r.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
            return false;
        out.append(r.decoded);
        ended = piece.contains('=');
        piece.clear();
        return true;
    };
    for (const char c : run) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        piece.append(c);
        if (piece.size() == kPiece && !flush(false))
            return std::nullopt;
    }
    if (piece.size() % 4 != 0 || !flush(true))
        return std::nullopt;
    return out;
}

} // namespace kf::soap
