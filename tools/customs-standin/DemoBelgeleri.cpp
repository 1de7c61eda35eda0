#include "DemoBelgeleri.h"

#include "DemoEntegrator.h"
#include "DemoKatalogu.h"
#include "DemoYazici.h"

#include "core/numbering/EFaturaNumarasi.h"
#include "documents/voucher/rules/VirmanKurallari.h"
#include "invoicing/totals/FaturaToplamlari.h"

#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <tuple>

namespace kf::standin {

namespace {

// How many documents of each kind a year holds.
constexpr int kFaturaSayisi = 300;
constexpr int kTahsilatSayisi = 80;
constexpr int kDekontSayisi = 100;
constexpr int kTediyeSayisi = 40;
constexpr int kVirmanSayisi = 30;
constexpr int kGiderFaturasiSayisi = 60;
constexpr int kOdemeMakbuzuSayisi = 40;
constexpr int kGiderFisiSayisi = 50;

// A number from 0 to 999 that depends only on the document and its kind.
int zar(int k, int tur) { return int((qint64(k + 1) * 7919 + qint64(tur) * 104729) % 1000); }

// The times of n documents, oldest first: a quarter in the last seven days
// before `simdi` (today included), the others spread over the year before them.
// Today's documents fall in the part of the day already gone, so that a
// document the user makes next is the newest.
QList<QDateTime> tarihler(const QDateTime& simdi, int n, int tur)
{
    const QDate bugun = simdi.date();
    const qint64 gecenSaniye = QTime(0, 0).secsTo(simdi.time());
    const int gecmis = bugun.dayOfYear() - 1; // days since the first of January
    const int son = n / 4;
    QList<int> gunler;
    for (int k = 0; k < n; ++k) {
        if (k < son || gecmis < 8)
            gunler << (k * 3 + tur) % (qMin(gecmis, 6) + 1);
        else
            gunler << 7 + int(qint64(k - son) * (gecmis - 7) / (n - son)) + 1;
    }
    std::sort(gunler.begin(), gunler.end(), std::greater<>());
    QList<QDateTime> t;
    for (int k = 0; k < n; ++k) {
        const QDate gun = bugun.addDays(-qMin(gunler[k], gecmis));
        qint64 saniye = QTime(0, 0).secsTo(QTime(8, 30)) + 60 * ((k * 47 + tur * 13) % 540);
        if (gun == bugun)
            saniye = saniye * gecenSaniye / (24 * 3600);
        t << QDateTime(gun, QTime(0, 0).addSecs(int(saniye)));
    }
    return t;
}

struct Firma {
    qint64 id = 0;
    QString adi, cadde, postaKodu, ilIlce, ilce, vergiDairesi, vergiNo;
};

QList<Firma> firmalar(Connection& db, const QString& cinsler)
{
    QList<Firma> f;
    QSqlQuery q = db.query(QStringLiteral("SELECT ADRESID, ADI, CADDE, POSTAKODU, ILILCE, EFATURAILCE, VERGIDAIRESI, "
                                          "VERGINO FROM ADRES WHERE ADRESSAHIBICINSI IN (%1) ORDER BY ADRESID")
                               .arg(cinsler));
    while (q.next())
        f.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                  q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString()});
    return f;
}

struct Dosya {
    int yil = 0, no = 0;
    qint64 firma = 0; // the receiver of an import, the sender of an export
    QString tescilNo, gumruk, referans;
    QVariant tescilTarihi, tutar;
    QString dovizCinsi;
};

QList<Dosya> dosyalar(Connection& db)
{
    QList<Dosya> d;
    QSqlQuery q = db.query(QStringLiteral("SELECT DOSYAYIL, DOSYANO, BEYANTURU, ALICIADRESID, GONDERICIADRESID, "
                                          "TESCILNO, TESCILGUMRUKKODU, REFERANSNUMARASI, TESCILTARIHI, FATURATUTARI, "
                                          "FATURADK FROM DOSYALAR ORDER BY DOSYAID"));
    while (q.next()) {
        Dosya x;
        x.yil = q.value(0).toInt();
        x.no = q.value(1).toInt();
        x.firma = (q.value(2).toString() == QLatin1String("EX") ? q.value(4) : q.value(3)).toLongLong();
        x.tescilNo = q.value(5).toString();
        x.gumruk = q.value(6).toString();
        x.referans = q.value(7).toString();
        x.tescilTarihi = q.value(8);
        x.tutar = q.value(9);
        x.dovizCinsi = q.value(10).toString();
        d << x;
    }
    return d;
}

const Firma& firmaBul(const QList<Firma>& f, qint64 id, int yedek)
{
    for (const Firma& x : f)
        if (x.id == id)
            return x;
    return f[yedek % f.size()];
}

// KDV of an amount in kuruş at a whole percentage, rounded half up to the kuruş.
// The currency of the k-th receipt or debit note: mostly TRY, a few USD and a
// few in old lira (amounts in old lira are a million times larger).
int belgeLiraTuru(int k) { return k % 17 == 5 ? 0 : k % 11 == 3 ? 2 : 1; }
qint64 belgeTutari(int k, qint64 tutar) { return belgeLiraTuru(k) == 0 ? tutar * 1000000 : tutar; }

qint64 kdv(qint64 tutar, int oran) { return (tutar * oran + 50) / 100; }

QString ayar(Connection& db, const char* kolon)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM FTSABIT ORDER BY FTSABITID").arg(QLatin1String(kolon))).toString().trimmed();
}

void ayarYaz(Connection& db, const char* kolon, const QVariant& deger)
{
    db.exec(QStringLiteral("UPDATE FTSABIT SET %1 = :D").arg(QLatin1String(kolon)), {{QStringLiteral("D"), deger}});
}

// The series of a pool, set to `yedek` when the settings have none yet.
QString seri(Connection& db, const char* kolon, const char* yedek)
{
    QString s = ayar(db, kolon);
    if (s.isEmpty()) {
        s = QLatin1String(yedek);
        ayarYaz(db, kolon, s);
    }
    return s;
}

struct Ortak {
    Yazici& y;
    QDateTime simdi;
    QDate bugun;
    QString kullanici;
    QList<Firma> musteriler;  // firms in Turkey the office invoices
    QList<Firma> tedarikciler; // carriers and suppliers it pays
    QList<Dosya> dosyalar;
};

QVariant para(Yazici& y, Money m) { return y.kurus(m.raw() / 100); }

