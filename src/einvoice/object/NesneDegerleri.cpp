#include "einvoice/object/NesneDegerleri.h"

#include "integrator/SoapDecimalMoney.h"

namespace kf::einvoice {

QString Kirp(const QString& metin)
{
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin.at(bas).unicode() < 33)
        ++bas;
    while (son > bas && metin.at(son - 1).unicode() < 33)
        --son;
    return metin.mid(bas, son - bas);
}

soap::SoapDecimal TutarDegeri(Money tutar)
{
    const bool kurusunaKadar = tutar.raw() % 100 == 0;
    return soap::soapDecimal(tutar, kurusunaKadar ? 2 : 4);
}

soap::SoapDecimal OranDegeri(Decimal oran)
{
    return *soap::SoapDecimal::parse(oran.toString());
}

} // namespace kf::einvoice
