#include "einvoice/documents/EBelgeYollari.h"

#include "core/helpers/ByteDosya.h"

#include <QDir>
#include <QFileInfo>

namespace kf::einvoice {

QString EBelgeUzantisi(qint64 dosyaTuru)
{
    switch (dosyaTuru) {
    case 1:
        return QStringLiteral(".pdf");
    case 2:
        return QStringLiteral(".html");
    case 3:
        return QStringLiteral(".jpg");
    default:
        return {};
    }
}

QString EBelgeDosyaAdi(const QString& faturaNo)
{
    QString ad;
    ad.reserve(faturaNo.size());
    for (const QChar c : faturaNo)
        if (c != u'/' && c != u'\\' && !c.isNull() && c.category() != QChar::Other_Control)
            ad += c;
    if (!ad.isEmpty() && ad.count(u'.') == ad.size())
        ad.prepend(u'_');
    return ad;
}

QString EBelgeTarihliYol(const QString& kok, const QString& tipi, const QDate& faturaTarihi,
                         const QString& faturaNo, qint64 dosyaTuru)
{
    const QString ay = QStringLiteral("%1.%2").arg(faturaTarihi.year()).arg(faturaTarihi.month());
    return QDir(kok).filePath(EBelgeDosyaAdi(tipi) + u'/' + ay + u'/' + EBelgeDosyaAdi(faturaNo)
                              + EBelgeUzantisi(dosyaTuru));
}

void EBelgeDosyasiYaz(const QString& yol, const QByteArray& veri)
{
    const QString klasor = QFileInfo(yol).absolutePath();
    if (!QDir().mkpath(klasor))
        throw DosyaHatasi(QStringLiteral("'%1' klasörü oluşturulamadı.").arg(QDir::toNativeSeparators(klasor)));
    ByteDizisiDosyayaYaz(veri, yol);
}

} // namespace kf::einvoice
