#include "documents/expense/rules/MasrafFirmaAktarimi.h"

#include "core/helpers/MetinSatirlari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace kf {

std::optional<QStringList> MasrafFirmaDegerleri(const QString& satir)
{
    QStringList d = satir.split(u';');
    d.removeLast(); // the text after the last ";" is no value
    if (d.size() < qsizetype(kMasrafFirmaSutunlari.size()))
        return std::nullopt;
    d.resize(qsizetype(kMasrafFirmaSutunlari.size()));
    return d;
}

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

// The first seller of each code. The embedded file's "=" compares a code's
// text exactly: there the codes are read once and kept, so that a long file
// does not scan the table once per line. The server compares by its
// collation (case and trailing blanks aside) and is asked line by line.
class SaticiKodlari {
public:
    explicit SaticiKodlari(Connection& c) : c_(c), bellekte_(c.sqliteHandle() != nullptr)
    {
        if (!bellekte_)
            return;
        QSqlQuery q = c_.query(QStringLiteral("SELECT KOD1, MIN(MASRAFFIRMAID) FROM FTMASRAFFIRMA GROUP BY KOD1"));
        while (q.next())
            ilkler_.insert(q.value(0).toString(), q.value(1).toLongLong());
    }
    // The row to update; nullopt: append one.
    std::optional<qint64> bul(const QVariant& kod)
    {
        if (bellekte_) {
            const auto it = ilkler_.constFind(kod.toString());
            return it == ilkler_.cend() ? std::nullopt : std::optional(*it);
        }
        // The code is bound, never spliced: any character a code holds is taken as it stands.
        const QVariant id = c_.scalar(
            QStringLiteral("SELECT MIN(MASRAFFIRMAID) FROM FTMASRAFFIRMA WITH(NOLOCK) WHERE KOD1 = :KOD1"),
            {{QStringLiteral("KOD1"), kod}});
        return id.isValid() && !id.isNull() ? std::optional(id.toLongLong()) : std::nullopt;
    }
    void eklendi(const QVariant& kod, qint64 id)
    {
        if (bellekte_)
            ilkler_.insert(kod.toString(), id);
    }

private:
    Connection& c_;
    const bool bellekte_;
    QHash<QString, qint64> ilkler_;
};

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
        SaticiKodlari kodlar(c);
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
                // Cut to the column as the entry window's field would cut it.
                degerler.insert(sutun, saticilar.field(sutun).toCanonical(d->at(qsizetype(k))));
            }
            try {
                const QVariant kod = degerler.value(QStringLiteral("KOD1"));
                if (const std::optional<qint64> id = kodlar.bul(kod)) {
                    degerler.insert(QStringLiteral("MASRAFFIRMAID"), *id);
                    c.exec(yazim.guncelle, degerler);
                } else {
                    kodlar.eklendi(kod, c.insert(yazim.ekle, degerler));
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
