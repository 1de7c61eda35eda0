#include "einvoice/send/NumarasizIsaret.h"

#include "core/numbering/EFaturaNumarasi.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GonderimIsareti.h"
#include "einvoice/send/OncekiGonderim.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/MoneyText.h"
#include "platform/RowReader.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

const QString kNumarasizIsaretAciklamasi = QStringLiteral(
    "Bu faturanın gönderimi programın önceki bir sürümünde, faturaya e-Fatura numarası verilmeden başlatılmış ve "
    "sonucu alınamamış. Entegratöre ulaşıp ulaşmadığı numara olmadan sorulamadığından fatura "
    "gönderilmedi.\n\n"
    "- Entegratörün portalında bu faturayı arayınız.\n"
    "- Portalda bulursanız e-Fatura numarasını aşağıya yazıp \"Durum Sor\"u seçiniz: fatura entegratörden bu "
    "numarayla sorulur ve entegratördeki bilgileri kaydedilir.\n"
    "- Portalda yoksa fatura silme yetkisi olan bir kullanıcı \"İşareti Kaldır\" ile gönderim işaretini "
    "kaldırabilir; fatura ondan sonra \"Fatura Gönder\" ile gönderilirken e-Fatura numara havuzundan yeni bir "
    "numara alır (faturanın seri ve numarası da bu numara olur).");

namespace {

// The e-invoice number the row holds of its own: its EFATURAINVOICEID, or
// else the one its series, year and number make; empty when it has neither.
QString kendiNumarasi(Dataset& f)
{
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString().trimmed();
    if (!no.isEmpty())
        return no;
    const QString seri = f.field(QStringLiteral("FTFATURASERI")).asString().trimmed();
    const qint64 sira = f.field(QStringLiteral("FTFATURANO")).asInteger();
    const QDateTime tarih = f.field(QStringLiteral("FTFATURATARIHI")).asDateTime();
    if (seri.isEmpty() || sira <= 0 || !tarih.isValid())
        return {};
    return EFaturaNoOlustur(seri, quint16(tarih.date().year()), int(sira));
}

void referanstanSor(FaturaEkrani& ekran, const EFaturaOrtami& o, const QString& no)
{
    Dataset& f = ekran.Fatura();
    const QString sorulamadi =
        QStringLiteral("HATA: %1 numaralı fatura entegratörden sorulamadı; fatura değiştirilmedi.").arg(no);
    std::optional<integrator::Invoice> okunan;
    if (!ReferanstanOku(o.baglanti(), no, sorulamadi, okunan))
        return;
    if (!okunan || okunan->InvoiceId <= 0) {
        showErrorMessage(QStringLiteral("HATA: %1 numaralı fatura entegratörde bulunamadı; fatura değiştirilmedi. "
                                        "Numarayı portaldan kontrol ediniz.")
                             .arg(no));
        return;
    }
    if (!BuFaturaMi(f, *okunan, no) && !BirlesmeOnaylandi(f, *okunan, no)) {
        showErrorMessage(QStringLiteral("HATA: Entegratördeki %1 numaralı fatura bu fatura değil: ETTN'si de numarası "
                                        "da bu faturanınkiyle (%2) uyuşmuyor. Fatura değiştirilmedi; numarayı "
                                        "portaldan kontrol ediniz.")
                             .arg(no, kendiNumarasi(f).isEmpty() ? QStringLiteral("numarasız") : kendiNumarasi(f)));
        return;
    }
    // The row takes the number the integrator knows it by, its series and
    // sequence number with it.
    const QVariantMap numara{{QStringLiteral("EFATURAINVOICEID"), no},
                             {QStringLiteral("FTFATURASERI"), no.left(3)},
                             {QStringLiteral("FTFATURANO"), no.right(9).toInt()}};
    QVariantMap degerler = numara;
    degerler.insert(QStringLiteral("EFATURAPROVIDERID"), okunan->InvoiceId);
    const bool yazildi = EkrandakiGibiyseKaydet(f, degerler, [&] {
        for (auto it = numara.cbegin(); it != numara.cend(); ++it)
            f.field(it.key()).setValue(it.value());
        BulunanFaturayiKaydet(f, o, *okunan, okunan->InvoiceId);
    });
    if (!yazildi) {
        showErrorMessage(KaybedilenTalepMesaji(f));
        return;
    }
    showInfoMessage(BulunanFaturaMesaji(okunan->InvoiceId));
}

void isaretiKaldir(Dataset& f)
{
    if (!GonderimIsaretiniKaldir(f)) {
        showErrorMessage(KaybedilenTalepMesaji(f));
        return;
    }
    showInfoMessage(QStringLiteral("BİLGİ: Gönderim işareti kaldırıldı. Fatura \"Fatura Gönder\" ile gönderilirken "
                                   "e-Fatura numara havuzundan yeni bir numara alır; faturanın seri ve numarası da bu "
                                   "numara olur."));
}

} // namespace

