// Calculated display texts that name another row: firms, addresses, expense
// types, the invoice a receipt or statement row closes. The look-ups go
// through the per-refresh cache so that painting a list costs no query per row.

#include "core/DM1.h"

#include <QLocale>
#include "core/dm/AlanYazici.h"
#include "core/dm/DegerKumeleri.h"
#include "core/dm/GosterimMetinleri.h"
#include "core/dm/HesapOnbellegi.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/helpers/MetinYardimcilari.h"
#include "platform/RowReader.h"

namespace kf {

using namespace dm;

void TDM1::AQKelvoDosyaCalcFields(Dataset& DataSet)
{
    const RowReader r(DataSet);
    yaz(DataSet, "DosyaNoStr", DosyaNoStrOlustur(int(r.integer("DOSYAYIL")), r.integer("DOSYANO")));
    const auto idler = {"GONDERICIADRESID", "ALICIADRESID"};
    yaz(DataSet, "GondericiAdiStr", onbellek_->firma(DataSet, deger(DataSet, "GONDERICIADRESID"), idler).adi);
    yaz(DataSet, "AliciAdiStr", onbellek_->firma(DataSet, deger(DataSet, "ALICIADRESID"), idler).adi);
}

void TDM1::AQOdemeMakbuzuCalcFields(Dataset& DataSet)
{
    yaz(DataSet, "ADRESSTR", onbellek_->firma(DataSet, deger(DataSet, "ADRESID"), {"ADRESID"}).adi);
}

void TDM1::AQGiderFaturasiCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "KAPALI", "KapaliStr", "Kapalı", "Açık");
    yaz(DataSet, "ADRESSTR", onbellek_->firma(DataSet, deger(DataSet, "ADRESID"), {"ADRESID"}).adi);
    yaz(DataSet, "GIDERTURUSTR", onbellek_->giderTuruAdi(DataSet, "GIDERTURU"));
}

void TDM1::AQGiderFisiCalcFields(Dataset& DataSet)
{
    yaz(DataSet, "FisTuruStr", onbellek_->giderTuruAdi(DataSet, "FISTURU"));
}

void TDM1::AQProjeFirmaKontrolCalcFields(Dataset& DataSet)
{
    bayrakYaz(DataSet, "YEDEKLENSIN", "YEDEKLENSINSTR", "X");
    bayrakYaz(DataSet, "FIRMAYAOZELFTPVAR", "FIRMAYAOZELFTPVARSTR", "X");
    yaz(DataSet, "FIRMAADI", onbellek_->firma(DataSet, deger(DataSet, "FIRMAID"), {"FIRMAID"}).adi);
}

void TDM1::AQFaturaKalemCalcFields(Dataset& DataSet)
{
    const RowReader r(DataSet);
    bayrakYaz(DataSet, "FTKELVOFRDAHIL", "FTKELVOFRDAHILSTR", "X");
    yaz(DataSet, "FORMULTIPISTR", FormulTipi.metin(int(r.integer("FORMULTIPI"))));
    const qint64 firma = r.integer("FTFIRMAID");
    if (firma == 0)
        yaz(DataSet, "FTFIRMAIDSTR", QStringLiteral("Genel"));
    else
        yaz(DataSet, "FTFIRMAIDSTR", onbellek_->firma(DataSet, firma, {"FTFIRMAID"}).adi);
}

void TDM1::AQFaturaKalemIndirimFirmaCalcFields(Dataset& DataSet)
{
    const FirmaKaydi& f = onbellek_->firma(DataSet, RowReader(DataSet).integer("ADRESID"), {"ADRESID"});
    yaz(DataSet, "FIRMAADISTR", f.adi);
    yaz(DataSet, "FIRMAVERGINOSTR", f.vergiNo);
}

