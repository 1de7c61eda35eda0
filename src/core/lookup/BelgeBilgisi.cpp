#include "core/lookup/BelgeAramalari.h"
#include "core/helpers/SayiMetin.h"
#include "core/helpers/TarihSql.h"
#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Select.h"

namespace kf {

void FaturaReferansiAyir(const QString& referans, QString& seri, qint64& no)
{
    QString rakamlar;
    seri.clear();
    for (const QChar c : referans) {
        if (c >= u'0' && c <= u'9') rakamlar += c;
        // Separators the number test accepts belong to neither part: an
        // invoice number is whole.
        else if (SayisalMi(QString(c))) continue;
        else seri += (c >= u'a' && c <= u'z') ? c.toUpper() : c; // ASCII letters only
    }
    no = rakamlar.toLongLong();
}

bool BelgeBilgisiGetir(int yil, const QString& referans, BelgeBilgisi& bilgi)
{
    bilgi = BelgeBilgisi();
    if (referans.isEmpty() || SayisalMi(referans)) {
        bool ok = false;
        const qint64 no = referans.trimmed().toLongLong(&ok);
        AramaSorgusu q(Select{.columns = QStringLiteral("FTDEKONTID,FTDTARIH,FTDTOPLAMTUTAR,FTDLIRATURU"),
                              .from = {QStringLiteral("FTDEKONT")},
                              .where = {QStringLiteral("FTDSIRANO = :NO"),
                                        YilAraligiSql(baglanti().dialect(), QStringLiteral("FTDTARIH"), yil)},
                              .orderBy = {{QStringLiteral("FTDEKONTID"), true}}},
                       {{QStringLiteral("NO"), ok ? no : 0}});
        if (!q.var()) return false;
        bilgi.Tarih = q.tarih(QStringLiteral("FTDTARIH"));
        bilgi.Tutar = q.para(QStringLiteral("FTDTOPLAMTUTAR"));
        bilgi.LiraTuru = int(q.tamSayi(QStringLiteral("FTDLIRATURU")));
        return true;
    }
    QString seri;
    qint64 no = 0;
    FaturaReferansiAyir(referans, seri, no);
    Select s{.columns = QStringLiteral("FTFATURAID,FTFATURATARIHI,FTTOPLAMTUTAR,FTLIRATURU,EFATURAINVOICEID"),
             .from = {QStringLiteral("FTFATURA")},
             .where = {QStringLiteral("FTFATURASERI = :SERI"), QStringLiteral("FTFATURANO = :NO")},
             .orderBy = {{QStringLiteral("FTFATURATARIHI"), true}}};
    if (yil != 0)
        s.where << YilAraligiSql(baglanti().dialect(), QStringLiteral("FTFATURATARIHI"), yil);
    AramaSorgusu q(s, {{QStringLiteral("SERI"), seri}, {QStringLiteral("NO"), no}});
    if (!q.var()) return false;
    bilgi.Tarih = q.tarih(QStringLiteral("FTFATURATARIHI"));
    bilgi.Tutar = q.para(QStringLiteral("FTTOPLAMTUTAR"));
    bilgi.LiraTuru = int(q.tamSayi(QStringLiteral("FTLIRATURU")));
    bilgi.NoYazi = FaturaNoYaziGetir(seri, yil, no);
    return true;
}

} // namespace kf
