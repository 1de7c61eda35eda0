#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <memory>
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Select.h"

namespace kf {

// The data module's connection, which every look-up reads through.
Connection& baglanti();

// A one-shot read for a look-up: runs at construction, answers from its first
// row, and gives empty values when there is none.
class AramaSorgusu {
public:
    AramaSorgusu(const QString& sql, const QVariantMap& parametreler);
    // A described read, written by the connection's dialect.
    AramaSorgusu(const Select& sorgu, const QVariantMap& parametreler);
    // The same on another connection (a report's or an export's moment).
    AramaSorgusu(Connection& c, const Select& sorgu, const QVariantMap& parametreler);
    bool var() const { return !m_ds->isEmpty(); }
    Dataset& ds() { return *m_ds; }
    QString metin(const QString& kolon) const;
    qint64 tamSayi(const QString& kolon) const;
    long double ondalik(const QString& kolon) const;
    Money para(const QString& kolon) const;
    QDateTime tarih(const QString& kolon) const;

private:
    Field* alan(const QString& kolon) const;
    std::unique_ptr<Dataset> m_ds;
};

} // namespace kf
