#include "documents/receipt/rules/MakbuzKaydet.h"

#include "documents/receipt/rules/MakbuzTanimi.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"

namespace kf {

namespace {
QString s(const char* sutun) { return QString::fromLatin1(sutun); }
}

void MakbuzSatirlariniAc(Dataset& satirlar, const MakbuzTanimi& t, qint64 id)
{
    satirlar.reopen(s(t.anahtar), id);
}

void GuncelleyeniYaz(Dataset& belge, const MakbuzTanimi& t, const QString& kullanici, const QDateTime& simdi)
{
    if (!belge.isEditing())
        belge.edit();
    belge.field(s(t.guncelleyen)).setString(kullanici);
    belge.field(s(t.guncellemeZamani)).setDateTime(simdi);
}

std::optional<AlinanNo> MakbuzKaydet(Connection& c, Dataset& belge, Dataset& satirlar, const MakbuzTanimi& t,
                                     const MakbuzKayitGirdisi& g)
{
    auto kaydet = [&](const QString& seri, int no) {
        if (g.yeni && g.numaraAl) {
            belge.field(s(t.seri)).setString(seri);
            belge.field(s(t.no)).setInteger(no);
        }
        GuncelleyeniYaz(belge, t, g.kullanici, g.simdi);
        belge.post();
        if (!g.yeni)
            return;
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

    std::optional<AlinanNo> alinan;
    if (g.yeni && g.numaraAl) {
        alinan = t.noAlKaydet(c, kaydet);
    } else {
        Transaction tr(c, true);
        kaydet(QString(), 0);
        tr.commit();
    }
    belge.edit();
    return alinan;
}

} // namespace kf
