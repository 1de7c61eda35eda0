#include "core/address/AdresIceAktarma.h"

#include "core/workbook/CalismaSayfasiOkuyucu.h"
#include "platform/CodePageColumns.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Dialect.h"
#include "platform/RepeatedStatement.h"
#include "platform/Select.h"
#include "platform/SortKeys.h"
#include "platform/Transaction.h"
#include "platform/TurkishText.h"
#include "platform/UserError.h"

#include <algorithm>
#include <memory>

namespace kf {

namespace {

// The columns a row writes: the text columns from its cells (the cell's
// index, from 0), those made of them, and the fixed ones. A new address also
// gets its kind and its reference.
struct MetinSutunu {
    const char* ad;
    int hucre;
};
constexpr MetinSutunu kMetinSutunlari[] = {
    {"ADI", 1},          {"CADDE", 2},   {"POSTAKODU", 3}, {"EFATURAILCE", 4}, {"EFATURAIL", 5},
    {"TELEFON1", 6},     {"FAKSNO1", 7}, {"VERGIDAIRESI", 8}, {"VERGINO", 9},  {"EMAIL", 10},
    {"ULKEKODU", 11},
};
// The file's columns as the help ("?") names them: what a message calls a cell.
constexpr const char* kSutunBasliklari[AdresAktarimSutunSayisi] = {
    "Firma Referans No", "Adı", "Adres", "Posta Kodu", "İlçe", "Şehir", "Telefon", "Fax", "Vergi Dairesi",
    "Vergi No", "e-Posta", "Ülke Kodu", "Vergi No Tipi"};
constexpr int kVergiNoTipiHucresi = 12;

// "3. satırın "Adı" (2. sütun)": where a cell stands in the sheet.
QString hucreYeri(int satir, int hucre)
{
    return QStringLiteral("%1. satırın \"%2\" (%3. sütun)").arg(satir).arg(QString::fromUtf8(kSutunBasliklari[hucre])).arg(hucre + 1);
}

constexpr const char* kSifirSutunlari[] = {"MALIMUSAVIRKENDISI", "VEKALETBITIMTARIHIVAR", "IMZASIRKULERIBITIMTARIHIVAR",
                                          "TSC_MESAJGONDER", "IPTAL"};

// Writes one row at a time with the same three statements, each prepared
// once (a wide table's INSERT read again for every row cost more than the
// row's writing), each value cut to its column as an entry window would cut
// it (the columns' sizes from an empty reading of the table).
class AdresYazimi {
public:
    explicit AdresYazimi(Connection& c)
        : c_(c)
        , alanlar_(&c, QStringLiteral("AdresAktarim"))
        , ilkAdres_(c, Select{.columns = QStringLiteral("MIN(ADRESID)"),
                              .from = {QStringLiteral("ADRES")},
                              .where = {QStringLiteral("FIRMAREFERANS = :FIRMAREFERANS")}}
                           .sql(c.dialect()))
    {
        alanlar_.setSql(QStringLiteral("SELECT * FROM ADRES WHERE 1 = 0"));
        alanlar_.open();
        // The embedded file keeps the name's sort key beside it.
        if (keepsSortKeys(c))
            anahtarlar_ = sortKeyColumns(QStringLiteral("ADRES"));
    }

