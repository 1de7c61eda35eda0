#include "invoicing/copy/KonuMetni.h"

#include "invoicing/copy/KelvoDosyasi.h"
#include "platform/DisplayFormat.h"
#include "platform/FormatMask.h"

namespace kf {

namespace {

QString paraMetni(const QVariant& v)
{
    return v.isValid() ? defaultMoneyText(v.value<Money>()) : QString();
}

} // namespace

QString KonuMetniOlustur(const KelvoDosyasi& d, const QString& gumrukAdi)
{
    const bool ithalat = IthalatTuruMu(d.BeyanTuru);
    const Money tutar = d.FaturaTutari.isValid() ? d.FaturaTutari.value<Money>() : Money();
    QString m = ithalat ? QStringLiteral("FİRMANIZ ADINA YURT DIŞINDAN GÖNDERİLEN ")
                        : QStringLiteral("FİRMANIZ ADINA YURT DIŞINA GÖNDERİLEN ");
    m += (d.KapAdedi.isValid() ? QString::number(d.KapAdedi.toLongLong()) : QString()) + QStringLiteral(" KAP ");
    m += paraMetni(d.BrutAgirlik) + QStringLiteral(" KG. ");
    m += formatMask(QStringLiteral("#,##0"), tutar.toLongDouble()).trimmed() + u' ' + d.FaturaDk;
    m += QStringLiteral(" KIYMETİNDEKİ MALZEMENİN ") + gumrukAdi + QStringLiteral(" 'NDEN ");
    m += (d.TescilTarihi.isValid() ? defaultDateTimeText(d.TescilTarihi) : QString()) + QStringLiteral(" TARİH ");
    m += d.TescilNo;
    m += ithalat ? QStringLiteral(" SAYILI GİRİŞ BEYANNAMESİYLE İTHALİ İÇİN ÜCRETİMİZ.")
                 : QStringLiteral(" SAYILI ÇIKIŞ BEYANNAMESİYLE İHRACI İÇİN ÜCRETİMİZ.");
    return m;
}

} // namespace kf
