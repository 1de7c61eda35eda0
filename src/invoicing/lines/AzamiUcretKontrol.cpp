#include "invoicing/lines/AzamiUcretKontrol.h"
#include <QSet>
#include "invoicing/lines/FaturaSatirlari.h"
#include "invoicing/totals/FaturaToplamlari.h"
#include "platform/DisplayFormat.h"

namespace kf {

namespace {

// The codes of the tariff whose sum the maximum fee bounds, as they are typed
// (with or without the dotted capital I).
const QSet<QString>& tarifeKodlari()
{
    static const QSet<QString> kodlar = {
        QStringLiteral("İTH-1"),  QStringLiteral("ITH-1"),  QStringLiteral("İTH-1.1"), QStringLiteral("ITH-1.1"),
        QStringLiteral("İTH-2"),  QStringLiteral("ITH-2"),  QStringLiteral("İTH-6"),   QStringLiteral("ITH-6"),
        QStringLiteral("İTH-8"),  QStringLiteral("ITH-8"),  QStringLiteral("İTH-10"),  QStringLiteral("ITH-10"),
        QStringLiteral("İTH-12"), QStringLiteral("ITH-12"), QStringLiteral("İTH-13"),  QStringLiteral("ITH-13"),
    };
    return kodlar;
}

bool ith13(const QString& kod)
{
    return kod == QStringLiteral("İTH-13") || kod == QStringLiteral("ITH-13");
}

constexpr int FTILGIBoyu = 400;

} // namespace

AzamiUcretSonucu AzamiUcretKontrol(FaturaTutarlari& f, bool kilitli, Money azamiUcret,
                                   const std::function<bool(const QString&)>& onayla)
{
    using Tur = AzamiUcretSonucu::Tur;
    const int tur = f.FTFATURATIPKODU;
    if (tur < 3 || tur > 6)
        return {Tur::Hata, QStringLiteral("HATA: Bu özellik sadece Fatura Tip 4,5,6,7 için kullanılabilir"), false};
    if (kilitli)
        return {Tur::Hata, QStringLiteral("HATA: Kilitli faturalarda bu işlem gerçekleştirilemez!"), false};

    const int satirSayisi = tur <= 4 ? 14 : 5;
    TFaturaLines satirlar;
    ArrayTipFaturaSatirlari(f, satirSayisi, satirlar);
    Money T, T13;
    for (const TFaturaLine& s : satirlar.Satir) {
        if (tarifeKodlari().contains(s.Kod))
            T += s.Tutar;
        if (ith13(s.Kod))
            T13 += s.Tutar;
    }
    const Money E = T > azamiUcret ? T - azamiUcret : Money();
    if (E.isZero())
        return {Tur::Bilgi,
                QStringLiteral("Asgari ücret tarifesine göre azami tutar aşılmamış! İskonto yapılmasına gerek yoktur. "
                               "Azami Tutar: ")
                    + defaultMoneyText(azamiUcret),
                false};
    if (!onayla(QStringLiteral("Yapılacak İskonto Tutarı: ") + defaultMoneyText(E)
                + QStringLiteral(" Bu tutar İTH-13 kodlu satırlara iskonto olarak uygulanacaktır! Onaylıyormusunuz?")))
        return {};

    // Each İTH-13 row gives its share of the excess, as far as it holds;
    // without an İTH-13 total there is no proportion and no row gives anything.
    Money A;
    int L = 0;
    if (!T13.isZero()) {
        for (int r = 1; r <= satirSayisi; ++r) {
            SerbestSatir& s = f.satir(r);
            if (!ith13(s.KODU))
                continue;
            const Money pay = E.share(s.DEGER, T13, Cents);
            Money kalan = s.DEGER - pay;
            Money alinan = pay;
            if (kalan < Money() && pay > Money()) {
                alinan = s.DEGER > Money() ? s.DEGER : Money();
                kalan = s.DEGER - alinan;
            }
            s.DEGER = kalan;
            A += alinan;
            L = r;
        }
    }
    // The rounding remainder, and whatever an earlier row could not give,
    // goes to the last reduced row as far as it holds.
    Money U;
    const Money artan = E - A;
    if (!artan.isZero()) {
        if (L == 0) {
            U = E;
        } else {
            SerbestSatir& son = f.satir(L);
            son.DEGER -= artan;
            if (son.DEGER < Money()) {
                U = -son.DEGER;
                son.DEGER = Money();
            }
        }
    }
    const Money uygulanan = E - U;
    if (uygulanan > Money())
        f.FTILGI = (f.FTILGI + QStringLiteral("İNDİRİM: ") + defaultMoneyText(uygulanan)).left(FTILGIBoyu);
    FaturaToplamHesapla(f);
    if (U.isZero())
        return {Tur::Bilgi, QStringLiteral("İşlem tamamlandı"), true};
    return {Tur::Bilgi,
            QStringLiteral("İşlem tamamlandı fakat ") + defaultMoneyText(U)
                + QStringLiteral(" tutar için iskonto yapılacak yeterli İTH-13 kalemi bulunamadı! Lütfen kontrol ediniz."),
            true};
}

} // namespace kf