// The amounts of a demo invoice of layout `duzen`: a fee on the commission
// layouts, the catalogue's items on the free rows of the others (one row of
// a few invoices with a text and no code), a discount on some; the totals
// from the layout's own routine.
FaturaTutarlari demoTutarlari(int duzen, int doviz, int z, int k)
{
    FaturaTutarlari t;
    t.FTFATURATIPKODU = duzen;
    t.FTLIRATURU = doviz;
    t.FTKDV = Decimal::fromInt(20);
    t.FTFATURATARIHI = QDateTime::currentDateTime();
    const qint64 olcek = doviz == 1 ? 1 : 20; // foreign-currency invoices are smaller
    const int satirlar = SerbestSatirAdedi(duzen);
    if (satirlar < 5 || duzen == 2) {
        t.FTKOMISYONTUTARI = Money::fromRaw((75000 + qint64(z % 40) * 12500) / olcek * 100);
    }
    if (satirlar >= 5) {
        const QList<DemoKalemi>& kalemler = DemoKalemleri();
        const int adet = 1 + z % std::min<int>(4, satirlar);
        for (int i = 0; i < adet; ++i) {
            const DemoKalemi& d = kalemler[(k + i) % kalemler.size()];
            SerbestSatir& r = t.satir(i + 1);
            r.STR = QString::fromUtf16(d.adi);
            r.KODU = QString::fromLatin1(d.kodu);
            r.DEGER = Money::fromRaw(d.kurus / olcek * 100);
        }
        if (k % 5 == 1 && adet < satirlar) {
            SerbestSatir& r = t.satir(adet + 1);
            r.STR = QStringLiteral("ARDİYE VE ELLEÇLEME GİDERİ");
            r.DEGER = Money::fromRaw(45000 / olcek * 100);
        }
        if ((duzen == 3 || duzen == 4 || duzen == 6) && k % 4 == 3)
            t.FTTOPLAMISKONTOORAN = Decimal::fromInt(5);
    }
    if (duzen == 5 && k % 3 == 0)
        t.FTMSFORAN = Decimal::fromInt(20);
    if (duzen == 0) {
        Tip0KomisyonDegisti(t);
        t.FTONTOPLAMTUTAR = t.FTKOMISYONTUTARI;
    } else
        FaturaToplamHesapla(t);
    return t;
}

void faturalar(Ortak& o)
{
    Connection& db = o.y.db();
    if (!o.y.bos(QStringLiteral("FTFATURA")) || o.musteriler.isEmpty())
        return;
    const QString kagitSeri = seri(db, "FTFATURASERINO", "A");
    const QString efSeri = seri(db, "EFATURAHARFGRUBU", "KLV");
    const QString eaSeri = seri(db, "EARSIVHARFGRUBU", "KLA");
    const int yil = o.bugun.year();
    int no[3] = {0, 0, 0};
    const QList<QDateTime> t = tarihler(o.simdi, kFaturaSayisi, 1);
    // e-Fatura invoices go to the clients on e-Fatura, e-Arşiv invoices to the
    // others, as the kind check of a new invoice wants them.
    QList<const Dosya*> turDosyalari[3];
    QList<Firma> turFirmalari[3];
    for (const Dosya& d : o.dosyalar) {
        turDosyalari[0] << &d;
        turDosyalari[DemoEFaturaKullanicisi(firmaBul(o.musteriler, d.firma, 0).vergiNo) ? 1 : 2] << &d;
    }
    for (const Firma& f : o.musteriler) {
        turFirmalari[0] << f;
        turFirmalari[DemoEFaturaKullanicisi(f.vergiNo) ? 1 : 2] << f;
    }
    for (int i : {1, 2}) {
        if (turDosyalari[i].isEmpty())
            turDosyalari[i] = turDosyalari[0];
        if (turFirmalari[i].isEmpty())
            turFirmalari[i] = turFirmalari[0];
    }
    for (int k = 0; k < kFaturaSayisi; ++k) {
        const int z = zar(k, 1);
        const int tur = k % 20 < 12 ? 0 : k % 20 < 17 ? 1 : 2; // paper, e-Fatura, e-Arşiv
        const int n = ++no[tur];
        const QString s = tur == 0 ? kagitSeri : tur == 1 ? efSeri : eaSeri;
        const QList<const Dosya*>& secenek = turDosyalari[tur];
        const Dosya* d = secenek.isEmpty() ? nullptr : secenek[k % secenek.size()];
        const Firma& f = firmaBul(turFirmalari[tur], d ? d->firma : 0, k);
        const int doviz = k % 10 == 9 ? 2 : k % 10 == 8 ? 3 : 1;
        // Paper invoices in every layout, most in the item layouts; their totals
        // are those of the layout's totals routine.
        static constexpr int kDuzenler[] = {0, 3, 4, 1, 5, 6, 2, 3, 4, 3};
        const int duzen = tur == 0 ? kDuzenler[(k / 20 + k) % 10] : 0;
        const FaturaTutarlari tt = demoTutarlari(duzen, doviz, z, k);
        const int gun = int(t[k].date().daysTo(o.bugun));
        int durum = -1;
        if (tur == 1)
            durum = gun <= 1 ? (k % 2 ? 0 : -1) : k % 23 == 2 ? 8 : k % 3 ? 7 : 6;
        else if (tur == 2)
            durum = gun <= 1 ? -1 : k % 29 == 3 ? 15 : 5;
        const bool gitti = durum >= 4 && durum <= 7;
        QVariantMap v{
            {QStringLiteral("FTFATURASERI"), s},
            {QStringLiteral("FTFATURANO"), n},
            {QStringLiteral("FTFATURATARIHI"), o.y.tarih(t[k].date(), t[k].time())},
            {QStringLiteral("FTADRESID"), f.id},
            {QStringLiteral("FTADI"), f.adi},
            {QStringLiteral("FTCADDE"), f.cadde},
            {QStringLiteral("FTPOSTAKODU"), f.postaKodu},
            {QStringLiteral("FTILILCE"), f.ilIlce},
            {QStringLiteral("FTILCE"), f.ilce},
            {QStringLiteral("FTVERGIDAIRESI"), f.vergiDairesi},
            {QStringLiteral("FTVERGINO"), f.vergiNo},
            {QStringLiteral("FTKOMISYONTUTARI"), para(o.y, tt.FTKOMISYONTUTARI)},
            {QStringLiteral("FTONTOPLAMTUTAR"), para(o.y, tt.FTONTOPLAMTUTAR)},
            {QStringLiteral("FTKDV"), 20},
            {QStringLiteral("FTKDVTUTARI"), para(o.y, tt.FTKDVTUTARI)},
            {QStringLiteral("FTTOPLAMTUTAR"), para(o.y, tt.FTTOPLAMTUTAR)},
            {QStringLiteral("FTTOPLAMISKONTO"), para(o.y, tt.FTTOPLAMISKONTO)},
            {QStringLiteral("FTTOPLAMISKONTOORAN"), tt.FTTOPLAMISKONTOORAN.toString()},
            {QStringLiteral("FTMSFORAN"), tt.FTMSFORAN.toString()},
            {QStringLiteral("FTMSF"), para(o.y, tt.FTMSF)},
            {QStringLiteral("FTLIRATURU"), doviz},
            {QStringLiteral("FTKAPALI"), gun > 30 && k % 3 != 0 ? 1 : 0},
            {QStringLiteral("FTIPTAL"), k % 37 == 5 ? 1 : 0},
            {QStringLiteral("FTACIKLAMA"), QStringLiteral("GÜMRÜK MÜŞAVİRLİĞİ HİZMET BEDELİ")},
            {QStringLiteral("FTILGI"), QStringLiteral("BEYANNAME BEDELİ")},
            {QStringLiteral("FTFATURATIPKODU"), duzen},
            {QStringLiteral("EFATURATYPE"), tur},
            {QStringLiteral("EFATURASERVICE"), tur > 0 ? 2 : 0},
            {QStringLiteral("EFATURATEMELTICARI"), tur == 1 ? 1 : 0},
            {QStringLiteral("EFATURASTATUS"), tur > 0 ? QVariant(durum) : QVariant()},
            {QStringLiteral("EFATURAFILETYPE"), gitti && k % 2 ? 1 : 0},
            {QStringLiteral("FTOLUSTURAN"), o.kullanici},
            {QStringLiteral("FTOLUSTURMAZAMANI"), o.y.tarih(t[k].date(), t[k].time())},
            {QStringLiteral("FTGUNCELLEYEN"), o.kullanici},
            {QStringLiteral("FTGUNCELLEMEZAMANI"), o.y.tarih(t[k].date(), t[k].time())},
        };
        for (int i = 1; i <= SerbestSatirSayisi; ++i) {
            const SerbestSatir& r = tt.satir(i);
            if (r.STR.isEmpty() && r.KODU.isEmpty())
                continue;
            v.insert(QStringLiteral("FTSERBEST%1STR").arg(i), r.STR);
            v.insert(QStringLiteral("FTSERBEST%1KODU").arg(i), r.KODU);
            v.insert(QStringLiteral("FTSERBEST%1DEGER").arg(i), para(o.y, r.DEGER));
        }
        if (tur > 0) {
            const QString efNo = EFaturaNoOlustur(s, quint16(yil), n);
            v.insert(QStringLiteral("EFATURAINVOICEID"), efNo);
            v.insert(QStringLiteral("EFATURAUUID"),
                     QUuid::createUuidV5(QUuid(), efNo).toString(QUuid::WithoutBraces).toUpper());
        }
        if (d) {
            v.insert(QStringLiteral("FTDOSYAYIL"), d->yil);
            v.insert(QStringLiteral("FTDOSYANO"), d->no);
            v.insert(QStringLiteral("FTTESCILNO"), d->tescilNo);
            v.insert(QStringLiteral("FTTESCILTARIHI"), d->tescilTarihi);
            v.insert(QStringLiteral("FTGUMRUGU"), d->gumruk);
            v.insert(QStringLiteral("FTREFERANSNUMARASI"), d->referans);
            v.insert(QStringLiteral("FTCIFKIYMETI"), d->tutar);
            v.insert(QStringLiteral("FTFATURATUTARI"), d->tutar);
            v.insert(QStringLiteral("FTFATURADK"), d->dovizCinsi);
        }
        o.y.ekle(QStringLiteral("FTFATURA"), v);
    }
    ayarYaz(db, "FTFATURABASLANGICNO", no[0] + 1);
    db.exec(QStringLiteral("DELETE FROM FTEFATURASIRA WHERE EFATURASIRAYIL = :Y"), {{QStringLiteral("Y"), yil}});
    o.y.ekle(QStringLiteral("FTEFATURASIRA"), {{QStringLiteral("EFATURASIRAYIL"), yil},
                                               {QStringLiteral("EFATURASIRANO"), no[1] + 1},
                                               {QStringLiteral("EARSIVSIRANO"), no[2] + 1}});
}

