#include "reports/debitnote/DekontFaturaOzeti.h"

#include "core/DM1.h"
#include "core/helpers/TarihSql.h"
#include "platform/Dataset.h"
#include "platform/Select.h"
#include "platform/RowReader.h"
#include "reports/document/BelgeDokumOrtak.h"
#include "reports/engine/NumberText.h"

#include <QDateTime>

namespace kf {

QString DekontTutarMetni(Money tutar, const QString& paraBirimi)
{
    return (report::formatN(QStringLiteral("%20.2n"), tutar) + u' ' + paraBirimi).trimmed();
}

std::optional<DekontFaturasi> DekontFaturasiBul(TDM1& dm, const QString& seri, const QVariant& no, qint64 yil)
{
    // No number, or a year no date holds: no invoice can match.
    if (no.isNull() || !no.isValid() || no.toLongLong() == 0 || yil > 9999)
        return std::nullopt;
    Dataset q(dm.ADOConnection1, QStringLiteral("ADOQuery1"));
    // The year as a range of the date, so that an index on it serves.
    Select s{.columns = QStringLiteral(
                 "FTFATURAID,FTKOMISYONTIPIKODU,FTKOMISYONTUTARI,FTKDV,FTKDVTUTARI,FTTOPLAMTUTAR,FTLIRATURU,"
                 "FTSERBEST1STR,FTSERBEST1DEGER,FTSERBEST2STR,FTSERBEST2DEGER,FTSERBEST3STR,FTSERBEST3DEGER,"
                 "FTSERBEST4STR,FTSERBEST4DEGER,FTSERBEST5STR,FTSERBEST5DEGER"),
             .from = {QStringLiteral("FTFATURA")},
             .where = {QStringLiteral("FTFATURASERI = :FTFATURASERI"), QStringLiteral("FTFATURANO = :FTFATURANO")}};
    if (yil > 0)
        s.where << TarihAraligiKosulu(QStringLiteral("FTFATURATARIHI"), QStringLiteral("YIL"));
    q.setSql(s);
    q.setParam(QStringLiteral("FTFATURASERI"), seri);
    q.setParam(QStringLiteral("FTFATURANO"), no.toLongLong());
    if (yil > 0)
        q.setParams(TarihAraligiParametreleri(QDate(int(yil), 1, 1), QDate(int(yil), 12, 31), QStringLiteral("YIL")));
    q.open();
    std::optional<DekontFaturasi> f;
    if (!q.isEmpty()) {
        q.first();
        const RowReader r(q);
        f = DekontFaturasi{};
        f->liraTuru = int(r.integer("FTLIRATURU"));
        f->komisyon = r.money("FTKOMISYONTUTARI");
        f->kdvOrani = r.display("FTKDV");
        f->kdv = r.money("FTKDVTUTARI");
        f->toplam = r.money("FTTOPLAMTUTAR");
        for (int i = 1; i <= 5; ++i) {
            const QByteArray ad = QStringLiteral("FTSERBEST%1STR").arg(i).toLatin1();
            const QByteArray deger = QStringLiteral("FTSERBEST%1DEGER").arg(i).toLatin1();
            f->ucretler.append({r.text(ad.constData()), r.money(deger.constData())});
        }
    }
    q.close();
    return f;
}

DekontOzeti DekontOzetiYap(int dekontLiraTuru, Money dekontToplam, const std::optional<DekontFaturasi>& fatura)
{
    DekontOzeti o;
    const QString lr = ParaBirimiMetni(dekontLiraTuru);
    o.dekontToplami = DekontTutarMetni(dekontToplam, lr);
    o.yazi1 = QStringLiteral("HARCAMA TOPLAM: YALNIZ: ") + TutarYazisiMetni(dekontLiraTuru, dekontToplam);
    if (!fatura)
        return o;
    const DekontFaturasi& f = *fatura;
    const QString para = ParaBirimiMetni(f.liraTuru);
    o.fatura = true;
    for (const DekontFaturasi::Ucret& u : f.ucretler) {
        if (u.ad.isEmpty() && u.tutar.isZero())
            continue;
        o.ucretAdlari += u.ad + u'\r';
        o.ucretTutarlari += DekontTutarMetni(u.tutar, para) + u'\r';
    }
    o.komisyon = DekontTutarMetni(f.komisyon, para);
    o.kdvOrani = QStringLiteral("(%") + f.kdvOrani + u')';
    o.kdv = DekontTutarMetni(f.kdv, para);
    o.faturaToplami = DekontTutarMetni(f.toplam, para);
    o.yazi2 = QStringLiteral("FATURA TUTARI.: YALNIZ: ") + TutarYazisiMetni(f.liraTuru, f.toplam);
    // One side in old lira, the other in new lira: the old amount in new lira first.
    const std::optional<ParaTutari> genel = AyniParadaTopla({{dekontLiraTuru, dekontToplam}, {f.liraTuru, f.toplam}});
    if (!genel)
        return o;
    o.genelToplamVar = true;
    o.genelToplam = DekontTutarMetni(genel->tutar, lr);
    o.yazi3 = QStringLiteral("GENEL TOPLAM..: YALNIZ: ") + TutarYazisiMetni(genel->liraTuru, genel->tutar);
    return o;
}

} // namespace kf
