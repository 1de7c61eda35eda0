#include "reports/debitnote/DekontDokumu.h"

#include "core/DM1.h"
#include "documents/debitnote/DekontKomutlari.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/debitnote/DekontTasarimlari.h"
#include "reports/debitnote/DekontYazdirmaKomutlari.h"

#include <map>
#include <utility>

namespace kf {

namespace {
QString dekontNo(Dataset& d) { return d.field(QStringLiteral("FTDSIRANO")).asString(); }
} // namespace

const BelgeKaynagi kDekontKaynagi{"FTDEKONT", "FTDEKONTID", "AQDekont", "Dekont", dekontNo};

namespace {

using report::PaperSize;

// Layouts 0 and 1 run over their one header row; 2 and 4 print their band
// once; 3 runs over its own line query. Only the full form of 0 and both
// forms of 4 read with NOLOCK.
const DekontDokumTanimi kDekontTasarimlari[] = {
    {{0, "TQrpDekontOngoruntu", "TQrpDekont", PaperSize::Letter, 10, 10, 10, 10, 160.1, "Dekont öngörüntü...",
      "Dekont dökümü", true, false, true},
     DekontTasarimi0},
    {{1, "TQrpDekont2Ongoruntu", "TQrpDekont2Dokum", PaperSize::Letter, 10, 10, 10, 10, 114.0, "Dekont Öngörüntü",
      "Dekont Öngörüntü", false, false, true},
     DekontTasarimi1},
    {{2, "TQrpDekont3Ongoruntu", "TQrpDekont3Dokum", PaperSize::Letter, 10, 10, 5, 5, 114.8, "", "", false, false,
      false},
     DekontTasarimi2},
    {{3, "TQrpDekont4Ongoruntu", "TQrpDekont4Dokum", PaperSize::Letter, 10, 10, 10, 10, 4.2, "Dekont Öngörüntü",
      "Dekont Öngörüntü", false, false, false},
     DekontTasarimi3},
    {{4, "TQrpDekont5Ongoruntu", "TQrpDekont5Dokum", PaperSize::Letter, 10, 10, 5, 5, 82.8, "", "", true, true,
      false},
     DekontTasarimi4},
};

// A layout built by hand: no band of the frame's but an empty detail band, the query without NOLOCK.
const DekontDokumTanimi kElYapimi{{-1, "", "", PaperSize::Letter, 10, 10, 10, 10, 0, "", "", false, false, false}};

} // namespace

DekontDokumu::DekontDokumu(TDM1& dm, const DekontDokumTanimi& t, report::Form form)
    : TasarliDokum(dm, kDekontKaynagi, t, form), AQDekont(Sorgu), Satirlar(dm.AQDekontDetay)
{
    tasarla();
}

DekontDokumu::DekontDokumu(TDM1& dm, const QString& sinifAdi)
    : TasarliDokum(dm, kDekontKaynagi, kElYapimi, report::Form::Full), AQDekont(Sorgu), Satirlar(dm.AQDekontDetay),
      sinifAdi_(sinifAdi)
{
}

DekontDokumu::~DekontDokumu()
{
    if (kendiSatirlari_)
        kendiSatirlari_->close();
}

void DekontDokumu::KendiSatirSorgusu()
{
    kendiSatirlari_ = std::make_unique<Dataset>(dm.ADOConnection1, QStringLiteral("AQDekontDetay"));
    kendiSatirlari_->setSql(QStringLiteral("SELECT * FROM FTDEKONTDETAIL\nWHERE FTDEKONTID = :FTDEKONTID"));
    kendiSatirlari_->setParam(QStringLiteral("FTDEKONTID"), 0);
    Satirlar = kendiSatirlari_.get();
    setRows(*kendiSatirlari_);
}

void DekontDokumu::DekontAc(qint64 dekontId)
{
    BelgeAc(dekontId);
    if (!kendiSatirlari_)
        return;
    kendiSatirlari_->reopen(QStringLiteral("FTDEKONTID"), dekontId);
}

const DekontDokumTanimi* DekontDokumTanimiBul(int dekontTuru)
{
    return DokumTanimiBul(kDekontTasarimlari, dekontTuru);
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

void DekontDokumleriniKaydet()
{
    for (const DekontDokumTanimi& t : kDekontTasarimlari)
        for (report::Form form : {report::Form::Full, report::Form::Stationery}) {
            const DekontDokumTanimi* satir = &t;
            DekontDokumuKaydet(t.tur, form, QString::fromLatin1(form == report::Form::Full ? t.tamForm : t.dokum),
                               [satir, form](TDM1& dm) { return std::make_unique<DekontDokumu>(dm, *satir, form); });
        }
}

} // namespace kf