void tahsilatlar(Ortak& o)
{
    Connection& db = o.y.db();
    if (!o.y.bos(QStringLiteral("FTTAHSILMAKBUZU")) || o.musteriler.isEmpty())
        return;
    const QString s = seri(db, "FTTAHSILMAKBUZUSERINO", "T");
    const char16_t* bankalar[] = {u"İŞ BANKASI", u"GARANTİ BBVA", u"ZİRAAT BANKASI"};
    const QList<QDateTime> t = tarihler(o.simdi, kTahsilatSayisi, 2);
    for (int k = 0; k < kTahsilatSayisi; ++k) {
        const Firma& f = o.musteriler[k % o.musteriler.size()];
        const int tur = k % 4;
        const qint64 tutar = 90000 + qint64(zar(k, 2) % 60) * 15000;
        QVariantMap v{
            {QStringLiteral("FTTAHSILTURU"), tur},
            {QStringLiteral("FTTAHSILMAKBUZUTARIHI"), o.y.tarih(t[k].date())},
            {QStringLiteral("FTTMFIRMA"), f.id},
            {QStringLiteral("FTTMADI"), f.adi},
            {QStringLiteral("FTTMCADDE"), f.cadde},
            {QStringLiteral("FTTMPOSTAKODU"), f.postaKodu},
            {QStringLiteral("FTTMILILCE"), f.ilIlce},
            {QStringLiteral("FTTMVERGIDAIRESI"), f.vergiDairesi},
            {QStringLiteral("FTTMVERGINO"), f.vergiNo},
            {QStringLiteral("FTTMTOPLAMTUTAR"), o.y.kurus(belgeTutari(k, tutar))},
            {QStringLiteral("FTTMACIKLAMA"), QStringLiteral("HİZMET FATURASI TAHSİLATI")},
            {QStringLiteral("FTTMLIRATURU"), belgeLiraTuru(k)},
            {QStringLiteral("FTTFATURAID"), 0},
            {QStringLiteral("FTTOLUSTURAN"), o.kullanici},
            {QStringLiteral("FTTOLUSTURMAZAMANI"), o.y.tarih(t[k].date(), t[k].time())},
        };
        // Cash and credit card carry the pool's series and number; a transfer and a
        // cheque carry the bank instead (and the transfer its account).
        if (tur == 0 || tur == 3) {
            v.insert(QStringLiteral("FTTAHSILMAKBUZUSERINO"), s);
            v.insert(QStringLiteral("FTTAHSILMAKBUZUSIRANO"), k + 1);
        } else {
            v.insert(QStringLiteral("FTTMBANKA"), QString::fromUtf16(bankalar[k % 3]));
        }
        if (tur == 1)
            v.insert(QStringLiteral("FTTMBANKAHESAPNO"), QStringLiteral("TR%1").arg(120006400000 + k));
        if (tur == 2) {
            v.insert(QStringLiteral("FTTCEKNO"), QStringLiteral("%1").arg(4400100 + k));
            v.insert(QStringLiteral("FTTCEKTAHSILTARIHI"), o.y.tarih(t[k].date().addDays(30)));
        }
        const qint64 id = o.y.ekle(QStringLiteral("FTTAHSILMAKBUZU"), v);
        o.y.ekle(QStringLiteral("FTTAHSILMAKBUZUDETAIL"), {{QStringLiteral("FTTAHSILMAKBUZUID"), id},
                                                          {QStringLiteral("FTTMSIRANO"), 1},
                                                          {QStringLiteral("FTTMACIKLAMA"), QStringLiteral("FATURA BEDELİ")},
                                                          {QStringLiteral("FTTMTUTAR"), o.y.kurus(belgeTutari(k, tutar))}});
    }
    ayarYaz(db, "FTTAHSILMAKBUZUBASLANGICNO", kTahsilatSayisi + 1);
}

