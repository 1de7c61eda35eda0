/*
 * Puts a priced service item from KalemFiyatSonucu into the invoice's free rows, either as one row
 * or spread over its detail rows. It logs the item's formula into HESAPACIKLAMA and reruns the
 * totals for the screen's type. The answer is an error message, empty when there is none.
 */
#include "invoicing/totals/KalemAktarimi.h"
#include "invoicing/totals/FaturaToplamlari.h"

namespace kf {

namespace {

void toplamlar(FaturaTutarlari& f, int Tip)
{
    // Tip uses the screen's own numbering, not FTFATURATIPKODU: 0 runs the fourteen-row routine, 6
    // and 7 the five-row ones, and any other value none.
    switch (Tip) {
    case 0: FaturaMovelkanHesap(f); break;
    case 6: Fatura6Hesap(f); break;
    case 7: Fatura7Hesap(f); break;
    default: break;
    }
}

QString logBlogu(const QStringList& log, int Alan, const QString& onceki)
{
    // Every line ends with CR LF, as the explanation has always been stored.
    QStringList satirlar{QStringLiteral("------ o ------")};
    satirlar << log << QString() << QStringLiteral("Eklenen (Satır/Başlangıç Satır) No: ") + QString::number(Alan)
             << QString();
    QString metin;
    for (const QString& s : satirlar)
        metin += s + QStringLiteral("\r\n");
    return metin + onceki;
}

} // namespace

QString KalemAciklamaAktar(FaturaTutarlari& f, int Alan, int Tip, const KalemFiyatSonucu& cevap,
                           const std::function<int()>& onay)
{
    if (cevap.Adi.isEmpty() || Alan < 1 || Alan > SerbestSatirSayisi)
        return {};
    QString mesaj;
    const bool soruldu = !cevap.Formul.isEmpty();
    // The user is asked only about an item with a formula. onay answers 1 for one row, 2 for the
    // detail rows, and anything else transfers nothing.
    int yanit = soruldu ? onay() : 1;
    if (yanit == 1) {
        SerbestSatir& s = f.satir(Alan);
        s.STR = cevap.Adi;
        if (Tip != 6)
            s.KODU = cevap.Kodu;
        s.DEGER = cevap.Ucret;
    } else if (yanit == 2) {
        const int satirSayisi = f.FTFATURATIPKODU == 3 || f.FTFATURATIPKODU == 4 ? 14 : 5;
        const int gereken = int(cevap.DetayAciklama.size());
        // Room is counted from Alan to the layout's last row. At row 3 of a five-row layout 3 rows
        // fit, so 4 detail lines give the error and set yanit to 0.
        if (gereken > satirSayisi - Alan + 1) {
            mesaj = QStringLiteral("Hata: Bulunduğunuz satır ve sonrasında yeterli alanınız yok. Aktarım yapılamaz!")
                + u'\r' + QStringLiteral("Gerekli satır sayısı: ") + QString::number(gereken);
            yanit = 0;
        } else {
            for (int i = 0; i < gereken; ++i) {
                SerbestSatir& s = f.satir(Alan + i);
                s.STR = cevap.DetayAciklama.at(i);
                if (Tip != 6)
                    s.KODU = cevap.DetayKodu.value(i);
                s.DEGER = cevap.DetayDeger.value(i);
            }
        }
    }
    // The log goes in front of the older explanation, and only when the user was asked and a
    // transfer took place.
    if (soruldu && (yanit == 1 || yanit == 2))
        f.HESAPACIKLAMA = logBlogu(cevap.Formul, Alan, f.HESAPACIKLAMA);
    if (yanit == 1)
        f.satir(Alan).TC = true;
    // The totals are recomputed even when nothing was transferred.
    toplamlar(f, Tip);
    return mesaj;
}

} // namespace kf
