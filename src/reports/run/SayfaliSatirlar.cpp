#include "reports/run/SayfaliSatirlar.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Select.h"
#include "platform/UserError.h"

#include <algorithm>
#include <utility>

namespace kf {

namespace {

int g_sayfaBoyu = 0;

const QString kSatirlarGitti = QStringLiteral(
    "HATA: Raporun satırları, aynı kullanıcı adıyla başka bir pencerede ya da bilgisayarda alınan bir raporla "
    "silindi! Lütfen raporu yeniden alınız.");

} // namespace

int SayfaliSatirlar::sayfaBoyu(int satir) { return std::exchange(g_sayfaBoyu, std::max(0, satir)); }

SayfaliSatirlar::SayfaliSatirlar(Connection& c, const Tablo& tablo, int kullaniciId, int satir, Daha daha)
    : c_(c), t_(tablo), boy_(g_sayfaBoyu > 0 ? g_sayfaBoyu : kSayfa), kullanici_(kullaniciId), satir_(satir),
      daha_(std::move(daha)),
      ds_(std::make_unique<Dataset>(&c))
{
    ds_->setSourceTable(QLatin1String(t_.ad));
}

SayfaliSatirlar::~SayfaliSatirlar() = default;

SayfaliSatirlar::KosuAnahtarlari SayfaliSatirlar::kosununAnahtarlari(Connection& c, const Tablo& tablo, int kullaniciId)
{
    const QString anahtar = QLatin1String(tablo.anahtar);
    const Select s{.columns = QStringLiteral("MIN(%1) AS ILK, MAX(%1) AS SON").arg(anahtar),
                   .from = {QLatin1String(tablo.ad), {}, TableRead::Plain},
                   .where = {QLatin1String(tablo.kullanici) + QStringLiteral(" = :KULLANICI")}};
    Dataset ds(&c);
    ds.setSql(s);
    ds.setParam(QStringLiteral("KULLANICI"), kullaniciId);
    ds.open();
    KosuAnahtarlari k;
    if (!ds.isEmpty() && !ds.field(QStringLiteral("ILK")).isNull()) {
        k.ilk = ds.field(QStringLiteral("ILK")).value();
        k.son = ds.field(QStringLiteral("SON")).value();
    }
    ds.close();
    return k;
}

void SayfaliSatirlar::sayfaAc(int sayfa)
{
    // A page starts after the last row of the page before it, which is read
    // first where it was not (a layout reads its rows in order).
    while (int(sonlar_.size()) < sayfa)
        sayfaAc(int(sonlar_.size()));
    if (daha_.bekle)
        daha_.bekle();
    const QString anahtar = QLatin1String(t_.anahtar);
    Select s{.from = {QLatin1String(t_.ad)}, .where = {QLatin1String(t_.kullanici) + QStringLiteral(" = :KULLANICI")},
             .limit = boy_};
    if (!t_.sira) {
        if (sayfa > 0)
            s.where << QStringLiteral("%1 > :SON").arg(anahtar);
    } else {
        s.orderBy << OrderTerm{QLatin1String(t_.sira)};
        // After a row: its own stored order value, compared in the database
        // (a date bound from the program need not be written as the row holds it).
        if (sayfa > 0)
            s.where << QStringLiteral("%1 >= (SELECT %1 FROM %3 WHERE %2 = :SON)").arg(QLatin1String(t_.sira), anahtar, QLatin1String(t_.ad))
                    << QStringLiteral("(%1 > (SELECT %1 FROM %3 WHERE %2 = :SON) OR %2 > :SON)")
                           .arg(QLatin1String(t_.sira), anahtar, QLatin1String(t_.ad));
    }
    s.orderBy << OrderTerm{anahtar};
    if (!kosu_.ilk.isNull())
        s.where << QStringLiteral("%1 >= :KOSUILK").arg(anahtar) << QStringLiteral("%1 <= :KOSUSON").arg(anahtar);
    ds_->close();
    ds_->setSql(s);
    ds_->clearParams();
    ds_->setParam(QStringLiteral("KULLANICI"), kullanici_);
    if (sayfa > 0)
        ds_->setParam(QStringLiteral("SON"), sonlar_[std::size_t(sayfa - 1)]);
    if (!kosu_.ilk.isNull()) {
        ds_->setParam(QStringLiteral("KOSUILK"), kosu_.ilk);
        ds_->setParam(QStringLiteral("KOSUSON"), kosu_.son);
    }
    ds_->open();
    acik_ = sayfa;
    acikSatir_ = ds_->recordCount();
    // Every row counted was written before this read: fewer were removed
    // since (a second run of the same user). Asked again they would not come.
    if (acikSatir_ < std::min(boy_, satir_ - sayfa * boy_)) {
        acik_ = -1;
        ds_->close();
        throw UserError(kSatirlarGitti);
    }
    if (acikSatir_ == boy_ && int(sonlar_.size()) == sayfa) {
        ds_->last();
        sonlar_.push_back(ds_->field(anahtar).value());
    }
}

void SayfaliSatirlar::seek(int row)
{
    if (row < 0 || row >= satir_)
        return;
    const int sayfa = row / boy_, yer = row % boy_;
    if (sayfa != acik_ || yer >= acikSatir_)
        sayfaAc(sayfa);
    if (yer < ds_->recordCount())
        ds_->setRecNo(yer);
}

QVariant SayfaliSatirlar::value(const QString& field)
{
    if (!ds_->isOpen() || ds_->isEmpty())
        return {};
    return ds_->field(field).value();
}

QString SayfaliSatirlar::text(const QString& field)
{
    if (!ds_->isOpen() || ds_->isEmpty())
        return {};
    return ds_->field(field).displayText();
}

bool SayfaliSatirlar::sayfaIleri()
{
    const int sonraki = std::max(acik_, 0) + (acik_ >= 0 ? 1 : 0);
    if (sonraki * boy_ >= satir_)
        return false;
    seek(sonraki * boy_);
    return true;
}

bool SayfaliSatirlar::readMore()
{
    if (!daha_.yaz)
        return false;
    const int yeni = daha_.yaz();
    satir_ += yeni;
    return yeni > 0;
}

} // namespace kf