// The letterhead picture of the debit notes: a small 24-bit BMP, a dark
// blue plate with a light band and a red square.
QByteArray dekontLogosu()
{
    const int w = 160, h = 60;
    QByteArray b;
    auto yaz = [&b](quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    const int boyut = 54 + w * h * 3;
    b.append("BM");
    yaz(quint32(boyut), 4);
    yaz(0, 4);
    yaz(54, 4);
    yaz(40, 4);
    yaz(quint32(w), 4);
    yaz(quint32(h), 4);
    yaz(1, 2);
    yaz(24, 2);
    yaz(0, 4);
    yaz(quint32(w * h * 3), 4);
    yaz(2835, 4);
    yaz(2835, 4);
    yaz(0, 4);
    yaz(0, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            quint32 renk = 0x1f3a6b; // RGB
            if (y >= 24 && y < 36)
                renk = 0xdfe6f0;
            if (x >= 12 && x < 42 && y >= 15 && y < 45)
                renk = 0xc8102e;
            yaz(renk & 0xff, 1);
            yaz((renk >> 8) & 0xff, 1);
            yaz((renk >> 16) & 0xff, 1);
        }
    return b;
}

struct DemoFaturasi {
    QString seri;
    int no = 0;
    int liraTuru = 0;
};

QList<DemoFaturasi> faturaListesi(Connection& db)
{
    QList<DemoFaturasi> f;
    QSqlQuery q = db.query(QStringLiteral("SELECT FTFATURASERI, FTFATURANO, FTLIRATURU FROM FTFATURA WHERE FTIPTAL = 0 "
                                          "ORDER BY FTFATURAID"));
    while (q.next())
        f.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
    return f;
}

// An invoice of this year for a layout-3 note to accompany, from `bas` on: in
// the note's own currency ("TL" for kinds 0 and 1) or in another one.
const DemoFaturasi* eslikEdenFatura(const QList<DemoFaturasi>& f, int bas, int dekontLiraTuru, bool ayniPara)
{
    auto para = [](int tur) { return tur == 0 ? 1 : tur; };
    for (int i = 0; i < f.size(); ++i) {
        const DemoFaturasi& x = f[(bas + i) % f.size()];
        if ((para(x.liraTuru) == para(dekontLiraTuru)) == ayniPara)
            return &x;
    }
    return nullptr;
}

void dekontlar(Ortak& o)
{
    Connection& db = o.y.db();
    if (!o.y.bos(QStringLiteral("FTDEKONT")) || o.musteriler.isEmpty())
        return;
    // The expense kind and supplier of each line name the demo's code tables.
    const struct { const char16_t* adi; const char* kodu; const char* masraf; const char* tedarikci; } kalemler[] = {
        {u"GÜMRÜK VERGİSİ", "GV", "LMN", "LIM03"}, {u"KATMA DEĞER VERGİSİ", "KDV", "LMN", "LIM03"},
        {u"ARDİYE ÜCRETİ", "ARD", "ARD", "ARD01"}};
    const struct { const char16_t* cinsi; const char16_t* vasita; const char16_t* yabanci; const char* ulke; } esyalar[] = {
        {u"PAMUKLU DOKUMA KUMAŞ", u"34 KLV 128 / TIR", u"HANSEATIC TEXTIL GMBH", "004"},
        {u"SANAYİ TİPİ DİKİŞ MAKİNESİ AKSAMI", u"MSC ANNA V.124E", u"SHANGHAI MACHINERY CO. LTD.", "720"},
        {u"ELEKTRONİK DEVRE KARTI", u"TK 1845 / HAVAYOLU", u"MILANO ELETTRONICA S.P.A.", "005"}};
    const QList<DemoFaturasi> faturalar = faturaListesi(db);
    // Every layout (FTDTIPKODU) has notes all through the year and in the
    // last seven days; layout 3's accompany an invoice in their own currency,
    // one in another currency, or none.
    const QList<QDateTime> t = tarihler(o.simdi, kDekontSayisi, 3);
    for (int k = 0; k < kDekontSayisi; ++k) {
        const int tasarim = k % 5;
        const auto& esya = esyalar[k % 3];
        const Dosya* d = o.dosyalar.isEmpty() ? nullptr : &o.dosyalar[k % o.dosyalar.size()];
        const Firma& f = firmaBul(o.musteriler, d ? d->firma : 0, k);
        // The duties were paid from the client's account on some notes; the
        // warehouse fee carries 20 % VAT. The total is what the screen computes:
        // amount and VAT of the lines not marked paid.
        qint64 tutarlar[3], kdvler[3];
        bool odenmis[3];
        qint64 toplam = 0;
        for (int i = 0; i < 3; ++i) {
            tutarlar[i] = 20000 + qint64(zar(k * 3 + i, 3) % 80) * 7500;
            kdvler[i] = i == 2 ? tutarlar[i] / 5 : 0;
            odenmis[i] = i < 2 && (k + i) % 3 == 0;
            if (!odenmis[i])
                toplam += tutarlar[i] + kdvler[i];
        }
        const int gun = int(t[k].date().daysTo(o.bugun));
        QVariantMap v{
            {QStringLiteral("FTDFIRMA"), f.id},
            {QStringLiteral("FTDADI"), f.adi},
            {QStringLiteral("FTDCADDE"), f.cadde},
            {QStringLiteral("FTDPOSTAKODU"), f.postaKodu},
            {QStringLiteral("FTDILILCE"), f.ilIlce},
            {QStringLiteral("FTDVERGIDAIRESI"), f.vergiDairesi},
            {QStringLiteral("FTDVERGINO"), f.vergiNo},
            {QStringLiteral("FTDSIRANO"), k + 1},
            {QStringLiteral("FTDTARIH"), o.y.tarih(t[k].date())},
            {QStringLiteral("FTDTOPLAMTUTAR"), o.y.kurus(belgeTutari(k, toplam))},
            {QStringLiteral("FTDACIKLAMA"), QStringLiteral("MÜVEKKİL ADINA ÖDENEN GİDERLER")},
            {QStringLiteral("FTDKAPALI"), gun > 30 && k % 4 != 0 ? 1 : 0},
            {QStringLiteral("FTDIPTAL"), k % 41 == 7 ? 1 : 0},
            {QStringLiteral("FTDTIPKODU"), tasarim},
            {QStringLiteral("FTDLIRATURU"), belgeLiraTuru(k)},
            {QStringLiteral("FTDCINSI"), QString::fromUtf16(esya.cinsi)},
            {QStringLiteral("FTDKAPADETI"), 12 + zar(k, 5) % 60},
            {QStringLiteral("FTDMIKTARI"), o.y.kurus(150000 + qint64(zar(k, 6)) * 2350)},
            {QStringLiteral("FTDGETIRENVASITA"), QString::fromUtf16(esya.vasita)},
            {QStringLiteral("FTDKONSIMENTONO"), QStringLiteral("MEDU%1").arg(4410000 + k * 37)},
            {QStringLiteral("FTDITHALATCIIHRACATCI"), QString::fromUtf16(esya.yabanci)},
            {QStringLiteral("FTDGELDIGIGITTIGIULKE"), QLatin1String(esya.ulke)},
            {QStringLiteral("FTDISLEM"), QStringLiteral("SERBEST DOLAŞIM")},
            {QStringLiteral("FTDTESLIMSEKLI"), QStringLiteral("CIF")},
            {QStringLiteral("FTDALICI"), f.adi},
            {QStringLiteral("FTDOLUSTURAN"), o.kullanici},
            {QStringLiteral("FTDOLUSTURMAZAMANI"), o.y.tarih(t[k].date(), t[k].time())},
        };
        if (d) {
            v.insert(QStringLiteral("FTDTESCILNO"), d->tescilNo);
            v.insert(QStringLiteral("FTDTESCILTARIHI"), d->tescilTarihi);
            v.insert(QStringLiteral("FTDGUMRUGU"), d->gumruk);
            v.insert(QStringLiteral("FTDFATURATUTARI"), d->tutar);
            v.insert(QStringLiteral("FTDFATURADK"), d->dovizCinsi);
            v.insert(QStringLiteral("FTDCIFKIYMETI"), d->tutar);
            v.insert(QStringLiteral("FTDREFERANSIMIZ"), d->referans);
        }
        const int durum = (k / 5) % 3; // layout 3: same currency, another currency, no invoice
        if (tasarim == 3 && durum < 2)
            if (const DemoFaturasi* fa = eslikEdenFatura(faturalar, k * 7, belgeLiraTuru(k), durum == 0)) {
                v.insert(QStringLiteral("FTDFATURASERI"), fa->seri);
                v.insert(QStringLiteral("FTDFATURANO"), fa->no);
                v.insert(QStringLiteral("FTDFATURAYIL"), o.bugun.year());
            }
        const qint64 id = o.y.ekle(QStringLiteral("FTDEKONT"), v);
        // Layout 0 prints the firm references: the customs file's reference number.
        if (tasarim == 0 && d && !d->referans.isEmpty())
            o.y.ekle(QStringLiteral("FTDFIRMAREFERANS"),
                     {{QStringLiteral("FTDEKONTID"), id}, {QStringLiteral("FIRMAREFERANSNO"), d->referans}});
        for (int i = 0; i < 3; ++i)
            o.y.ekle(QStringLiteral("FTDEKONTDETAIL"), {{QStringLiteral("FTDEKONTID"), id},
                                                       {QStringLiteral("FTBELGEADI"), QString::fromUtf16(kalemler[i].adi)},
                                                       {QStringLiteral("FTBELGEKODU"), QLatin1String(kalemler[i].kodu)},
                                                       {QStringLiteral("FTBELGETARIHI"), o.y.tarih(t[k].date())},
                                                       {QStringLiteral("FTTUTAR"), o.y.kurus(belgeTutari(k, tutarlar[i]))},
                                                       {QStringLiteral("FTKDVORANTIPI"), i == 2 ? 20 : 0},
                                                       {QStringLiteral("FTKDV"), o.y.kurus(belgeTutari(k, kdvler[i]))},
                                                       {QStringLiteral("MASRAFTURU"), QLatin1String(kalemler[i].masraf)},
                                                       {QStringLiteral("MASRAFTEDARIKCIKODU"),
                                                        QLatin1String(kalemler[i].tedarikci)},
                                                       {QStringLiteral("ODENMIS"), odenmis[i] ? 1 : 0}});
    }
    ayarYaz(db, "FTDEKONTBASLANGICNO", kDekontSayisi + 1);
    // The debit notes' letterhead: the logo, and the footer note under layout 4.
    ayarYaz(db, "FTDEKONTIMAGE", dekontLogosu());
    ayarYaz(db, "FTDEKONTONGORUNTUALTYAZI",
            QStringLiteral("Ödemelerinizi aşağıdaki hesabımıza yapabilirsiniz.\r\n"
                           "KELVO BANK A.Ş. KARAKÖY ŞUBESİ  IBAN: TR12 0001 2345 6789 0123 4567 89\r\n"
                           "Dekont tarihinden itibaren 15 gün içinde itiraz edilmeyen hesaplar kabul edilmiş sayılır."));
}

// Cover letters for every third debit note, the latest ones among them: a
// letter of format 1 (work order, advance, place, papers enclosed) or one of
// format 2 (further documents by number: the note before it and an invoice).
void ustYazilar(Ortak& o)
{
    if (!o.y.bos(QStringLiteral("USTYAZI")))
        return;
    struct Not {
        qint64 id, sira;
        QDate tarih;
        QVariant toplam;
    };
    QList<Not> notlar;
    {
        QSqlQuery q = o.y.db().query(
            QStringLiteral("SELECT FTDEKONTID, FTDSIRANO, FTDTARIH, FTDTOPLAMTUTAR FROM FTDEKONT ORDER BY FTDEKONTID"));
        while (q.next())
            notlar.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toDateTime().date(),
                              q.value(3)});
    }
    const QString faturaSerisi = seri(o.y.db(), "FTFATURASERINO", "A"); // the paper invoices, numbered from 1
    for (int k = int(notlar.size()) - 1, n = 0; k >= 0; k -= 3, ++n) {
        const Not& d = notlar[k];
        QVariantMap v{{QStringLiteral("FTDEKONTID"), d.id},
                      {QStringLiteral("ISEMRITARIHI"), o.y.tarih(d.tarih.addDays(-2))},
                      {QStringLiteral("DEKONTTOPLAM"), d.toplam}};
        for (const char* s : {"BEYANNAMESURETI", "YATIRIMTESVIKBELGESI", "HIZMETFATURAMIZ", "BORCDEKONTUMUZ",
                              "KONTROLBELGESI", "ONSTATUBELGESI", "ALAN1CHECK", "ALAN2CHECK", "ALAN3CHECK",
                              "ALAN4CHECK", "ALAN5CHECK", "ALAN6CHECK"})
            v.insert(QString::fromLatin1(s), 0);
        v.insert(QStringLiteral("BEYANNAMESURETI"), 1);
        v.insert(QStringLiteral("BORCDEKONTUMUZ"), 1);
        if (n % 2 == 0) {
            v.insert(QStringLiteral("ISEMRINO"), QStringLiteral("İE-%1").arg(d.sira));
            v.insert(QStringLiteral("ALINANAVANSTUTARI"), o.y.kurus(qint64(zar(k, 9) % 5) * 25000));
            v.insert(QStringLiteral("BELGEYER"), QStringLiteral("İSTANBUL"));
            v.insert(QStringLiteral("BELGETARIH"), o.y.tarih(d.tarih));
            v.insert(QStringLiteral("HIZMETFATURAMIZ"), 1);
            v.insert(QStringLiteral("ALAN1CHECK"), 1);
            v.insert(QStringLiteral("ALAN1STR"), QStringLiteral("MENŞE ŞAHADETNAMESİ"));
        } else {
            v.insert(QStringLiteral("KONTROLBELGESI"), 1);
            if (k > 0) {
                v.insert(QStringLiteral("ALAN1CHECK"), 1);
                v.insert(QStringLiteral("ALAN1STR"), QString::number(notlar[k - 1].sira));
                v.insert(QStringLiteral("ALAN1YIL"), notlar[k - 1].tarih.year());
            }
            v.insert(QStringLiteral("ALAN2CHECK"), 1);
            v.insert(QStringLiteral("ALAN2STR"), faturaSerisi + QString::number(1 + zar(k, 9) % 150));
            v.insert(QStringLiteral("ALAN2YIL"), d.tarih.year());
        }
        o.y.ekle(QStringLiteral("USTYAZI"), v);
    }
}

