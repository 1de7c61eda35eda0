#include "core/address/AdresKurallari.h"

#include "core/address/AdresTurleri.h"
#include "core/helpers/SayiMetin.h"
#include "platform/Dataset.h"

namespace kf {

QString PostaKoduHatasi(const QString& postaKodu)
{
    if (postaKodu.isEmpty() || SayisalMi(postaKodu))
        return {};
    return QStringLiteral("Hata: Posta kodu alanına alfanümerik bilgi girişi yapılmış! Sadece sayısal bilgi giriniz...");
}

QString AdHatasi(const QString& adi)
{
    return adi.trimmed().isEmpty() ? QStringLiteral("HATA: Adı girilmemiş! Kayıt yapılamaz.") : QString();
}

QList<AyniVergiNoluAdres> AyniVergiNoluAdresler(Connection& c, const QString& vergiNo)
{
    Dataset DsAdresKontrol(&c, QStringLiteral("DsAdresKontrol"));
    DsAdresKontrol.setSql(QStringLiteral("SELECT * FROM ADRES\n"
                                         "WHERE KIMLIKTURUKODU = 1\n"
                                         "AND VERGINO <> '' AND  VERGINO = :VERGINO"));
    DsAdresKontrol.setParam(QStringLiteral("VERGINO"), vergiNo);
    DsAdresKontrol.open();
    QList<AyniVergiNoluAdres> v;
    for (DsAdresKontrol.first(); !DsAdresKontrol.eof(); DsAdresKontrol.next())
        v.append({DsAdresKontrol.field(QStringLiteral("ADI")).asString(),
                  int(DsAdresKontrol.field(QStringLiteral("ADRESSAHIBICINSI")).asInteger()),
                  DsAdresKontrol.field(QStringLiteral("VERGINO")).asString()});
    return v;
}

QString AyniVergiNoSorusu(const QList<AyniVergiNoluAdres>& adresler)
{
    QString m = QStringLiteral("HATA: Daha önceden aynı vergi numarası ile girişi yapılmış ve vergi no alanı işaretli\r"
                               "aşağıdaki adres bilgileri mevcuttur (%1 Adet):\r\r")
                    .arg(adresler.size());
    for (const AyniVergiNoluAdres& a : adresler) {
        const AdresTuru* t = AdresTuruGetir(a.tur);
        m += a.adi + QStringLiteral(" (") + (t ? QString::fromUtf8(t->girisAdi) : QString()) +
             QStringLiteral(") Vergi No: ") + a.vergiNo + u'\r';
    }
    return m + QStringLiteral("\rBu yeni adresi yinede kaydetmek istiyor musunuz?");
}

} // namespace kf
