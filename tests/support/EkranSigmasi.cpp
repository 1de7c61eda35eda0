#include "EkranSigmasi.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/MoneyText.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EditRoom.h"
#include "platform/ui/MoneyEdit.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace kf::test {

namespace {

// Texts longer than this scroll in their edit by design (addresses, notes).
constexpr int kMetinSiniri = 40;

const CatalogueColumn* sutunu(Dataset& ds, const Field& f)
{
    if (!ds.connection() || ds.updateTable().isEmpty())
        return nullptr;
    for (const CatalogueColumn& c : ds.connection()->catalogueColumns(ds.updateTable()))
        if (c.name.compare(f.name(), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Capitals as codes and names are typed, repeated to the length.
QString buyukHarfler(int uzunluk)
{
    static const QString ornek = QStringLiteral("ŞİĞÜÖÇABCDEFGHIJKLMNOPRSTUVYZ");
    QString s;
    for (int i = 0; i < uzunluk; ++i)
        s += ornek[i % ornek.size()];
    return s;
}

QString tamSayi(const QString& tur)
{
    const QString t = tur.toLower();
    if (t.startsWith(u"bigint"))
        return QStringLiteral("9223372036854775807");
    if (t.startsWith(u"smallint"))
        return QStringLiteral("32767");
    if (t.startsWith(u"tinyint"))
        return QStringLiteral("255");
    return QStringLiteral("2147483647");
}

// The part of the widget's width its ancestors leave visible (a page wider
// than its scroll area hides what lies beyond the edge).
int gorunenGenislik(QWidget* w, QWidget* pencere)
{
    int sol = w->mapTo(pencere, QPoint(0, 0)).x();
    int sag = sol + w->width();
    for (QWidget* u = w->parentWidget(); u; u = u->parentWidget()) {
        const int x = u == pencere ? 0 : u->mapTo(pencere, QPoint(0, 0)).x();
        sol = std::max(sol, x);
        sag = std::min(sag, x + u->width());
        if (u == pencere)
            break;
    }
    return std::max(0, sag - sol);
}

QString pencereAdi(QWidget* pencere)
{
    const QString baslik = pencere->windowTitle();
    return QString::fromLatin1(pencere->metaObject()->className()) +
           (baslik.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(baslik));
}

} // namespace

QString enUzunDeger(QLineEdit* edit, QWidget* pencere, int metinSiniri)
{
    Binder* baglayan = nullptr;
    Field* alan = nullptr;
    for (Binder* b : pencere->findChildren<Binder*>())
        if (Field* f = b->fieldOf(edit)) {
            baglayan = b;
            alan = f;
            break;
        }
    const CatalogueColumn* sutun = alan ? sutunu(baglayan->dataset(), *alan) : nullptr;
    if (auto* tutar = qobject_cast<MoneyEdit*>(edit)) {
        if (sutun && sutun->precision > 0)
            return moneyToLocaleText(largestMoney(sutun->precision, sutun->scale), tutar->decimals());
        return moneyToLocaleText(largestMoney(0, tutar->decimals()), tutar->decimals());
    }
    if (auto* tarih = qobject_cast<DateEdit*>(edit))
        return tarih->withTime() ? QStringLiteral("28.08.2088 08:08:08") : QStringLiteral("28.08.2088");
    if (!alan)
        return {};
    const QString tur = sutun ? sutun->declaredType : QString();
    switch (alan->type()) {
    case FieldType::Integer:
        return tamSayi(tur);
    case FieldType::String: {
        // The field's size is the column's characters on every server (a
        // catalogue may count bytes).
        const int uzunluk = alan->size() > 0 ? alan->size() : sutun ? sutun->length : 0;
        if (uzunluk <= 0 || uzunluk > metinSiniri)
            return {};
        return buyukHarfler(uzunluk);
    }
    default:
        return {};
    }
}

QStringList sigmayanlar(QWidget* pencere, bool metinler)
{
    QStringList hatalar;
    const QString ad = pencereAdi(pencere);
    const QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran->availableGeometry();
    const QRect cerceve = pencere->frameGeometry();
    if (!metinler && !alan.contains(cerceve))
        hatalar << QStringLiteral("%1: pencere %2×%3+%4+%5, ekran %6×%7")
                       .arg(ad)
                       .arg(cerceve.width())
                       .arg(cerceve.height())
                       .arg(cerceve.x())
                       .arg(cerceve.y())
                       .arg(alan.width())
                       .arg(alan.height());
    for (QLineEdit* e : pencere->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(pencere) || e->echoMode() != QLineEdit::Normal)
            continue;
        const QString deger = enUzunDeger(e, pencere, kMetinSiniri);
        // Numbers, amounts and dates start with a digit; texts with a letter.
        if (deger.isEmpty() || deger.at(0).isDigit() == metinler)
            continue;
        const int gereken = widthToShow(e, deger);
        const int olan = std::min(e->width(), gorunenGenislik(e, pencere));
        if (olan < gereken)
            hatalar << QStringLiteral("%1: %2 %3 px gösteriyor, \"%4\" %5 px ister")
                           .arg(ad, e->objectName().isEmpty() ? QStringLiteral("(adsız)") : e->objectName())
                           .arg(olan)
                           .arg(deger)
                           .arg(gereken);
    }
    return hatalar;
}

} // namespace kf::test