// The customs application's expense notes and answered e-Birlik payments of
// the files the debit notes carry: the first file has two notes (the debit
// note shows and takes over only the first).
void dekontKaynaklari(Ortak& o)
{
    Connection& db = o.y.db();
    if (!o.y.bos(QStringLiteral("GIDERPUSULASI")) || o.dosyalar.isEmpty())
        return;
    const struct { const char* kodu; const char16_t* aciklama; qint64 kurus; } kalemler[] = {
        {"TAS", u"LİMAN TAŞIMA ÜCRETİ", 185000}, {"ARD", u"ARDİYE ÜCRETİ", 92050}, {"TRC", u"TERCÜME ÜCRETİ", 45000}};
    for (int i = 0; i < o.dosyalar.size(); ++i) {
        const Dosya& d = o.dosyalar[i];
        const qint64 dosyaId =
            db.scalar(QStringLiteral("SELECT DOSYAID FROM DOSYALAR WHERE TESCILNO = :T"), {{QStringLiteral("T"), d.tescilNo}})
                .toLongLong();
        if (dosyaId <= 0)
            continue;
        const QDate gun = o.bugun.addDays(-(i % 7));
        for (int n = 0; n < (i == 0 ? 2 : 1); ++n) {
            const qint64 pusula = o.y.ekle(QStringLiteral("GIDERPUSULASI"),
                                           {{QStringLiteral("DOSYAID"), dosyaId},
                                            {QStringLiteral("ACIKLAMA"), QStringLiteral("LİMAN İŞLEMLERİ %1").arg(n + 1)},
                                            {QStringLiteral("GIDERIYAPANPERSONEL"), QStringLiteral("MEHMET ÖZTÜRK")}});
            for (int k = 0; k < 3; ++k)
                o.y.ekle(QStringLiteral("GIDERPUSULASIKALEM"),
                         {{QStringLiteral("GIDERPUSULASIID"), pusula},
                          {QStringLiteral("KODU"), QLatin1String(kalemler[k].kodu)},
                          {QStringLiteral("TARIH"), o.y.tarih(gun)},
                          {QStringLiteral("ACIKLAMA"), QString::fromUtf16(kalemler[k].aciklama)},
                          {QStringLiteral("MAKBUZNO"), QStringLiteral("M%1-%2").arg(i * 10 + n).arg(k + 1)},
                          {QStringLiteral("TUTAR"), o.y.kurus(kalemler[k].kurus + qint64(i) * 1000 + n * 500)}});
        }
        const qint64 mesaj = o.y.ekle(QStringLiteral("EBIRLIKMESAJ"), {{QStringLiteral("DOSYAID"), dosyaId},
                                                                       {QStringLiteral("KACINCI"), 1},
                                                                       {QStringLiteral("TPS"), d.tescilNo}});
        o.y.ekle(QStringLiteral("EBIRLIKMESAJCEVAP"),
                 {{QStringLiteral("EBIRLIKMESAJID"), mesaj},
                  {QStringLiteral("TPS"), QStringLiteral("%1EB%2").arg(gun.year()).arg(400100 + i)},
                  {QStringLiteral("TOTALPAYMENT"), o.y.kurus(1234567 + qint64(i) * 10000)},
                  {QStringLiteral("CRYPTO"), QStringLiteral("A1B2C3D4")}});
    }
}

