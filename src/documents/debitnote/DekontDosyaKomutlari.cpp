// Filling the note from a customs file or an invoice: "<< Kelvo Dosya
// Bilgisi Getir", "< Tes.Nodan Getir", "<" beside the registration number
// and "&Fatura Getir". The reads and copy maps are rules/DekontAktarimlari.h;
// references and codes are replaced in one transaction.
#include "documents/debitnote/TfrmDekont.h"

#include "core/DM1.h"
#include "core/address/FirmaKopyasi.h"
#include "core/dm/SatirAtamalari.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/sidetables/YanSatirDegisimi.h"
#include "documents/debitnote/rules/DekontAktarimlari.h"
#include "documents/debitnote/rules/DekontSecimleri.h"
#include "invoicing/copy/TfrmKelvoDosyaArastir.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace kf {

namespace {

// A whole number typed into the file year or number; anything else stops the copy silently.
std::optional<qint64> tamSayi(const QString& metin)
{
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]{1,9}$"));
    if (!rakamlar.match(metin.trimmed()).hasMatch())
        return std::nullopt;
    return metin.trimmed().toLongLong();
}

QString yilMetni(const QDateTime& t)
{
    return t.isValid() ? QString::number(t.date().year()) : QString();
}

} // namespace

void TfrmDekont::DosyaAramasiAc()
{
    TfrmKelvoDosyaArastir arama(dm_, this);
    arama.exec();
}

qint64 TfrmDekont::DosyaAra(int yil, qint64 firma, const QString& tescilNo)
{
    dm_.SecilenKelvoDosyaNo = 0;
    dm_.SecimYili = yil;
    dm_.SecimFirma = int(firma);
    dm_.SecimTescilNo = tescilNo;
    const auto calisiyor = commandRunning();
    if (Pencereler.DosyaAra)
        Pencereler.DosyaAra();
    return dm_.SecilenKelvoDosyaNo;
}

void TfrmDekont::KelvoDosyaBilgisiGetir()
{
    DosyaYil = yilMetni(Dekont().field(QStringLiteral("FTDTARIH")).asDateTime());
    const qint64 dosya = DosyaAra(DosyaYil.toInt(), Dekont().field(QStringLiteral("FTDFIRMA")).asInteger(), QString());
    DosyaReferanslariniAktar(dosya);
}

void TfrmDekont::TescilNodanGetir()
{
    const QString tescilNo = Dekont().field(QStringLiteral("FTDTESCILNO")).asString().trimmed();
    if (tescilNo.isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Tescil No girişi yapılmadığından Tescil Nodan sorgu yapılamaz!"));
        if (QWidget* w = AlanWidget(QStringLiteral("FTDTESCILNO")))
            w->setFocus();
        return;
    }
    if (!tamSayi(DosyaYil))
        DosyaYil = yilMetni(Dekont().field(QStringLiteral("FTDTARIH")).asDateTime());
    const qint64 dosya = DosyaAra(DosyaYil.toInt(), 0, Dekont().field(QStringLiteral("FTDTESCILNO")).asString());
    DosyaReferanslariniAktar(dosya);
}

void TfrmDekont::DosyaReferanslariniAktar(qint64 dosya)
{
    if (dosya <= 0)
        return;
    if (const auto d = DekontDosyasiOku(*dm_.ADOConnection1, dosya)) {
        DosyaYil = QString::number(d->yil);
        DosyaNo = QString::number(d->no);
        DosyaReferanslariAktar();
    }
}

void TfrmDekont::DosyaReferanslariAktar()
{
    const std::optional<qint64> yil = tamSayi(DosyaYil);
    const std::optional<qint64> no = tamSayi(DosyaNo);
    if (!yil || !no)
        return;
    const QString dosyaNo = DosyaNoStrOlustur(int(*yil), *no);
    const std::optional<DekontDosyasi> d = DekontDosyasiOku(*dm_.ADOConnection1, int(*yil), *no);
    if (!d) {
        showErrorMessage(QStringLiteral("HATA: ") + dosyaNo + QStringLiteral(" numaralı Kelvo dosyası bulunamadı!"));
        return;
    }
    dm_.SecimYili = int(*yil);
    dm_.SecilenKelvoDosyaNo = int(d->dosyaId);
    if (!askOkCancel(QStringLiteral("UYARI: ") + dosyaNo +
                     QStringLiteral(" Kelvo dosyasındaki FİRMA REFERANS, PROJE ADI ve PROJE KODLARI dekonta "
                                    "aktarılacaktır.") +
                     u'\r' + QStringLiteral("Onaylıyor musunuz?")))
        return;
    Dataset& referanslar = *dm_.AQKelvoFirmaReferans;
    Dataset& kodlar = *dm_.AQKelvoProjeKodu;
    const auto kapat = qScopeGuard([&] {
        referanslar.close();
        kodlar.close();
    });
    for (Dataset* ds : {&referanslar, &kodlar}) {
        ds->reopen(QStringLiteral("DOSYAID"), d->dosyaId);
    }
    YanSatirlariDegistir(*dm_.ADOConnection1, "FTDEKONTID", Dekont().field(QStringLiteral("FTDEKONTID")).asInteger(),
                         {{dm_.AQFtdFirmaReferans, "FIRMAREFERANSNO", &referanslar, "FIRMAREFERANSNO"},
                          {dm_.AQDProjeKodu, "KODU", &kodlar, "KODU"}});
    // The name goes into the note once its lists are stored; the note's save keeps it.
    yaz(QStringLiteral("FTDPROJEADI"), d->projeAdi);
}

