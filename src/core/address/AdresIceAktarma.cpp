#include "core/address/AdresIceAktarma.h"

#include "platform/Dataset.h"
#include "platform/UserError.h"

namespace kf {

namespace {

QString hucre(const QList<QStringList>& satirlar, int satir, int sutun)
{
    if (satir < 1 || satir > satirlar.size())
        return {};
    return satirlar[satir - 1].value(sutun - 1);
}

void satiriKaydet(Connection& c, const QStringList& h, int satir, int tur)
{
    bool tamSayi = true;
    const int vergiNoTipi = h[12].isEmpty() ? 0 : h[12].trimmed().toInt(&tamSayi);
    // The message names the value's row and column, so it can be found in the sheet.
    if (!tamSayi)
        throw UserError(QStringLiteral("HATA: %1. satırın \"Vergi No Tipi\" (13. sütun) değeri \"%2\" geçerli bir tamsayı "
                                       "değil!")
                            .arg(satir)
                            .arg(h[12]));

    Dataset ds(&c, QStringLiteral("AdresAktarim"));
    // Bound: the reference comes from the file.
    ds.setSql(QStringLiteral("SELECT * FROM ADRES WHERE FIRMAREFERANS = :FIRMAREFERANS"));
    ds.setParam(QStringLiteral("FIRMAREFERANS"), h[0]);
    ds.open();
    ds.setUpdateTable(QStringLiteral("ADRES"), QStringLiteral("ADRESID"));
    auto alan = [&ds](const char* ad) -> Field& { return ds.field(QString::fromLatin1(ad)); };
    if (ds.isEmpty()) {
        ds.append();
        alan("ADRESSAHIBICINSI").setInteger(tur);
        alan("FIRMAREFERANS").setString(h[0]);
    } else {
        // An address of another kind keeps its kind.
        ds.first();
        ds.edit();
    }
    alan("ADI").setString(h[1]);
    alan("CADDE").setString(h[2]);
    alan("POSTAKODU").setString(h[3]);
    alan("ILILCE").setString(h[4] + QStringLiteral(" / ") + h[5]);
    alan("EFATURAILCE").setString(h[4]);
    alan("EFATURAIL").setString(h[5]);
    alan("TELEFON1").setString(h[6]);
    alan("FAKSNO1").setString(h[7]);
    alan("VERGIDAIRESI").setString(h[8]);
    alan("VERGINO").setString(h[9]);
    alan("KIMLIKTURUKODU").setInteger(h[9].isEmpty() ? 2 : 1);
    alan("EMAIL").setString(h[10]);
    alan("ULKEKODU").setString(h[11]);
    alan("VERGINOTIPI").setInteger(vergiNoTipi);
    alan("MALIMUSAVIRKENDISI").setInteger(0);
    alan("VEKALETBITIMTARIHIVAR").setBoolean(false);
    alan("IMZASIRKULERIBITIMTARIHIVAR").setBoolean(false);
    alan("TSC_MESAJGONDER").setBoolean(false);
    alan("IPTAL").setBoolean(false);
    ds.post();
}

} // namespace

int AdresleriAktar(Connection& c, const QList<QStringList>& satirlar, int ilkSatir, int tur,
                   const std::function<void()>& satirSonrasi)
{
    int kaydedilen = 0;
    int bosSatirlar = 0;
    for (int r = std::max(1, ilkSatir); r <= satirlar.size(); ++r) {
        QStringList h;
        bool bos = true;
        for (int s = 1; s <= AdresAktarimSutunSayisi; ++s) {
            h << hucre(satirlar, r, s);
            bos = bos && h.back().isEmpty();
        }
        if (bos) {
            if (++bosSatirlar >= 4)
                break;
        } else {
            bosSatirlar = 0;
            if (!h[0].isEmpty()) {
                satiriKaydet(c, h, r, tur);
                ++kaydedilen;
            }
        }
        if (satirSonrasi)
            satirSonrasi();
    }
    return kaydedilen;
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
