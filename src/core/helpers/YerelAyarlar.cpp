#include "core/helpers/YerelAyarlar.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "platform/ProgramPaths.h"

namespace kf {
namespace {

QChar ilkAyirac(const QString& format, QChar yedek)
{
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    return yedek;
}

QChar ilkKarakter(const QString& s, QChar yedek) { return s.isEmpty() ? yedek : s.front(); }

bool turkce() { return QLocale().language() == QLocale::Turkish; }

} // namespace

QLocale ProgramYerelAyari()
{
    const QString ad = QSettings(configFilePath(), QSettings::IniFormat)
                           .value(QStringLiteral("Program/Locale"))
                           .toString()
                           .trimmed();
    // QLocale answers C for a name it does not know; only "C" itself means C.
    const QLocale yerel(ad);
    if (ad.isEmpty() || (yerel.language() == QLocale::C && ad != QStringLiteral("C")))
        return QLocale(QLocale::Turkish, QLocale::Turkey);
    return yerel;
}

void ProgramYerelAyariniUygula()
{
    const QLocale yerel = ProgramYerelAyari();
    QLocale::setDefault(yerel);
    // Qt's own dialogs (file dialog, message box buttons) speak the program's
    // language too, whatever the machine's: Qt's translations of that locale,
    // when they are installed (Debian: qt6-translations-l10n).
    static QTranslator* qtCevirisi = nullptr;
    if (!QCoreApplication::instance())
        return;
    if (qtCevirisi) {
        QCoreApplication::removeTranslator(qtCevirisi);
        delete qtCevirisi;
        qtCevirisi = nullptr;
    }
    auto* t = new QTranslator;
    if (t->load(yerel, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        qtCevirisi = t;
    } else {
        delete t;
    }
}

QChar ondalikAyiraci() { return ilkKarakter(QLocale().decimalPoint(), u'.'); }
QChar binlikAyiraci() { return ilkKarakter(QLocale().groupSeparator(), u','); }
QChar tarihAyiraci() { return ilkAyirac(kisaTarihFormati(), u'.'); }
QChar saatAyiraci() { return ilkAyirac(uzunSaatFormati(), u':'); }

QString kisaTarihFormati()
{
    return turkce() ? QStringLiteral("dd.MM.yyyy") : QLocale().dateFormat(QLocale::ShortFormat);
}

QString uzunSaatFormati()
{
    return turkce() ? QStringLiteral("HH:mm:ss") : QLocale().timeFormat(QLocale::LongFormat);
}

QString ParaBirimiBicimi()
{
    static const QString kTutar = QStringLiteral("###,###,###,###,###,##0.00");
    const QLocale yerel;
    const QString bir = yerel.toString(1.0, 'f', 2);
    auto kalip = [&](double ornek) {
        const QString metin = yerel.toCurrencyString(ornek, yerel.currencySymbol(), 2);
        const qsizetype i = metin.indexOf(bir);
        return i < 0 ? kTutar : metin.left(i) + kTutar + metin.mid(i + bir.size());
    };
    return kalip(1.0) + u';' + kalip(-1.0);
}

} // namespace kf
