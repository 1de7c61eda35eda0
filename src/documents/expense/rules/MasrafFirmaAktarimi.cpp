#include "documents/expense/rules/MasrafFirmaAktarimi.h"

#include "core/helpers/MetinSatirlari.h"
#include "platform/CodePageColumns.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "platform/Select.h"

#include <algorithm>

namespace kf {

namespace {

[[noreturn]] void satirHatasi(int no, const QString& neden)
{
    throw UserError(QStringLiteral("HATA: Masraf satıcı firma dosyasının %1. satırı yüklenemedi! %2 Dosyadan hiçbir "
                                   "kayıt yüklenmedi.")
                        .arg(no)
                        .arg(neden));
}

// The INSERT and the UPDATE of a seller's thirteen columns, bound by name.
struct Yazimlar {
    QString ekle;
    QString guncelle;
    Yazimlar()
    {
        QStringList sutunlar, degerler, atamalar;
        for (const char* s : kMasrafFirmaSutunlari) {
            const QString sutun = QString::fromLatin1(s);
            sutunlar << sutun;
            degerler << u':' + sutun;
            atamalar << sutun + QStringLiteral(" = :") + sutun;
        }
        ekle = QStringLiteral("INSERT INTO FTMASRAFFIRMA (%1) VALUES (%2)")
                   .arg(sutunlar.join(QStringLiteral(", ")), degerler.join(QStringLiteral(", ")));
        guncelle = QStringLiteral("UPDATE FTMASRAFFIRMA SET %1 WHERE MASRAFFIRMAID = :MASRAFFIRMAID")
                       .arg(atamalar.join(QStringLiteral(", ")));
    }
};

// The first seller of a code, looked up as each line comes through the
// code's index, the code bound, never spliced: any character a code holds is
// taken as it stands. Nothing of the file is kept, so a file of any length
// imports in the same memory; a seller added by an earlier line of the file
// is found the same way, inside the import's transaction.
std::optional<qint64> ilkSatici(Connection& c, const QVariant& kod)
{
    const QVariant id = c.scalar(
        Select{.columns = QStringLiteral("MIN(MASRAFFIRMAID)"),
               .from = {QStringLiteral("FTMASRAFFIRMA")},
               .where = {QStringLiteral("KOD1 = :KOD1")}},
        {{QStringLiteral("KOD1"), kod}});
    return id.isValid() && !id.isNull() ? std::optional(id.toLongLong()) : std::nullopt;
}

bool metinOlmayanVar(const QString& satir)
{
    return std::any_of(satir.cbegin(), satir.cend(), [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
}

} // namespace

MasrafFirmaAktarimi MasrafFirmalariniAktar(Dataset& saticilar, QIODevice& dosya, const QString& ad,
                                           const std::function<bool(qint64, qint64)>& ilerleme)
{
    MetinSatirlari satirlar(dosya);
    if (satirlar.metinDegil())
        throw UserError(QStringLiteral("HATA: %1 bir metin dosyası değil! Masraf satıcı firmalar, bilgileri ; ile "
                                       "ayrılmış satırlardan oluşan bir .csv ya da .txt dosyasından yüklenir.")
                            .arg(ad));
    static const Yazimlar yazim;
    Connection& c = *saticilar.connection();
    MasrafFirmaAktarimi sonuc;
    {
        Transaction t(c, true);
        QString satir;
        while (satirlar.oku(satir)) {
            // The old end-of-file mark of DOS files closes no seller.
            if (satir.isEmpty() || satir == u'\x1A')
                continue;
            const int no = satirlar.satirNo();
            if (metinOlmayanVar(satir))
                satirHatasi(no, QStringLiteral("Satırda metin olmayan karakter var."));
            const std::optional<QStringList> d = MasrafFirmaDegerleri(satir);
            if (!d)
                satirHatasi(no, QStringLiteral("Satırda ; ile biten 13 bilgi bulunmalı."));
            QVariantMap degerler;
            for (std::size_t k = 0; k < kMasrafFirmaSutunlari.size(); ++k) {
                const QString sutun = QString::fromLatin1(kMasrafFirmaSutunlari[k]);
                // Said by the value the user wrote, before the connection
                // would refuse the statement by the column's name.
                if (const QStringList harfler = unstorableInColumn(c, QStringLiteral("FTMASRAFFIRMA"), sutun, d->at(qsizetype(k)));
                    !harfler.isEmpty())
                    satirHatasi(no, unstorableLettersSentence(QStringLiteral("\"%1\" (%2. bilgi) değerindeki")
                                                                  .arg(QString::fromUtf8(kMasrafFirmaEtiketleri[k]))
                                                                  .arg(k + 1),
                                                              harfler));
                // Cut to the column as the entry window's field would cut it.
                degerler.insert(sutun, saticilar.field(sutun).toCanonical(d->at(qsizetype(k))));
            }
            try {
                if (const std::optional<qint64> id = ilkSatici(c, degerler.value(QStringLiteral("KOD1")))) {
                    degerler.insert(QStringLiteral("MASRAFFIRMAID"), *id);
                    c.exec(yazim.guncelle, degerler);
                } else {
                    c.exec(yazim.ekle, degerler);
                }
            } catch (const DbError& e) {
                satirHatasi(no, e.databaseMessage());
            }
            ++sonuc.yuklenen;
            if (ilerleme && !ilerleme(satirlar.okunan(), satirlar.boyut())) {
                sonuc.iptal = true;
                break;
            }
        }
        if (!sonuc.iptal && sonuc.yuklenen == 0)
            throw UserError(QStringLiteral("HATA: %1 dosyası boş! Yüklenecek masraf satıcı firma bulunamadı.").arg(ad));
        if (!sonuc.iptal)
            t.commit();
    }
    if (sonuc.iptal)
        sonuc.yuklenen = 0;
    return sonuc;
}

} // namespace kf