void tediyeler(Ortak& o)
{
    Connection& db = o.y.db();
    if (!o.y.bos(QStringLiteral("FTTEDIYEMAKBUZU")) || o.tedarikciler.isEmpty())
        return;
    const QString s = seri(db, "FTTEDIYEMAKBUZUSERINO", "Y");
    const QList<QDateTime> t = tarihler(o.simdi, kTediyeSayisi, 4);
    for (int k = 0; k < kTediyeSayisi; ++k) {
        const Firma& f = o.tedarikciler[k % o.tedarikciler.size()];
        const qint64 tutar = 50000 + qint64(zar(k, 4) % 50) * 10000;
        const qint64 id = o.y.ekle(QStringLiteral("FTTEDIYEMAKBUZU"),
                                   {{QStringLiteral("FTTEDIYEMAKBUZUSERINO"), s},
                                    {QStringLiteral("FTTEDIYEMAKBUZUSIRANO"), k + 1},
                                    {QStringLiteral("FTTEDIYEMAKBUZUTARIHI"), o.y.tarih(t[k].date())},
                                    {QStringLiteral("FTTDFIRMA"), f.id},
                                    {QStringLiteral("FTTDADI"), f.adi},
                                    {QStringLiteral("FTTDCADDE"), f.cadde},
                                    {QStringLiteral("FTTDPOSTAKODU"), f.postaKodu},
                                    {QStringLiteral("FTTDILILCE"), f.ilIlce},
                                    {QStringLiteral("FTTDVERGIDAIRESI"), f.vergiDairesi},
                                    {QStringLiteral("FTTDVERGINO"), f.vergiNo},
                                    {QStringLiteral("FTTDTOPLAMTUTAR"), o.y.kurus(belgeTutari(k, tutar))},
                                    {QStringLiteral("FTTDACIKLAMA"), QStringLiteral("NAKLİYE VE LİMAN HİZMETİ ÖDEMESİ")},
                                    {QStringLiteral("FTTDLIRATURU"), belgeLiraTuru(k)},
                                    {QStringLiteral("FTTDOLUSTURAN"), o.kullanici},
                                    {QStringLiteral("FTTDOLUSTURMAZAMANI"), o.y.tarih(t[k].date(), t[k].time())}});
        o.y.ekle(QStringLiteral("FTTEDIYEMAKBUZUDETAIL"), {{QStringLiteral("FTTEDIYEMAKBUZUID"), id},
                                                          {QStringLiteral("FTTDSIRANO"), 1},
                                                          {QStringLiteral("FTTDACIKLAMA"), QStringLiteral("HİZMET BEDELİ")},
                                                          {QStringLiteral("FTTDTUTAR"), o.y.kurus(belgeTutari(k, tutar))}});
    }
    ayarYaz(db, "FTTEDIYEMAKBUZUBASLANGICNO", kTediyeSayisi + 1);
}

void virmanlar(Ortak& o)
{
    if (!o.y.bos(QStringLiteral("FTVIRMAN")) || o.musteriler.size() < 2)
        return;
    const QList<QDateTime> t = tarihler(o.simdi, kVirmanSayisi, 5);
    for (int k = 0; k < kVirmanSayisi; ++k) {
        const Firma& borclu = o.musteriler[k % o.musteriler.size()];
        const Firma& alacakli = o.musteriler[(k + 1) % o.musteriler.size()];
        o.y.ekle(QStringLiteral("FTVIRMAN"),
                 {{QStringLiteral("FTVSIRANO"), k + 1},
                  {QStringLiteral("FTVTARIH"), o.y.tarih(t[k].date())},
                  {QStringLiteral("FTVAKTARANFIRMAID"), borclu.id},
                  {QStringLiteral("FTVAKTARILANFIRMAID"), alacakli.id},
                  {QStringLiteral("FTVLIRATURU"), 1},
                  {QStringLiteral("FTVTUTAR"), o.y.kurus(100000 + qint64(zar(k, 5) % 30) * 25000)},
                  // The text the transfer screen writes when its two firms are chosen.
                  {QStringLiteral("FTVACIKLAMA"),
                   VirmanAciklamasi(int(borclu.id), borclu.adi, int(alacakli.id), alacakli.adi)},
                  {QStringLiteral("FTVOLUSTURAN"), o.kullanici},
                  {QStringLiteral("FTVOLUSTURMAZAMANI"), o.y.tarih(t[k].date(), t[k].time())}});
    }
}

