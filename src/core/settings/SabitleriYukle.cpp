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

using Ayna = std::variant<int SabitAynasi::*, bool SabitAynasi::*, quint8 SabitAynasi::*, QString SabitAynasi::*, Money SabitAynasi::*>;
struct AynaAlani {
    const char* kolon;
    Ayna alan;
};

const QList<AynaAlani>& aynalar()
{
    static const QList<AynaAlani> t{
        {"FTFATURATIPI", &SabitAynasi::FaturaTuru},
        {"FTDEKONTTIPI", &SabitAynasi::DekontTuru},
        {"FTLIRATURU", &SabitAynasi::LiraTuru},
        {"FTACILISKACGUNLUK", &SabitAynasi::AcilisKacGunluk},
        {"SOLMENUGELIRACIK", &SabitAynasi::SolMenuGelirAcik},
        {"SOLMENUGIDERACIK", &SabitAynasi::SolMenuGiderAcik},
        {"SOLMENUDIGERACIK", &SabitAynasi::SolMenuDigerAcik},
        {"EFATURAFIRMAID", &SabitAynasi::EFaturaFirmaID},
        {"EFATURAFIRMAWEB", &SabitAynasi::EFaturaFirmaWeb},
        {"EFATURAHARFGRUBU", &SabitAynasi::EFaturaHarfGrubu},
        {"EARSIVHARFGRUBU", &SabitAynasi::EArsivHarfGrubu},
        {"FTDEFAULTFATURA", &SabitAynasi::FTDefaultFatura},
        {"EFATURASERVICE", &SabitAynasi::EFaturaService},
        {"EFATURAUSERNAME", &SabitAynasi::EFaturaUserNameDPT},
        {"EFATURAPASSWORD", &SabitAynasi::EFaturaPasswordDPT},
        {"EFATURAUSERNAMETKEP", &SabitAynasi::EFaturaUserNameTKEP},
        {"EFATURAPASSWORDTKEP", &SabitAynasi::EFaturaPasswordTKEP},
        {"EFATURAFORMATNAME1", &SabitAynasi::EFaturaFormatName1},
        {"EFATURAFORMATNAME2", &SabitAynasi::EFaturaFormatName2},
        {"EFATURATURKKEPSERVICEURL", &SabitAynasi::EFaturaTURKKEPServiceUrl},
        {"FTTOPLUDEKONTDOKUMTIP", &SabitAynasi::TopluDekontDokumTip},
        {"AZAMIUCRET", &SabitAynasi::SBT_AzamiUcret},
        {"FTDEFAULTEFATURATIP", &SabitAynasi::FTDEFAULTEFATURATIP},
    };
    return t;
}

void aynaYaz(SabitAynasi& ayna, const AynaAlani& a, const Field& f)
{
    std::visit(
        [&](auto uye) {
            using T = std::remove_reference_t<decltype(ayna.*uye)>;
            if constexpr (std::is_same_v<T, bool>)
                ayna.*uye = f.asBoolean();
            else if constexpr (std::is_same_v<T, QString>)
                ayna.*uye = f.asString();
            else if constexpr (std::is_same_v<T, Money>)
                ayna.*uye = f.asMoney();
            else
                ayna.*uye = static_cast<T>(f.asInteger());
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
        aynaYaz(dm.Sabit, a, sabit.field(kolon(a.kolon)));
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
