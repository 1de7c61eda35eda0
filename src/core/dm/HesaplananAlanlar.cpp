// Calculated display texts of the document datasets: amounts with their
// currency, flags as words, coded values as texts.

#include "core/DM1.h"
#include "core/dm/AlanYazici.h"
#include "core/dm/DegerKumeleri.h"
#include "core/dm/GosterimMetinleri.h"
#include "core/dm/HesapOnbellegi.h"
#include "core/helpers/MetinYardimcilari.h"
#include "platform/RowReader.h"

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
    tutarYaz(ds, tutarAlani, hedef, int(RowReader(*baslik).integer(liraAlani)));
}

void faturaMetinleri(Dataset& ds)
{
    const RowReader r(ds);
    tutarYaz(ds, "FTTOPLAMTUTAR", "FTTOPLAMTUTARSTR", int(r.integer("FTLIRATURU")));
    bayrakYaz(ds, "FTKAPALI", "KapaliStr", "Kapalı", "Açık");
    bayrakYaz(ds, "FTIPTAL", "FTIPTALSTR", "İptal");
    yaz(ds, "FTFATURATIPKODUSTR", QString::number(r.integer("FTFATURATIPKODU") + 1));

    const int tip = int(r.integer("EFATURATYPE"));
    yaz(ds, "EFATURATYPESTR", EFaturaTipi.metin(tip));
    const QDateTime tarih = r.date("FTFATURATARIHI");
    if (tip != EFaturaTipiKod::Kagit && tarih.isValid())
        yaz(ds, "FTFATURAYILSTR", QString::number(tarih.date().year()));
    else
        bosalt(ds, "FTFATURAYILSTR");

    const int servis = int(r.integer("EFATURASERVICE"));
    yaz(ds, "EFATURASERVICESTR", EntegratorTuru.metin(servis));
    bosalt(ds, "EFATURASTATUSSTR");
    const QVariant durum = deger(ds, "EFATURASTATUS");
    if (servis == EntegratorTuruKod::Turkkep && !durum.isNull() && durum.isValid())
        yaz(ds, "EFATURASTATUSSTR", EFaturaDurumu.metin(durum.toInt()));

    yaz(ds, "FTDosyaNoStr", DosyaNoStrOlustur(int(r.integer("FTDOSYAYIL")), r.integer("FTDOSYANO")));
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
        RowReader(DataSet).integer("EFATURAFILETYPE") != 0 ? QStringLiteral("Var") : QStringLiteral("Yok"));
}

void TDM1::AQDekontCalcFields(Dataset& DataSet)
{
    tutarYaz(DataSet, "FTDTOPLAMTUTAR", "FTDTOPLAMTUTARSTR", int(RowReader(DataSet).integer("FTDLIRATURU")));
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
    yaz(DataSet, "FTDUCRETTIPISTR", UcretTipi.metin(int(RowReader(DataSet).integer("FTDUCRETTIPI"))));
}

void TDM1::AQTahsilMakbuzuCalcFields(Dataset& DataSet)
{
    const RowReader r(DataSet);
    tutarYaz(DataSet, "FTTMTOPLAMTUTAR", "FTTMTOPLAMTUTARSTR", int(r.integer("FTTMLIRATURU")));
    yaz(DataSet, "FTTMTAHSILTURUSTR", TahsilTuru.metin(int(r.integer("FTTAHSILTURU"))));

    const qint64 faturaId = r.integer("FTTFATURAID");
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
    tutarYaz(DataSet, "FTTDTOPLAMTUTAR", "FTTDTOPLAMTUTARSTR", int(RowReader(DataSet).integer("FTTDLIRATURU")));
}

void TDM1::AQTediyeMakbuzuDetailCalcFields(Dataset& DataSet)
{
    satirTutariYaz(DataSet, "FTTDTUTAR", "FTTDTUTARSTR", AQTediyeMakbuzu, "FTTDLIRATURU");
}

void TDM1::AQOdemeMakbuzuDetailCalcFields(Dataset& DataSet)
{
    yaz(DataSet, "ODEMETURUSTR", OdemeTuru.metin(int(RowReader(DataSet).integer("ODEMETURU"))));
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
    yaz(DataSet, "FTHESAPDOVIZSTR", HesapDovizMetni(int(RowReader(DataSet).integer("FTHESAPDOVIZ"))));
}

void TDM1::AQFTFKFormulCIFCalcFields(Dataset& DataSet)
{
    yaz(DataSet, "DEGERTIPISTR", CifDegerTipi.metin(int(RowReader(DataSet).integer("DEGERTIPI"))));
}

void TDM1::DsAdresCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "IPTAL", "IPTALSTR", "İptal");
}

} // namespace kf