struct GiderTuru {
    const char* kodu;
    const char16_t* adi;
};
constexpr GiderTuru kGiderTurleri[] = {{"YKT", u"AKARYAKIT"}, {"YMK", u"YEMEK"}, {"KRT", u"KIRTASİYE"},
                                       {"ULS", u"ULAŞIM"},   {"KRG", u"KARGO / POSTA"}, {"HBR", u"HABERLEŞME"}};

void giderTurleri(Ortak& o)
{
    if (!o.y.bos(QStringLiteral("FTGIDERFISITURU")))
        return;
    for (const GiderTuru& g : kGiderTurleri)
        o.y.ekle(QStringLiteral("FTGIDERFISITURU"), {{QStringLiteral("KODU"), QLatin1String(g.kodu)},
                                                     {QStringLiteral("ADI"), QString::fromUtf16(g.adi)},
                                                     {QStringLiteral("IPTAL"), 0}});
}

void giderFaturalari(Ortak& o)
{
    if (!o.y.bos(QStringLiteral("FTGIDERFATURASI")) || o.tedarikciler.isEmpty())
        return;
    const QList<QDateTime> t = tarihler(o.simdi, kGiderFaturasiSayisi, 6);
    for (int k = 0; k < kGiderFaturasiSayisi; ++k) {
        const GiderTuru& g = kGiderTurleri[k % std::size(kGiderTurleri)];
        const qint64 tutar = 15000 + qint64(zar(k, 6) % 80) * 4000;
        const qint64 vergi = kdv(tutar, 20);
        // The last month's invoices are still to be paid by their due dates.
        const bool acik = t[k].date().daysTo(o.bugun) <= 30;
        o.y.ekle(QStringLiteral("FTGIDERFATURASI"),
                 {{QStringLiteral("FATURANO"), QStringLiteral("GF%1").arg(2024100 + k * 7)},
                  {QStringLiteral("FATURATARIHI"), o.y.tarih(t[k].date())},
                  {QStringLiteral("ADRESID"), o.tedarikciler[k % o.tedarikciler.size()].id},
                  {QStringLiteral("KAPALI"), acik ? 0 : 1},
                  {QStringLiteral("VADETARIHI"), acik ? o.y.tarih(t[k].date().addDays(30)) : QVariant()},
                  {QStringLiteral("DEMIRBAS"), k % 7 == 3 ? 1 : 0},
                  {QStringLiteral("ACIKLAMA"), QString::fromUtf16(g.adi) + QStringLiteral(" GİDERİ")},
                  {QStringLiteral("GIDERTURU"), QLatin1String(g.kodu)},
                  {QStringLiteral("TUTAR"), o.y.kurus(tutar)},
                  {QStringLiteral("KDVORAN"), 20},
                  {QStringLiteral("KDVTUTAR"), o.y.kurus(vergi)},
                  {QStringLiteral("TOPLAMTUTAR"), o.y.kurus(tutar + vergi)},
                  {QStringLiteral("OLUSTURAN"), o.kullanici},
                  {QStringLiteral("OLUSTURMAZAMANI"), o.y.tarih(t[k].date(), t[k].time())}});
    }
}

void odemeMakbuzlari(Ortak& o)
{
    if (!o.y.bos(QStringLiteral("FTODEMEMAKBUZU")) || o.tedarikciler.isEmpty())
        return;
    const QList<QDateTime> t = tarihler(o.simdi, kOdemeMakbuzuSayisi, 7);
    for (int k = 0; k < kOdemeMakbuzuSayisi; ++k) {
        const qint64 tutar = 25000 + qint64(zar(k, 7) % 60) * 5000;
        const qint64 id = o.y.ekle(QStringLiteral("FTODEMEMAKBUZU"),
                                   {{QStringLiteral("TARIHI"), o.y.tarih(t[k].date())},
                                    {QStringLiteral("ADRESID"), o.tedarikciler[(k + 1) % o.tedarikciler.size()].id},
                                    {QStringLiteral("ACIKLAMA"), QStringLiteral("TEDARİKÇİ ÖDEMESİ")},
                                    {QStringLiteral("TUTAR"), o.y.kurus(tutar)},
                                    {QStringLiteral("OLUSTURAN"), o.kullanici},
                                    {QStringLiteral("OLUSTURMAZAMANI"), o.y.tarih(t[k].date(), t[k].time())}});
        const int tur = k % 3;
        QVariantMap d{{QStringLiteral("FTODEMEMAKBUZUID"), id},
                      {QStringLiteral("ODEMETURU"), tur},
                      {QStringLiteral("ACIKLAMA"), QStringLiteral("ÖDEME")},
                      {QStringLiteral("TUTAR"), o.y.kurus(tutar)}};
        if (tur == 0)
            d.insert(QStringLiteral("NAKITMAKBUZNO"), QStringLiteral("N%1").arg(1000 + k));
        else if (tur == 1)
            d.insert(QStringLiteral("BHBANKAADI"), QStringLiteral("İŞ BANKASI"));
        else
            d.insert(QStringLiteral("CEKNO"), QStringLiteral("%1").arg(7700200 + k));
        o.y.ekle(QStringLiteral("FTODEMEMAKBUZUDETAIL"), d);
    }
}

void giderFisleri(Ortak& o)
{
    if (!o.y.bos(QStringLiteral("FTGIDERFISI")))
        return;
    const QList<QDateTime> t = tarihler(o.simdi, kGiderFisiSayisi, 8);
    for (int k = 0; k < kGiderFisiSayisi; ++k) {
        const GiderTuru& g = kGiderTurleri[(k * 5) % std::size(kGiderTurleri)];
        const int oran = QLatin1String(g.kodu) == QLatin1String("YMK") ? 10 : 20;
        const qint64 tutar = 2500 + qint64(zar(k, 8) % 90) * 500;
        const qint64 vergi = kdv(tutar, oran);
        o.y.ekle(QStringLiteral("FTGIDERFISI"), {{QStringLiteral("FISNO"), QStringLiteral("%1").arg(5000 + k)},
                                                 {QStringLiteral("FISTARIHI"), o.y.tarih(t[k].date())},
                                                 {QStringLiteral("FISTURU"), QLatin1String(g.kodu)},
                                                 {QStringLiteral("ACIKLAMA"), QString::fromUtf16(g.adi)},
                                                 {QStringLiteral("TUTAR"), o.y.kurus(tutar)},
                                                 {QStringLiteral("KDVORAN"), oran},
                                                 {QStringLiteral("DEMIRBAS"), k % 9 == 4 ? 1 : 0},
                                                 {QStringLiteral("KDVTUTAR"), o.y.kurus(vergi)},
                                                 {QStringLiteral("TOPLAMTUTAR"), o.y.kurus(tutar + vergi)},
                                                 {QStringLiteral("OLUSTURAN"), o.kullanici},
                                                 {QStringLiteral("OLUSTURMAZAMANI"), o.y.tarih(t[k].date(), t[k].time())}});
    }
}

