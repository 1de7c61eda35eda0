#include "reports/itemreport/rules/FaturaKalemRaporu.h"

#include <QCollator>
#include <algorithm>
#include <map>

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"
#include "reports/lists/rules/BelgeListesiSorgusu.h"
#include "core/helpers/TarihSql.h"

namespace kf {

namespace {

constexpr int kSlotSayisi = 14;

QString faturaSorgusu(const KalemRaporIstegi& istek)
{
    QStringList kolonlar{QStringLiteral("FTFATURAID")};
    for (int n = 1; n <= kSlotSayisi; ++n)
        kolonlar << QStringLiteral("FTSERBEST%1KODU,FTSERBEST%1STR,FTSERBEST%1DEGER").arg(n);
    QString sql = QStringLiteral("SELECT ") + kolonlar.join(u',') +
                  QStringLiteral(" FROM FTFATURA WITH(NOLOCK) WHERE ") + TarihAraligiKosulu(QStringLiteral("FTFATURATARIHI")) +
                  QStringLiteral(" AND (ISNULL(FTIPTAL, 0) <> 1) AND (FTLIRATURU = :LIRATURU)");
    if (istek.firma > 0) sql += QStringLiteral(" AND (FTADRESID = :FIRMA)");
    if (!istek.taslakDahil) sql += QStringLiteral(" AND (") + TeslimEdilmisFaturaKosulu() + u')';
    return sql + QStringLiteral(" ORDER BY FTFATURAID");
}

} // namespace

void FaturaKalemSatirlariSil(Connection& c, int kullaniciId)
{
    c.exec(QStringLiteral("DELETE FROM FTFATURAKALEMRAPOR WHERE KULLANICIID = :KULLANICIID"),
           {{QStringLiteral("KULLANICIID"), kullaniciId}});
}

int FaturaKalemSatirlariYaz(Connection& c, int kullaniciId, const KalemRaporIstegi& istek)
{
    Dataset faturalar(&c);
    faturalar.setSql(faturaSorgusu(istek));
    faturalar.setParams(TarihAraligiParametreleri(istek.ilk, istek.son));
    faturalar.setParam(QStringLiteral("LIRATURU"), istek.dovizCinsi);
    if (istek.firma > 0) faturalar.setParam(QStringLiteral("FIRMA"), istek.firma);
    faturalar.open();
    const int sayi = faturalar.recordCount();
    // The user's rows of the last run go only with the whole new set in place.
    Transaction t(c, true);
    FaturaKalemSatirlariSil(c, kullaniciId);
    if (sayi == 0) {
        t.commit();
        return 0;
    }
    const QString ekle = QStringLiteral("INSERT INTO FTFATURAKALEMRAPOR (FTFATURAID, KULLANICIID, KODU, STR, DEGER) "
                                        "VALUES (:FTFATURAID, :KULLANICIID, :KODU, :STR, :DEGER)");
    for (faturalar.first(); !faturalar.eof(); faturalar.next()) {
        const qint64 id = faturalar.field(QStringLiteral("FTFATURAID")).asInteger();
        for (int n = 1; n <= kSlotSayisi; ++n) {
            const QString kod = faturalar.field(QStringLiteral("FTSERBEST%1KODU").arg(n)).asString();
            const QString metin = faturalar.field(QStringLiteral("FTSERBEST%1STR").arg(n)).asString();
            const Field& tutar = faturalar.field(QStringLiteral("FTSERBEST%1DEGER").arg(n));
            const Money deger = tutar.asMoney();
            if (kod.isEmpty() && metin.isEmpty() && !(deger > Money())) continue;
            // A slot without a code is stored with the empty code, so that it
            // shares the one column of uncoded items.
            c.exec(ekle, {{QStringLiteral("FTFATURAID"), id},
                          {QStringLiteral("KULLANICIID"), kullaniciId},
                          {QStringLiteral("KODU"), kod},
                          {QStringLiteral("STR"), metin},
                          {QStringLiteral("DEGER"), tutar.isNull() ? QVariant() : QVariant::fromValue(deger)}});
        }
    }
    t.commit();
    return sayi;
}

QString EFaturaStatuMetni(int statu)
{
    switch (statu) {
    case -1: return QStringLiteral("Yeni(Gönderilmemiş)");
    case 0: return QStringLiteral("0-Taslak");
    case 1: return QStringLiteral("1-Gönderim için onaylanmış");
    case 2: return QStringLiteral("2-Gönderim için işleniyor");
    case 3: return QStringLiteral("3-Şematron hatası");
    case 4: return QStringLiteral("4-Gitti");
    case 5: return QStringLiteral("5-GIB e ulaştı");
    case 6: return QStringLiteral("6-Müşteriye ulaştı");
    case 7: return QStringLiteral("7-Kabul edildi");
    case 8: return QStringLiteral("8-Reddedildi");
    case 9: return QStringLiteral("9-Gönderim başarısız");
    case 10: return QStringLiteral("10-İptal edildi, gönderilmedi");
    case 11: return QStringLiteral("11-İşleniyor");
    case 12: return QStringLiteral("12-Import edildi");
    case 15: return QStringLiteral("15-eArşiv Fatura iptal");
    default: return {};
    }
}

QStringList KalemPivotu::basliklar() const
{
    QStringList b{QStringLiteral("Fatura Tarihi"), QStringLiteral("Seri"),          QStringLiteral("Fatura No"),
                  QStringLiteral("e-Fatura No"),   QStringLiteral("e-Fatura ETTN - UUID"),
                  QStringLiteral("Fatura Kesilen Firma"), QStringLiteral("Firma Vergi No"),
                  QStringLiteral("e-Fatura Statü")};
    for (const QString& k : kodlar) b << (k.trimmed().isEmpty() ? QString::fromUtf16(kKodsuzBaslik) : k);
    return b;
}

KalemPivotu FaturaKalemPivotuOku(Connection& c, int kullaniciId)
{
    Dataset q(&c);
    q.setSql(QStringLiteral(
        "SELECT FKR.FTFATURAID, F.FTFATURATARIHI, F.FTFATURASERI, F.FTFATURANO, F.EFATURAINVOICEID, F.EFATURAUUID, "
        "F.FTADI, F.FTVERGINO, F.EFATURASTATUS, FKR.KODU, FKR.DEGER "
        "FROM FTFATURAKALEMRAPOR FKR WITH(NOLOCK) LEFT JOIN FTFATURA F WITH(NOLOCK) ON F.FTFATURAID = FKR.FTFATURAID "
        "WHERE FKR.KULLANICIID = :KULLANICIID ORDER BY FKR.FTFATURAID, FKR.FATURAKALEMRAPORID"));
    q.setParam(QStringLiteral("KULLANICIID"), kullaniciId);
    q.open();
    KalemPivotu p;
    std::map<QString, bool> kodlar;
    for (q.first(); !q.eof(); q.next()) {
        const qint64 id = q.field(QStringLiteral("FTFATURAID")).asInteger();
        if (p.satirlar.isEmpty() || p.satirlar.back().faturaId != id) {
            KalemPivotSatiri s;
            s.faturaId = id;
            s.tarih = q.field(QStringLiteral("FTFATURATARIHI")).asDateTime();
            s.seri = q.field(QStringLiteral("FTFATURASERI")).asString();
            if (!q.field(QStringLiteral("FTFATURANO")).isNull()) s.no = q.field(QStringLiteral("FTFATURANO")).asInteger();
            s.eFaturaNo = q.field(QStringLiteral("EFATURAINVOICEID")).asString();
            s.uuid = q.field(QStringLiteral("EFATURAUUID")).asString();
            s.firma = q.field(QStringLiteral("FTADI")).asString();
            s.vergiNo = q.field(QStringLiteral("FTVERGINO")).asString();
            s.statu = q.field(QStringLiteral("EFATURASTATUS")).isNull()
                          ? QString()
                          : EFaturaStatuMetni(int(q.field(QStringLiteral("EFATURASTATUS")).asInteger()));
            p.satirlar << s;
        }
        const QString kod = q.field(QStringLiteral("KODU")).asString().trimmed();
        kodlar[kod] = true;
        // Like SUM: amounts that are all missing leave the cell empty.
        if (!q.field(QStringLiteral("DEGER")).isNull())
            p.satirlar.back().tutarlar[kod] += q.field(QStringLiteral("DEGER")).asMoney();
    }
    for (const auto& [kod, _] : kodlar) p.kodlar << kod;
    // Codes in the program's (Turkish) order, as the database sorts them.
    const QCollator sira{QLocale()};
    std::sort(p.kodlar.begin(), p.kodlar.end(), [&sira](const QString& a, const QString& b) { return sira.compare(a, b) < 0; });
    return p;
}

} // namespace kf
