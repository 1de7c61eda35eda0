#include "core/lookup/AramaSorgusu.h"
#include "core/DM1.h"

namespace kf {

Connection& baglanti() { return *DM1->ADOConnection1; }

AramaSorgusu::AramaSorgusu(const QString& sql, const QVariantMap& parametreler)
    : m_ds(std::make_unique<Dataset>(&baglanti()))
{
    m_ds->setSql(sql);
    m_ds->setParams(parametreler);
    m_ds->open();
}

AramaSorgusu::AramaSorgusu(const Select& sorgu, const QVariantMap& parametreler)
    : AramaSorgusu(baglanti(), sorgu, parametreler)
{
}

AramaSorgusu::AramaSorgusu(Connection& c, const Select& sorgu, const QVariantMap& parametreler)
    : m_ds(std::make_unique<Dataset>(&c))
{
    m_ds->setSql(sorgu.sql(c.dialect()));
    m_ds->setParams(parametreler);
    m_ds->open();
}

Field* AramaSorgusu::alan(const QString& kolon) const
{
    return var() ? m_ds->findField(kolon) : nullptr;
}

QString AramaSorgusu::metin(const QString& kolon) const
{
    Field* f = alan(kolon);
    return f ? f->asString() : QString();
}

qint64 AramaSorgusu::tamSayi(const QString& kolon) const
{
    Field* f = alan(kolon);
    return f ? f->asInteger() : 0;
}

long double AramaSorgusu::ondalik(const QString& kolon) const
{
    Field* f = alan(kolon);
    return f ? f->asDecimal() : 0;
}

Money AramaSorgusu::para(const QString& kolon) const
{
    Field* f = alan(kolon);
    return f ? f->asMoney() : Money();
}

QDateTime AramaSorgusu::tarih(const QString& kolon) const
{
    Field* f = alan(kolon);
    return f ? f->asDateTime() : QDateTime();
}

} // namespace kf
