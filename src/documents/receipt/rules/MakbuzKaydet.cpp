#include "documents/receipt/rules/MakbuzKaydet.h"

#include "documents/receipt/rules/MakbuzTanimi.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"

namespace kf {

namespace {
QString s(const char* sutun) { return QString::fromLatin1(sutun); }
}

DocumentKind MakbuzBelgesi(const MakbuzTanimi& t)
{
    return {.key = t.anahtar,
            .total = t.toplam,
            .lineTable = t.satirTablosu,
            .lineAmount = t.satirTutar,
            .updater = t.guncelleyen,
            .updatedAt = t.guncellemeZamani};
}

void MakbuzSatirlariniAc(Dataset& satirlar, const MakbuzTanimi& t, qint64 id)
{
    satirlar.reopen(s(t.anahtar), id);
}

void MakbuzNumarasiniDenetle(Connection& c, Dataset& belge, const MakbuzTanimi& t)
{
    t.havuz->yazilanNoyuDenetle(c, t.anahtar, belge.field(s(t.anahtar)).value(), belge.field(s(t.seri)).asString(),
                                belge.field(s(t.no)).value(), belge.field(s(t.tarih)).asDateTime(), s(t.no));
}

std::optional<AlinanNo> MakbuzKaydet(Connection& c, Dataset& belge, Dataset& satirlar, const MakbuzTanimi& t,
                                     const MakbuzKayitGirdisi& g)
{
    DocumentWrite w(c, MakbuzBelgesi(t), belge, {LastUpdate::Always, g.kullanici, g.simdi});
    const bool numaraAl = g.yeni && g.numarali;
    auto kaydet = [&](const QString& seri, int no) {
        if (numaraAl) {
            belge.field(s(t.seri)).setString(seri);
            belge.field(s(t.no)).setInteger(no);
        }
        // The first line needs the receipt's key.
        w.postHeader();
        const qint64 id = belge.field(s(t.anahtar)).asInteger();
        MakbuzSatirlariniAc(satirlar, t, id);
        satirlar.append();
        satirlar.field(s(t.anahtar)).setInteger(id);
        satirlar.field(s(t.satirNo)).setInteger(1);
        const QString ilk = QString::fromUtf8(t.ilkSatirMetni);
        if (!ilk.isEmpty())
            satirlar.field(s(t.satirAciklama)).setString(ilk);
        satirlar.post();
    };

    const int yil = belge.field(s(t.tarih)).asDateTime().date().year();
    std::optional<AlinanNo> alinan;
    // The pool read before the write lock: a counter set back is walked past the stored numbers here.
    if (numaraAl && !Transaction::active(c))
        t.havuz->propose(c, yil);
    w.run([&] {
        if (!g.yeni) {
            if (g.numarali)
                MakbuzNumarasiniDenetle(c, belge, t);
            return;
        }
        if (numaraAl)
            alinan = t.havuz->takeAndSave(c, yil, kaydet);
        else
            kaydet(QString(), 0);
    });
    return alinan;
}

} // namespace kf
