#include "export/packages/VeriPaketi.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <QXmlStreamWriter>
#include <unordered_map>

#include "core/helpers/MetinYardimcilari.h"
#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "export/packages/PaketAgaci.h"
#include "export/packages/PaketDegerleri.h"
#include "platform/Dataset.h"
#include "platform/ReadingMoment.h"
#include "platform/Select.h"
#include "platform/soap/SoapWriter.h"

namespace kf {

namespace {

using namespace paket;

// The declaration as the clients' readers have always received it (Qt would
// name the encoding in capitals), and one line feed before the tree.
constexpr char kBildirim[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

const PaketTanimi& tanim(PaketTuru tur) { return tur == PaketTuru::Fatura ? faturaPaketi() : dekontPaketi(); }

int g_belgeGrubu = 100;

// Every read of a package is one of its moment: on the server the rows stay
// as read until the moment ends.
TableRef anOkumasi(const char* ad) { return {QLatin1String(ad), {}, TableRead::Held}; }

std::unique_ptr<Dataset> sorguYap(Connection& c, const Satirlar& s)
{
    auto ds = std::make_unique<Dataset>(&c);
    ds->setSql(Select{.from = anOkumasi(s.tablo), .where = {QLatin1String(s.kosul)}});
    ds->setSourceTable(QString::fromLatin1(s.tablo));
    return ds;
}

QVariantMap belgeParametreleri(const PaketTanimi& t, qint64 firmaId, const QDate& ilkGun, const QDate& sonGun)
{
    return {{QString::fromLatin1(t.firmaParametresi), firmaId},
            {QStringLiteral("TARIH1"), QDateTime(ilkGun, QTime(0, 0))},
            {QStringLiteral("TARIH2"), QDateTime(sonGun.addDays(1), QTime(0, 0))}};
}

void ac(Dataset& ds, const QVariantMap& parametreler)
{
    ds.close();
    ds.clearParams();
    for (auto it = parametreler.cbegin(); it != parametreler.cend(); ++it)
        ds.setParam(it.key(), it.value());
    ds.open();
}

// Writes one package's tree below the root, reusing one query per table node
// for every row above it.
class Yazici {
public:
    Yazici(Connection& c, QXmlStreamWriter& xml) : m_c(c), m_xml(xml) {}

    void basit(const char* ad, const QString& metin)
    {
        if (metin.isEmpty()) {
            m_xml.writeEmptyElement(QLatin1String(ad));
            return;
        }
        m_xml.writeStartElement(QLatin1String(ad));
        soap::writeText(m_xml, metin);
        m_xml.writeEndElement();
    }

    // Rows of `s` for the given parameters; `satirBitti` after each row.
    int satirlar(const Satirlar& s, Dataset& ds, const std::function<void()>& satirBitti = {})
    {
        if (ds.isEmpty())
            return 0;
        if (s.liste)
            m_xml.writeStartElement(QLatin1String(s.liste));
        int sayi = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            ++sayi;
            satirOgesi(s, ds);
            if (satirBitti)
                satirBitti();
            if (s.yalnizIlkSatir)
                break;
        }
        if (s.liste)
            m_xml.writeEndElement();
        return sayi;
    }

    // The documents named by the keys of `kimlikler`, in its order: their
    // whole rows read a group at a time, one query for each group.
    int belgeler(const PaketTanimi& t, Dataset& kimlikler, const std::function<void()>& belgeBitti)
    {
        const Satirlar& s = t.belgeler;
        if (kimlikler.isEmpty())
            return 0;
        const QString anahtar = QLatin1String(t.anahtar);
        Field& kimlik = kimlikler.field(anahtar);
        Dataset ds(&m_c);
        ds.setSourceTable(QLatin1String(s.tablo));
        m_xml.writeStartElement(QLatin1String(s.liste));
        int sayi = 0;
        kimlikler.first();
        while (!kimlikler.eof()) {
            QList<qint64> grup;
            for (; !kimlikler.eof() && grup.size() < g_belgeGrubu; kimlikler.next())
                grup << kimlik.asInteger();
            QStringList yerler;
            QVariantMap parametreler;
            for (int i = 0; i < grup.size(); ++i) {
                yerler << QStringLiteral(":K%1").arg(i);
                parametreler.insert(QStringLiteral("K%1").arg(i), grup[i]);
            }
            ds.setSql(Select{.from = anOkumasi(s.tablo), .where = {anahtar + QStringLiteral(" IN (") + yerler.join(u',') + u')'}});
            ac(ds, parametreler);
            // The rows below the group's documents, a query per table for
            // all of them (one per document and table took five times a bare
            // writer's time).
            m_onbellek.clear();
            onceOku(s, ds);
            QHash<qint64, int> satiri;
            Field& dsKimlik = ds.field(anahtar);
            for (ds.first(); !ds.eof(); ds.next())
                satiri.insert(dsKimlik.asInteger(), ds.recNo());
            for (const qint64 id : grup) {
                const auto it = satiri.constFind(id);
                if (it == satiri.cend())
                    continue; // deleted since the keys were read
                ds.setRecNo(*it);
                ++sayi;
                m_xml.writeStartElement(QLatin1String(s.oge));
                for (const Eleman& e : s.cocuklar)
                    eleman(e, s, ds);
                m_xml.writeEndElement();
                if (belgeBitti)
                    belgeBitti();
            }
            ds.close();
        }
        m_onbellek.clear();
        m_xml.writeEndElement();
        return sayi;
    }

private:
    // The current row of `ds` as the element of `s`: its text, or its children.
    void satirOgesi(const Satirlar& s, Dataset& ds)
    {
        if (s.metinKolonu) {
            basit(s.oge, ds.field(QLatin1String(s.metinKolonu)).asString());
            return;
        }
        m_xml.writeStartElement(QLatin1String(s.oge));
        for (const Eleman& e : s.cocuklar)
            eleman(e, s, ds);
        m_xml.writeEndElement();
    }

    void eleman(const Eleman& e, const Satirlar& kaynak, Dataset& satir)
    {
        if (e.satirlar) {
            altSatirlar(*e.satirlar, satir);
            return;
        }
        Field& alan = satir.field(QLatin1String(e.kolon));
        switch (e.deger) {
        case Deger::Metin: basit(e.ad, alan.asString()); break;
        case Deger::TamSayi: basit(e.ad, alan.isNull() ? QString() : QString::number(alan.asInteger())); break;
        case Deger::Tutar: basit(e.ad, alan.isNull() ? QString() : tutarMetni(alan.asMoney())); break;
        case Deger::TarihSaat: basit(e.ad, tarihSaatMetni(alan.asDateTime())); break;
        case Deger::Doviz:
            if (const auto kelime = dovizKelimesi(alan.value()))
                basit(e.ad, *kelime);
            break;
        case Deger::KodAdi: basit(e.ad, kodAdi(e.kodTablosu, alan.asString())); break;
        case Deger::Sutun: basit(e.ad, alanMetni(alan, yalnizTarih(kaynak.tablo, e.kolon))); break;
        }
    }

    void altSatirlar(const Satirlar& s, Dataset& ust)
    {
        if (const auto o = m_onbellek.find(&s); o != m_onbellek.end()) {
            onbellektenYaz(s, o->second, anahtar(s, ust));
            return;
        }
        QVariantMap parametreler;
        for (const auto& [parametre, kolon] : s.parametreler) {
            const Field& f = ust.field(QLatin1String(kolon));
            // A missing key matches no row: no need to ask.
            if (f.isNull())
                return;
            parametreler.insert(QLatin1String(parametre), f.value());
        }
        Dataset& ds = sorgu(s);
        ac(ds, parametreler);
        satirlar(s, ds);
        ds.close();
    }

    // The rows of a table below the rows read above it, by the values of
    // their key columns (the parameters' own names), each in the order its
    // table gives them.
    struct Onbellek {
        std::vector<std::unique_ptr<Dataset>> parcalar;
        QHash<QString, QList<QPair<int, int>>> satirlar; // key → (part, row)
    };
    static constexpr int kAnahtarParcasi = 400;

    // The key of the row of `ust` that `s`'s rows belong to; empty when a
    // column of it is null (no row belongs to it).
    static QString anahtar(const Satirlar& s, Dataset& ust)
    {
        QStringList k;
        for (const auto& [parametre, kolon] : s.parametreler) {
            const Field& f = ust.field(QLatin1String(kolon));
            if (f.isNull())
                return {};
            k << f.value().toString();
        }
        return k.join(u'\x1f');
    }

    // Reads the rows below every row of `ust` (the nodes of `s`'s children
    // that are tables), and below those in turn.
    void onceOku(const Satirlar& s, Dataset& ust)
    {
        for (const Eleman& e : s.cocuklar)
            if (e.satirlar)
                tabloOku(*e.satirlar, ust);
    }

    void tabloOku(const Satirlar& s, Dataset& ust)
    {
        // The parents' keys, each once.
        QList<QVariantList> anahtarlar;
        QSet<QString> goruldu;
        for (ust.first(); !ust.eof(); ust.next()) {
            const QString k = anahtar(s, ust);
            if (k.isEmpty() || goruldu.contains(k))
                continue;
            goruldu.insert(k);
            QVariantList degerler;
            for (const auto& [parametre, kolon] : s.parametreler)
                degerler << ust.field(QLatin1String(kolon)).value();
            anahtarlar << degerler;
        }
        // Kept beside the rows read for the parents' other parts.
        Onbellek& o = m_onbellek[&s];
        for (qsizetype bas = 0; bas < anahtarlar.size(); bas += kAnahtarParcasi) {
            QStringList kosullar;
            QVariantMap p;
            for (qsizetype i = bas; i < std::min(anahtarlar.size(), bas + kAnahtarParcasi); ++i) {
                QStringList ve;
                for (int c = 0; c < int(s.parametreler.size()); ++c) {
                    const QString ad = QStringLiteral("K%1_%2").arg(i - bas).arg(c);
                    ve << QStringLiteral("%1 = :%2").arg(QLatin1String(s.parametreler[std::size_t(c)].first), ad);
                    p.insert(ad, anahtarlar[i][c]);
                }
                kosullar << (ve.size() == 1 ? ve.front() : u'(' + ve.join(QStringLiteral(" AND ")) + u')');
            }
            auto ds = std::make_unique<Dataset>(&m_c);
            ds->setSql(Select{.from = anOkumasi(s.tablo), .where = {kosullar.join(QStringLiteral(" OR "))}});
            ds->setSourceTable(QString::fromLatin1(s.tablo));
            ac(*ds, p);
            const int parca = int(o.parcalar.size());
            for (ds->first(); !ds->eof(); ds->next()) {
                QStringList k;
                for (const auto& [parametre, kolon] : s.parametreler)
                    k << ds->field(QLatin1String(parametre)).value().toString();
                o.satirlar[k.join(u'\x1f')] << QPair<int, int>(parca, ds->recNo());
            }
            onceOku(s, *ds);
            o.parcalar.push_back(std::move(ds));
        }
    }

    // What satirlar() writes, from the rows read before.
    void onbellektenYaz(const Satirlar& s, Onbellek& o, const QString& k)
    {
        const auto bulunan = o.satirlar.constFind(k);
        if (k.isEmpty() || bulunan == o.satirlar.cend() || bulunan->isEmpty())
            return;
        if (s.liste)
            m_xml.writeStartElement(QLatin1String(s.liste));
        for (const auto& [parca, satir] : *bulunan) {
            Dataset& ds = *o.parcalar[std::size_t(parca)];
            ds.setRecNo(satir);
            satirOgesi(s, ds);
            if (s.yalnizIlkSatir)
                break;
        }
        if (s.liste)
            m_xml.writeEndElement();
    }

    Dataset& sorgu(const Satirlar& s)
    {
        auto& ds = m_sorgular[&s];
        if (!ds)
            ds = sorguYap(m_c, s);
        return *ds;
    }

    QString kodAdi(const char* tablo, const QString& kod)
    {
        const QString anahtar = QLatin1String(tablo) + u'\t' + kod;
        auto it = m_kodAdlari.constFind(anahtar);
        if (it == m_kodAdlari.cend())
            it = m_kodAdlari.insert(anahtar, KodAdiGetir(m_c, QLatin1String(tablo), kod));
        return *it;
    }

    // A column of a date-only type ("date") is written as a short date.
    bool yalnizTarih(const char* tablo, const char* kolon)
    {
        const auto bilinen = m_yalnizTarih.constFind({tablo, kolon});
        if (bilinen != m_yalnizTarih.cend())
            return *bilinen;
        bool tarih = false;
        for (const auto& [ad, tur] : m_c.tableColumns(QLatin1String(tablo)))
            if (ad.compare(QLatin1String(kolon), Qt::CaseInsensitive) == 0) {
                tarih = yalnizTarihTuru(tur);
                break;
            }
        m_yalnizTarih.insert({tablo, kolon}, tarih);
        return tarih;
    }

    Connection& m_c;
    QXmlStreamWriter& m_xml;
    std::unordered_map<const Satirlar*, std::unique_ptr<Dataset>> m_sorgular;
    std::unordered_map<const Satirlar*, Onbellek> m_onbellek;
    // Whether a column is of a date-only type, by the tree's own names.
    QHash<QPair<const char*, const char*>, bool> m_yalnizTarih;
    QHash<QString, QString> m_kodAdlari;
};

} // namespace

void PaketBelgeGrubunuAyarla(int belge) { g_belgeGrubu = qMax(1, belge); }

std::unique_ptr<Dataset> PaketBelgeleriniAc(Connection& an, qint64 firmaId, const QDate& ilkGun, const QDate& sonGun,
                                            PaketTuru tur)
{
    const PaketTanimi& t = tanim(tur);
    Select s{.columns = QLatin1String(t.kimlik), .from = anOkumasi(t.belgeler.tablo)};
    for (const char* kosul : t.secim)
        s.where << QLatin1String(kosul);
    for (const SortColumn& terim : t.sira)
        s.orderBy << OrderTerm::of(terim);
    auto ds = std::make_unique<Dataset>(&an);
    ds->setSql(s);
    ds->setSourceTable(QLatin1String(t.belgeler.tablo));
    ac(*ds, belgeParametreleri(t, firmaId, ilkGun, sonGun));
    return ds;
}

int VeriPaketiYaz(Connection& an, QIODevice& hedef, qint64 firmaId, const QDate& ilkGun, const QDate& sonGun,
                  PaketTuru tur, const std::function<void()>& belgeYazildi)
{
    const PaketTanimi& t = tanim(tur);
    const std::unique_ptr<Dataset> kimlikler = PaketBelgeleriniAc(an, firmaId, ilkGun, sonGun, tur);

    hedef.write(kBildirim);
    QXmlStreamWriter xml(&hedef);
    xml.setAutoFormatting(false);
    Yazici y(an, xml);
    xml.writeStartElement(QLatin1String(t.kok));
    y.basit(kIslemTarihiIlk, kisaTarihMetni(ilkGun));
    y.basit(kIslemTarihiSon, kisaTarihMetni(sonGun));
    y.basit(kFirma, FirmaAdiGetir(an, QString::number(firmaId)));
    y.basit(kReferansGuid, GuidOlustur());
    const int sayi = y.belgeler(t, *kimlikler, belgeYazildi);
    xml.writeEndElement();
    return sayi;
}

VeriPaketi VeriPaketiOlustur(qint64 firmaId, const QDate& ilkGun, const QDate& sonGun, PaketTuru tur,
                             const std::function<void()>& belgeYazildi)
{
    VeriPaketi paket;
    QBuffer tampon(&paket.xml);
    tampon.open(QIODevice::WriteOnly);
    ReadingMoment an(baglanti());
    paket.belgeSayisi = VeriPaketiYaz(an.connection(), tampon, firmaId, ilkGun, sonGun, tur, belgeYazildi);
    return paket;
}

} // namespace kf
