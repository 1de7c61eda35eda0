#include "einvoice/dp/DigitalPlanetZarfi.h"

#include <optional>

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "einvoice/object/FaturaSatirKaynagi.h"
#include "einvoice/object/FaturaSatiri.h"
#include "einvoice/object/FaturaTuruTablosu.h"
#include "einvoice/object/NesneDegerleri.h"
#include "integrator/envelope/DtpInvoice_V014_ZARF_2.h"

namespace kf::einvoice {

using namespace kf::integrator::zarf;

namespace {

constexpr qint64 kStopajliTur = 5;

// EFATURATEMELTICARI → Scenario; another value writes none.
struct KodMetni {
    qint64 deger;
    const char* metin;
};
constexpr KodMetni kSenaryolar[] = {{0, "TEMELFATURA"}, {1, "TICARIFATURA"}, {2, "KAMU"}};

// FTLIRATURU → the document's currency code; the old lira (0) has none.
constexpr KodMetni kParaBirimleri[] = {{1, "TRY"}, {2, "USD"}, {3, "EUR"}};

const char* bul(const auto& tablo, qint64 deger)
{
    for (const KodMetni& satir : tablo)
        if (satir.deger == deger)
            return satir.metin;
    return nullptr;
}

// xsd:decimal: the exact value, no trailing zeros ("12.5", "1180", "0"),
// written from the money value's own digits, so that every amount a money
// column holds is written, however large.
QString Ondalik(Money tutar)
{
    const qint64 ham = tutar.raw();
    const quint64 mutlak = ham < 0 ? quint64(0) - quint64(ham) : quint64(ham);
    QString metin = QString::number(mutlak / quint64(Money::Scale));
    if (const quint64 kesir = mutlak % quint64(Money::Scale); kesir != 0) {
        QString k = QStringLiteral("%1").arg(kesir, 4, 10, QLatin1Char('0'));
        while (k.endsWith(u'0'))
            k.chop(1);
        metin += u'.' + k;
    }
    return ham < 0 ? u'-' + metin : metin;
}

// The part after the "T" of the date-time's XML form: 14:05:09.000+03:00.
QString Saat(const QDateTime& an, const EFaturaSaati& saat)
{
    const QDateTime yerel(an.date(), an.time(), saat.bolge);
    const int ofset = saat.bolge.offsetFromUtc(yerel);
    QString metin = an.time().toString(QStringLiteral("HH:mm:ss.zzz"));
    if (ofset == 0)
        return metin + u'Z';
    const int dakika = std::abs(ofset) / 60;
    return metin + (ofset < 0 ? u'-' : u'+')
         + QStringLiteral("%1:%2").arg(dakika / 60, 2, 10, QLatin1Char('0')).arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

// Every amount names the document's currency first, read back from the
// invoice information each time.
class Tutarlar {
public:
    explicit Tutarlar(IXMLInvoices_Invoice_InvoiceInfo bilgi) : m_bilgi(bilgi) {}

    void yaz(IXMLAmountType tutar, std::optional<Money> deger)
    {
        tutar.setCurrency(m_bilgi.Currency().item(0).Value());
        if (deger)
            tutar.setAmount(Ondalik(*deger));
    }
    void yaz(IXMLAmountType tutar, const QString& metin)
    {
        tutar.setCurrency(m_bilgi.Currency().item(0).Value());
        tutar.setAmount(metin);
    }

private:
    IXMLInvoices_Invoice_InvoiceInfo m_bilgi;
};

void AdresYaz(IXMLAddressType adres, const QString& ulke, const QString& isoKodu, const QString& il,
              const QString& ilce, const QString& cadde, const QString& postaKodu)
{
    IXMLAddressType_Country ulkeDugumu = adres.Country();
    ulkeDugumu.dugum().setOwnText(ulke);
    if (!isoKodu.isEmpty())
        ulkeDugumu.setIdentificationCode(isoKodu);
    adres.setCityName(il);
    adres.setCitySubdivisionName(ilce);
    adres.setStreetName(cadde);
    adres.setPostalZone(postaKodu);
}

// Only the channels the record has; none at all leaves no element behind.
void IletisimYaz(IXMLPartyType taraf, const AdresTekType& a)
{
    if (!a.Telefon.isEmpty())
        taraf.CommunicationChannels().setTelephone(a.Telefon);
    if (!a.Fax.isEmpty())
        taraf.CommunicationChannels().setTelefax(a.Fax);
    if (!a.EMail.isEmpty())
        taraf.CommunicationChannels().setElectronicMail(a.EMail);
}

void KimlikYaz(IXMLPartyType taraf, const QString& vkn)
{
    IXMLIdentificationType kimlik = taraf.Identifications().add();
    kimlik.setAttribute(QStringLiteral("VKN"));
    kimlik.setValue(vkn);
}

void AliciYaz(const FaturaSatiri& f, IXMLPartyType alici)
{
    KimlikYaz(alici, f.text("FTVERGINO"));
    alici.setPartyName(f.text("FTADI"));
    AdresYaz(alici.Address(), f.text("FTULKE"), f.text("FTULKEISOA2KODU"), f.text("FTILILCE"), f.text("FTILCE"),
             f.text("FTCADDE"), f.text("FTPOSTAKODU"));
    if (const qint64 adresId = f.integer("FTADRESID"); adresId > 0)
        IletisimYaz(alici, AdresBilgisiGetir(adresId));
    // The invoice's own copy of the receiver's tax office, like every other
    // receiver field: an address record read earlier may be another firm's.
    alici.PartyTaxScheme().dugum().setOwnText(f.text("FTVERGIDAIRESI"));
}

void GonderenYaz(const ZarfAyarlari& ayarlar, IXMLPartyType gonderen)
{
    const AdresTekType a = AdresBilgisiGetir(ayarlar.firmaId);
    KimlikYaz(gonderen, a.VergiNo);
    gonderen.setPartyName(a.Isim);
    if (!Kirp(ayarlar.firmaWeb).isEmpty())
        gonderen.setWebURL(ayarlar.firmaWeb);
    AdresYaz(gonderen.Address(), a.Ulke, a.IsoA2Kodu, a.efatIl, a.efatIlce, a.Cadde, a.PostaKodu);
    IletisimYaz(gonderen, a);
    gonderen.PartyTaxScheme().dugum().setOwnText(a.VergiDairesi);
}

void VergiYaz(Tutarlar& tutarlar, IXMLTaxTotalType vergi, bool stopaj, Money vergiTutari,
              std::optional<Money> matrah, Decimal oran)
{
    vergi.setWithholding(stopaj);
    tutarlar.yaz(vergi.TaxAmount(), vergiTutari);
    IXMLTaxTotalType_TaxSubTotals alt = vergi.TaxSubTotals().add();
    tutarlar.yaz(alt.TaxableAmount(), matrah);
    tutarlar.yaz(alt.TaxAmount(), vergiTutari);
    alt.setPercent(oran.toString());
    IXMLTaxTotalType_TaxSubTotals_TaxCategory_TaxScheme sema = alt.TaxCategory().TaxScheme();
    sema.setName(stopaj ? QStringLiteral("STPJ") : QStringLiteral("KDV"));
    sema.setTaxTypeCode(stopaj ? QStringLiteral("0003") : QStringLiteral("0015"));
}

} // namespace

ZarfAyarlari ZarfAyarlari::DM1den()
{
    return {EFaturaSaati::sistem(), DM1->Sabit.EFaturaFirmaID, DM1->Sabit.EFaturaFirmaWeb};
}

QDomDocument DigitalPlanetZarfiOlustur(Dataset& ds, const ZarfAyarlari& ayarlar)
{
    const FaturaSatiri f(ds);
    const qint64 turNo = f.integer("FTFATURATIPKODU");
    const FaturaTuruBilgisi* tur = FaturaTuruBul(turNo);
    const std::optional<Money> matrah = tur ? std::optional<Money>(f.money(tur->matrahKolonu)) : std::nullopt;

    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    IXMLInvoices kok = GetInvoices(doc);
    kok.setVersion(QStringLiteral("2.1"));
    IXMLInvoices_Invoice fatura = kok.Invoice();

    AliciYaz(f, fatura.ReceipentInfo());
    GonderenYaz(ayarlar, fatura.SenderInfo());

    IXMLInvoices_Invoice_InvoiceInfo bilgi = fatura.InvoiceInfo();
    bilgi.setInvoiceID(f.text("EFATURAINVOICEID"));
    const TFaturaLines satirlar = FaturaSatirlariniOlustur(f);
    if (tur)
        bilgi.setLineCount(quint32(satirlar.Count));
    if (const char* senaryo = bul(kSenaryolar, f.integer("EFATURATEMELTICARI")))
        bilgi.setScenario(QLatin1String(senaryo));
    const QDateTime tarih = f.date("FTFATURATARIHI");
    bilgi.setIssueDate(tarih.date().toString(QStringLiteral("yyyy-MM-dd")));
    bilgi.setIssueTime(tarih.isValid() ? Saat(tarih, ayarlar.saat) : QString());
    bilgi.setInvoiceTypeCode(QStringLiteral("SATIS"));
    bilgi.setCopyIndicator(false);
    bilgi.setUUID(QString());
    IXMLInvoices_Invoice_InvoiceInfo_Currency para = bilgi.Currency().add();
    para.setAttribute(QStringLiteral("DocumentCurrencyCode"));
    if (const char* kod = bul(kParaBirimleri, f.integer("FTLIRATURU")))
        para.setValue(QLatin1String(kod));

    Tutarlar tutarlar(bilgi);
    if (!satirlar.Satir.isEmpty()) {
        IXMLInvoices_Invoice_InvoiceLines satirDugumleri = fatura.InvoiceLines();
        for (const TFaturaLine& s : satirlar.Satir) {
            IXMLInvoiceLineType satir = satirDugumleri.add();
            satir.setID(quint32(s.SatirNo));
            satir.InvoicedQuantity().setUnitCode(QStringLiteral("C62"));
            satir.InvoicedQuantity().setQuantity(QStringLiteral("1"));
            tutarlar.yaz(satir.LineExtensionAmount(), s.Tutar - s.ISKONTOTutar);
            satir.Item().setDescription(s.Aciklama);
            satir.Item().setSellersItemIdentification(s.Kod);
            tutarlar.yaz(satir.Price(), s.Tutar);
        }
    }

    VergiYaz(tutarlar, fatura.Taxes().add(), false, f.money("FTKDVTUTARI"), matrah, f.decimal("FTKDV"));
    if (turNo == kStopajliTur)
        VergiYaz(tutarlar, fatura.Taxes().add(), true, f.money("FTMSF"), f.money("FTONTOPLAMTUTAR"),
                 f.decimal("FTMSFORAN"));

    IXMLInvoices_Invoice_InvoiceTotals toplamlar = fatura.InvoiceTotals();
    // The tax-exclusive and the payable amount repeat the text written just
    // before them; with no base amount that read leaves an empty Amount.
    IXMLAmountType satirToplami = toplamlar.LineExtensionAmount();
    tutarlar.yaz(satirToplami, matrah);
    IXMLAmountType vergiHaric = toplamlar.TaxExclusiveAmount();
    tutarlar.yaz(vergiHaric, satirToplami.Amount());
    IXMLAmountType vergiDahil = toplamlar.TaxInclusiveAmount();
    tutarlar.yaz(vergiDahil, f.money("FTTOPLAMTUTAR"));
    tutarlar.yaz(toplamlar.AllowanceTotalAmount(), QStringLiteral("0"));
    tutarlar.yaz(toplamlar.ChargeTotalAmount(), QStringLiteral("0"));
    tutarlar.yaz(toplamlar.PayableRoundingAmount(), QStringLiteral("0"));
    IXMLAmountType odenecek = toplamlar.PayableAmount();
    tutarlar.yaz(odenecek, vergiDahil.Amount());
    return doc;
}

QByteArray ZarfXmlMetni(const QDomDocument& zarf)
{
    return zarf.toByteArray(2);
}

} // namespace kf::einvoice
