#include "core/DM1.h"
#include "core/schema/SchemaUpgrade.h"

#include "core/helpers/YerelAyarlar.h"

#include "core/dm/DatasetTanimlari.h"
#include "core/dm/HesapOnbellegi.h"
#include "platform/DatasetWindow.h"
#include "platform/ListQuery.h"

TDM1* DM1 = nullptr;

namespace kf {

int TKVCommand::Execute(const QVariantMap& params)
{
    return Execute(CommandText, params);
}

int TKVCommand::Execute(const QString& sql, const QVariantMap& params)
{
    baglanti_.exec(sql, params);
    return baglanti_.rowsAffected();
}

TDM1::TDM1(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DM1"));
    schema::siralamaAnahtarlariniBildir();
    if (!DM1)
        DM1 = this;
}

TDM1::TDM1(std::unique_ptr<Connection> baglanti, QObject* parent) : TDM1(parent)
{
    BaglantiKur(std::move(baglanti));
}

TDM1::~TDM1()
{
    DataModuleDestroy();
    if (DM1 == this)
        DM1 = nullptr;
}

void TDM1::VarsayilanlariAta()
{
    Uyarlama = QStringLiteral("1.0");
    Build = QStringLiteral("246");
    Sabit.FaturaTuru = 0;
    Sabit.LiraTuru = 0;
    RG_TL_YTL = 1;
    OtomatikFaturaDok = false;
    OtomatikDekontDok = false;
    SunucuAdi.clear();
    DatabaseAdi.clear();
    DatabaseKullanici.clear();
    DatabaseSifre.clear();
}

void TDM1::BaglantiKur(std::unique_ptr<Connection> baglanti)
{
    DataModuleDestroy();
    baglanti_ = std::move(baglanti);
    ADOConnection1 = baglanti_.get();
    BilesenleriOlustur();
}

namespace {

QVariant bosParametre(dm::ParamTuru tur)
{
    switch (tur) {
    case dm::ParamTuru::Integer: return QVariant(QMetaType::fromType<int>());
    case dm::ParamTuru::String: return QVariant(QMetaType::fromType<QString>());
    case dm::ParamTuru::DateTime: return QVariant(QMetaType::fromType<QDateTime>());
    }
    return {};
}

// Formats, captions and widths of the columns the query brings; the dataset makes
// those fields anew at every open.
void bicimleriUygula(Dataset& ds, const dm::DatasetTanimi& t)
{
    for (const auto& b : t.bicimler)
        if (Field* f = ds.findField(QString::fromUtf8(b.alan)))
            f->setDisplayFormat(qstrcmp(b.bicim, PARA_BIRIMI_BICIMI) == 0 ? ParaBirimiBicimi()
                                                                            : QString::fromUtf8(b.bicim));
    for (const auto& e : t.etiketler)
        if (Field* f = ds.findField(QString::fromUtf8(e.alan)))
            f->setDisplayLabel(QString::fromUtf8(e.etiket));
    for (const auto& g : t.genislikler)
        if (Field* f = ds.findField(QString::fromUtf8(g.alan)))
            f->setDisplayWidth(g.karakter);
}

} // namespace

void TDM1::BilesenleriOlustur()
{
    komut_ = std::make_unique<TKVCommand>(*baglanti_);
    KVCommand = komut_.get();
    onbellek_ = std::make_unique<dm::HesapOnbellegi>(*this);

    QryGenel = new Dataset(ADOConnection1, QStringLiteral("QryGenel"), this);

    for (const dm::DatasetTanimi& t : dm::DatasetTanimlari()) {
        auto* ds = new Dataset(ADOConnection1, QString::fromUtf8(t.ad), this);
        if (t.sayfali) {
            ListQuery q;
            q.table = t.sorgu.from.name;
            q.columns = t.sorgu.columns;
            q.conditions = t.sorgu.where;
            // The statement's own order, the key last so that no two rows tie.
            for (const OrderTerm& o : t.sorgu.orderBy)
                q.order << ListQuery::Term{.column = o.expression, .descending = o.descending, .text = o.text};
            q.order << ListQuery::Term{.column = QString::fromUtf8(t.anahtar)};
            q.key = QString::fromUtf8(t.anahtar);
            ds->setSql(q.sql(ADOConnection1->dialect()));
            ds->setWindow(DatasetWindow::forQuery(q));
        } else {
            ds->setSql(t.sorgu.sql(ADOConnection1->dialect()));
        }
        for (const auto& p : t.parametreler)
            ds->setParam(QString::fromUtf8(p.ad), bosParametre(p.tur));
        if (!QByteArray(t.tablo).contains(','))
            ds->setSourceTable(QString::fromUtf8(t.tablo));
        ds->setCommandTimeout(t.zamanAsimiSn);
        if (!t.gizliSutunlar.empty()) {
            QStringList gizli;
            for (const char* s : t.gizliSutunlar)
                gizli << QString::fromUtf8(s);
            ds->setOmittedColumns(gizli);
        }
        for (const auto& h : t.hesapAlanlari) {
            Field& f = ds->addCalcField(QString::fromUtf8(h.ad), h.tur, h.tur == FieldType::String ? h.boy : 0);
            if (h.etiket)
                f.setDisplayLabel(QString::fromUtf8(h.etiket));
        }
        if (t.hesapla) {
            const dm::HesapYordami yordam = t.hesapla;
            ds->setCalcHandler([this, yordam](Dataset& d) { (this->*yordam)(d); });
        }
        if (t.guncellemeTablosu)
            ds->setUpdateTable(QString::fromUtf8(t.guncellemeTablosu), QString::fromUtf8(t.anahtar),
                               t.kimlikAnahtar);
        const dm::DatasetTanimi* tp = &t;
        connect(ds, &Dataset::afterOpen, this, [ds, tp] { bicimleriUygula(*ds, *tp); });
        onbellek_->izle(*ds);
        this->*(t.uye) = ds;
        datasetler_ << ds;
    }
}

QList<Dataset*> TDM1::Datasetler() const
{
    return datasetler_;
}

Dataset* TDM1::DatasetBul(const QString& ad) const
{
    for (Dataset* ds : datasetler_)
        if (ds->objectName() == ad)
            return ds;
    return QryGenel && QryGenel->objectName() == ad ? QryGenel : nullptr;
}

int TDM1::AramaSorguSayisi() const
{
    return onbellek_ ? onbellek_->sorguSayisi() : 0;
}

int TDM1::YandaAramaSorguSayisi() const
{
    return onbellek_ ? onbellek_->yandaSorguSayisi() : 0;
}

void TDM1::DataModuleDestroy()
{
    if (!baglanti_)
        return;
    for (Dataset* ds : datasetler_)
        ds->close();
    if (QryGenel)
        QryGenel->close();
    qDeleteAll(datasetler_);
    datasetler_.clear();
    for (const dm::DatasetTanimi& t : dm::DatasetTanimlari())
        this->*(t.uye) = nullptr;
    delete QryGenel;
    QryGenel = nullptr;
    onbellek_.reset();
    komut_.reset();
    KVCommand = nullptr;
    ADOConnection1 = nullptr;
    baglanti_.reset();
}

} // namespace kf
