#include "DokumVerisi.h"

#include "platform/Connection.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kf::test {

namespace {

QByteArray resim(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0x1f, 0x3a, 0x6e));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

QVariant deger(const QJsonValue& j, const QMap<QString, qint64>& adlar)
{
    if (j.isNull())
        return {};
    if (j.isBool())
        return j.toBool() ? 1 : 0;
    if (j.isDouble())
        return j.toVariant();
    const QString s = j.toString();
    if (s.startsWith(u'@')) {
        EXPECT_TRUE(adlar.contains(s.mid(1))) << "no row named " << s.toStdString();
        return adlar.value(s.mid(1));
    }
    static const QRegularExpression png(QStringLiteral("^png:(\\d+)x(\\d+)$"));
    if (const auto m = png.match(s); m.hasMatch())
        return resim(m.captured(1).toInt(), m.captured(2).toInt());
    return s;
}

} // namespace

QMap<QString, qint64> dokumVerisiYukle(Connection& db, const QString& yol)
{
    QMap<QString, qint64> adlar;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing " << yol.toStdString();
        return adlar;
    }
    QJsonParseError hata;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &hata);
    EXPECT_EQ(hata.error, QJsonParseError::NoError) << hata.errorString().toStdString();
    // In the file's order: a row refers only to rows above it.
    for (const QJsonValue& parcaJ : doc.array()) {
        const QJsonObject parca = parcaJ.toObject();
        const QString tablo = parca.value(QLatin1String("tablo")).toString();
        for (const QJsonValue& satirJ : parca.value(QLatin1String("satirlar")).toArray()) {
            const QJsonObject satir = satirJ.toObject();
            QVariantMap v;
            for (auto k = satir.begin(); k != satir.end(); ++k)
                if (k.key() != QLatin1String("@ad"))
                    v.insert(k.key(), deger(k.value(), adlar));
            const QStringList kolonlar = v.keys();
            if (tablo == QLatin1String("FTSABIT")) {
                QStringList atama;
                for (const QString& k : kolonlar)
                    atama << k + QStringLiteral(" = :") + k;
                db.exec(QStringLiteral("UPDATE FTSABIT SET ") + atama.join(QStringLiteral(", ")), v);
                continue;
            }
            const qint64 id = db.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                                            .arg(tablo, kolonlar.join(u','), kolonlar.join(QStringLiteral(",:"))),
                                        v);
            if (satir.contains(QLatin1String("@ad")))
                adlar.insert(satir.value(QLatin1String("@ad")).toString(), id);
        }
    }
    return adlar;
}

} // namespace kf::test
