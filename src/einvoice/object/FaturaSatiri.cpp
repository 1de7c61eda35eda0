#include "einvoice/object/FaturaSatiri.h"

#include "platform/Dataset.h"
#include "platform/FieldDecimal.h"

namespace kf::einvoice {

namespace {

Field& alan(Dataset& ds, const char* kolon)
{
    return ds.field(QString::fromLatin1(kolon));
}

} // namespace

QString FaturaSatiri::metin(const char* kolon) const
{
    return alan(m_fatura, kolon).asString();
}

qint64 FaturaSatiri::tamSayi(const char* kolon) const
{
    return alan(m_fatura, kolon).asInteger();
}

Money FaturaSatiri::tutar(const char* kolon) const
{
    return alan(m_fatura, kolon).asMoney();
}

Decimal FaturaSatiri::oran(const char* kolon) const
{
    return decimalOf(alan(m_fatura, kolon));
}

QDateTime FaturaSatiri::tarih(const char* kolon) const
{
    return alan(m_fatura, kolon).asDateTime();
}

bool FaturaSatiri::mantiksal(const char* kolon) const
{
    return alan(m_fatura, kolon).asBoolean();
}

bool FaturaSatiri::bos(const char* kolon) const
{
    return alan(m_fatura, kolon).isNull();
}

} // namespace kf::einvoice