bool BirlesmeOnaylandi(Dataset& f, const integrator::Invoice& okunan, const QString& no)
{
    // A row with a number or a UUID of its own is matched by them alone.
    if (!f.field(QStringLiteral("EFATURAUUID")).asString().trimmed().isEmpty() || !kendiNumarasi(f).isEmpty())
        return false;
    const auto tarih = [](const QDateTime& t) {
        return t.isValid() ? QLocale().toString(t.date(), QStringLiteral("dd.MM.yyyy")) : QStringLiteral("-");
    };
    const auto tutar = [](const std::optional<Money>& m) { return m ? moneyText(*m) : QStringLiteral("-"); };
    const integrator::Party* alici = okunan.CustomerParty ? &*okunan.CustomerParty : nullptr;
    QString aliciAdi = alici ? alici->Name_.value_or(QString()).trimmed() : QString();
    if (aliciAdi.isEmpty() && alici)
        aliciAdi = alici->CompanyName.value_or(QString()).trimmed();
    if (alici && !alici->TaxOrIdNo.value_or(QString()).trimmed().isEmpty())
        aliciAdi += QStringLiteral(" (%1)").arg(alici->TaxOrIdNo->trimmed());
    std::optional<Money> entegratordeki;
    if (okunan.TotalPayableAmount)
        if (const std::optional<qint64> k = okunan.TotalPayableAmount->toScaled(4))
            entegratordeki = Money::fromRaw(*k);
    const RowReader r(f);
    QString buAlici = r.text("FTADI").trimmed();
    if (!r.text("FTVERGINO").trimmed().isEmpty())
        buAlici += QStringLiteral(" (%1)").arg(r.text("FTVERGINO").trimmed());
    return askYesNo(QStringLiteral("UYARI: Bu faturanın numarası ve ETTN'si olmadığından entegratördeki %1 numaralı "
                                   "faturanın bu fatura olup olmadığı numarasından anlaşılamıyor. Lütfen "
                                   "karşılaştırınız:\n\n"
                                   "Entegratördeki fatura: tarih %2, alıcı %3, tutar %4\n"
                                   "Bu fatura: tarih %5, alıcı %6, tutar %7\n\n"
                                   "Entegratördeki fatura bu fatura mı? \"Evet\" seçilirse fatura bu numarayla ve "
                                   "entegratördeki bilgileriyle kaydedilir; bir daha gönderilmez.")
                        .arg(no, tarih(okunan.IssueDate.value_or(QDateTime())),
                             aliciAdi.isEmpty() ? QStringLiteral("-") : aliciAdi, tutar(entegratordeki),
                             tarih(r.date("FTFATURATARIHI")), buAlici.isEmpty() ? QStringLiteral("-") : buAlici,
                             tutar(r.money("FTTOPLAMTUTAR"))));
}

bool BuFaturaMi(Dataset& f, const integrator::Invoice& okunan, const QString& sorulanNo)
{
    const QString uuid = f.field(QStringLiteral("EFATURAUUID")).asString().trimmed();
    if (!uuid.isEmpty() && uuid.compare(okunan.UUID.value_or(QString()).trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    const QString kendi = kendiNumarasi(f);
    const QString numarasi = okunan.InvoiceReference.value_or(QString()).trimmed();
    return !kendi.isEmpty() && kendi == (numarasi.isEmpty() ? sorulanNo : numarasi);
}

void NumarasizIsaretiCoz(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    const bool kaldirabilir = o.isaretKaldirabilir && o.isaretKaldirabilir();
    const IsaretCozumu c = o.diyaloglar.isaretCozumu(ekran.Pencere(), kNumarasizIsaretAciklamasi, kaldirabilir);
    if (c.secim == IsaretCozumu::DurumSor && EFaturaNoBicimiUygun(c.faturaNo))
        referanstanSor(ekran, o, c.faturaNo);
    else if (c.secim == IsaretCozumu::IsaretiKaldir && kaldirabilir)
        isaretiKaldir(ekran.Fatura());
}

} // namespace kf::einvoice