// The banks of the office's accounts, the sellers named on debit-note lines
// and the debit notes' expense types.
void giderKodTablolari(Ortak& o)
{
    if (o.y.bos(QStringLiteral("FTBANKA")))
        for (const auto& [adi, hesap] : {std::pair{u"İŞ BANKASI", "1042-0345678"}, {u"ZİRAAT BANKASI", "0712-5566778"},
                                         {u"GARANTİ BBVA", "0291-6600123"}})
            o.y.ekle(QStringLiteral("FTBANKA"), {{QStringLiteral("FTBANKAADI"), QString::fromUtf16(adi)},
                                                 {QStringLiteral("FTBANKAHESAPNO"), QLatin1String(hesap)}});
    if (o.y.bos(QStringLiteral("FTMASRAFFIRMA"))) {
        struct Satici {
            const char* kod1;
            const char16_t* adi;
            const char16_t* il;
            const char* vergiNo;
        };
        constexpr Satici kSaticilar[] = {{"ARD01", u"EGE ANTREPOCULUK A.Ş.", u"İZMİR", "3250011223"},
                                         {"NAK02", u"ÖZKAN NAKLİYAT LTD. ŞTİ.", u"İSTANBUL", "6610044556"},
                                         {"LIM03", u"ALSANCAK LİMAN İŞLETMESİ", u"İZMİR", "0120077889"},
                                         {"SIG04", u"GÜVEN SİGORTA A.Ş.", u"ANKARA", "4450099001"}};
        for (const Satici& s : kSaticilar)
            o.y.ekle(QStringLiteral("FTMASRAFFIRMA"),
                     {{QStringLiteral("KOD1"), QLatin1String(s.kod1)}, {QStringLiteral("TURU"), QStringLiteral("TÜZEL")},
                      {QStringLiteral("ADI"), QString::fromUtf16(s.adi)}, {QStringLiteral("IL"), QString::fromUtf16(s.il)},
                      {QStringLiteral("ULKEKODU"), QStringLiteral("052")},
                      {QStringLiteral("VERGIDAIRESI"), QString::fromUtf16(s.il)},
                      {QStringLiteral("VERGINO"), QLatin1String(s.vergiNo)}});
    }
    if (o.y.bos(QStringLiteral("QVD_MASRAFTIPLERI")))
        for (const auto& [kodu, adi, iptal] :
             {std::tuple{"ARD", u"ARDİYE", 0}, {"NAK", u"NAKLİYE", 0}, {"LMN", u"LİMAN HİZMETİ", 0},
              {"SGT", u"SİGORTA", 0}, {"TRC", u"TERCÜME", 1}})
            o.y.ekle(QStringLiteral("QVD_MASRAFTIPLERI"), {{QStringLiteral("KODU"), QLatin1String(kodu)},
                                                           {QStringLiteral("ADI"), QString::fromUtf16(adi)},
                                                           {QStringLiteral("IPTAL"), iptal}});
}

// Debit-note document types that fit the demo's customs files: the taxes the
// customs replies carry ("20", "40") and the office's standard fees.
void dekontBelgeleri(Ortak& o)
{
    if (!o.y.bos(QStringLiteral("FTDEKONTBELGE")))
        return;
    struct Belge {
        int no;
        const char16_t* adi;
        int tur;
        qint64 ucret; // kuruş, kind 0
        const char* vergiKodu;
        const char* masraf;
    };
    constexpr Belge kBelgeler[] = {{10, u"GÜMRÜK VERGİSİ", 1, 0, "20", "LMN"},
                                   {11, u"KATMA DEĞER VERGİSİ", 1, 0, "40", "LMN"},
                                   {20, u"ARDİYE ÜCRETİ", 0, 125000, "", "ARD"},
                                   {21, u"NAKLİYE ÜCRETİ", 0, 350000, "", "NAK"},
                                   {22, u"SİGORTA BEDELİ", 0, 80000, "", "SGT"}};
    for (const Belge& b : kBelgeler) {
        QVariantMap d{{QStringLiteral("FTDEKONTBELGENO"), b.no},
                      {QStringLiteral("FTDEKONTBELGEADI"), QString::fromUtf16(b.adi)},
                      {QStringLiteral("FTDUCRETTIPI"), b.tur},
                      {QStringLiteral("FTKELVOFRDAHIL"), b.tur == 1 ? 1 : 0},
                      {QStringLiteral("FTMASRAFTIPI"), QLatin1String(b.masraf)}};
        if (b.tur == 0)
            d.insert(QStringLiteral("FTSTANDARTUCRET"), o.y.kurus(b.ucret));
        else
            d.insert(QStringLiteral("FTDBEYANNAMEVERGIKODU"), QLatin1String(b.vergiKodu));
        o.y.ekle(QStringLiteral("FTDEKONTBELGE"), d);
    }
}

}  // namespace

// The office's letterhead and print switches, as a new office fills them in
// the settings screen: every printout of the demo carries its header.
void ofisAyarlari(Connection& db)
{
    if (!ayar(db, "FTUNVAN").isEmpty())
        return;
    const struct { const char* kolon; QVariant deger; } ayarlar[] = {
        {"FTUNVAN", QStringLiteral("KELVO GÜMRÜK MÜŞAVİRLİĞİ LTD. ŞTİ.")},
        {"FTADRES1", QStringLiteral("HALKALI GÜMRÜK SAHASI B BLOK NO:3")},
        {"FTADRES2", QStringLiteral("KÜÇÜKÇEKMECE / İSTANBUL")},
        {"FTADRES3", QStringLiteral("TEL: 0212 555 10 20  FAKS: 0212 555 10 21")},
        {"FTADRES4", QStringLiteral("www.kelvo.example")},
        {"FTIL", QStringLiteral("İSTANBUL")},
        {"FTVERGIDAIRENO", QStringLiteral("KÜÇÜKÇEKMECE V.D. 5550001112")},
        {"FTADRESBAS", 1}, {"FTILBAS", 1}, {"FTVERGIDAIRENOBAS", 1},
        {"FT1BYREFERANSNOYAZ", 1}, {"FT1BYREFERANSNOSTRYAZ", 0}};
    for (const auto& a : ayarlar)
        ayarYaz(db, a.kolon, a.deger);
}

void DemoBelgeleriEkle(Yazici& y, const QDateTime& simdi, const QString& kullanici)
{
    ofisAyarlari(y.db());
    Ortak o{y, simdi, simdi.date(), kullanici, firmalar(y.db(), QStringLiteral("0")), firmalar(y.db(), QStringLiteral("6,7")),
            dosyalar(y.db())};
    faturalar(o);
    tahsilatlar(o);
    dekontlar(o);
    ustYazilar(o);
    dekontKaynaklari(o);
    tediyeler(o);
    virmanlar(o);
    giderTurleri(o);
    giderKodTablolari(o);
    dekontBelgeleri(o);
    giderFaturalari(o);
    odemeMakbuzlari(o);
    giderFisleri(o);
}

}  // namespace kf::standin
