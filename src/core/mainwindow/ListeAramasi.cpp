#include "core/mainwindow/ListeAramasi.h"

#include "core/helpers/YerelAyarlar.h"
#include "platform/CodePageColumns.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/TurkishText.h"

#include <QRegularExpression>

namespace kf {

namespace {

// Record, document and file numbers: digits only. Anything else would make
// the query fail on the server; it is refused before anything is read.
bool sayiOku(const QString& metin, qint64& sayi)
{
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]{1,18}$"));
    if (!rakamlar.match(metin).hasMatch())
        return false;
    sayi = metin.toLongLong();
    return true;
}

QDate tarihOku(const QString& metin)
{
    const QString kisa = QStringLiteral("d%1M%1yyyy").arg(tarihAyiraci());
    for (const QString& bicim : {kisaTarihFormati(), kisa}) {
        const QDate d = QDate::fromString(metin, bicim);
        if (d.isValid())
            return d;
    }
    return {};
}

QString sayiHatasi(const QString& kutu)
{
    return QStringLiteral("HATA: \"%1\" alanına sadece sayısal bilgi giriniz!").arg(kutu);
}

// Builds the where piece of one search, collecting its bound values.
class KosulYazici {
public:
    KosulYazici(const Dialect& d, QVariantMap& p) : d_(d), p_(p) {}

    QString metinEsit(const QString& sutun, const QString& ad, const QString& deger)
    {
        // "=" under the Turkish collation, as the search asks for the whole
        // value: letter case and trailing blanks do not count, and a "%" or
        // "_" typed is only a character. (LIKE would see a stored "TSC1 "
        // as different from "TSC1" on the server.)
        p_.insert(ad, deger);
        return sutun + QStringLiteral(" = :") + ad + d_.textCollation();
    }
    // The same comparison as a probe of the column's plain index: the value
    // in every letter case it may be stored in. The embedded file's
    // collation is the program's own, and no index there may depend on it.
    // (A value with too many letters to spell out is compared as above.)
    QString kodEsit(const QString& sutun, const QString& ad, const QString& deger)
    {
        const QStringList yazimlar = turkishCaseSpellings(deger, kEnCokYazim);
        if (yazimlar.isEmpty())
            return metinEsit(sutun, ad, deger);
        QStringList yerler;
        for (qsizetype i = 0; i < yazimlar.size(); ++i) {
            const QString yer = ad + QString::number(i);
            p_.insert(yer, yazimlar[i]);
            yerler << u':' + yer;
        }
        return QStringLiteral("%1 IN (%2)").arg(sutun, yerler.join(QStringLiteral(", ")));
    }
    QString esit(const QString& sutun, const QString& ad, const QVariant& deger)
    {
        p_.insert(ad, deger);
        return sutun + QStringLiteral(" = :") + ad;
    }
    QString gun(const QString& sutun, const QDate& gun)
    {
        p_.insert(QStringLiteral("ILK"), QDateTime(gun, QTime(0, 0)));
        p_.insert(QStringLiteral("SON"), QDateTime(gun.addDays(1), QTime(0, 0)));
        return QStringLiteral("(%1 >= :ILK AND %1 < :SON)").arg(sutun);
    }
    // A range on the stored date, which its index serves.
    QString yil(const QString& tarihSutunu, int yil)
    {
        p_.insert(QStringLiteral("YILBASI"), QDateTime(QDate(yil, 1, 1), QTime(0, 0)));
        p_.insert(QStringLiteral("YILSONU"), QDateTime(QDate(yil + 1, 1, 1), QTime(0, 0)));
        return QStringLiteral("(%1 >= :YILBASI AND %1 < :YILSONU)").arg(tarihSutunu);
    }
    QString aralik(const QString& sutun, qint64 ilk, qint64 son)
    {
        p_.insert(QStringLiteral("ILKNO"), ilk);
        p_.insert(QStringLiteral("SONNO"), son);
        return QStringLiteral("(%1 >= :ILKNO AND %1 <= :SONNO)").arg(sutun);
    }

private:
    static constexpr qsizetype kEnCokYazim = 64;
    const Dialect& d_;
    QVariantMap& p_;
};

AramaSonucu hata(const QString& metin, int kutu)
{
    AramaSonucu s;
    s.durum = AramaSonucu::Durum::Hata;
    s.hata = metin;
    s.hataliKutu = kutu;
    return s;
}

} // namespace

