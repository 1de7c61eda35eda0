#include "reports/debitnote/DekontDokumu.h"

#include "core/DM1.h"
#include "documents/debitnote/DekontKomutlari.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/debitnote/DekontYazdirmaKomutlari.h"

#include <map>
#include <utility>

namespace kf {

DekontDokumu::DekontDokumu(TDM1& dm_, const QString& sinifAdi)
    : dm(dm_), AQDekont(dm_.ADOConnection1, QStringLiteral("AQDekont")), sinifAdi_(sinifAdi)
{
    AQDekont.setSql(QStringLiteral("SELECT * FROM FTDEKONT\nWHERE FTDEKONTID = :FTDEKONTID"));
    AQDekont.setParam(QStringLiteral("FTDEKONTID"), 0);
}

DekontDokumu::~DekontDokumu()
{
    AQDekont.close();
}

void DekontDokumu::DekontAc(qint64 dekontId)
{
    AQDekont.close();
    AQDekont.setParam(QStringLiteral("FTDEKONTID"), dekontId);
    AQDekont.open();
}

namespace {

struct Kayit {
    QString sinif;
    DekontDokumuYapici yapici;
};

std::map<std::pair<int, report::Form>, Kayit>& tablo()
{
    static std::map<std::pair<int, report::Form>, Kayit> t;
    return t;
}

} // namespace

void DekontDokumuKaydet(int dekontTuru, report::Form form, const QString& sinifAdi, DekontDokumuYapici yapici)
{
    const DekontKomutAnahtari anahtar{form == report::Form::Full ? DekontKomutu::Ongoruntu : DekontKomutu::Yaz,
                                      dekontTuru};
    if (!yapici) {
        tablo().erase({dekontTuru, form});
        DekontKomutlari::remove(anahtar);
    } else {
        tablo()[{dekontTuru, form}] = {sinifAdi, std::move(yapici)};
        DekontKomutlari::add(anahtar, form == report::Form::Full ? DekontKomutlari::Handler(DekontOngoruntu)
                                                                   : DekontKomutlari::Handler(DekontYaz));
    }
    // The main window's batch print needs a layout to print.
    if (tablo().empty())
        ScreenRegistry::instance().remove(QLatin1String(kDekontDokumleri));
    else if (!ScreenRegistry::instance().contains(QLatin1String(kDekontDokumleri)))
        ScreenRegistry::instance().add(QLatin1String(kDekontDokumleri), [](QWidget*, QVariantMap&) { return 1; });
}

std::unique_ptr<DekontDokumu> DekontDokumuYap(TDM1& dm, int dekontTuru, report::Form form)
{
    const auto it = tablo().find({dekontTuru, form});
    if (it == tablo().end())
        return nullptr;
    std::unique_ptr<DekontDokumu> d = it->second.yapici(dm);
    if (d)
        d->setForm(form);
    return d;
}

bool DekontDokumuVar(int dekontTuru, report::Form form)
{
    return tablo().count({dekontTuru, form}) > 0;
}

} // namespace kf
