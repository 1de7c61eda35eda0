#include "reports/itemreport/rules/FaturaKalemRaporu.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <algorithm>
#include <map>

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Select.h"
#include "platform/Dialect.h"
#include "platform/DeleteInParts.h"
#include "platform/PartedRewrite.h"
#include "platform/StatementPulse.h"
#include "platform/WorkTableWrites.h"
#include "reports/engine/Preparer.h"
#include "reports/lists/rules/BelgeListesiSorgusu.h"
#include "core/helpers/TarihSql.h"

namespace kf {

namespace {

constexpr int kSlotSayisi = 14;

// The period's invoices of the request: their condition, after FROM.
QString faturaKosulu(const Dialect& dl, const RaporIstegi& istek)
{
    // The reads keep what they read to the end of the caller's moment (ReadingMoment.h).
    QString sql = QStringLiteral("FTFATURA") + dl.heldRead() + QStringLiteral(" WHERE ") +
                  TarihAraligiKosulu(QStringLiteral("FTFATURATARIHI")) +
                  QStringLiteral(" AND (%1 <> 1) AND (FTLIRATURU = :LIRATURU)").arg(dl.ifNull(QStringLiteral("FTIPTAL"), QStringLiteral("0")));
    if (istek.firma > 0) sql += QStringLiteral(" AND (FTADRESID = :FIRMA)");
    if (!istek.taslakDahil) sql += QStringLiteral(" AND (") + TeslimEdilmisFaturaKosulu() + u')';
    return sql;
}

QVariantMap faturaParametreleri(const RaporIstegi& istek)
{
    QVariantMap p = TarihAraligiParametreleri(istek.ilk, istek.son);
    p.insert(QStringLiteral("LIRATURU"), istek.dovizCinsi);
    if (istek.firma > 0) p.insert(QStringLiteral("FIRMA"), istek.firma);
    return p;
}

// The rows are written and deleted a range of keys at a time: a year of a
// large office takes minutes, and on the embedded file each range commits by
// itself (PartedRewrite). A range takes a fraction of a second there.
int g_faturaParcasi = 2000;
int g_silmeParcasi = 20000;

} // namespace

void FaturaKalemParcalariAyarla(int fatura, int satir)
{
    g_faturaParcasi = qMax(1, fatura);
    g_silmeParcasi = qMax(1, satir);
}

void FaturaKalemSatirlariSil(Connection& c, int kullaniciId, const std::function<void()>& nabiz)
{
    // A year's rows are millions: the window repaints while they go.
    const StatementPulse nabizAtar(c, 50, nabiz);
    const WorkTableWrites beklemeden(c);
    deleteInParts(c, QStringLiteral("FTFATURAKALEMRAPOR"), QStringLiteral("FATURAKALEMRAPORID"),
                  QStringLiteral("KULLANICIID = :KULLANICIID"), {{QStringLiteral("KULLANICIID"), kullaniciId}},
                  g_silmeParcasi, nabiz);
}

int FaturaKalemSatirlariYaz(Connection& c, int kullaniciId, const RaporIstegi& istek,
                            const std::function<bool(double bitti)>& devam)
{
    const QString kosul = faturaKosulu(c.dialect(), istek);
    QVariantMap p = faturaParametreleri(istek);
    double bitti = 0;
    bool durdu = false;
    auto sor = [&] {
        if (!durdu && devam && !devam(bitti)) durdu = true;
        return !durdu;
    };
    // Each statement reads or writes a whole year of a large office: asked
    // before it and, through the pulse, while it runs.
    auto sorarak = [&](const std::function<void()>& is) {
        if (!sor()) throw report::Cancelled();
        try {
            const StatementPulse nabiz(c, 50, std::function<bool()>(sor));
            is();
        } catch (const DbError&) {
            if (durdu) throw report::Cancelled();
            throw;
        }
    };
    int sayi = 0;
    qint64 ilk = 0;
    qint64 son = -1;
    sorarak([&] {
        QSqlQuery q = c.query(QStringLiteral("SELECT COUNT(*), MIN(FTFATURAID), MAX(FTFATURAID) FROM ") + kosul, p);
        if (q.next() && !q.value(1).isNull()) {
            sayi = q.value(0).toInt();
            ilk = q.value(1).toLongLong();
            son = q.value(2).toLongLong();
        }
    });
    const WorkTableWrites beklemeden(c);
    // The user's rows of the last run go, and the new ones come, whole or
    // not at all on the server; in ranges on the embedded file, where a run
    // that does not end takes its ranges away again.
    PartedRewrite yazim(c, [&] { FaturaKalemSatirlariSil(c, kullaniciId); });
    yazim.apart([&] { sorarak([&] { FaturaKalemSatirlariSil(c, kullaniciId); }); });
    if (sayi == 0) {
        yazim.finish();
        return 0;
    }
    // One statement per slot and range of invoices. A slot with a code, a
    // text or an amount above 0 gives a row; a slot without a code is stored
    // with the empty code, so that it shares the one column of uncoded items.
    p.insert(QStringLiteral("KULLANICIID"), kullaniciId);
    QStringList sqller;
    for (int n = 1; n <= kSlotSayisi; ++n) {
        const QString slot = QStringLiteral("FTSERBEST%1").arg(n);
        const QString kodu = c.dialect().ifNull(slot + QStringLiteral("KODU"), QStringLiteral("''"));
        const QString str = c.dialect().ifNull(slot + QStringLiteral("STR"), QStringLiteral("''"));
        sqller << QStringLiteral("INSERT INTO FTFATURAKALEMRAPOR (FTFATURAID, KULLANICIID, KODU, STR, DEGER)\n"
                                 "SELECT FTFATURAID, :KULLANICIID, %2, %3, %1DEGER\nFROM ")
                          .arg(slot, kodu, str) +
                      kosul + QStringLiteral(" AND (FTFATURAID >= :PARCA_ILK AND FTFATURAID < :PARCA_SON)") +
                      // The amount compared as a number: an amount the embedded file keeps as exact text too.
                      QStringLiteral(" AND (%2 <> '' OR %3 <> '' OR CAST(%1DEGER AS float) > 0)").arg(slot, kodu, str);
    }
    const double aralik = double(son - ilk + 1);
    for (qint64 a = ilk; a <= son; a += g_faturaParcasi) {
        bitti = double(a - ilk) / aralik;
        // Asked between the ranges too (another workstation saves there).
        if (!sor()) throw report::Cancelled();
        p.insert(QStringLiteral("PARCA_ILK"), a);
        p.insert(QStringLiteral("PARCA_SON"), a + g_faturaParcasi);
        yazim.part([&] {
            for (const QString& sql : sqller)
                sorarak([&] { c.exec(sql, p); });
        });
    }
    yazim.finish();
    // The last range's commit can take a moment of its own: the window's
    // turn comes after it, not only with the next screen.
    bitti = 1;
    if (devam) devam(bitti);
    return sayi;
}

QString KalemSayaciMetni(qint64 satirlar)
{
    return QStringLiteral("Bulunan fatura: ") + QLocale(QLocale::Turkish, QLocale::Turkey).toString(satirlar);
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

namespace {

// A page's invoices are read from the disk one by one on a large office (a
// page of 200 took up to a second there): small pages keep each read short.
int g_sayfaBoyu = 50;
constexpr std::size_t kTutulanSayfa = 4;

} // namespace

void KalemPivotSayfalari::sayfaBoyuAyarla(int satir) { g_sayfaBoyu = qMax(1, satir); }

KalemPivotSayfalari::KalemPivotSayfalari(Connection& c, int kullaniciId, const std::function<void()>& nabiz)
    : c_(c), kullaniciId_(kullaniciId)
{
    const QVariantMap p{{QStringLiteral("KULLANICIID"), kullaniciId}};
    const StatementPulse nabizAtar(c_, 50, nabiz);
    std::map<QString, bool> kodlar;
    {
        QSqlQuery q = c_.query(Select{.columns = QStringLiteral("KODU"), .from = {QStringLiteral("FTFATURAKALEMRAPOR")},
                                      .where = {QStringLiteral("KULLANICIID = :KULLANICIID")}, .distinct = true},
                               p);
        while (q.next()) kodlar[q.value(0).toString().trimmed()] = true;
    }
    for (const auto& [kod, _] : kodlar) kodlar_ << kod;
    // Codes in the program's (Turkish) order, as the database sorts them.
    const QCollator sira{QLocale()};
    std::sort(kodlar_.begin(), kodlar_.end(), [&sira](const QString& a, const QString& b) { return sira.compare(a, b) < 0; });
    QSqlQuery q = c_.query(Select{.columns = QStringLiteral("FTFATURAID"), .from = {QStringLiteral("FTFATURAKALEMRAPOR")},
                                  .where = {QStringLiteral("KULLANICIID = :KULLANICIID")},
                                  .orderBy = {{QStringLiteral("FTFATURAID")}}, .distinct = true},
                           p);
    while (q.next()) {
        faturalar_.push_back(q.value(0).toLongLong());
        if (nabiz && faturalar_.size() % 4096 == 0) nabiz();
    }
}

namespace {

// The item slots of an invoice as the direct reading selects them, after its
// own columns: code, text and amount of each.
QString slotKolonlari()
{
    QStringList k;
    for (int n = 1; n <= kSlotSayisi; ++n)
        k << QStringLiteral("FTSERBEST%1KODU, FTSERBEST%1STR, FTSERBEST%1DEGER").arg(n);
    return k.join(QStringLiteral(", "));
}

// A slot that gives an item: a code, a text or an amount above 0 (a slot
// without a code shares the column of uncoded items).
bool slotDolu(const Dialect& dl, const QSqlQuery& q, int ilkKolon, int n)
{
    const int k = ilkKolon + 3 * n;
    return !q.value(k).toString().trimmed().isEmpty() || !q.value(k + 1).toString().isEmpty()
           || dl.readMoney(q.value(k + 2)).value_or(Money()) > Money();
}

} // namespace

KalemPivotSayfalari::KalemPivotSayfalari(Connection& c, const RaporIstegi& istek, const Ilerleme& ilerleme)
    : c_(c), istek_(istek)
{
    const Dialect& dl = c_.dialect();
    // In the date index's order, which the period's condition walks: in the
    // keys' order a year of a large office is sorted whole before its first
    // row comes (a minute and more with the window still). The progress is
    // the share of the period read.
    const QDateTime bas = istek.ilk.startOfDay();
    const qint64 sure = std::max<qint64>(1, bas.secsTo(istek.son.addDays(1).startOfDay()));
    std::map<QString, bool> kodlar;
    QSqlQuery q = c_.query(QStringLiteral("SELECT FTFATURAID, FTFATURATARIHI, %1 FROM ").arg(slotKolonlari())
                               + faturaKosulu(dl, istek),
                           faturaParametreleri(istek));
    constexpr int kSlotlar = 2;
    qint64 okunan = 0;
    while (q.next()) {
        bool dolu = false;
        for (int n = 0; n < kSlotSayisi; ++n)
            if (slotDolu(dl, q, kSlotlar, n)) {
                dolu = true;
                kodlar[q.value(kSlotlar + 3 * n).toString().trimmed()] = true;
            }
        if (dolu)
            faturalar_.push_back(q.value(0).toLongLong());
        if (++okunan % 1024 == 0 && ilerleme
            && !ilerleme(std::clamp<qint64>(bas.secsTo(dl.readDateTime(q.value(1))), 0, sure), sure,
                         qint64(faturalar_.size())))
            throw report::Cancelled();
    }
    if (ilerleme && !ilerleme(sure, sure, qint64(faturalar_.size())))
        throw report::Cancelled();
    // The pages go by ranges of keys.
    std::sort(faturalar_.begin(), faturalar_.end());
    for (const auto& [kod, _] : kodlar) kodlar_ << kod;
    const QCollator sira{QLocale()};
    std::sort(kodlar_.begin(), kodlar_.end(), [&sira](const QString& a, const QString& b) { return sira.compare(a, b) < 0; });
}

QStringList KalemPivotSayfalari::basliklar() const
{
    KalemPivotu p;
    p.kodlar = kodlar_;
    return p.basliklar();
}

KalemPivotSatiri KalemPivotSayfalari::satir(int i)
{
    const std::lock_guard kilit(okuma_);
    const Sayfa& s = sayfa(i / g_sayfaBoyu);
    return s.satirlar[i % g_sayfaBoyu];
}

const KalemPivotSayfalari::Sayfa& KalemPivotSayfalari::sayfa(int no)
{
    for (auto it = sayfalar_.begin(); it != sayfalar_.end(); ++it)
        if (it->no == no) {
            if (it + 1 != sayfalar_.end()) std::rotate(it, it + 1, sayfalar_.end());
            return sayfalar_.back();
        }
    if (sayfalar_.size() >= kTutulanSayfa) sayfalar_.erase(sayfalar_.begin());
    const std::size_t ilk = std::size_t(no) * std::size_t(g_sayfaBoyu);
    const std::size_t son = std::min(faturalar_.size(), ilk + std::size_t(g_sayfaBoyu)) - 1;
    Sayfa s;
    s.no = no;
    if (istek_)
        s.satirlar = faturalardanOku(faturalar_[ilk], faturalar_[son]);
    else
        s.satirlar = tablodanOku(faturalar_[ilk], faturalar_[son]);
    // A page holds its lines in the order of the keys read at the start,
    // whatever was written or deleted since (an empty line for one gone).
    QHash<qint64, int> yer;
    for (int i = 0; i < s.satirlar.size(); ++i) yer.insert(s.satirlar[i].faturaId, i);
    QList<KalemPivotSatiri> satirlar;
    for (std::size_t i = ilk; i <= son; ++i) {
        const auto it = yer.constFind(faturalar_[i]);
        if (it != yer.cend()) {
            satirlar << s.satirlar[*it];
        } else {
            satirlar << KalemPivotSatiri{};
            satirlar.back().faturaId = faturalar_[i];
        }
    }
    s.satirlar = std::move(satirlar);
    sayfalar_.push_back(std::move(s));
    return sayfalar_.back();
}

namespace {

KalemPivotSatiri satirBasi(qint64 id, const QDateTime& tarih, const QString& seri, const QVariant& no,
                           const QString& eFaturaNo, const QString& uuid, const QString& firma, const QString& vergiNo,
                           const QVariant& statu)
{
    KalemPivotSatiri k;
    k.faturaId = id;
    k.tarih = tarih;
    k.seri = seri;
    if (no.isValid() && !no.isNull()) k.no = no.toLongLong();
    k.eFaturaNo = eFaturaNo;
    k.uuid = uuid;
    k.firma = firma;
    k.vergiNo = vergiNo;
    k.statu = statu.isValid() && !statu.isNull() ? EFaturaStatuMetni(statu.toInt()) : QString();
    return k;
}

} // namespace

QList<KalemPivotSatiri> KalemPivotSayfalari::tablodanOku(qint64 ilkId, qint64 sonId)
{
    Dataset q(&c_);
    q.setSql(Select{
        .columns = QStringLiteral("FKR.FTFATURAID, F.FTFATURATARIHI, F.FTFATURASERI, F.FTFATURANO, F.EFATURAINVOICEID, "
                                  "F.EFATURAUUID, F.FTADI, F.FTVERGINO, F.EFATURASTATUS, FKR.KODU, FKR.DEGER"),
        .from = {QStringLiteral("FTFATURAKALEMRAPOR"), QStringLiteral("FKR")},
        .joins = {{Join::Left, {QStringLiteral("FTFATURA"), QStringLiteral("F")}, QStringLiteral("F.FTFATURAID = FKR.FTFATURAID")}},
        .where = {QStringLiteral("FKR.KULLANICIID = :KULLANICIID"), QStringLiteral("FKR.FTFATURAID >= :ILK"),
                  QStringLiteral("FKR.FTFATURAID <= :SON")},
        .orderBy = {{QStringLiteral("FKR.FTFATURAID")}, {QStringLiteral("FKR.FATURAKALEMRAPORID")}}});
    q.setParams({{QStringLiteral("KULLANICIID"), kullaniciId_}, {QStringLiteral("ILK"), ilkId}, {QStringLiteral("SON"), sonId}});
    q.open();
    QList<KalemPivotSatiri> satirlar;
    for (q.first(); !q.eof(); q.next()) {
        const qint64 id = q.field(QStringLiteral("FTFATURAID")).asInteger();
        if (satirlar.isEmpty() || satirlar.back().faturaId != id)
            satirlar << satirBasi(id, q.field(QStringLiteral("FTFATURATARIHI")).asDateTime(),
                                  q.field(QStringLiteral("FTFATURASERI")).asString(),
                                  q.field(QStringLiteral("FTFATURANO")).value(),
                                  q.field(QStringLiteral("EFATURAINVOICEID")).asString(),
                                  q.field(QStringLiteral("EFATURAUUID")).asString(), q.field(QStringLiteral("FTADI")).asString(),
                                  q.field(QStringLiteral("FTVERGINO")).asString(),
                                  q.field(QStringLiteral("EFATURASTATUS")).value());
        // Like SUM: amounts that are all missing leave the cell empty.
        if (!q.field(QStringLiteral("DEGER")).isNull())
            satirlar.back().tutarlar[q.field(QStringLiteral("KODU")).asString().trimmed()] +=
                q.field(QStringLiteral("DEGER")).asMoney();
    }
    return satirlar;
}

QList<KalemPivotSatiri> KalemPivotSayfalari::faturalardanOku(qint64 ilkId, qint64 sonId)
{
    const Dialect& dl = c_.dialect();
    QVariantMap p = faturaParametreleri(*istek_);
    p.insert(QStringLiteral("ILK"), ilkId);
    p.insert(QStringLiteral("SON"), sonId);
    QSqlQuery q = c_.query(QStringLiteral("SELECT FTFATURAID, FTFATURATARIHI, FTFATURASERI, FTFATURANO, EFATURAINVOICEID, "
                                          "EFATURAUUID, FTADI, FTVERGINO, EFATURASTATUS, %1 FROM ")
                                   .arg(slotKolonlari())
                               + faturaKosulu(dl, *istek_)
                               + QStringLiteral(" AND FTFATURAID >= :ILK AND FTFATURAID <= :SON ORDER BY FTFATURAID"),
                           p);
    QList<KalemPivotSatiri> satirlar;
    constexpr int kSlotlar = 9;
    while (q.next()) {
        KalemPivotSatiri k = satirBasi(q.value(0).toLongLong(), dl.readDateTime(q.value(1)), q.value(2).toString(),
                                       q.value(3), q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                                       q.value(7).toString(), q.value(8));
        for (int n = 0; n < kSlotSayisi; ++n) {
            const int d = kSlotlar + 3 * n + 2;
            // Like SUM: amounts that are all missing leave the cell empty.
            if (slotDolu(dl, q, kSlotlar, n) && !q.value(d).isNull())
                k.tutarlar[q.value(kSlotlar + 3 * n).toString().trimmed()] += dl.readMoney(q.value(d)).value_or(Money());
        }
        satirlar << k;
    }
    return satirlar;
}

KalemPivotu FaturaKalemPivotuOku(Connection& c, int kullaniciId)
{
    KalemPivotSayfalari s(c, kullaniciId);
    KalemPivotu p;
    p.kodlar = s.kodlar();
    for (int i = 0; i < s.satirSayisi(); ++i) p.satirlar << s.satir(i);
    return p;
}

} // namespace kf
