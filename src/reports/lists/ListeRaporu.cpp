#include "reports/lists/ListeRaporu.h"

#include "core/DM1.h"
#include "core/dm/AlanYazici.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Connection.h"
#include "platform/RowReader.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

ListeRaporu::ListeRaporu(TDM1& dm, const BelgeListesi& t)
    : tanim(t), ds(dm.ADOConnection1, s(t.veriKumesi)), faturaListesi_(t.tur >= 3)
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
    istek_ = istek;
    ds.close();
    ds.clearParams();
    ds.setSql(BelgeListesiSorgusu(tanim, istek));
    ds.setParams(BelgeListesiParametreleri(tanim, istek));
    komisyonAdlari_.clear();
    gumrukAdlari_.clear();
    ds.open();
    alanlariHazirla();
    if (faturaListesi_ && faturaTuru != 0)
        for (const char* a : {"FTKOMISYONTIPIKODU", "FTKOMISYONTIPISTR"}) ds.field(s(a)).setVisible(false);
}

void ListeRaporu::alanlariHazirla()
{
    for (const BelgeListesiAlani& a : tanim.alanlar) {
        Field& f = ds.field(s(a.ad));
        f.setVisible(a.gorunur);
        if (a.baslik) f.setDisplayLabel(s(a.baslik));
        if (a.bicim) f.setDisplayFormat(s(a.bicim));
    }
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