void TDM1::AQFTVirmanCalcFields(Dataset& DataSet)
{
    const RowReader r(DataSet);
    yaz(DataSet, "FTVLIRATURUSTR", VirmanLiraMetni(int(r.integer("FTVLIRATURU"))));
    const auto idler = {"FTVAKTARANFIRMAID", "FTVAKTARILANFIRMAID"};
    const FirmaKaydi& a = onbellek_->firma(DataSet, r.integer("FTVAKTARANFIRMAID"), idler);
    yaz(DataSet, "FTVAKTARANFIRMAADISTR", a.adi);
    yaz(DataSet, "FTVAKTARANFIRMACADDESTR", a.cadde);
    yaz(DataSet, "FTVAKTARANFIRMAILILCESTR", a.ilIlce);
    yaz(DataSet, "FTVAKTARANFIRMAULKESTR", a.ulke);
    yaz(DataSet, "FTVAKTARANFIRMAVERGINOSTR", a.vergiNo);
    yaz(DataSet, "FTVAKTARANFIRMAPOSTAKODUSTR", a.postaKodu);
    yaz(DataSet, "FTVAKTARANFIRMAVERGIDAIRESISTR", a.vergiDairesi);
    const FirmaKaydi& b = onbellek_->firma(DataSet, r.integer("FTVAKTARILANFIRMAID"), idler);
    yaz(DataSet, "FTVAKTARILANFIRMAADISTR", b.adi);
    yaz(DataSet, "FTVAKTARILANFIRMACADDESTR", b.cadde);
    yaz(DataSet, "FTVAKTARILANFIRMAILILCESTR", b.ilIlce);
    yaz(DataSet, "FTVAKTARILANFIRMAULKESTR", b.ulke);
    yaz(DataSet, "FTVAKTARILANFIRMAVERGINOSTR", b.vergiNo);
    yaz(DataSet, "FTVAKTARILANFIRMAPOSTAKODUSTR", b.postaKodu);
    yaz(DataSet, "FTVAKTARILANFIRMAVDAIRESISTR", b.vergiDairesi);
}

void TDM1::AQCariGenelCalcFields(Dataset& DataSet)
{
    // Tax number as the statement shows it: "x" for a firm without one.
    const QVariant firmaId = deger(DataSet, "FTCGFIRMAKODU");
    const FirmaKaydi& f = onbellek_->firma(DataSet, firmaId, {"FTCGFIRMAKODU"});
    if (!f.var)
        yaz(DataSet, "VERGINOSTR", QString());
    else
        yaz(DataSet, "VERGINOSTR", f.vergiNo.trimmed().isEmpty() ? QStringLiteral("x") : f.vergiNo);

    const Money bakiye = RowReader(DataSet).money("FTCGBAKIYE");
    DataSet.field(QStringLiteral("FTCGBORCSTR")).setMoney(Money());
    DataSet.field(QStringLiteral("FTCGALACAKSTR")).setMoney(Money());
    if (bakiye > Money())
        DataSet.field(QStringLiteral("FTCGBORCSTR")).setMoney(bakiye);
    else
        DataSet.field(QStringLiteral("FTCGALACAKSTR")).setMoney(bakiye);
}

void TDM1::AQCariHareketCalcFields(Dataset& DataSet)
{
    const RowReader r(DataSet);
    yaz(DataSet, "FTSERINOSTR", SifirDoldur(r.integer("FTSERINO"), 10));

    const QString turu = r.text("FTTURU");
    const QChar tur = turu.isEmpty() ? QChar() : turu.at(0);
    yaz(DataSet, "FTTURUSTR", turu.isEmpty() ? QString() : CariHareketTuru.metin(tur.unicode()));

    if (tur == u'F' || tur == u'D') {
        const qint64 yil = r.integer("FTDOSYAYIL");
        yaz(DataSet, "FTDOSYANOSTR", yil < 10 ? QString() : DosyaNoStrOlustur(int(yil), r.integer("FTDOSYANO")));
        yaz(DataSet, "FTTESCILNOSTR", r.text("FTTESCILNO"));
        const QDateTime tescil = r.date("FTTESCILTARIHI");
        yaz(DataSet, "FTTESCILTARIHISTR",
            tescil.isValid() ? QLocale().toString(tescil.date(), kisaTarihFormati()).left(10) : QString());
    } else {
        bosalt(DataSet, "FTDOSYANOSTR");
        bosalt(DataSet, "FTTESCILNOSTR");
        bosalt(DataSet, "FTTESCILTARIHISTR");
    }

    if (tur == u'T' || tur == u'B' || tur == u'C' || tur == u'K') {
        const qint64 faturaId = r.integer("FTFATURAID");
        if (faturaId > 0) {
            const FaturaNumarasi& f = onbellek_->fatura(DataSet, faturaId, "FTFATURAID");
            if (f.var)
                yaz(DataSet, "FTDOSYANOSTR",
                    QStringLiteral("Ft: ") + f.seri + QLatin1Char('-') + QString::number(f.no));
        }
        const QString kapatilan = r.text("FTKAPATILANFATURASTR");
        if (!kapatilan.isEmpty())
            yaz(DataSet, "FTTESCILNOSTR", kapatilan);
    }
}

void TDM1::DsAdresAdresIliskisiCalcFields(Dataset& DataSet)
{
    const FirmaKaydi& f = onbellek_->firma(DataSet, deger(DataSet, "ILISKILIADRESID"), {"ILISKILIADRESID"});
    yaz(DataSet, "ILISKILIADRESADI", f.adi);
    yaz(DataSet, "ILISKILIADRESVERGINO", f.vergiNo);
    // ALICISATICIILISKISI stays empty: nothing says what it should hold.
}

} // namespace kf
