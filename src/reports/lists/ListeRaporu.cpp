#include "reports/lists/ListeRaporu.h"

#include "core/DM1.h"
#include "core/dm/AlanYazici.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Connection.h"
#include "platform/RowReader.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/run/rules/RaporEkrani.h"

#include <QSqlQuery>
#include <algorithm>
#include <span>
#include <utility>

namespace kf {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

int g_listeSayfaBoyu = 0;

} // namespace

ListeRaporu::ListeRaporu(TDM1& dm, const BelgeListesi& t)
    : tanim(t), ds(dm.ADOConnection1, s(t.veriKumesi)), faturaListesi_(t.tur >= 3), baglanti_(dm.ADOConnection1)
{
    ds.setObjectName(s(t.veriKumesi));
    for (const BelgeListesiAlani& a : t.alanlar)
        if (a.hesapBoyu > 0) ds.addCalcField(s(a.ad), FieldType::String, a.hesapBoyu);
    ds.setCalcHandler([this](Dataset& d) { hesapla(d); });
    rapor.title = s(t.raporBasligi);
    rapor.page.paper = t.kagit;
    rapor.page.orientation = t.yon;
    rapor.page.top = rapor.page.bottom = rapor.page.left = rapor.page.right = 10;
    rapor.printIfEmpty = true;
    rapor.setRows(ds);
    duzeniKur();
}

ListeRaporu::~ListeRaporu() = default;

void ListeRaporu::Ac(const RaporIstegi& istek, int faturaTuru)
{
    SayfalariBirak();
    istek_ = istek;
    ds.clearParams();
    ds.setSql(BelgeListesiSorgusu(tanim, istek));
    ds.setParams(BelgeListesiParametreleri(tanim, istek));
    komisyonAdlari_.clear();
    gumrukAdlari_.clear();
    ds.open();
    alanlariHazirla(faturaTuru);
}

int ListeRaporu::sayfaBoyu(int satir) { return std::exchange(g_listeSayfaBoyu, std::max(0, satir)); }

int ListeRaporu::SayfaliAc(Connection& c, const RaporIstegi& istek, int faturaTuru)
{
    SayfalariBirak();
    istek_ = istek;
    komisyonAdlari_.clear();
    gumrukAdlari_.clear();
    ds.setConnection(&c);
    {
        // Read to its end before any other statement: the server's driver
        // keeps one result set open at a time.
        QSqlQuery q = c.query(BelgeListesiAnahtarSorgusu(tanim, istek), BelgeListesiParametreleri(tanim, istek));
        while (q.next())
            anahtarlar_.push_back(q.value(0).toLongLong());
    }
    anahtarlar_.shrink_to_fit();
    if (anahtarlar_.empty())
        return 0;
    sayfaOku();
    alanlariHazirla(faturaTuru);
    return int(anahtarlar_.size());
}

bool ListeRaporu::SonrakiSayfa()
{
    if (sonraki_ >= anahtarlar_.size())
        return false;
    sayfaOku();
    return true;
}

void ListeRaporu::sayfaOku()
{
    const std::size_t boy = std::size_t(g_listeSayfaBoyu > 0 ? g_listeSayfaBoyu : kSayfa);
    const std::span<const qint64> sayfa = std::span<const qint64>(anahtarlar_).subspan(
        sonraki_, std::min(boy, anahtarlar_.size() - sonraki_));
    ds.close();
    ds.clearParams();
    ds.setSql(BelgeListesiSayfaSorgusu(tanim, istek_, int(sayfa.size())));
    ds.setParams(BelgeListesiSayfaParametreleri(sayfa));
    ds.open();
    sonraki_ += sayfa.size();
}

void ListeRaporu::SayfalariBirak()
{
    ds.close();
    ds.setConnection(baglanti_);
    anahtarlar_ = {};
    sonraki_ = 0;
}

void ListeRaporu::alanlariHazirla(int faturaTuru)
{
    for (const BelgeListesiAlani& a : tanim.alanlar) {
        Field& f = ds.field(s(a.ad));
        f.setVisible(a.gorunur);
        if (a.baslik) f.setDisplayLabel(s(a.baslik));
        if (a.bicim) f.setDisplayFormat(s(a.bicim));
    }
    if (faturaListesi_ && faturaTuru != 0)
        for (const char* a : {"FTKOMISYONTIPIKODU", "FTKOMISYONTIPISTR"}) ds.field(s(a)).setVisible(false);
}

QStringList ListeRaporu::GorunurAlanlar() const
{
    QStringList out;
    for (const BelgeListesiAlani& a : tanim.alanlar) {
        const Field* f = const_cast<Dataset&>(ds).findField(s(a.ad));
        if (f && f->isVisible()) out << s(a.ad);
    }
    return out;
}

QString ListeRaporu::komisyonTipiAdi(const QString& kod)
{
    auto it = komisyonAdlari_.constFind(kod);
    if (it == komisyonAdlari_.cend()) it = komisyonAdlari_.insert(kod, KodAdiGetir(QStringLiteral("KOMISYONTIPI"), kod));
    return *it;
}

QString ListeRaporu::gumrukAdi(const QString& kod)
{
    auto it = gumrukAdlari_.constFind(kod);
    if (it == gumrukAdlari_.cend()) it = gumrukAdlari_.insert(kod, KodAdiGetir(QStringLiteral("GUMRUKLER"), kod));
    return *it;
}

void ListeRaporu::hesapla(Dataset& d)
{
    const RowReader r(d);
    const auto tam = [&r](const char* a) { return int(r.integer(a)); };
    const auto yaz = [&d](const char* a, const QString& v) { dm::yaz(d, a, v); };
    switch (tanim.tur) {
    case 0:
        yaz("FTTMTAHSILTURUSTR", TahsilTuruMetni(tam("FTTAHSILTURU")));
        yaz("FTTMNO", MakbuzNoMetni(r.text("FTTAHSILMAKBUZUSERINO"), r.integer("FTTAHSILMAKBUZUSIRANO")));
        yaz("FTTMLIRATURUSTR", LiraTuruKisaMetni(tam("FTTMLIRATURU")));
        break;
    case 1:
        yaz("FTTEDIYEMAKBUZNOSTR",
            MakbuzNoMetni(r.text("FTTEDIYEMAKBUZUSERINO"), r.integer("FTTEDIYEMAKBUZUSIRANO")));
        yaz("FTTDLIRATURUSTR", LiraTuruKisaMetni(tam("FTTDLIRATURU")));
        break;
    case 2: yaz("FTDLIRATURUSTR", LiraTuruKisaMetni(tam("FTDLIRATURU"))); break;
    default:
        yaz("FTFATURASERINOSTR", FaturaSeriNoMetni(tam("EFATURATYPE"), r.text("FTFATURASERI"),
                                                   r.integer("FTFATURANO"), r.text("EFATURAINVOICEID")));
        yaz("FTDOSYANOSTR", DosyaNoStrOlustur(tam("FTDOSYAYIL"), r.integer("FTDOSYANO")));
        yaz("FTLIRATURUSTR", LiraTuruKisaMetni(tam("FTLIRATURU")));
        yaz("EFATURATYPESTR", EFaturaTipiMetni(tam("EFATURATYPE")));
        yaz("FTKOMISYONTIPISTR", komisyonTipiAdi(r.text("FTKOMISYONTIPIKODU")));
        if (tanim.tur == 4) yaz("FTGUMRUGUSTR", gumrukAdi(r.text("FTGUMRUGU")));
        break;
    }
}

} // namespace kf
