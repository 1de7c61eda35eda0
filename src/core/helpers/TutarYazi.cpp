#include "core/helpers/TutarYazi.h"

#include <array>

namespace kf {
namespace {

const std::array<QString, 10>& birler()
{
    static const std::array<QString, 10> t{
        QString(), QStringLiteral(u"BİR"), QStringLiteral(u"İKİ"), QStringLiteral(u"ÜÇ"),
        QStringLiteral(u"DÖRT"), QStringLiteral(u"BEŞ"), QStringLiteral(u"ALTI"),
        QStringLiteral(u"YEDİ"), QStringLiteral(u"SEKİZ"), QStringLiteral(u"DOKUZ")};
    return t;
}

const std::array<QString, 10>& onlar()
{
    static const std::array<QString, 10> t{
        QString(), QStringLiteral(u"ON"), QStringLiteral(u"YİRMİ"), QStringLiteral(u"OTUZ"),
        QStringLiteral(u"KIRK"), QStringLiteral(u"ELLİ"), QStringLiteral(u"ALTMIŞ"),
        QStringLiteral(u"YETMİŞ"), QStringLiteral(u"SEKSEN"), QStringLiteral(u"DOKSAN")};
    return t;
}

const QString kYuz = QStringLiteral(u"YÜZ");

QString basamakYazi(int p, int d, int a1, int a2)
{
    const bool ucuSifir = d == 0 && a1 == 0 && a2 == 0;
    switch (p) {
    case 1: return birler()[d];
    case 2: case 5: case 8: case 11: case 14: return onlar()[d];
    case 3: case 6: case 9: case 12:
        if (d == 0) return {};
        return d == 1 ? kYuz : birler()[d] + kYuz;
    case 15: return d == 1 ? kYuz : birler()[d] + kYuz;
    case 4: {
        QString w = (d == 1 && a1 == 0 && a2 == 0) ? QString() : birler()[d];
        if (!ucuSifir) w += QStringLiteral(u"BİN");
        return w;
    }
    case 7: return birler()[d] + (ucuSifir ? QString() : QStringLiteral(u"MİLYON"));
    case 10: return birler()[d] + (ucuSifir ? QString() : QStringLiteral(u"MİLYAR"));
    case 13: return birler()[d] + QStringLiteral(u"TRİLYON");
    default: return {};
    }
}

enum class Doviz { TL, USD, EUR, Diger };

Doviz dovizTuru(const QString& kod)
{
    if (kod == u"YTL" || kod == u"TRY") return Doviz::TL;
    if (kod == u"USD") return Doviz::USD;
    if (kod == u"EUR") return Doviz::EUR;
    return Doviz::Diger;
}

} // namespace

QString SayiYazi(qint64 sayi)
{
    const bool eksi = sayi < 0;
    // Unsigned text so that the smallest value has a digit string too.
    const QString rakamlar = eksi ? QString::number(quint64(0) - quint64(sayi)) : QString::number(sayi);
    const int n = int(rakamlar.size());
    auto rakam = [&](int p) { return p <= n ? rakamlar.at(n - p).digitValue() : 0; };
    QString sonuc;
    for (int p = 1; p <= n && p <= 15; ++p)
        sonuc.prepend(basamakYazi(p, rakam(p), rakam(p + 1), rakam(p + 2)));
    if (eksi && !sonuc.isEmpty())
        sonuc.prepend(QStringLiteral(u"EKSİ"));
    return sonuc;
}

QString TutarYazi(bool tlEkle, Money tutar)
{
    QString s = SayiYazi(tutar.rounded(0).raw() / 10000);
    if (tlEkle)
        s += QStringLiteral(u" TL'dır.");
    return s;
}

QString TutarYaziDoviz(bool dovizEkle, const QString& dovizKodu, Money tutar)
{
    // Work on the magnitude in ten-thousandths: whole units and cents rounded half to even.
    const bool eksi = tutar.raw() < 0;
    const quint64 ham = eksi ? quint64(0) - quint64(tutar.raw()) : quint64(tutar.raw());
    quint64 tam = ham / 10000;
    const quint64 kesir = ham % 10000; // 0..9999 ten-thousandths
    quint64 kurus = kesir / 100;
    const quint64 kalan = kesir % 100;
    if (kalan > 50 || (kalan == 50 && (kurus % 2) == 1))
        ++kurus;
    if (kurus == 100) { // 0.995 and the like: a whole unit, no cents
        ++tam;
        kurus = 0;
    }

    QString s = SayiYazi(qint64(tam));
    if (eksi && (tam > 0 || kurus > 0))
        s.prepend(QStringLiteral(u"EKSİ"));
    const Doviz d = dovizTuru(dovizKodu);
    if (dovizEkle) {
        switch (d) {
        case Doviz::TL: s += QStringLiteral("  TL "); break;
        case Doviz::USD: s += QStringLiteral("  USD "); break;
        case Doviz::EUR: s += QStringLiteral("  EUR "); break;
        case Doviz::Diger: break;
        }
    }
    if (kurus > 0) {
        const QString kurusYazi = onlar()[kurus / 10] + birler()[kurus % 10];
        if (!kurusYazi.isEmpty() && d != Doviz::Diger) {
            if (dovizEkle) {
                s += QStringLiteral(" ve ") + kurusYazi;
                switch (d) {
                case Doviz::TL: s += QStringLiteral("  Kr"); break;
                case Doviz::USD: s += QStringLiteral("  Cent"); break;
                case Doviz::EUR: s += QStringLiteral("  EuroCent"); break;
                case Doviz::Diger: break;
                }
            } else {
                s += QStringLiteral(" ,  ") + kurusYazi;
            }
        }
    }
    if (dovizEkle)
        s += QStringLiteral(" dir");
    return s;
}

} // namespace kf