void TfrmDekont::BeyannameBilgisiGetir()
{
    const QDateTime tescilTarihi = Dekont().field(QStringLiteral("FTDTESCILTARIHI")).asDateTime();
    if (tescilTarihi.isValid() && DosyaYil.isEmpty())
        DosyaYil = yilMetni(tescilTarihi);
    if (!tamSayi(DosyaYil))
        DosyaYil = yilMetni(Dekont().field(QStringLiteral("FTDTARIH")).asDateTime());
    const qint64 dosya = DosyaAra(DosyaYil.toInt(), 0, Dekont().field(QStringLiteral("FTDTESCILNO")).asString());
    if (dosya <= 0)
        return;
    const std::optional<BeyannameBilgisi> b = BeyannameBilgisiOku(*dm_.ADOConnection1, dosya);
    if (!b)
        return;
    DosyaYil = QString::number(b->yil);
    DosyaNo = QString::number(b->no);
    if (!Dekont().isEditing())
        Dekont().edit();
    AtamalariUygula(Dekont(), BeyannameAtamalari(*b));
}

void TfrmDekont::FaturaGetir()
{
    Dataset& d = Dekont();
    const QString seri = d.field(QStringLiteral("FTDFATURASERI")).asString().trimmed();
    if (seri.isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Fatura seri no girilmemiş!"));
        if (QWidget* w = AlanWidget(QStringLiteral("FTDFATURASERI")))
            w->setFocus();
        return;
    }
    const qint64 no = d.field(QStringLiteral("FTDFATURANO")).asInteger();
    if (no <= 0) {
        showErrorMessage(QStringLiteral("HATA: Fatura no girilmemiş!"));
        if (QWidget* w = AlanWidget(QStringLiteral("FTDFATURANO")))
            w->setFocus();
        return;
    }
    Dataset fatura(dm_.ADOConnection1);
    if (!FaturaAc(fatura, d.field(QStringLiteral("FTDFATURASERI")).asString(), no,
                  int(d.field(QStringLiteral("FTDFATURAYIL")).asInteger()))) {
        showErrorMessage(QStringLiteral("HATA: Aranılan fatura numarası bulunamadı!"));
        return;
    }
    if (!d.isEditing())
        d.edit();
    AtamalariUygula(d, FaturaAtamalari(fatura));
    const qint64 firma = d.field(QStringLiteral("FTDFIRMA")).asInteger();
    if (firma > 0) {
        Adres = AdresBilgisiGetir(firma);
        AtamalariUygula(d, FirmaKopyasiOlustur(Adres, kDekontFirmaSutunlari));
    }
    const qint64 dekontId = d.field(QStringLiteral("FTDEKONTID")).asInteger();
    if (dekontId > 0) {
        const bool kontrollu = FirmaKontroleTabi(firma);
        const qint64 faturaId = fatura.field(QStringLiteral("FTFATURAID")).asInteger();
        Dataset& referanslar = *dm_.AQFtFirmaReferans;
        Dataset& kodlar = *dm_.AQFtProjeKodu;
        const auto kapat = qScopeGuard([&] {
            referanslar.close();
            kodlar.close();
        });
        for (Dataset* ds : {&referanslar, &kodlar}) {
            ds->reopen(QStringLiteral("FTFATURAID"), faturaId);
        }
        const QList<int> yazilan =
            YanSatirlariDegistir(*dm_.ADOConnection1, "FTDEKONTID", dekontId,
                                 {{dm_.AQFtdFirmaReferans, "FIRMAREFERANSNO", &referanslar, "FIRMAREFERANSNO"},
                                  {dm_.AQDProjeKodu, "KODU", &kodlar, "KODU"}});
        if (kontrollu && yazilan.front() == 0)
            showErrorMessage(QStringLiteral("HATA: Bu firma proje ilişkilendirmede kontrole tabi bir firmadır! "
                                            "Fatura üzerinde FİRMA REFERANS bilgi(leri) girilmemiş. Lütfen kontrol "
                                            "ediniz."));
    }
    KodAdlariniGoster();
}

void DekontDosyaKomutlariniKaydet()
{
    auto ekran = [](void (TfrmDekont::*islem)()) {
        return [islem](DekontEkrani& e) {
            if (auto* f = dynamic_cast<TfrmDekont*>(&e))
                (f->*islem)();
        };
    };
    DekontKomutlari::add({DekontKomutu::KelvoDosyaGetir}, ekran(&TfrmDekont::KelvoDosyaBilgisiGetir));
    DekontKomutlari::add({DekontKomutu::TescilNodanGetir}, ekran(&TfrmDekont::TescilNodanGetir));
    DekontKomutlari::add({DekontKomutu::BeyannameGetir}, ekran(&TfrmDekont::BeyannameBilgisiGetir));
    DekontKomutlari::add({DekontKomutu::FaturaGetir}, ekran(&TfrmDekont::FaturaGetir));
}

} // namespace kf
