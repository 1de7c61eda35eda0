#include "einvoice/send/GonderimIsareti.h"

#include "core/numbering/Numaralama.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <QRegularExpression>

namespace kf::einvoice {

namespace {

void bicimiDenetle(const QString& no)
{
    if (!EFaturaNoBicimiUygun(no))
        throw UserError(QStringLiteral("HATA: \"%1\" bir e-Fatura numarası değil (3 karakter, yıl ve 9 haneli sıra "
                                       "numarası olmalı; örnek: EFA2024000000001). Fatura gönderilmedi.")
                            .arg(no));
}

} // namespace

bool EFaturaNoBicimiUygun(const QString& no)
{
    static const QRegularExpression bicim(QStringLiteral("^[A-Z0-9]{3}[0-9]{4}[0-9]{9}$"));
    return bicim.match(no).hasMatch();
}

void GonderimBasladiIsaretle(Dataset& f)
{
    Field& no = f.field(QStringLiteral("EFATURAINVOICEID"));
    if (!no.asString().trimmed().isEmpty()) {
        bicimiDenetle(no.asString());
        f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(kGonderimBasladi);
        FaturaSatiriniKaydet(f);
        return;
    }
    const int tur = int(f.field(QStringLiteral("EFATURATYPE")).asInteger());
    const QDateTime tarih = f.field(QStringLiteral("FTFATURATARIHI")).asDateTime();
    const int yil = tarih.isValid() ? tarih.date().year() : QDate::currentDate().year();
    const auto alinan = FaturaNoAlKaydet(*f.connection(), tur, yil, [&](const QString& seri, int sira) {
        const QString yeni = EFaturaNoOlustur(seri, quint16(yil), sira);
        bicimiDenetle(yeni);
        f.field(QStringLiteral("FTFATURASERI")).setString(seri);
        f.field(QStringLiteral("FTFATURANO")).setInteger(sira);
        no.setString(yeni);
        f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(kGonderimBasladi);
        f.post();
    });
    if (!alinan)
        throw UserError(QStringLiteral("HATA: Bu fatura türü için e-Fatura numarası alınamadı. Fatura gönderilmedi."));
    f.edit();
}

} // namespace kf::einvoice