const AramaTanimi* AramaTanimiBul(const ListeTanimi& t, const QString& tur)
{
    if (t.aramalar.size() == 1)
        return &t.aramalar.front();
    for (const AramaTanimi& a : t.aramalar)
        if (QString::fromUtf8(a.baslik) == tur)
            return &a;
    return nullptr;
}

AramaSonucu AramaOlustur(const ListeTanimi& t, const AramaKutulari& k, const ListeFiltresi& f,
                         const SorguParcalari& mevcut, const QDate& bugun, Connection& c)
{
    const Dialect& dialect = c.dialect();
    const AramaTanimi* a = AramaTanimiBul(t, k.tur);
    if (!a)
        return {};
    const QString t1 = k.metin1.trimmed();
    const QString t2 = k.metin2.trimmed();
    const QString bitis = k.bitis.trimmed();
    const QString sutun = QString::fromLatin1(a->sutun);
    const QString tarihSutunu = QString::fromLatin1(t.tarihAlani);

    AramaSonucu s;
    QVariantMap& p = s.parcalar.Parametreler;
    KosulYazici yaz(dialect, p);
    QString kosul;
    qint64 n1 = 0, n2 = 0, son = 0;
    // Whether the searched column of `tablo` cannot hold the text: then no
    // row has it, and nothing is bound (the connection would refuse it).
    const auto sutunTutamaz = [&](const char* tablo, const QString& metin) {
        return !unstorableInColumn(c, QString::fromLatin1(tablo), sutun, metin).isEmpty();
    };
    const QString hicbiri = QStringLiteral("1 = 0");

    switch (a->deger) {
    case AramaDegeri::SeriNo:
        if (t1.isEmpty())
            return hata(QStringLiteral("HATA: Fatura Seri girişi zorunludur!"), 1);
        if (t2.isEmpty())
            return hata(QStringLiteral("HATA: Fatura No girişi zorunludur!"), 2);
        if (!sayiOku(t2, n2))
            return hata(sayiHatasi(QStringLiteral("Fatura No")), 2);
        if (!bitis.isEmpty() && !sayiOku(bitis, son))
            return hata(sayiHatasi(QStringLiteral("Fatura No")), 3);
        if (sutunTutamaz(t.tablo, t1)) {
            kosul = hicbiri;
        } else if (!bitis.isEmpty()) {
            // A number range is searched within the tab's year, a single
            // number in every year.
            kosul = yaz.yil(tarihSutunu, f.yil) + QStringLiteral(" AND ") +
                    yaz.metinEsit(sutun, QStringLiteral("ARA"), t1) + QStringLiteral(" AND ") +
                    yaz.aralik(QStringLiteral("FTFATURANO"), n2, son);
        } else {
            kosul = yaz.metinEsit(sutun, QStringLiteral("ARA"), t1) + QStringLiteral(" AND ") +
                    yaz.esit(QStringLiteral("FTFATURANO"), QStringLiteral("ARA2"), n2);
        }
        break;

    case AramaDegeri::DosyaYilNo: {
        if (t1.isEmpty() && t2.isEmpty())
            return {};
        QStringList parcalar;
        if (!t1.isEmpty()) {
            if (!sayiOku(t1, n1))
                return hata(sayiHatasi(QStringLiteral("Dosya Yıl")), 1);
            parcalar << yaz.esit(sutun, QStringLiteral("ARA"), n1);
        }
        if (!t2.isEmpty()) {
            if (!sayiOku(t2, n2))
                return hata(sayiHatasi(QStringLiteral("Dosya No")), 2);
            parcalar << yaz.esit(QStringLiteral("FTDOSYANO"), QStringLiteral("ARA2"), n2);
        }
        kosul = parcalar.join(QStringLiteral(" AND "));
        break;
    }

    case AramaDegeri::SiraNo:
        if (t1.isEmpty())
            return {};
        if (!sayiOku(t1, n1))
            return hata(sayiHatasi(QString::fromUtf8(a->etiket)), 1);
        if (!bitis.isEmpty()) {
            if (!sayiOku(bitis, son))
                return hata(sayiHatasi(QString::fromUtf8(a->etiket)), 3);
            kosul = yaz.yil(tarihSutunu, f.yil) + QStringLiteral(" AND ") + yaz.aralik(sutun, n1, son);
        } else {
            kosul = yaz.esit(sutun, QStringLiteral("ARA"), n1);
        }
        break;

    case AramaDegeri::Sayi:
        if (t1.isEmpty())
            return {};
        if (!sayiOku(t1, n1))
            return hata(sayiHatasi(QString::fromUtf8(a->etiket)), 1);
        kosul = yaz.esit(sutun, QStringLiteral("ARA"), n1);
        break;

    case AramaDegeri::Metin:
        if (t1.isEmpty())
            return {};
        if (sutunTutamaz(a->yanTablo ? a->yanTablo : t.tablo, t1)) {
            kosul = hicbiri;
            break;
        }
        kosul = yaz.metinEsit(sutun, QStringLiteral("ARA"), t1);
        if (a->yanTablo) {
            const QString anahtar = QString::fromLatin1(t.anahtar);
            kosul = QStringLiteral("%1 IN (SELECT %1 FROM %2%3 WHERE %4)")
                        .arg(anahtar, QString::fromLatin1(a->yanTablo), dialect.nolock(), kosul);
        }
        break;

    case AramaDegeri::Kod:
        if (t1.isEmpty())
            return {};
        kosul = sutunTutamaz(t.tablo, t1) ? hicbiri : yaz.kodEsit(sutun, QStringLiteral("ARA"), t1);
        break;

    case AramaDegeri::Tarih: {
        // A text that is no date searches today, and the box then says so.
        QDate gun = tarihOku(t1);
        if (!gun.isValid())
            gun = bugun;
        s.tarihMetni = gun.toString(kisaTarihFormati());
        kosul = yaz.gun(sutun, gun);
        break;
    }
    }

    // Search results ignore the year, period and kind filters of the tab:
    // the search's condition takes their place.
    s.durum = AramaSonucu::Durum::Ara;
    ListQuery& q = s.parcalar.Sorgu;
    if (t.aramaSadeceWhere) {
        q = mevcut.Sorgu;
    } else {
        const std::size_t sira = std::size_t(std::max(0, f.siralama));
        std::vector<SiraTerimi> terimler =
            !t.aramaSiralari.empty() ? t.aramaSiralari[std::min(sira, t.aramaSiralari.size() - 1)]
                                     : t.siralamalar[std::min(sira, t.siralamalar.size() - 1)].terimler;
        // A search's order takes the direction box's direction on its last term only.
        for (SiraTerimi& terim : terimler)
            if (terim.yon == YonYazimi::Secilen)
                terim.yon = YonYazimi::Yok;
        q.table = QString::fromLatin1(t.tablo);
        q.columns = ListeSutunlari(t);
        q.key = QString::fromLatin1(t.anahtar);
        q.order = SiralamaTerimleri(terimler, f.kucuktenBuyuge, true);
    }
    q.period = {};
    q.conditions = QStringList{kosul};
    q.conditionHoldsMost = false;
    return s;
}

} // namespace kf
