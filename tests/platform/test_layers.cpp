// The include direction of the layers: a folder includes only folders below it,
// and each platform library only the Qt modules it links.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace {

struct Katman {
    QString klasor;           // under src/
    QStringList kullanir;     // folders it may include besides its own
    QStringList qtModulleri;  // empty: every module
};

// The layer order, lowest first. The platform's three libraries have their own
// fences; every folder above them may use everything below it.
std::vector<Katman> katmanlar()
{
    std::vector<Katman> k = {
        {"platform", {}, {"QtCore", "QtSql"}},
        {"platform/soap", {}, {"QtCore", "QtNetwork", "QtXml"}},
        {"platform/ui", {"platform"}, {"QtCore", "QtSql", "QtGui", "QtWidgets"}},
        {"integrator", {"platform", "platform/soap"}, {"QtCore", "QtNetwork", "QtXml"}},
    };
    QStringList alt = {"platform", "platform/soap", "platform/ui", "integrator"};
    for (const char* ust : {"core", "invoicing", "einvoice", "documents", "reports", "export", "app"}) {
        k.push_back({QString::fromLatin1(ust), alt, {}});
        alt << QString::fromLatin1(ust);
    }
    return k;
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

// What is wrong with the includes of one file (its path under src/).
QStringList katmanHatalari(const QString& dosya, const QString& metin)
{
    static const std::vector<Katman> k = katmanlar();
    const Katman* kendi = katmanBul(k, dosya);
    if (!kendi)
        return {};
    static const QRegularExpression satir(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                          QRegularExpression::MultilineOption);
    QStringList hatalar;
    for (auto it = satir.globalMatch(metin); it.hasNext();) {
        const auto m = it.next();
        const QString baslik = m.captured(2);
        if (m.captured(1) == u"\"") {
            const Katman* hedef = katmanBul(k, baslik);
            if (hedef && hedef != kendi && !kendi->kullanir.contains(hedef->klasor))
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
        {"documents/X.cpp", "#include \"reports/Y.h\"", true},
        {"app/main.cpp", "#include \"export/Y.h\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!katmanHatalari(QString::fromLatin1(c.file), QString::fromLatin1(c.include)).isEmpty(), c.fault)
                << c.file << " " << c.include;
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
        hatalar << katmanHatalari(src.relativeFilePath(yol), QString::fromUtf8(f.readAll()));
        ++dosyalar;
    }
    EXPECT_GT(dosyalar, 0);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(u'\n').toStdString();
}

} // namespace
