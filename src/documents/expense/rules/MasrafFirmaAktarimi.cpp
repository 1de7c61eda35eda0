#include "documents/expense/rules/MasrafFirmaAktarimi.h"

#include "core/helpers/AnsiMetin.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <QStringConverter>
#include <QStringDecoder>

namespace kf {

QString MasrafFirmaDosyasiCoz(const QByteArray& bayt)
{
    // Without a hint encodingForData names an encoding only from a byte-order mark.
    if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bayt)) {
        QStringDecoder d(*bom); // the mark itself is skipped
        const QString s = d.decode(bayt);
        if (!d.hasError())
            return s;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = utf8.decode(bayt);
    if (!utf8.hasError())
        return s;
    return ansiCoz(bayt);
}

std::optional<QStringList> MasrafFirmaDegerleri(const QString& satir)
{
    QStringList d = satir.split(u';');
    d.removeLast(); // the text after the last ";" is no value
    if (d.size() < qsizetype(kMasrafFirmaSutunlari.size()))
        return std::nullopt;
    d.resize(qsizetype(kMasrafFirmaSutunlari.size()));
    return d;
}

namespace {

[[noreturn]] void satirHatasi(int no, const QString& neden)
{
    throw UserError(QStringLiteral("HATA: Masraf satıcı firma dosyasının %1. satırı yüklenemedi! %2").arg(no).arg(neden));
}

} // namespace

int MasrafFirmalariniAktar(Dataset& saticilar, const QString& metin)
{
    QString t = metin;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList satirlar = t.split(u'\n');
    int yuklenen = 0;
    for (int i = 0; i < satirlar.size(); ++i) {
        const int no = i + 1;
        if (satirlar[i].isEmpty())
            continue;
        const std::optional<QStringList> d = MasrafFirmaDegerleri(satirlar[i]);
        if (!d)
            satirHatasi(no, QStringLiteral("Satırda ; ile biten 13 bilgi bulunmalı."));
        // The code is bound, never spliced: any character a code holds is taken as it stands.
        const QVariant id = saticilar.connection()->scalar(
            QStringLiteral("SELECT MIN(MASRAFFIRMAID) FROM FTMASRAFFIRMA WITH(NOLOCK) WHERE KOD1 = :KOD1"),
            {{QStringLiteral("KOD1"), d->at(0)}});
        if (!id.isNull() && saticilar.locate(QStringLiteral("MASRAFFIRMAID"), id.toLongLong()))
            saticilar.edit();
        else
            saticilar.append();
        try {
            for (std::size_t k = 0; k < kMasrafFirmaSutunlari.size(); ++k)
                saticilar.field(QString::fromLatin1(kMasrafFirmaSutunlari[k])).setString(d->at(qsizetype(k)));
            saticilar.post();
        } catch (const DbError& e) {
            saticilar.cancel();
            satirHatasi(no, e.databaseMessage());
        }
        ++yuklenen;
    }
    return yuklenen;
}

} // namespace kf
