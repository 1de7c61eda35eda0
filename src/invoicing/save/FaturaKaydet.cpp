#include "invoicing/save/FaturaKaydet.h"

#include "core/numbering/EFaturaNumarasi.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"

namespace kf {

namespace {

Field& alan(Dataset& f, const char* sutun) { return f.field(QString::fromLatin1(sutun)); }

// A firm that is no person carries no person's names.
void gercekKisiAdlariniTemizle(Dataset& f)
{
    if (alan(f, "FTGERCEKKISI").asBoolean())
        return;
    for (const char* s : {"FTGERCEKKISIADI", "FTGERCEKKISISOYADI"})
        if (!alan(f, s).asString().trimmed().isEmpty())
            alan(f, s).setString(QString());
}

void damgala(Dataset& f, const KayitOrtami& o)
{
    if (!o.faaliyetDamgasi)
        return;
    const auto d = FaaliyetDamgasiGetir(int(alan(f, "EFATURATYPE").asInteger()), alan(f, "FTFATURASERI").asString(),
                                        alan(f, "FTFATURANO").asInteger(), int(alan(f, "FTDOSYAYIL").asInteger()),
                                        alan(f, "FTDOSYANO").asInteger());
    if (d)
        o.faaliyetDamgasi(d->metin, d->dosyaYili, d->dosyaNo, o.simdi);
}

} // namespace

std::optional<FaaliyetDamgasiBilgisi> FaaliyetDamgasiGetir(int efaturaTuru, const QString& seri, qint64 no,
                                                           int dosyaYili, qint64 dosyaNo)
{
    if (efaturaTuru != 0 || dosyaYili <= 0 || dosyaNo <= 0)
        return std::nullopt;
    return FaaliyetDamgasiBilgisi{seri + u'-' + QString::number(no), dosyaYili, dosyaNo};
}

KayitSonucu FaturaKaydet(Connection& c, Dataset& f, const KayitOrtami& o, AlinanNo* alinanNo)
{
    gercekKisiAdlariniTemizle(f);
    const int tur = int(alan(f, "EFATURATYPE").asInteger());
    const NumaraHavuzu* havuz = FaturaHavuzu(tur);
    if (!o.yeniFatura) {
        Transaction t(c, true);
        // A number typed or changed by hand must be no other invoice's.
        if (havuz)
            havuz->yazilanNoyuDenetle(c, "FTFATURAID", alan(f, "FTFATURAID").value(), alan(f, "FTFATURASERI").asString(),
                                      alan(f, "FTFATURANO").value(), alan(f, "FTFATURATARIHI").asDateTime(),
                                      QStringLiteral("FTFATURANO"));
        f.post();
        damgala(f, o);
        t.commit();
        return KayitSonucu::Kaydedildi;
    }
    if (!havuz)
        return KayitSonucu::NumaraAlinamadi;

    alan(f, "FTGUNCELLEYEN").setString(o.kullanici);
    alan(f, "FTGUNCELLEMEZAMANI").setDateTime(o.simdi);
    const int yil = alan(f, "FTFATURATARIHI").asDateTime().date().year();
    // The number shown until now was only proposed: the pool is asked again
    // under the write lock, and its answer is what the row is stored with.
    const AlinanNo alinan = havuz->takeAndSave(c, yil, [&](const QString& seri, int no) {
        alan(f, "FTFATURASERI").setString(seri);
        alan(f, "FTFATURANO").setInteger(no);
        if (tur == 1 || tur == 2)
            alan(f, "EFATURAINVOICEID").setString(EFaturaNoOlustur(seri, quint16(yil), no));
        f.post();
        damgala(f, o);
    });
    if (alinanNo)
        *alinanNo = alinan;
    return KayitSonucu::Kaydedildi;
}

} // namespace kf
