#include "core/lookup/VeritabaniAramalari.h"

#include <QLocale>
#include <QRegularExpression>
#include "core/DM1.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/helpers/TarihSql.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/lookup/AramaSorgusu.h"
#include "platform/FormatMask.h"
#include "platform/Select.h"

namespace kf {

namespace {

// A firm id arrives as text from edits and grids; anything but a whole number finds nothing.
std::optional<qint64> kimlik(const QString& metin)
{
    bool ok = false;
    const qint64 v = metin.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

Select faturaSecimi(const QString& kolonlar, int yil)
{
    Select s{.columns = kolonlar,
             .from = {QStringLiteral("FTFATURA")},
             .where = {QStringLiteral("FTFATURASERI = :SERI"), QStringLiteral("FTFATURANO = :NO")},
             .orderBy = {{QStringLiteral("FTFATURATARIHI"), true}}};
    if (yil != 0)
        s.where << YilAraligiSql(baglanti().dialect(), QStringLiteral("FTFATURATARIHI"), yil);
    return s;
}

QVariantMap faturaParametreleri(const QString& seri, qint64 no)
{
    return {{QStringLiteral("SERI"), seri}, {QStringLiteral("NO"), no}};
}

bool kurGetir(const char* alisKolonu, const char* satisKolonu, Money& alis, Money& satis, const QDate& tarih)
{
    alis = satis = Money();
    Dataset* ds = DM1->AQDovizKuru;
    ds->reopen(QStringLiteral("KURTARIHI"), QDateTime(tarih, QTime(0, 0)));
    const bool var = !ds->isEmpty();
    if (var) {
        alis = ds->field(QString::fromLatin1(alisKolonu)).asMoney();
        satis = ds->field(QString::fromLatin1(satisKolonu)).asMoney();
    }
    ds->close();
    return var;
}

// Walks the per-firm export settings from the first row; the firm's row or null.
bool projeFirmaKontrolSatiri(qint64 firmaId)
{
    Dataset* ds = DM1->AQProjeFirmaKontrol;
    ds->close();
    ds->open();
    for (ds->first(); !ds->eof(); ds->next())
        if (ds->field(QStringLiteral("FIRMAID")).asInteger() == firmaId) return true;
    return false;
}

QString firmaAdi(Connection& c, TableRead okuma, const QString& firmaId)
{
    const auto id = kimlik(firmaId);
    if (!id) return {};
    return AramaSorgusu(c,
                        Select{.columns = QStringLiteral("ADI"),
                               .from = {QStringLiteral("ADRES"), {}, okuma},
                               .where = {QStringLiteral("ADRESID = :ID")}},
                        {{QStringLiteral("ID"), *id}})
        .metin(QStringLiteral("ADI"));
}

QString kodAdi(Connection& c, TableRead okuma, const QString& tablo, const QString& kod, bool* bulundu)
{
    if (bulundu) *bulundu = true;
    if (kod.isEmpty()) return {};
    // Table names come from the program's own constants; refuse anything else
    // rather than let it into the statement.
    static const QRegularExpression tabloAdi(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!tabloAdi.match(tablo).hasMatch()) {
        if (bulundu) *bulundu = false;
        return {};
    }
    AramaSorgusu q(c, Select{.from = {tablo, {}, okuma}, .where = {QStringLiteral("KODU = :KODU")}},
                   {{QStringLiteral("KODU"), kod}});
    if (!q.var()) {
        if (bulundu) *bulundu = false;
        return {};
    }
    QString ad = q.metin(QStringLiteral("ADI"));
    if (tablo.compare(QStringLiteral("BANKALAR"), Qt::CaseInsensitive) == 0)
        ad += QStringLiteral(" ") + q.metin(QStringLiteral("SUBE"));
    return ad;
}

} // namespace

QString FirmaAdiGetir(const QString& firmaId) { return firmaAdi(baglanti(), TableRead::Dirty, firmaId); }

QString FirmaAdiGetir(Connection& an, const QString& firmaId) { return firmaAdi(an, TableRead::Held, firmaId); }

QString FirmaVergiNoGetir(const QString& firmaId)
{
    const auto id = kimlik(firmaId);
    if (!id) return {};
    AramaSorgusu q(Select{.columns = QStringLiteral("VERGINO"),
                          .from = {QStringLiteral("ADRES")},
                          .where = {QStringLiteral("ADRESID = :ID")}},
                   {{QStringLiteral("ID"), *id}});
    if (!q.var()) return {};
    const QString no = q.metin(QStringLiteral("VERGINO"));
    return no.trimmed().isEmpty() ? QStringLiteral("x") : no;
}

QString UlkeIsoKoduGetir(const QString& ulkeKodu)
{
    return AramaSorgusu(Select{.from = {QStringLiteral("ULKELER")}, .where = {QStringLiteral("KODU = :KODU")}},
                        {{QStringLiteral("KODU"), ulkeKodu}})
        .metin(QStringLiteral("ISO_KOD_A2"))
        .trimmed();
}

AdresTekType AdresBilgisiGetir(qint64 adresId)
{
    AdresTekType a;
    Dataset* ds = DM1->DsAdresTek;
    ds->reopen(QStringLiteral("ADRESID"), adresId);
    if (!ds->isEmpty()) {
        auto t = [ds](const char* kolon) {
            return ds->hasField(QString::fromLatin1(kolon)) ? ds->field(QString::fromLatin1(kolon)).asString()
                                                            : QString();
        };
        a.Isim = t("ADI");
        a.Cadde = t("CADDE");
        a.PostaKodu = t("POSTAKODU");
        a.IlIlce = t("ILILCE");
        a.efatIlce = t("EFATURAILCE");
        a.efatIl = t("EFATURAIL");
        a.UlkeKodu = t("ULKEKODU");
        a.Ulke = KodAdiGetir(QStringLiteral("ULKELER"), a.UlkeKodu);
        a.IsoA2Kodu = UlkeIsoKoduGetir(a.UlkeKodu);
        a.VergiDairesi = t("VERGIDAIRESI");
        a.VergiNo = t("VERGINO");
        a.Yetkili1 = t("YETKILI1");
        a.Yetkili2 = t("YETKILI2");
        a.Telefon = t("TELEFON1");
        a.Fax = t("FAKSNO1");
        a.EMail = t("EMAIL");
        a.MuhasebeCariKodu = t("MUHASEBECARIKODU");
        a.AK_Adi = t("EFHARCAMABIRIMI");
        a.AK_VKN = t("EFHARCAMABIRIMIVKN");
        a.AK_Sehir = t("EFHARCAMABIRIMIIL");
        a.AK_Ulke = t("EFHARCAMABIRIMIULKE");
        a.GercekKisi = ds->hasField(QStringLiteral("GERCEKKISI")) && ds->field(QStringLiteral("GERCEKKISI")).asBoolean();
        a.GercekKisiAdi = t("GERCEKKISIADI");
        a.GercekKisiSoyadi = t("GERCEKKISISOYADI");
    }
    ds->close();
    return a;
}

int EFaturaUlkeKoduGetir(const QString& ulkeKodu)
{
    const QString kod = ulkeKodu.trimmed();
    if (kod.isEmpty()) return 0;
    const QString deger = AramaSorgusu(
        Select{.columns = QStringLiteral("KODU,EFATURAULKEKOD"),
               .from = {QStringLiteral("ULKELER")},
               .where = {QStringLiteral("KODU = :KODU")}},
        {{QStringLiteral("KODU"), kod}})
        .metin(QStringLiteral("EFATURAULKEKOD"))
        .trimmed();
    bool ok = false;
    const int v = deger.toInt(&ok);
    return ok ? v : 0;
}

QString KodAdiGetir(const QString& tablo, const QString& kod, bool* bulundu)
{
    return kodAdi(baglanti(), TableRead::Dirty, tablo, kod, bulundu);
}

QString KodAdiGetir(Connection& an, const QString& tablo, const QString& kod, bool* bulundu)
{
    return kodAdi(an, TableRead::Held, tablo, kod, bulundu);
}

QString MasrafFirmaAdiGetir(const QString& kod)
{
    return AramaSorgusu(Select{.columns = QStringLiteral("ADI"),
                               .from = {QStringLiteral("FTMASRAFFIRMA")},
                               .where = {QStringLiteral("KOD1 = :KOD")}},
                        {{QStringLiteral("KOD"), kod}})
        .metin(QStringLiteral("ADI"));
}

bool DolarKuruGetir(Money& alis, Money& satis, const QDate& tarih)
{
    return kurGetir("ALIS01", "SATIS01", alis, satis, tarih);
}

bool EuroKuruGetir(Money& alis, Money& satis, const QDate& tarih)
{
    return kurGetir("ALIS12", "SATIS12", alis, satis, tarih);
}

bool FirmaKontroleTabi(qint64 firmaId)
{
    return projeFirmaKontrolSatiri(firmaId);
}

bool FirmaVeriCikarAyarlariGetir(qint64 firmaId, FirmaVeriCikarAyarlari& a)
{
    a = FirmaVeriCikarAyarlari();
    if (!projeFirmaKontrolSatiri(firmaId)) return false;
    Dataset* ds = DM1->AQProjeFirmaKontrol;
    a.ExportFolder = ds->field(QStringLiteral("EXPORTFOLDER")).asString();
    a.Yedeklensin = ds->field(QStringLiteral("YEDEKLENSIN")).asBoolean();
    a.ExportFolder2 = ds->field(QStringLiteral("EXPORTFOLDER2")).asString();
    a.FirmayaOzelFtpVar = ds->field(QStringLiteral("FIRMAYAOZELFTPVAR")).asBoolean();
    a.FtpHost = ds->field(QStringLiteral("FTPHOSTNAME")).asString();
    a.FtpPort = int(ds->field(QStringLiteral("FTPPORT")).asInteger());
    a.FtpUser = ds->field(QStringLiteral("FTPUSER")).asString();
    a.FtpPassword = ds->field(QStringLiteral("FTPPASSWORD")).asString();
    a.FtpDir = ds->field(QStringLiteral("FTPDIR")).asString();
    return true;
}

QString TescilNodanDosyaNoGetir(const QString& tescilNo)
{
    AramaSorgusu q(Select{.columns = QStringLiteral("DOSYAID,DOSYAYIL,DOSYANO"),
                          .from = {QStringLiteral("DOSYALAR")},
                          .where = {QStringLiteral("TESCILNO = :TESCILNO")}},
                   {{QStringLiteral("TESCILNO"), tescilNo}});
    if (!q.var()) return {};
    return DosyaNoStrOlustur(int(q.tamSayi(QStringLiteral("DOSYAYIL"))), q.tamSayi(QStringLiteral("DOSYANO")));
}

qint64 TescilNodanDosyaIdGetir(const QString& tescilNo)
{
    if (tescilNo.isEmpty())
        return 0;
    AramaSorgusu q(Select{.columns = QStringLiteral("DOSYAID"),
                          .from = {QStringLiteral("DOSYALAR")},
                          .where = {QStringLiteral("TESCILNO = :TESCILNO")}},
                   {{QStringLiteral("TESCILNO"), tescilNo}});
    return q.var() ? q.tamSayi(QStringLiteral("DOSYAID")) : 0;
}

QString TescilNodanFaturaTutariGetir(const QString& tescilNo)
{
    AramaSorgusu q(
        Select{.columns = QStringLiteral("DOSYAID,FATURATUTARI,FATURADK"),
               .from = {QStringLiteral("DOSYALAR")},
               .where = {QStringLiteral("TESCILNO = :TESCILNO")}},
        {{QStringLiteral("TESCILNO"), tescilNo}});
    if (!q.var()) return {};
    return formatMask(QStringLiteral("###,###,###,###.##"), q.ondalik(QStringLiteral("FATURATUTARI")))
         + QStringLiteral(" ") + q.metin(QStringLiteral("FATURADK"));
}

QString FaturaNoYaziGetir(const QString& seri, int yil, qint64 no)
{
    QString yazi = seri + QString::number(no);
    AramaSorgusu q(faturaSecimi(QStringLiteral("FTFATURAID,EFATURATYPE,EFATURAINVOICEID"), yil),
                   faturaParametreleri(seri, no));
    if (q.var() && q.tamSayi(QStringLiteral("EFATURATYPE")) != 0)
        yazi = q.metin(QStringLiteral("EFATURAINVOICEID"));
    return yazi;
}

QString FaturaTarihiGetir(const QString& seri, int yil, qint64 no)
{
    AramaSorgusu q(faturaSecimi(QStringLiteral("FTFATURAID,FTFATURATARIHI"), yil), faturaParametreleri(seri, no));
    if (!q.var()) return {};
    const QDateTime t = q.tarih(QStringLiteral("FTFATURATARIHI"));
    // A zero date (30.12.1899 and before) counts as none.
    if (!t.isValid() || t.date() <= QDate(1899, 12, 30)) return {};
    return QLocale().toString(t.date(), kisaTarihFormati());
}

Money FaturaTutariGetir(const QString& seri, int yil, qint64 no)
{
    AramaSorgusu q(faturaSecimi(QStringLiteral("FTFATURAID,FTTOPLAMTUTAR"), yil), faturaParametreleri(seri, no));
    return q.var() ? q.para(QStringLiteral("FTTOPLAMTUTAR")) : Money();
}

int FaturaLiraTuruGetir(const QString& seri, int yil, qint64 no)
{
    AramaSorgusu q(faturaSecimi(QStringLiteral("FTFATURAID,FTLIRATURU"), yil), faturaParametreleri(seri, no));
    return q.var() ? int(q.tamSayi(QStringLiteral("FTLIRATURU"))) : -1;
}

bool FirmayaOzelKomisyonKartiVar(const QString& firmaId)
{
    if (firmaId.trimmed() == QStringLiteral("0")) return false;
    const auto id = kimlik(firmaId);
    if (!id) return false;
    return AramaSorgusu(
               Select{.columns = QStringLiteral("COUNT(*) AS TOPLAM"),
                      .from = {QStringLiteral("FTFATURAKALEM")},
                      .where = {QStringLiteral("FTFIRMAID = :ID")}},
               {{QStringLiteral("ID"), *id}})
               .tamSayi(QStringLiteral("TOPLAM"))
         > 0;
}

bool PdTablolariVar()
{
    Connection& c = baglanti();
    return c.dialect().tableExists(c, QStringLiteral("PD_Fatura"))
        && c.dialect().tableExists(c, QStringLiteral("PD_OnBeyanname"));
}

} // namespace kf
