#include "core/settings/SabitleriYukle.h"

#include <QVariant>
#include <variant>

#include "core/DM1.h"
#include "platform/RowReader.h"

namespace kf {
namespace {

struct YeniSatirDegeri {
    const char* kolon;
    QVariant deger;
};

const QList<YeniSatirDegeri>& yeniSatirDegerleri()
{
    static const QList<YeniSatirDegeri> t{
        {"FTFATURASERINO", QStringLiteral("A")},
        {"FTFATURABASLANGICNO", 1},
        {"FTKDVSABITI", 18},
        {"FTTAHSILMAKBUZUBASLANGICNO", 1},
        {"FTDEKONTBASLANGICNO", 1},
        {"FTADRESBAS", false},
        {"FTIL", QStringLiteral("")},
        {"FTILBAS", false},
        {"FTVERGIDAIRENO", QStringLiteral("")},
        {"FTVERGIDAIRENOBAS", false},
        {"FTADRESDEKONTABAS", false},
        {"FTADRESMAKBUZABAS", false},
        {"FTMUFREDATBAS", true},
        {"FTDEKONTNOYAZ", false},
        {"FTFATURANOTIPI", 0},
        {"FTLIRATURU", 1},
        {"FT1BYREFERANSNOYAZ", true},
        {"FT1BYREFERANSNOSTRYAZ", true},
        {"FTILGISABITI", QStringLiteral(u"BEYANNAME BEDELİ")},
        {"FTDEFAULTFATURA", 0},
        {"EFATURASERVICE", 0},
        {"EFATURATURKKEPSERVICEURL", turkkepTestAdresi()},
        {"FTTOPLUDEKONTDOKUMTIP", 0},
        {"AZAMIUCRET", 26100},
        {"FTDEFAULTEFATURATIP", 0},
    };
    return t;
}

using Ayna = std::variant<int TDM1::*, bool TDM1::*, quint8 TDM1::*, QString TDM1::*, Money TDM1::*>;
struct AynaAlani {
    const char* kolon;
    Ayna alan;
};

const QList<AynaAlani>& aynalar()
{
    static const QList<AynaAlani> t{
        {"FTFATURATIPI", &TDM1::FaturaTuru},
        {"FTDEKONTTIPI", &TDM1::DekontTuru},
        {"FTLIRATURU", &TDM1::LiraTuru},
        {"FTACILISKACGUNLUK", &TDM1::AcilisKacGunluk},
        {"SOLMENUGELIRACIK", &TDM1::SolMenuGelirAcik},
        {"SOLMENUGIDERACIK", &TDM1::SolMenuGiderAcik},
        {"SOLMENUDIGERACIK", &TDM1::SolMenuDigerAcik},
        {"EFATURAFIRMAID", &TDM1::EFaturaFirmaID},
        {"EFATURAFIRMAWEB", &TDM1::EFaturaFirmaWeb},
        {"EFATURAHARFGRUBU", &TDM1::EFaturaHarfGrubu},
        {"EARSIVHARFGRUBU", &TDM1::EArsivHarfGrubu},
        {"FTDEFAULTFATURA", &TDM1::FTDefaultFatura},
        {"EFATURASERVICE", &TDM1::EFaturaService},
        {"EFATURAUSERNAME", &TDM1::EFaturaUserNameDPT},
        {"EFATURAPASSWORD", &TDM1::EFaturaPasswordDPT},
        {"EFATURAUSERNAMETKEP", &TDM1::EFaturaUserNameTKEP},
        {"EFATURAPASSWORDTKEP", &TDM1::EFaturaPasswordTKEP},
        {"EFATURAFORMATNAME1", &TDM1::EFaturaFormatName1},
        {"EFATURAFORMATNAME2", &TDM1::EFaturaFormatName2},
        {"EFATURATURKKEPSERVICEURL", &TDM1::EFaturaTURKKEPServiceUrl},
        {"FTTOPLUDEKONTDOKUMTIP", &TDM1::TopluDekontDokumTip},
        {"AZAMIUCRET", &TDM1::SBT_AzamiUcret},
        {"FTDEFAULTEFATURATIP", &TDM1::FTDEFAULTEFATURATIP},
    };
    return t;
}

void aynaYaz(TDM1& dm, const AynaAlani& a, const Field& f)
{
    std::visit(
        [&](auto uye) {
            using T = std::remove_reference_t<decltype(dm.*uye)>;
            if constexpr (std::is_same_v<T, bool>)
                dm.*uye = f.asBoolean();
            else if constexpr (std::is_same_v<T, QString>)
                dm.*uye = f.asString();
            else if constexpr (std::is_same_v<T, Money>)
                dm.*uye = f.asMoney();
            else
                dm.*uye = static_cast<T>(f.asInteger());
        },
        a.alan);
}

QString kolon(const char* ad) { return QString::fromLatin1(ad); }

void onar(Dataset& ds)
{
    const RowReader r(ds);
    auto bosMetin = [&r](const char* ad) { return r.text(ad).trimmed().isEmpty(); };
    if (ds.field(QStringLiteral("FTLIRATURU")).isNull())
        ds.field(QStringLiteral("FTLIRATURU")).setInteger(0);
    if (bosMetin("FTPULSTRSABITI"))
        ds.field(QStringLiteral("FTPULSTRSABITI")).setString(QStringLiteral(u"PUL-BEYANNAME VE FOTOKOPİ"));
    if (ds.field(QStringLiteral("FTSTOPAJSABITI")).asDecimal() <= 0)
        ds.field(QStringLiteral("FTSTOPAJSABITI")).setValue(20);
    if (ds.field(QStringLiteral("FTMSFSABITI")).asDecimal() <= 0)
        ds.field(QStringLiteral("FTMSFSABITI")).setValue(10);
    if (bosMetin("FTFATURANOTIPI"))
        ds.field(QStringLiteral("FTFATURANOTIPI")).setInteger(0);
    if (ds.field(QStringLiteral("FTDEKONTNOYAZ")).asString().isEmpty())
        ds.field(QStringLiteral("FTDEKONTNOYAZ")).setBoolean(false);
    for (const char* ad : {"FTDEFAULTFATURA", "EFATURASERVICE"})
        if (ds.field(kolon(ad)).asString().isEmpty())
            ds.field(kolon(ad)).setInteger(0);
    if (ds.field(QStringLiteral("AZAMIUCRET")).asDecimal() == 0)
        ds.field(QStringLiteral("AZAMIUCRET")).setValue(26100);
}

} // namespace

void SabitleriYukle()
{
    TDM1& dm = *DM1;
    Dataset& sabit = *dm.AQSabit;
    sabit.close();
    sabit.open();
    if (sabit.isEmpty()) {
        sabit.append();
        for (const auto& d : yeniSatirDegerleri())
            sabit.field(kolon(d.kolon)).setValue(d.deger);
        sabit.post();
    }

    sabit.edit();
    onar(sabit);
    sabit.post();

    for (const auto& a : aynalar())
        aynaYaz(dm, a, sabit.field(kolon(a.kolon)));
    sabit.close();

    Dataset& kelvo = *dm.DsKelvoSabitler;
    kelvo.close();
    kelvo.open();
    dm.LOKASYONADI.clear();
    dm.DOMAINUSERKULLANILACAK = false;
    if (!kelvo.isEmpty()) {
        dm.LOKASYONADI = kelvo.field(QStringLiteral("LOKASYONADI")).asString();
        dm.DOMAINUSERKULLANILACAK = kelvo.field(QStringLiteral("DOMAINUSERKULLANILACAK")).asBoolean();
    }
    kelvo.close();
}

} // namespace kf
