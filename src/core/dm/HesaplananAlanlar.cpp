// Calculated display texts of the document datasets: amounts with their
// currency, flags as words, coded values as texts.

#include "core/DM1.h"
#include "core/dm/AlanYazici.h"
#include "core/dm/DegerKumeleri.h"
#include "core/dm/GosterimMetinleri.h"
#include "core/dm/HesapOnbellegi.h"
#include "core/helpers/MetinYardimcilari.h"

namespace kf {

using namespace dm;

namespace {

void tutarYaz(Dataset& ds, const char* tutarAlani, const char* hedef, int liraKodu)
{
    yaz(ds, hedef, TutarDovizMetni(ds.field(QString::fromLatin1(tutarAlani)).asMoney(), liraKodu));
}

// A line takes the currency of its document's current row; without one
// there is no currency to show.
void satirTutariYaz(Dataset& ds, const char* tutarAlani, const char* hedef, Dataset* baslik,
                    const char* liraAlani)
{
    if (!baslik || !baslik->isOpen() || baslik->isEmpty()) {
        bosalt(ds, hedef);
        return;
    }
    tutarYaz(ds, tutarAlani, hedef, int(tamsayi(*baslik, liraAlani)));
}

void faturaMetinleri(Dataset& ds)
{
    tutarYaz(ds, "FTTOPLAMTUTAR", "FTTOPLAMTUTARSTR", int(tamsayi(ds, "FTLIRATURU")));
    bayrakYaz(ds, "FTKAPALI", "KapaliStr", "Kapalı", "Açık");
    bayrakYaz(ds, "FTIPTAL", "FTIPTALSTR", "İptal");
    yaz(ds, "FTFATURATIPKODUSTR", QString::number(tamsayi(ds, "FTFATURATIPKODU") + 1));

    const int tip = int(tamsayi(ds, "EFATURATYPE"));
    yaz(ds, "EFATURATYPESTR", EFaturaTipi.metin(tip));
    const QDateTime tarih = ds.field(QStringLiteral("FTFATURATARIHI")).asDateTime();
    if (tip != EFaturaTipiKod::Kagit && tarih.isValid())
        yaz(ds, "FTFATURAYILSTR", QString::number(tarih.date().year()));
    else
        bosalt(ds, "FTFATURAYILSTR");

    const int servis = int(tamsayi(ds, "EFATURASERVICE"));
    yaz(ds, "EFATURASERVICESTR", EntegratorTuru.metin(servis));
    bosalt(ds, "EFATURASTATUSSTR");
    const QVariant durum = deger(ds, "EFATURASTATUS");
    if (servis == EntegratorTuruKod::Turkkep && !durum.isNull() && durum.isValid())
        yaz(ds, "EFATURASTATUSSTR", EFaturaDurumu.metin(durum.toInt()));

    yaz(ds, "FTDosyaNoStr", DosyaNoStrOlustur(int(tamsayi(ds, "FTDOSYAYIL")), tamsayi(ds, "FTDOSYANO")));
}

} // namespace

void TDM1::AQFaturaCalcFields(Dataset& DataSet)
{
    faturaMetinleri(DataSet);
}

void TDM1::AQFaturaListeCalcFields(Dataset& DataSet)
{
    faturaMetinleri(DataSet);
    yaz(DataSet, "EFATURAPDFVAR",
        tamsayi(DataSet, "EFATURAFILETYPE") != 0 ? QStringLiteral("Var") : QStringLiteral("Yok"));
}

void TDM1::AQDekontCalcFields(Dataset& DataSet)
{
    tutarYaz(DataSet, "FTDTOPLAMTUTAR", "FTDTOPLAMTUTARSTR", int(tamsayi(DataSet, "FTDLIRATURU")));
    bayrakYaz(DataSet, "FTDKAPALI", "FTDKAPALISTR", "Kapalı", "Açık");
    bayrakYaz(DataSet, "FTDIPTAL", "FTDIPTALSTR", "İptal");
}

void TDM1::AQDekontDetayCalcFields(Dataset& DataSet)
{
    satirTutariYaz(DataSet, "FTTUTAR", "FTTUTARSTR", AQDekont, "FTDLIRATURU");
    bayrakYaz(DataSet, "ODENMIS", "OdenmisStr", "Ödendi");
}

void TDM1::AQDekontBelgeCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "FTKELVOFRDAHIL", "FTKELVOFRDAHILSTR", "X");
    yaz(DataSet, "FTDUCRETTIPISTR", UcretTipi.metin(int(tamsayi(DataSet, "FTDUCRETTIPI"))));
}

void TDM1::AQTahsilMakbuzuCalcFields(Dataset& DataSet)
{
    tutarYaz(DataSet, "FTTMTOPLAMTUTAR", "FTTMTOPLAMTUTARSTR", int(tamsayi(DataSet, "FTTMLIRATURU")));
    yaz(DataSet, "FTTMTAHSILTURUSTR", TahsilTuru.metin(int(tamsayi(DataSet, "FTTAHSILTURU"))));

    const qint64 faturaId = tamsayi(DataSet, "FTTFATURAID");
    if (faturaId < 1) {
        bosalt(DataSet, "FTTFATURASTR");
        return;
    }
    const FaturaNumarasi& f = onbellek_->fatura(DataSet, faturaId, "FTTFATURAID");
    if (f.var)
        yaz(DataSet, "FTTFATURASTR", FaturaNoMetni(f.seri, f.no));
    else
        bosalt(DataSet, "FTTFATURASTR");
}

void TDM1::AQTahsilMakbuzuDetayCalcFields(Dataset& DataSet)
{
    satirTutariYaz(DataSet, "FTTMTUTAR", "FTTMTUTARSTR", AQTahsilMakbuzu, "FTTMLIRATURU");
}

void TDM1::AQTediyeMakbuzuCalcFields(Dataset& DataSet)
{
    tutarYaz(DataSet, "FTTDTOPLAMTUTAR", "FTTDTOPLAMTUTARSTR", int(tamsayi(DataSet, "FTTDLIRATURU")));
}

void TDM1::AQTediyeMakbuzuDetailCalcFields(Dataset& DataSet)
{
    satirTutariYaz(DataSet, "FTTDTUTAR", "FTTDTUTARSTR", AQTediyeMakbuzu, "FTTDLIRATURU");
}

void TDM1::AQOdemeMakbuzuDetailCalcFields(Dataset& DataSet)
{
    yaz(DataSet, "ODEMETURUSTR", OdemeTuru.metin(int(tamsayi(DataSet, "ODEMETURU"))));
}

void TDM1::AQGiderFisiTuruCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "IPTAL", "IPTALSTR", "İPTAL");
}

void TDM1::AQQVD_MasrafTipleriCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "IPTAL", "IPTALSTR", "İptal");
}

void TDM1::AQKomisyonTipiCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "IPTAL", "IPTALSTR", "X");
}

void TDM1::AQKDVIstisnaCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "IPTAL", "IPTALSTR", "İptal");
}

void TDM1::AQIBANListeCalcFields(Dataset& DataSet)
{
    yaz(DataSet, "FTHESAPDOVIZSTR", HesapDovizMetni(int(tamsayi(DataSet, "FTHESAPDOVIZ"))));
}

void TDM1::AQFTFKFormulCIFCalcFields(Dataset& DataSet)
{
    yaz(DataSet, "DEGERTIPISTR", CifDegerTipi.metin(int(tamsayi(DataSet, "DEGERTIPI"))));
}

void TDM1::DsAdresCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "IPTAL", "IPTALSTR", "İptal");
}

} // namespace kf