    void yaz(const QStringList& h, int satir, int tur)
    {
        bool tamSayi = true;
        const QString& tip = h[kVergiNoTipiHucresi];
        const int vergiNoTipi = tip.isEmpty() ? 0 : tip.trimmed().toInt(&tamSayi);
        // The message names the value's row and column, so it can be found in the sheet.
        if (!tamSayi)
            throw UserError(QStringLiteral("HATA: %1 değeri \"%2\" geçerli bir tamsayı değil!")
                                .arg(hucreYeri(satir, kVergiNoTipiHucresi), tip));
        saklanamayanHarfler(h, satir);
        QVariantMap d;
        for (const MetinSutunu& m : kMetinSutunlari)
            d.insert(QString::fromLatin1(m.ad), metin(m.ad, h[m.hucre]));
        d.insert(QStringLiteral("ILILCE"), metin("ILILCE", h[4] + QStringLiteral(" / ") + h[5]));
        d.insert(QStringLiteral("KIMLIKTURUKODU"), h[9].isEmpty() ? 2 : 1);
        d.insert(QStringLiteral("VERGINOTIPI"), vergiNoTipi);
        for (const char* s : kSifirSutunlari)
            d.insert(QString::fromLatin1(s), 0);
        for (const SortKeyColumn& k : anahtarlar_)
            d.insert(k.key, turkishSortKey(d.value(k.text).toString()));
        const QVariant referans = metin("FIRMAREFERANS", h[0]);
        // The first address of the reference (an address of another kind keeps its kind).
        const QVariant id = ilkAdres_.scalar({{QStringLiteral("FIRMAREFERANS"), referans}});
        if (id.isValid() && !id.isNull()) {
            d.insert(QStringLiteral("ADRESID"), id);
            guncelleme(d).exec(d);
        } else {
            d.insert(QStringLiteral("FIRMAREFERANS"), referans);
            d.insert(QStringLiteral("ADRESSAHIBICINSI"), tur);
            ekleme(d).exec(d);
        }
    }

private:
    // A letter the server's code page lacks is refused as the tax-number
    // type is, by the cell the user can find, before anything of the row is
    // written (the connection would name only the column).
    void saklanamayanHarfler(const QStringList& h, int satir)
    {
        auto denetle = [&](const char* sutun, int hucre) {
            const QStringList harfler = unstorableInColumn(c_, QStringLiteral("ADRES"), QString::fromLatin1(sutun), h[hucre]);
            if (!harfler.isEmpty())
                throw UserError(QStringLiteral("HATA: ")
                                + unstorableLettersSentence(hucreYeri(satir, hucre) + QStringLiteral(" değerindeki"), harfler)
                                + QStringLiteral(" Dosyadan hiçbir adres yüklenmedi; %1 değiştirip tekrar yükleyiniz.")
                                      .arg(harfler.size() == 1 ? QStringLiteral("harfi") : QStringLiteral("harfleri")));
        };
        denetle("FIRMAREFERANS", 0);
        for (const MetinSutunu& m : kMetinSutunlari)
            denetle(m.ad, m.hucre);
        denetle("ILILCE", 4);
        denetle("ILILCE", 5);
    }
    QVariant metin(const char* sutun, const QString& deger)
    {
        return alanlar_.field(QString::fromLatin1(sutun)).toCanonical(deger);
    }
    // Written from the first row's columns; every row has the same.
    RepeatedStatement& ekleme(const QVariantMap& d)
    {
        if (!ekle_) {
            const QStringList sutunlar = d.keys();
            QStringList degerler;
            for (const QString& s : sutunlar)
                degerler << u':' + s;
            ekle_ = std::make_unique<RepeatedStatement>(
                c_, QStringLiteral("INSERT INTO ADRES (%1) VALUES (%2)")
                        .arg(sutunlar.join(QStringLiteral(", ")), degerler.join(QStringLiteral(", "))));
        }
        return *ekle_;
    }
    RepeatedStatement& guncelleme(const QVariantMap& d)
    {
        if (!guncelle_) {
            QStringList atamalar;
            for (const QString& s : d.keys())
                if (s != u"ADRESID")
                    atamalar << s + QStringLiteral(" = :") + s;
            guncelle_ = std::make_unique<RepeatedStatement>(
                c_, QStringLiteral("UPDATE ADRES SET %1 WHERE ADRESID = :ADRESID").arg(atamalar.join(QStringLiteral(", "))));
        }
        return *guncelle_;
    }

