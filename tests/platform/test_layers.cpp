// The include direction of the layers: a folder includes only folders below it,
// and each platform library only the Qt modules it links. Inside the reports
// the kinds stand between what they run on and the screen that lists them.
// The folders of business rules (and every folder named "rules", where each
// document kind keeps its own) reach no widget and no message box, through
// any header. Only the program's clock reads the machine's.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <functional>
#include <vector>

namespace test_layers {
namespace {

struct Katman {
    QString klasor;           // under src/
    QStringList kullanir;     // folders it may include besides its own
    QStringList qtModulleri;  // empty: every module
    QString ic;               // a folder inside a layer: that layer, which the folders outside it see whole
};

// The order inside the reports, lowest first: a folder includes the folders
// of the groups before its own. The engine; the request and the environment a
// kind runs in; the pieces several kinds share and the kinds that stand alone;
// the kinds built on them; the printed documents on the shared print frame;
// the report screen, which lists every kind. A new folder goes into a group
// here before it is used.
const std::vector<QStringList>& raporSirasi()
{
    static const std::vector<QStringList> s = {
        {"engine"},
        {"run"},
        {"margins", "lists", "statement", "expense", "docsearch"},
        {"document", "balance", "incomeexpense", "itemreport"},
        {"coverletter", "debitnote", "invoice", "receipt"},
        {"screen"},
    };
    return s;
}

// The layer order, lowest first. The platform's libraries have their own
// fences; every folder above them may use everything below it.
std::vector<Katman> katmanlar()
{
    std::vector<Katman> k = {
        {"platform", {}, {"QtCore", "QtSql"}, {}},
        {"platform/xml", {}, {"QtCore"}, {}},
        {"platform/soap", {"platform/xml"}, {"QtCore", "QtNetwork", "QtXml"}, {}},
        {"platform/ftp", {}, {"QtCore"}, {}},
        {"platform/ui", {"platform"}, {"QtCore", "QtSql", "QtGui", "QtWidgets"}, {}},
        {"integrator", {"platform", "platform/xml", "platform/soap"}, {"QtCore", "QtNetwork", "QtXml"}, {}},
    };
    QStringList alt = {"platform", "platform/xml", "platform/soap", "platform/ftp", "platform/ui", "integrator"};
    for (const char* ust : {"core", "invoicing", "einvoice", "documents", "reports", "export", "app"}) {
        k.push_back({QString::fromLatin1(ust), alt, {}, {}});
        alt << QString::fromLatin1(ust);
    }
    QStringList raporAlti;
    for (const Katman& l : k)
        if (l.klasor == u"reports")
            raporAlti = l.kullanir;
    for (const QStringList& grup : raporSirasi()) {
        for (const QString& klasor : grup)
            k.push_back({QStringLiteral("reports/") + klasor, raporAlti, {}, QStringLiteral("reports")});
        for (const QString& klasor : grup)
            raporAlti << QStringLiteral("reports/") + klasor;
    }
    return k;
}

// True when layer `kendi` may include a file of layer `hedef`: its own, one
// below it, or a folder inside a layer below it.
bool kullanabilir(const Katman& kendi, const Katman& hedef)
{
    if (&kendi == &hedef || kendi.kullanir.contains(hedef.klasor))
        return true;
    return !hedef.ic.isEmpty() && hedef.ic != kendi.ic && hedef.ic != kendi.klasor && kendi.kullanir.contains(hedef.ic);
}

// The layer a path under src/ belongs to: the longest folder that holds it.
const Katman* katmanBul(const std::vector<Katman>& k, const QString& yol)
{
    const Katman* bulunan = nullptr;
    for (const Katman& l : k)
        if (yol.startsWith(l.klasor + u'/') && (!bulunan || l.klasor.size() > bulunan->klasor.size()))
            bulunan = &l;
    return bulunan;
}

// The Qt module a header belongs to ("QWidget" and "QtWidgets/QWidget" are
// both QtWidgets); empty for a header that is not Qt's.
QString qtModulu(const QString& baslik)
{
    static const QDir kok(QStringLiteral(KF_QT_INCLUDE_DIR));
    if (baslik.startsWith(u"Qt")) {
        const QString ilk = baslik.section(u'/', 0, 0);
        if (kok.exists(ilk))
            return ilk;
    }
    static QHash<QString, QString> onbellek;
    if (const auto it = onbellek.constFind(baslik); it != onbellek.cend())
        return *it;
    QString modul;
    for (const QString& m : kok.entryList({QStringLiteral("Qt*")}, QDir::Dirs))
        if (QFileInfo::exists(kok.filePath(m + u'/' + baslik))) {
            modul = m;
            break;
        }
    onbellek.insert(baslik, modul);
    return modul;
}

// The includes of a file's text: the header and whether it was written in quotes.
QList<QPair<QString, bool>> baslikListesi(const QString& metin)
{
    static const QRegularExpression satir(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                          QRegularExpression::MultilineOption);
    QList<QPair<QString, bool>> v;
    for (auto it = satir.globalMatch(metin); it.hasNext();) {
        const auto m = it.next();
        v.push_back({m.captured(2), m.captured(1) == u"\""});
    }
    return v;
}

// What is wrong with the includes of one file (its path under src/).
QStringList katmanHatalari(const QString& dosya, const QString& metin)
{
    static const std::vector<Katman> k = katmanlar();
    const Katman* kendi = katmanBul(k, dosya);
    if (!kendi)
        return {};
    QStringList hatalar;
    for (const auto& [baslik, tirnakli] : baslikListesi(metin)) {
        if (tirnakli) {
            const Katman* hedef = katmanBul(k, baslik);
            if (hedef && !kullanabilir(*kendi, *hedef))
                hatalar << QStringLiteral("%1 includes %2 (%3 may not use %4)")
                               .arg(dosya, baslik, kendi->klasor, hedef->klasor);
            continue;
        }
        const QString modul = qtModulu(baslik);
        if (!modul.isEmpty() && !kendi->qtModulleri.isEmpty() && !kendi->qtModulleri.contains(modul))
            hatalar << QStringLiteral("%1 includes <%2> (%3 does not link %4)").arg(dosya, baslik, kendi->klasor, modul);
    }
    return hatalar;
}

// The folders of business rules: plain functions over values and datasets that
// tests call without a window. A document kind of the documents, reports and
// export layers keeps its rules in a folder of its own named "rules"
// (documents/debitnote/rules, documents/receipt/rules, reports/statement/rules …).
const char* const kKuralKlasorleri[] = {"core/numbering",   "core/dm",        "core/schema",
                                        "invoicing/totals", "invoicing/save", "invoicing/pricing",
                                        "invoicing/lines",  "einvoice/object"};

bool kuralDosyasi(const QString& dosya)
{
    for (const char* k : kKuralKlasorleri)
        if (dosya.startsWith(QLatin1String(k) + u'/'))
            return true;
    QStringList klasorler = dosya.split(u'/');
    klasorler.removeLast();
    return klasorler.contains(QStringLiteral("rules"));
}

// What a rule may not reach: the platform's user interface (widgets and the
// message layer) and Qt's widget modules.
bool kuralaYasak(const QString& baslik, bool tirnakli)
{
    if (tirnakli)
        return baslik.startsWith(QStringLiteral("platform/ui/"));
    const QString modul = qtModulu(baslik);
    return modul == u"QtWidgets" || modul == u"QtPrintSupport";
}

// The forbidden headers a rule file reaches, directly or through the headers
// of src/ it includes, each with the chain that reaches it. `oku` gives the
// text of a file under src/, a null string for one that is not there.
QStringList kuralHatalari(const QString& dosya, const std::function<QString(const QString&)>& oku)
{
    if (!kuralDosyasi(dosya))
        return {};
    QStringList hatalar;
    QSet<QString> gorulen{dosya};
    QList<QStringList> bekleyen{{dosya}};
    while (!bekleyen.isEmpty()) {
        const QStringList yol = bekleyen.takeFirst();
        const QString metin = oku(yol.last());
        for (const auto& [baslik, tirnakli] : baslikListesi(metin)) {
            if (kuralaYasak(baslik, tirnakli)) {
                hatalar << (QStringList(yol) << baslik).join(QStringLiteral(" -> "));
                continue;
            }
            if (tirnakli && !gorulen.contains(baslik) && !oku(baslik).isNull()) {
                gorulen.insert(baslik);
                bekleyen.push_back(QStringList(yol) << baslik);
            }
        }
    }
    return hatalar;
}

// The lines of a file (its path under src/) that read the machine's clock
// themselves. Only the program's clock does; everything else asks a Clock it
// was given, so a test that fixes a screen's clock fixes every date it shows
// and stores.
QStringList saatOkumalari(const QString& dosya, const QString& metin)
{
    static const QRegularExpression okuma(QStringLiteral(
        R"(\b(QDateTime::currentDateTime(UTC)?|QDate::currentDate|QTime::currentTime|QDateTime::current(M)?SecsSinceEpoch|)"
        R"(system_clock::now|std::time)\s*\()"));
    if (dosya == u"platform/Clock.cpp")
        return {};
    QStringList v;
    const QStringList satirlar = metin.split(u'\n');
    for (qsizetype i = 0; i < satirlar.size(); ++i)
        if (!satirlar[i].trimmed().startsWith(u"//") && okuma.match(satirlar[i]).hasMatch())
            v << QStringLiteral("%1:%2 reads the machine's clock").arg(dosya).arg(i + 1);
    return v;
}

TEST(Layers, IncludesThatGoUpTheOrderOrIntoAnUnlinkedModuleAreFound)
{
    struct Case {
        const char* file;
        const char* include;
        bool fault;
    };
    const Case cases[] = {
        {"platform/Dataset.cpp", "#include <QWidget>", true},
        {"platform/Dataset.cpp", "#include <QtWidgets/QLineEdit>", true},
        {"platform/Dataset.cpp", "#include <QNetworkReply>", true},
        {"platform/Dataset.cpp", "#include \"platform/ui/Messages.h\"", true},
        {"platform/Dataset.cpp", "#include \"platform/soap/SoapValue.h\"", true},
        {"platform/Dataset.cpp", "#include \"core/DM1.h\"", true},
        {"platform/Dataset.cpp", "#include <QSqlQuery>", false},
        {"platform/Dataset.cpp", "#include <sqlite3.h>", false},
        {"platform/soap/SoapReader.cpp", "#include \"platform/Money.h\"", true},
        {"platform/soap/SoapReader.cpp", "#include <QXmlStreamReader>", false},
        {"platform/ui/Binder.cpp", "#include \"platform/Dataset.h\"", false},
        {"platform/ui/Binder.cpp", "#include <QLineEdit>", false},
        {"integrator/service/X.cpp", "#include <QWidget>", true},
        {"integrator/service/X.cpp", "#include \"core/DM1.h\"", true},
        {"core/numbering/X.cpp", "#include \"invoicing/Fatura.h\"", true},
        {"core/numbering/X.cpp", "#include \"platform/ui/Messages.h\"", false},
        {"reports/X.cpp", "#include \"documents/Y.h\"", false},
        // Inside the reports: the kinds under the screen, over what they run on.
        {"reports/statement/X.cpp", "#include \"documents/Y.h\"", false},
        {"reports/statement/X.cpp", "#include \"reports/run/RaporOrtami.h\"", false},
        {"reports/statement/rules/X.cpp", "#include \"reports/engine/Report.h\"", false},
        {"reports/balance/X.cpp", "#include \"reports/statement/Y.h\"", false},
        {"reports/statement/X.cpp", "#include \"reports/screen/TfrmRaporlar.h\"", true},
        {"reports/statement/X.cpp", "#include \"reports/balance/Y.h\"", true},
        {"reports/statement/X.cpp", "#include \"reports/lists/Y.h\"", true},
        {"reports/run/X.cpp", "#include \"reports/lists/Y.h\"", true},
        {"reports/engine/X.cpp", "#include \"reports/run/Y.h\"", true},
        {"reports/screen/X.cpp", "#include \"reports/balance/Y.h\"", false},
        {"reports/newkind/X.cpp", "#include \"reports/engine/Report.h\"", true},
        {"export/X.cpp", "#include \"reports/screen/Y.h\"", false},
        {"documents/X.cpp", "#include \"reports/run/Y.h\"", true},
        {"documents/X.cpp", "#include \"reports/Y.h\"", true},
        {"app/main.cpp", "#include \"export/Y.h\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!katmanHatalari(QString::fromLatin1(c.file), QString::fromLatin1(c.include)).isEmpty(), c.fault)
                << c.file << " " << c.include;
}

TEST(Layers, RulesReachNoWidgetOrMessageBoxThroughAnyHeader)
{
    const QHash<QString, QString> agac = {
        {"core/helpers/Ekran.h", "#include <QWidget>"},
        {"core/helpers/Mesaj.h", "#include \"platform/ui/Messages.h\""},
        {"core/helpers/Duz.h", "#include <QString>\n#include \"platform/Money.h\""},
        {"core/helpers/Araci.h", "#include \"core/helpers/Ekran.h\""},
    };
    struct Case {
        const char* file;
        const char* include;
        bool fault;
    };
    const Case cases[] = {
        {"core/numbering/X.cpp", "#include <QLineEdit>", true},
        {"core/numbering/X.cpp", "#include <QPrinter>", true},
        {"core/numbering/X.cpp", "#include \"platform/ui/Messages.h\"", true},
        {"invoicing/save/X.cpp", "#include \"core/helpers/Araci.h\"", true},  // through two headers
        {"einvoice/object/X.h", "#include \"core/helpers/Mesaj.h\"", true},
        {"invoicing/totals/X.cpp", "#include \"core/helpers/Duz.h\"", false},
        {"invoicing/totals/X.cpp", "#include <QDateTime>", false},
        // Rule folders that the document kinds add later are fenced already.
        {"documents/debitnote/rules/X.cpp", "#include \"core/helpers/Araci.h\"", true},
        {"reports/statement/rules/X.cpp", "#include <QWidget>", true},
        {"export/rules/X.cpp", "#include \"platform/ui/Command.h\"", true},
        // Screens may.
        {"documents/debitnote/TfrmDekont.cpp", "#include <QWidget>", false},
        {"invoicing/screen/X.cpp", "#include \"core/helpers/Araci.h\"", false},
    };
    for (const Case& c : cases) {
        const QString dosya = QString::fromLatin1(c.file);
        auto oku = [&](const QString& yol) {
            return yol == dosya ? QString::fromLatin1(c.include) : agac.value(yol, QString());
        };
        EXPECT_EQ(!kuralHatalari(dosya, oku).isEmpty(), c.fault) << c.file << " " << c.include;
    }
}

TEST(Layers, ClockReadsOutsideTheProgramsClockAreFound)
{
    struct Case {
        const char* file;
        const char* text;
        bool fault;
    };
    const Case cases[] = {
        {"documents/X.cpp", "const QDate d = QDate::currentDate();", true},
        {"reports/X.cpp", "  now_ = QDateTime::currentDateTime ();", true},
        {"core/X.cpp", "return QTime::currentTime();", true},
        {"core/X.cpp", "auto t = std::chrono::system_clock::now();", true},
        {"core/X.cpp", "// w.setDate(QDate::currentDate());", false},
        {"core/X.cpp", "const QDate d = Saat.today();", false},
        {"platform/Clock.cpp", "return QDateTime::currentDateTime();", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!saatOkumalari(QString::fromLatin1(c.file), QString::fromLatin1(c.text)).isEmpty(), c.fault)
            << c.file << " " << c.text;
}

TEST(Layers, TheTreeKeepsItsLayers)
{
    const QDir src(QStringLiteral(KF_SOURCE_DIR "/src"));
    QStringList hatalar;
    int dosyalar = 0;
    for (QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString yol = it.next();
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
        const QString metin = QString::fromUtf8(f.readAll());
        hatalar << katmanHatalari(src.relativeFilePath(yol), metin);
        hatalar << saatOkumalari(src.relativeFilePath(yol), metin);
        hatalar << kuralHatalari(src.relativeFilePath(yol), [&src](const QString& baslik) {
            QFile h(src.filePath(baslik));
            return h.open(QIODevice::ReadOnly) ? QString::fromUtf8(h.readAll()) : QString();
        });
        ++dosyalar;
    }
    EXPECT_GT(dosyalar, 0);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(u'\n').toStdString();
}

} // namespace
} // namespace test_layers