    Connection& c_;
    Dataset alanlar_;
    QList<SortKeyColumn> anahtarlar_;
    RepeatedStatement ilkAdres_;
    std::unique_ptr<RepeatedStatement> ekle_, guncelle_;
};

// Takes the sheet's rows as they are read: blank rows (those the sheet has
// no cell in counted too) and the rows before the first one to import.
class AdresAlicisi : public SatirAlicisi {
public:
    AdresAlicisi(AdresYazimi& yazim, int ilkSatir, int tur, const std::function<bool(qint64, qint64)>& ilerleme)
        : yazim_(yazim), ilkSatir_(std::max(1, ilkSatir)), sonraki_(ilkSatir_), tur_(tur), ilerleme_(ilerleme)
    {
    }
    int sutunSiniri() const override { return AdresAktarimSutunSayisi; }
    Alim satir(const SayfaSatiri& s) override
    {
        if (iptal || s.no < ilkSatir_)
            return iptal ? Alim::Yeter : Alim::Devam;
        // The rows skipped since the last one are blank; four in a row end the list.
        bosSatirlar_ += s.no - sonraki_;
        if (bosSatirlar_ >= 4)
            return Alim::Yeter;
        bosSatirlar_ = 0;
        sonraki_ = s.no + 1;
        QStringList h = s.hucreler;
        h.resize(AdresAktarimSutunSayisi);
        if (!h[0].isEmpty()) {
            yazim_.yaz(h, s.no, tur_);
            ++kaydedilen;
        }
        return Alim::Devam;
    }
    void ilerleme(qint64 okunan, qint64 toplam) override
    {
        if (ilerleme_ && !iptal && !ilerleme_(okunan, toplam))
            iptal = true;
    }

    int kaydedilen = 0;
    bool iptal = false;

private:
    AdresYazimi& yazim_;
    const int ilkSatir_;
    int sonraki_;      // the row after the last one taken
    int bosSatirlar_ = 0;
    const int tur_;
    const std::function<bool(qint64, qint64)>& ilerleme_;
};

} // namespace

AdresAktarimi AdresleriAktar(Connection& c, const QString& dosya, int ilkSatir, int tur,
                             const std::function<bool(qint64, qint64)>& ilerleme)
{
    Transaction t(c, true);
    AdresYazimi yazim(c);
    AdresAlicisi alici(yazim, ilkSatir, tur, ilerleme);
    if (const std::optional<SayfaOkumaHatasi> hata = CalismaSayfasiSatirlari(dosya, alici))
        throw UserError(CalismaSayfasiHatasi(dosya, *hata));
    if (alici.iptal)
        return {0, true};
    t.commit();
    return {alici.kaydedilen, false};
}

QString AdresAktarimOnayi(const QString& dosyaAdi)
{
    return dosyaAdi + QStringLiteral(" Dosyasından adres listesi verileriniz yüklenecektir.\r"
                                     "Adres bilgileriniz seçili adres grubuna yüklenir. Eğer başka bir adres grubunda "
                                     "ise yeri değişmez.\r"
                                     "Anahtar alan olarak \"Firma Referans No\" kullanılır. Firma Referans No alanı "
                                     "boş olan satırlar işlenmez.\r"
                                     "Onaylıyor musunuz?");
}

QString AdresAktarimYardimi()
{
    return QStringLiteral("EXCEL'den hızlı yükleme:\r"
                          "Dosya Formatı: Firma Referans No, Adı, Adres, Posta Kodu, İlçe, Şehir, Telefon, Fax, "
                          "Vergi Dairesi, Vergi No, e-Posta, Ülke Kodu, Vergi No Tipi (0-Genel 1-AEO 2-İİKS)\r"
                          "sıralamasında olmalıdır.\r"
                          "\"Excel İçin İlk Satır\" excel dosyasının kaçıncı satırından itibaren okunacağını belirler.");
}

} // namespace kf
