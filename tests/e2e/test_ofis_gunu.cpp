// The office's day. On the demo office without its documents, a clerk works
// from the main window as the program runs it (every screen the program
// registers): a new firm in the address book, then each kind of document
// through its own screen and save button with only what a clerk must fill.
// Then every report of the report screen for that firm and day, the export
// package and the workbook export: each document where it belongs with its
// amount, each total the sum of the documents it covers, the figures written
// here from the documents' own amounts. Then the day is reopened (a document
// changed, one cancelled, one deleted) and the reports follow.
#include "Bekle.h"
#include "DemoVeritabani.h"
#include "GirisYazici.h"
#include "ModalEkran.h"

#include "app/kayit/ProgramEkranlari.h"
#include "core/DM1.h"
#include "core/address/TfrmAdres.h"
#include "core/address/TfrmAdresGir.h"
#include "core/login/TfrmLogon.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/picklist/TfrmSecim.h"
#include "core/settings/SabitleriYukle.h"
#include "documents/debitnote/TfrmDekont.h"
#include "documents/debitnote/lines/TfrmDekontDetay.h"
#include "documents/receipt/MakbuzDetay.h"
#include "documents/receipt/TfrmFaturaSec.h"
#include "documents/receipt/TfrmTahsilMakbuzu.h"
#include "documents/receipt/TfrmTediye.h"
#include "documents/expense/TfrmGiderFaturasi.h"
#include "documents/expense/TfrmGiderFisi.h"
#include "documents/voucher/TfrmOdemeMakbuzu.h"
#include "documents/voucher/TfrmOdemeMakbuzuDetail.h"
#include "documents/voucher/TfrmVirman.h"
#include "core/sidetables/KodSecimEkrani.h"
#include "einvoice/send/TfrmeFaturaGonderimOnay.h"
#include "einvoice/status/TfrmProgressWait.h"
#include "invoicing/newinvoice/TfrmFaturaTipiBelirle.h"
#include "invoicing/dialogs/RadioGrubu.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Decimal.h"
#include "platform/Money.h"
#include "platform/Rounding.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"
#include "core/workbook/CalismaKitabiAcici.h"
#include "core/workbook/XlsxOkuyucu.h"
#include "export/dialog/TfrmVeriCikar.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/itemreport/TfrmFaturaKalemRapor.h"
#include "reports/screen/GelirGiderSekmesi.h"
#include "reports/screen/GiderSekmesi.h"
#include "reports/screen/TfrmRaporlar.h"
#include "standin/IntegratorStandin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace test_ofis_gunu {
using namespace kf;
using namespace kf::test;

namespace {

// A report as the preview showed it: each printed line's texts from left to right.
struct Rapor {
    QString baslik;
    QList<QStringList> satirlar;

    // The first line holding every one of `parcalar` (each a whole text of it).
    const QStringList* satir(const QStringList& parcalar) const
    {
        for (const QStringList& s : satirlar)
            if (std::all_of(parcalar.begin(), parcalar.end(), [&](const QString& p) { return s.contains(p); }))
                return &s;
        return nullptr;
    }
    bool var(const QString& metin) const { return satir({metin}) != nullptr; }
    // Whether a line holds exactly these texts.
    bool tamSatir(const QStringList& metinler) const { return satirlar.contains(metinler); }
    QString metin() const
    {
        QStringList v;
        for (const QStringList& s : satirlar)
            v << s.join(QStringLiteral(" | "));
        return baslik + u'\n' + v.join(u'\n');
    }
};

// The previews that open while it lives: each prepared whole, read and closed.
class Onizlemeler {
public:
    Onizlemeler()
    {
        report::PreviewWindow::onOpen = [this](report::PreviewWindow& w) {
            w.finishPreparing();
            const report::PageModel& m = w.model();
            Rapor r{m.title, {}};
            for (int p = 0; p < m.pageCount(); ++p) {
                // Texts on one baseline (to a tenth of a millimetre) make a line.
                std::map<qint64, std::map<double, QString>> satirlar;
                for (const report::Primitive& i : m.page(p).items)
                    if (i.type == report::Primitive::Type::Text && !i.text.trimmed().isEmpty()) {
                        QString& t = satirlar[qRound64(i.rect.bottom() * 10)][i.rect.left()];
                        t = t.isEmpty() ? i.text.trimmed() : t + u' ' + i.text.trimmed();
                    }
                for (const auto& [y, satir] : satirlar) {
                    QStringList s;
                    for (const auto& [x, t] : satir)
                        s << t;
                    r.satirlar << s;
                }
            }
            acilan << r;
            w.reject();
        };
    }
    ~Onizlemeler() { report::PreviewWindow::onOpen = nullptr; }
    QList<Rapor> acilan;
};

Money para(const char* tutar) { return *Money::parse(QString::fromLatin1(tutar)); }

// An amount as the reports print it ("1.234,56") and as a clerk types it ("1234,56").
QString yazili(const Money& m) { return QLocale(QLocale::Turkish).toString(m.toDouble(), 'f', 2); }
QString tutarYazisi(const Money& m) { return m.toString(2).replace(u'.', u','); }
// An amount as a workbook's number cell holds it: "1180", "95.5".
QString kitapSayisi(const Money& m)
{
    QString s = m.toString(2);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

// Keys as a clerk types them, Turkish letters too (Qt Test's own key
// clicks know only ASCII).
void tusla(QWidget* w, const QString& metin)
{
    for (const QChar c : metin) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QApplication::sendEvent(w, &birak);
    }
}

// A text typed into an edit over what it held, then Tab.
void yaz(QWidget* w, const QString& metin)
{
    auto* e = qobject_cast<QLineEdit*>(w);
    ASSERT_TRUE(e) << (w ? w->objectName().toStdString() : std::string("no edit"));
    // The window the clerk types in is the active one: leaving a field is
    // what recomputes the totals.
    e->window()->activateWindow();
    QApplication::setActiveWindow(e->window());
    e->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    e->selectAll();
    tusla(e, metin);
    QTest::keyClick(e, Qt::Key_Tab);
}

// The visible edit of a column on a screen: the one its binder binds to the
// column, else the one named after it.
QWidget* alan(QWidget& ekran, const QString& sutun)
{
    const auto* belge = qobject_cast<DocumentScreen*>(&ekran);
    for (QWidget* w : ekran.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ekran))
            continue;
        const Field* f = belge && belge->binder() ? belge->binder()->fieldOf(w) : nullptr;
        if ((f && f->name().compare(sutun, Qt::CaseInsensitive) == 0) || w->objectName() == sutun ||
            w->objectName() == QStringLiteral("DB") + sutun)
            return w;
    }
    ADD_FAILURE() << "no field " << sutun.toStdString() << " on " << ekran.metaObject()->className();
    return nullptr;
}

// Runs `ac`, which shows the modal screen T; `is` works on it and closes it.
// Fails (instead of hanging) when the screen does not show.
template <class T>
void ekranda(const std::function<void()>& ac, const std::function<void(T&)>& is)
{
    bool goruldu = false;
    modalda<T>([&goruldu, is](T& e) {
        goruldu = true;
        QApplication::processEvents();
        is(e);
    });
    ac();
    EXPECT_TRUE(goruldu) << T::staticMetaObject.className() << " did not show";
}

// Selects the first row of a grid that shows `metin` in one of its columns.
void satiriSec(QTableView* grid, const QString& metin)
{
    QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString().trimmed() == metin) {
                grid->setCurrentIndex(m->index(r, c));
                grid->selectRow(r);
                return;
            }
    ADD_FAILURE() << "no row shows " << metin.toStdString();
}

// The pick list that `ac` opens: the row whose name holds `aranan` is chosen.
void sec(const std::function<void()>& ac, const QString& aranan)
{
    ekranda<TfrmSecim>(ac, [aranan](TfrmSecim& s) {
        s.addanAra()->click();
        s.icerisindeAra()->setChecked(true);
        s.aramaEdit()->setFocus();
        tusla(s.aramaEdit(), aranan);
        s.arastirDugmesi()->click();
        s.tamamDugmesi()->click();
        if (s.isVisible())
            s.reject();
    });
}

const QString kFirma = QStringLiteral("GÜNEŞ LOJİSTİK VE DIŞ TİCARET A.Ş.");
const QString kFirmaVkn = QStringLiteral("4840847211");
const QString kEtiket = QStringLiteral("urn:mail:defaultpk@gunes.com.tr");
// A supplier whose name takes all sixty letters its column holds.
const QString kTedarikci = QStringLiteral("EGE ANTREPO LOJİSTİK VE GÜMRÜKLEME HİZMETLERİ TİC. LTD. ŞTİ.");

// The day's documents as the clerk typed them; the expected figures of every
// report are worked out from these and nothing else.
struct Gun {
    int kdv = 0; // the office's VAT rate, which every new invoice takes
    Money kagit = para("1000.00"), efatura = para("2000.00"), earsiv = para("300.00"); // net amounts
    Money dekontSatir1 = para("450.00"), dekontSatir2 = para("250.00");
    Money tahsil = para("1180.00"), tediye = para("95.50"), odeme = para("640.00"), virman = para("75.25");
    Money giderFaturasi = para("500.00"), giderFisi = para("120.00");
    static constexpr int kGiderFaturasiKdv = 20, kGiderFisiKdv = 10;
    bool kagitIptal = false, tediyeSilindi = false;

    Money kdvi(Money net) const { return net.percent(Decimal::fromInt(kdv), Cents); }
    Money toplam(Money net) const { return net + kdvi(net); }
    Money dekont() const { return dekontSatir1 + dekontSatir2; }
    Money kagitSayilan(Money m) const { return kagitIptal ? Money() : m; }
    Money tediyeSayilan() const { return tediyeSilindi ? Money() : tediye; }
    Money giderFaturasiKdv() const { return giderFaturasi.percent(Decimal::fromInt(kGiderFaturasiKdv), Cents); }
    Money giderFisiKdv() const { return giderFisi.percent(Decimal::fromInt(kGiderFisiKdv), Cents); }
    // The firm's debits and credits in its statement and the balance list.
    Money firmaBorc() const { return dekont() + kagitSayilan(toplam(kagit)) + toplam(efatura) + virman + tediyeSayilan(); }
    Money firmaAlacak() const { return tahsil; }
};

// Numbers of the day's documents as the screens showed them.
struct Numaralar {
    QString kagit, efatura, earsiv, dekont, tahsil, tediye, odeme, virman;
};

class OfisGunu : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ProgramEkranlariniKaydet(); }

    void SetUp() override
    {
        ASSERT_TRUE(ofis.kuruldu());
        // A new office's first day: the demo's address book, customs files,
        // settings and code tables, none of its documents.
        for (const char* tablo :
             {"FTFIRMAREFERANS", "FTPROJEKODU", "FTFATURAEK", "FTFATURA", "USTYAZI", "FTDEKONTDETAIL", "FTDPROJEKODU",
              "FTDFIRMAREFERANS", "FTDEKONT", "FTTAHSILMAKBUZUDETAIL", "FTTAHSILMAKBUZU", "FTTEDIYEMAKBUZUDETAIL",
              "FTTEDIYEMAKBUZU", "FTODEMEMAKBUZUDETAIL", "FTODEMEMAKBUZU", "FTVIRMAN", "FTGIDERFATURASI", "FTGIDERFISI"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
        // Its integrator is the stand-in.
        ASSERT_TRUE(entegrator.baslat());
        entegrator.hesapEkle(QStringLiteral("ofis"), QStringLiteral("gizli"));
        entegrator.etiketleriAyarla(kFirmaVkn, {kEtiket});
        db().exec(QStringLiteral("UPDATE FTSABIT SET EFATURATURKKEPSERVICEURL = :U, EFATURAUSERNAMETKEP = 'ofis', "
                                 "EFATURAPASSWORDTKEP = 'gizli'"),
                  {{QStringLiteral("U"), entegrator.adres().toString()}});
        SabitleriYukle();
        einvoice::TfrmProgressWait::VarsayilanAraligiAyarla(5);

        w = std::make_unique<TfrmMain>(ofis.dm());
        GirisiYaz(QStringLiteral("demo"), QStringLiteral("x"));
        ASSERT_TRUE(w->FormCreate()) << mesajlar.shown().join('|').toStdString();
        w->show();
    }

    void TearDown() override
    {
        AliciEtiketSorgulariniBekle();
        QCoreApplication::processEvents();
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        w.reset();
        einvoice::TfrmProgressWait::VarsayilanAraligiAyarla(2000);
    }

    Connection& db() { return ofis.db(); }
    // The day the documents are written on, as the report screen takes it.
    const QString gun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    TDM1& dm() { return ofis.dm(); }
    qint64 firmaId()
    {
        return db().scalar(QStringLiteral("SELECT ADRESID FROM ADRES WHERE ADI = :A"), {{QStringLiteral("A"), kFirma}})
            .toLongLong();
    }

    qint64 tedarikciId()
    {
        return db().scalar(QStringLiteral("SELECT ADRESID FROM ADRES WHERE ADI = :A"), {{QStringLiteral("A"), kTedarikci}})
            .toLongLong();
    }

    // ---- the clerk's steps -----------------------------------------------------------

    void yeniFirma()
    {
        dm().SecilenAdresTipi = 0;
        dm().AdresGirID = 0;
        ekranda<TfrmAdres>(
            [] {
                QVariantMap a;
                ScreenRegistry::instance().open(QStringLiteral("TfrmAdres"), nullptr, a);
            },
            [this](TfrmAdres& liste) {
                ekranda<TfrmAdresGir>([&] { liste.YeniDugmesi->click(); },
                                      [](TfrmAdresGir& f) {
                                          yaz(f.kutu(QStringLiteral("ADI")), kFirma);
                                          yaz(f.kutu(QStringLiteral("VERGINO")), kFirmaVkn);
                                          f.KaydetDugmesi->click();
                                          if (f.isVisible())
                                              f.KapatDugmesi->click();
                                      });
                liste.KapatDugmesi->click();
            });
    }

    void yeniBas(Liste l) { w->Panel(l)->YeniDugmesi->click(); }

    // The report screen from the main window's menu; `is` works on it and
    // closes nothing. Answers the previews its reports opened.
    QList<Rapor> raporEkrani(const std::function<void(TfrmRaporlar&)>& is)
    {
        Onizlemeler o;
        ekranda<TfrmRaporlar>([&] { komut(QStringLiteral("&Fatura,Makbuz,Dekont Raporları...")); },
                              [&](TfrmRaporlar& r) {
                                  is(r);
                                  r.BitBtn2->click();
                              });
        return o.acilan;
    }

    // Report kind `tur` of the first tab chosen for the day, the firm when given.
    void ilkSekmeyiDoldur(TfrmRaporlar& r, int tur, const QString& firma)
    {
        r.RadioGroup1Items->button(tur)->click();
        // The clerk types the day into both boxes of the period.
        for (DateEdit* kutu : {r.DateTimePicker1, r.DateTimePicker2}) {
            QApplication::setActiveWindow(&r);
            kutu->setFocus();
            QTest::keyClick(kutu, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(kutu, gun);
        }
        if (!firma.isEmpty())
            sec([&] { r.Button1->click(); }, firma);
    }

    // One report of the first tab for the day: kind `tur`, the firm when given.
    Rapor ilkSekme(int tur, const QString& firma = {})
    {
        const QList<Rapor> v = raporEkrani([&](TfrmRaporlar& r) {
            ilkSekmeyiDoldur(r, tur, firma);
            r.BitBtn1->click();
        });
        EXPECT_EQ(v.size(), 1) << "report " << tur;
        return v.value(0);
    }

    // The same report written with "Excel'e Çıkart" to the file the clerk
    // names: its lines, each split at its tabs.
    QList<QStringList> ilkSekmeDosyasi(int tur, const QString& firma)
    {
        const QString yol = klasor.filePath(QStringLiteral("rapor.xls"));
        QFile::remove(yol);
        EXPECT_TRUE(raporEkrani([&](TfrmRaporlar& r) {
                        ilkSekmeyiDoldur(r, tur, firma);
                        r.ChkExcel->setChecked(true);
                        r.KaydedilecekDosyaSec = [yol](const QString&) { return yol; };
                        r.BitBtn1->click();
                    }).isEmpty()) << "a file, no preview";
        QFile dosya(yol);
        EXPECT_TRUE(dosya.open(QIODevice::ReadOnly)) << "report " << tur;
        QList<QStringList> satirlar;
        for (const QString& s : QString::fromUtf8(dosya.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            satirlar << s.split(u'\t');
        return satirlar;
    }

    // The item report for the day: its grid as shown (captions, then each
    // invoice's line) and the workbook it saves.
    struct KalemRaporu {
        QList<QStringList> grid;
        std::optional<XlsxSayfasi> kitap;
    };
    KalemRaporu kalemRaporu()
    {
        KalemRaporu k;
        KayitliCalismaKitabiAcici acici;
        raporEkrani([&](TfrmRaporlar& r) {
            r.RadioGroup1Items->button(8)->click();
            ekranda<TfrmFaturaKalemRapor>([&] { r.BitBtn1->click(); }, [&](TfrmFaturaKalemRapor& f) {
                QAbstractItemModel* m = f.cxGrid1->model();
                QStringList basliklar;
                for (int c = 0; c < m->columnCount(); ++c)
                    basliklar << m->headerData(c, Qt::Horizontal).toString();
                k.grid << basliklar;
                for (int r = 0; r < m->rowCount(); ++r) {
                    QStringList satir;
                    for (int c = 0; c < m->columnCount(); ++c) {
                        const QModelIndex i = m->index(r, c);
                        (void)bekle([&] { return i.data().isValid(); });
                        satir << i.data().toString();
                    }
                    k.grid << satir;
                }
                const QString dosya = klasor.filePath(QStringLiteral("kalemler.xlsx"));
                f.KaydedilecekDosyaSec = [dosya](const QString&) { return dosya; };
                f.BitBtn1->click();
                k.kitap = XlsxOku(dosya);
                f.BitBtn2->click();
            });
        });
        return k;
    }

    // The expense tab for this month: report kind `tur` of its three.
    Rapor giderRaporu(int tur)
    {
        const QList<Rapor> v = raporEkrani([&](TfrmRaporlar& r) {
            r.PageControl1->setCurrentIndex(1);
            GiderSekmesi& g = GiderSekmesiBul(r);
            g.RadioGroup2Items->button(tur)->click();
            r.BitBtn3->click();
        });
        EXPECT_EQ(v.size(), 1) << "expense report " << tur;
        return v.value(0);
    }

    // The income/expense tab for this month: detailed (0) or summary (1).
    Rapor gelirGiderRaporu(int tur)
    {
        const QList<Rapor> v = raporEkrani([&](TfrmRaporlar& r) {
            r.PageControl1->setCurrentIndex(2);
            auto* s = static_cast<GelirGiderSekmesi*>(r.findChild<QWidget*>(QStringLiteral("GelirGiderSekmesi")));
            s->RadioGroup3Items->button(tur)->click();
            r.BitBtn4->click();
        });
        EXPECT_EQ(v.size(), 1) << "income/expense report " << tur;
        return v.value(0);
    }

    // A document's number as stored (the screens showed it).
    QString belgeNo(const char* tablo, const char* sutun, const char* anahtar, qint64 id)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :I")
                               .arg(QLatin1String(sutun), QLatin1String(tablo), QLatin1String(anahtar)),
                           {{QStringLiteral("I"), id}})
            .toString();
    }

    struct YazilanSatir {
        const char* tablo;
        const char* anahtar;
        qint64 id;
    };
    // No row the day wrote leaves empty a column that a report, list or
    // export filters or groups on with a value: such a row would be dropped
    // or put in the wrong place. (An invoice's e-invoice status counts only
    // for an invoice of the integrator.)
    void filtreSutunlariDolu(const QList<YazilanSatir>& satirlar)
    {
        static const std::map<QString, QStringList> kSutunlar = {
            {"FTFATURA", {"FTADRESID", "FTFATURATARIHI", "FTLIRATURU", "FTIPTAL", "FTKAPALI", "EFATURATYPE",
                          "EFATURASERVICE", "EFATURASTATUS"}},
            {"FTDEKONT", {"FTDFIRMA", "FTDTARIH", "FTDLIRATURU", "FTDIPTAL", "FTDKAPALI"}},
            {"FTTAHSILMAKBUZU", {"FTTMFIRMA", "FTTAHSILMAKBUZUTARIHI", "FTTMLIRATURU", "FTTAHSILTURU"}},
            {"FTTEDIYEMAKBUZU", {"FTTDFIRMA", "FTTEDIYEMAKBUZUTARIHI", "FTTDLIRATURU"}},
            {"FTODEMEMAKBUZU", {"ADRESID", "TARIHI"}},
            {"FTVIRMAN", {"FTVAKTARANFIRMAID", "FTVAKTARILANFIRMAID", "FTVTARIH", "FTVLIRATURU"}},
            {"FTGIDERFATURASI", {"ADRESID", "FATURATARIHI", "KAPALI", "GIDERTURU"}},
            {"FTGIDERFISI", {"FISTARIHI", "FISTURU"}},
            {"ADRES", {"ADRESSAHIBICINSI", "IPTAL"}},
        };
        for (const YazilanSatir& y : satirlar)
            for (const QString& sutun : kSutunlar.at(QLatin1String(y.tablo))) {
                const QString kosul = sutun == u"EFATURASTATUS" ? QStringLiteral(" AND EFATURASERVICE = 2") : QString();
                EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :I AND %3 IS NULL%4")
                                          .arg(QLatin1String(y.tablo), QLatin1String(y.anahtar), sutun, kosul),
                                      {{QStringLiteral("I"), y.id}})
                              .toInt(),
                          0)
                    << y.tablo << "." << sutun.toStdString() << " of row " << y.id;
            }
    }

    // The list's row that shows `metin`, opened with the list's "Aç".
    template <class T>
    void listedenAc(Liste l, const QString& metin, const std::function<void(T&)>& is)
    {
        w->ListeyeGec(l);
        QTableView* grid = w->Panel(l)->Grid;
        (void)bekle([&] {
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                if (!grid->model()->index(r, 0).data().isValid())
                    return false;
            return true;
        });
        satiriSec(grid, metin);
        ekranda<T>([&] { w->Panel(l)->AcDugmesi->click(); }, is);
    }

    void dekontSatiriDegistir(const QString& no, const QString& satir, const QString& tutar)
    {
        listedenAc<TfrmDekont>(Liste::Dekont, no, [&](TfrmDekont& d) {
            satiriSec(d.DBGridDetay, satir);
            ekranda<TfrmDekontDetay>([&] { d.ActionDegistir->trigger(); }, [&](TfrmDekontDetay& s) {
                yaz(s.AlanWidget(QStringLiteral("FTTUTAR")), tutar);
                s.BitBtnKaydet->click();
                if (s.isVisible())
                    s.BitBtnKapat->click();
            });
            d.BitBtnKapat->click();
        });
    }

    // The invoice's "İptal" ticked and saved.
    void faturaIptal(const QString& no)
    {
        listedenAc<TfrmFatura>(Liste::Fatura, no, [&](TfrmFatura& f) {
            auto* iptal = qobject_cast<QAbstractButton*>(alan(f, QStringLiteral("FTIPTAL")));
            ASSERT_TRUE(iptal);
            iptal->click();
            f.BitBtn2->click();
            f.BitBtn1->click();
        });
    }

    // The list's row deleted through the main window's command, its question answered Yes.
    void belgeSil(Liste l, const QString& no, const QString& komutMetni, const QString& soru)
    {
        w->ListeyeGec(l);
        satiriSec(w->Panel(l)->Grid, no);
        mesajlar.expectQuestion(soru, true);
        komut(komutMetni);
        EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty()) << komutMetni.toStdString();
    }

    // The export package of the firm for the day: each package's documents,
    // number to amount, read from the files the dialog wrote.
    std::map<QString, std::map<QString, Money>> veriCikar()
    {
        const QString cikis = klasor.filePath(QStringLiteral("cikis"));
        QDir(cikis).removeRecursively();
        QDir().mkpath(cikis);
        ekranda<TfrmVeriCikar>(
            [] {
                QVariantMap a;
                ScreenRegistry::instance().open(QStringLiteral("TfrmVeriCikar"), nullptr, a);
            },
            [&](TfrmVeriCikar& f) {
                sec([&] { f.Button1->click(); }, kFirma);
                yaz(f.Edit2, cikis);
                mesajlar.expectQuestion(QStringLiteral("Veri çıkarma işlemini onaylıyor musunuz?"), true);
                f.BitBtn1->click();
                f.BitBtn2->click();
            });
        std::map<QString, std::map<QString, Money>> paketler;
        for (const QString& ad : QDir(cikis).entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            QFile dosya(QDir(cikis).filePath(ad));
            EXPECT_TRUE(dosya.open(QIODevice::ReadOnly)) << ad.toStdString();
            QXmlStreamReader x(&dosya);
            QString no, seri;
            auto& belgeler = paketler[ad.left(2)];
            while (!x.atEnd()) {
                if (!x.readNextStartElement())
                    continue;
                const QString e = x.name().toString();
                if (e == u"fatura_seri")
                    seri = x.readElementText();
                else if (e == u"fatura_no" || e == u"dekont_sira_no")
                    no = (e == u"fatura_no" ? seri + QStringLiteral(" - ") : QString()) + x.readElementText();
                else if (e == u"toplam_tutar" || e == u"genel_toplam")
                    belgeler[no] = *Money::parse(x.readElementText().replace(u',', u'.'));
            }
        }
        return paketler;
    }

    // Every report for the firm and the day against the documents' own amounts.
    void raporlariDenetle(const Gun& g, const Numaralar& n, const QString& bugun)
    {
        const Money kagitToplam = g.toplam(g.kagit), efaturaToplam = g.toplam(g.efatura), earsivToplam = g.toplam(g.earsiv);
        const auto toplamSatiri = [](const Rapor& r, const Money& m) {
            EXPECT_TRUE(r.tamSatir({yazili(m), QStringLiteral("TRY")})) << r.metin().toStdString();
        };

        // Collections, payment receipts and debit notes listed for the firm.
        const Rapor tahsilat = ilkSekme(0, kFirma);
        EXPECT_TRUE(tahsilat.var(QStringLiteral("T-") + n.tahsil) && tahsilat.satir({bugun, yazili(g.tahsil)}))
            << tahsilat.metin().toStdString();
        toplamSatiri(tahsilat, g.tahsil);
        if (g.tediyeSilindi) {
            EXPECT_TRUE(raporEkrani([&](TfrmRaporlar& r) {
                            r.RadioGroup1Items->button(1)->click();
                            sec([&] { r.Button1->click(); }, kFirma);
                            r.BitBtn1->click();
                        }).isEmpty());
            EXPECT_EQ(soylenen().join(u'|').toStdString(), "Rapora esas kayıt bulunamadı!");
        } else {
            const Rapor tediye = ilkSekme(1, kFirma);
            EXPECT_TRUE(tediye.satir({QStringLiteral("Y - ") + n.tediye, bugun, yazili(g.tediye)})) << tediye.metin().toStdString();
            toplamSatiri(tediye, g.tediye);
        }
        const Rapor dekontlar = ilkSekme(2, kFirma);
        EXPECT_TRUE(dekontlar.satir({n.dekont, bugun, kFirma, yazili(g.dekont())})) << dekontlar.metin().toStdString();
        toplamSatiri(dekontlar, g.dekont());

        // The invoices of the day (every firm's), and the firm's.
        const Rapor faturalar = ilkSekme(3);
        for (const auto& [no, net, iptal] : {std::tuple{n.kagit, g.kagit, g.kagitIptal}, std::tuple{n.efatura, g.efatura, false},
                                             std::tuple{n.earsiv, g.earsiv, false}})
            EXPECT_EQ(faturalar.var(no) && faturalar.satir({yazili(net), yazili(g.toplam(net))}), !iptal)
                << no.toStdString() << '\n' << faturalar.metin().toStdString();
        EXPECT_TRUE(faturalar.satir({yazili(g.kagitSayilan(g.kagit) + g.efatura + g.earsiv),
                                     yazili(g.kagitSayilan(kagitToplam) + efaturaToplam + earsivToplam), QStringLiteral("TRY")}))
            << faturalar.metin().toStdString();
        const Rapor firmaFaturalari = ilkSekme(4, kFirma);
        EXPECT_EQ(firmaFaturalari.var(n.kagit), !g.kagitIptal) << firmaFaturalari.metin().toStdString();
        EXPECT_TRUE(firmaFaturalari.var(n.efatura) && firmaFaturalari.satir({yazili(g.efatura), yazili(efaturaToplam)}));
        EXPECT_FALSE(firmaFaturalari.var(n.earsiv));
        EXPECT_TRUE(firmaFaturalari.satir({yazili(g.kagitSayilan(g.kagit) + g.efatura),
                                           yazili(g.kagitSayilan(kagitToplam) + efaturaToplam), QStringLiteral("TRY")}))
            << firmaFaturalari.metin().toStdString();

        // The statement, short and detailed: each document on its side, the totals and the balance.
        const Money borc = g.firmaBorc(), alacak = g.firmaAlacak();
        for (int tur : {5, 6}) {
            const Rapor cari = ilkSekme(tur, kFirma);
            SCOPED_TRACE(cari.metin().toStdString());
            EXPECT_TRUE(cari.satir({QStringLiteral("DEKONT"), yazili(g.dekont())}));
            EXPECT_EQ(bool(cari.satir({QStringLiteral("FATURA"), yazili(kagitToplam)})), !g.kagitIptal);
            EXPECT_TRUE(cari.satir({QStringLiteral("FATURA"), yazili(efaturaToplam)}));
            EXPECT_TRUE(cari.satir({QStringLiteral("TAHSİL MAKBUZU"), yazili(g.tahsil)}));
            EXPECT_TRUE(cari.satir({QStringLiteral("VİRMAN(F.BORÇ)"), yazili(g.virman)}));
            EXPECT_EQ(bool(cari.satir({QStringLiteral("TEDİYE"), yazili(g.tediye)})), !g.tediyeSilindi);
            EXPECT_FALSE(cari.var(n.earsiv)) << "another firm's";
            EXPECT_TRUE(cari.satir({QStringLiteral("TOPLAM:"), yazili(borc), yazili(alacak), yazili(borc - alacak)}));
            if (tur == 6) {
                EXPECT_TRUE(cari.var(QStringLiteral("Ft: ") + QString(n.kagit).remove(u' ')));
            }
        }
        // The statement's file: a line per document with its amount on its
        // side, the sides adding up to the statement's totals.
        const QList<QStringList> cariDosyasi = ilkSekmeDosyasi(5, kFirma);
        ASSERT_GT(cariDosyasi.size(), 2);
        const QStringList basliklar = cariDosyasi[2];
        const qsizetype turu = basliklar.indexOf(QStringLiteral("Türü")), borcu = basliklar.indexOf(QStringLiteral("Borç")),
                        alacagi = basliklar.indexOf(QStringLiteral("Alacak"));
        ASSERT_TRUE(turu >= 0 && borcu >= 0 && alacagi >= 0) << basliklar.join(u'|').toStdString();
        // "1.234,56" and ",00" as the file writes them.
        const auto dosyaTutari = [](QString t) {
            t.remove(u'.').replace(u',', u'.');
            const std::optional<Money> m = Money::parse(t.startsWith(u'.') ? u'0' + t : t);
            EXPECT_TRUE(m) << t.toStdString();
            return m.value_or(Money());
        };
        Money dosyaBorc, dosyaAlacak;
        QStringList dosyaSatirlari;
        for (const QStringList& s : cariDosyasi.mid(3)) {
            dosyaBorc += dosyaTutari(s.value(borcu));
            dosyaAlacak += dosyaTutari(s.value(alacagi));
            dosyaSatirlari << s.value(turu) + u' ' + yazili(dosyaTutari(s.value(borcu)) + dosyaTutari(s.value(alacagi)));
        }
        QStringList beklenenSatirlar{QStringLiteral("DEKONT ") + yazili(g.dekont()), QStringLiteral("FATURA ") + yazili(efaturaToplam),
                                     QStringLiteral("TAHSİL MAKBUZU ") + yazili(g.tahsil),
                                     QStringLiteral("VİRMAN(F.BORÇ) ") + yazili(g.virman)};
        if (!g.kagitIptal)
            beklenenSatirlar << QStringLiteral("FATURA ") + yazili(kagitToplam);
        if (!g.tediyeSilindi)
            beklenenSatirlar << QStringLiteral("TEDİYE ") + yazili(g.tediye);
        dosyaSatirlari.sort();
        beklenenSatirlar.sort();
        EXPECT_EQ(dosyaSatirlari, beklenenSatirlar);
        EXPECT_EQ(dosyaBorc, borc);
        EXPECT_EQ(dosyaAlacak, alacak);

        const Rapor bakiye = ilkSekme(7, kFirma);
        EXPECT_TRUE(bakiye.satir({kFirma, yazili(borc), yazili(alacak), yazili(borc - alacak)})) << bakiye.metin().toStdString();

        // The item report, on screen and in its workbook: one line per invoice with its service's amount.
        const KalemRaporu kalemler = kalemRaporu();
        ASSERT_TRUE(kalemler.kitap);
        for (const auto& [seri, no, net, iptal] :
             {std::tuple{n.kagit.section(u' ', 0, 0), n.kagit.section(u' ', 2), g.kagit, g.kagitIptal},
              std::tuple{n.efatura.left(3), QString::number(n.efatura.mid(7).toInt()), g.efatura, false},
              std::tuple{n.earsiv.left(3), QString::number(n.earsiv.mid(7).toInt()), g.earsiv, false}}) {
            const auto satirVar = [&](const QList<QStringList>& satirlar, const QString& tutar) {
                return std::any_of(satirlar.begin(), satirlar.end(), [&](const QStringList& s) {
                    return s.contains(seri) && s.contains(no) && s.contains(tutar);
                });
            };
            EXPECT_EQ(satirVar(kalemler.grid, yazili(net)), !iptal) << seri.toStdString() << no.toStdString();
            EXPECT_EQ(satirVar(kalemler.kitap->satirlar, kitapSayisi(net)), !iptal)
                << seri.toStdString() << no.toStdString();
        }
        EXPECT_EQ(kalemler.grid.size(), g.kagitIptal ? 3 : 4); // the captions and a line per live invoice

        // The expense reports of the month: by type, by type in detail, by date.
        const Money giderToplam = g.odeme + g.giderFaturasi + g.giderFisi;
        const Money giderKdv = g.giderFaturasiKdv() + g.giderFisiKdv();
        const Rapor gruplu = giderRaporu(0);
        EXPECT_TRUE(gruplu.satir({QStringLiteral("KRG - KARGO / POSTA"), yazili(g.giderFaturasi), yazili(g.giderFaturasiKdv()),
                                  yazili(g.giderFaturasi + g.giderFaturasiKdv())})) << gruplu.metin().toStdString();
        EXPECT_TRUE(gruplu.satir({QStringLiteral("YMK - YEMEK"), yazili(g.giderFisi), yazili(g.giderFisiKdv()),
                                  yazili(g.giderFisi + g.giderFisiKdv())}));
        EXPECT_TRUE(gruplu.satir({QStringLiteral("99990 - ÖDEME MAKBUZU"), yazili(g.odeme)}));
        for (int tur : {0, 1, 2}) {
            const Rapor r = tur == 0 ? gruplu : giderRaporu(tur);
            EXPECT_TRUE(r.satir({QStringLiteral("Genel Toplamlar:"), yazili(giderToplam), yazili(giderKdv),
                                 yazili(giderToplam + giderKdv)})) << r.metin().toStdString();
            if (tur > 0) {
                EXPECT_TRUE(r.satir({QStringLiteral("EGE2026-118"), yazili(g.giderFaturasi), yazili(g.giderFaturasiKdv())}));
                EXPECT_TRUE(r.satir({n.odeme, yazili(g.odeme)}));
                EXPECT_TRUE(r.satir({QStringLiteral("Gid.Fişi"), yazili(g.giderFisi), yazili(g.giderFisiKdv())}));
            }
        }

        // Income and expense of the month: detailed and summary.
        const Money gelirKdv = g.kagitSayilan(g.kdvi(g.kagit)) + g.kdvi(g.efatura) + g.kdvi(g.earsiv);
        const Money gelir = g.tahsil + g.tediyeSayilan() + g.virman;
        const Money gider = g.virman + g.giderFaturasi + g.giderFaturasiKdv() + g.odeme + g.giderFisi + g.giderFisiKdv();
        const Rapor detayli = gelirGiderRaporu(0);
        EXPECT_TRUE(detayli.satir({QStringLiteral("Gelir Toplamları:"), yazili(gelirKdv), yazili(gelir)})) << detayli.metin().toStdString();
        EXPECT_TRUE(detayli.satir({QStringLiteral("Gider Toplamları:"), yazili(giderKdv), yazili(gider)}));
        EXPECT_TRUE(detayli.satir({QStringLiteral("Gelir Faturası"), yazili(g.kdvi(g.efatura))}));
        EXPECT_EQ(bool(detayli.satir({QStringLiteral("Gelir Faturası"), yazili(g.kdvi(g.kagit))})), !g.kagitIptal);
        EXPECT_EQ(bool(detayli.satir({QStringLiteral("Tediye"), yazili(g.tediye)})), !g.tediyeSilindi);
        const Rapor ozet = gelirGiderRaporu(1);
        EXPECT_TRUE(ozet.tamSatir({QStringLiteral("Gelir Toplamları:"), yazili(gelirKdv), QStringLiteral("TRY"), yazili(gelir),
                                   QStringLiteral("TRY")})) << ozet.metin().toStdString();
        EXPECT_TRUE(ozet.tamSatir({QStringLiteral("Gider Toplamları:"), yazili(giderKdv), QStringLiteral("TRY"), yazili(gider),
                                   QStringLiteral("TRY")}));

        // The export package of the firm: its invoices and its debit note with their totals.
        auto paketler = veriCikar();
        std::map<QString, Money> faturaPaketi{{n.efatura.left(3) + QStringLiteral(" - ") + QString::number(n.efatura.mid(7).toInt()), efaturaToplam}};
        if (!g.kagitIptal)
            faturaPaketi[n.kagit] = kagitToplam;
        EXPECT_EQ(paketler[QStringLiteral("FT")], faturaPaketi);
        EXPECT_EQ(paketler[QStringLiteral("DK")], (std::map<QString, Money>{{n.dekont, g.dekont()}}));
        soylenen();
    }

    // A main-window command by its menu text.
    void komut(const QString& metin)
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == metin && a->isEnabled()) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no command " << metin.toStdString();
    }

    // "Tablolar" → "Tedarikçiler" → "Yeni (F6)": the supplier with its name.
    void yeniTedarikci()
    {
        ekranda<TfrmAdres>([&] { komut(QStringLiteral("&Tedarikçi Firmalar...")); }, [](TfrmAdres& liste) {
            ekranda<TfrmAdresGir>([&] { liste.YeniDugmesi->click(); }, [](TfrmAdresGir& f) {
                yaz(f.kutu(QStringLiteral("ADI")), kTedarikci);
                f.KaydetDugmesi->click();
                if (f.isVisible())
                    f.KapatDugmesi->click();
            });
            liste.KapatDugmesi->click();
        });
    }

    // A code picked in a code list (an expense type).
    static void kodSec(const std::function<void()>& ac, const QString& kod)
    {
        ekranda<KodSecimEkrani>(ac, [kod](KodSecimEkrani& s) {
            satiriSec(s.DBGrid1, kod);
            s.BitBtnSec->click();
            if (s.isVisible())
                s.BitBtnKapat->click();
        });
    }

    // Documents without lines: the screen T from list `liste`'s "Yeni", `doldur`
    // types what the clerk must, "Ka&ydet" saves. Answers the id in `anahtar`.
    template <class T>
    qint64 yeniBelge(Liste liste, const char* anahtar, const std::function<void(T&)>& doldur)
    {
        qint64 id = 0;
        ekranda<T>([&] { yeniBas(liste); }, [&](T& e) {
            doldur(e);
            e.template findChild<QAbstractButton*>(QStringLiteral("BitBtnKaydet"))->click();
            id = e.document().field(QString::fromLatin1(anahtar)).asInteger();
            if (e.isVisible())
                e.template findChild<QAbstractButton*>(QStringLiteral("BitBtnKapat"))->click();
        });
        EXPECT_GT(id, 0) << anahtar;
        return id;
    }

    qint64 yeniOdemeMakbuzu(const QString& tutar)
    {
        qint64 id = 0;
        ekranda<TfrmOdemeMakbuzu>([&] { yeniBas(Liste::OdemeMakbuzu); }, [&](TfrmOdemeMakbuzu& m) {
            sec([&] { m.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonFirma"))->click(); }, kTedarikci);
            m.findChild<QAbstractButton*>(QStringLiteral("BitBtnKaydet"))->click();
            ekranda<TfrmOdemeMakbuzuDetail>([&] { m.BtnSatirYeni->click(); }, [&](TfrmOdemeMakbuzuDetail& s) {
                yaz(alan(s, QStringLiteral("TUTAR")), tutar);
                s.BitBtnKaydet->click();
                if (s.isVisible())
                    s.BitBtnKapat->click();
            });
            id = m.document().field(QStringLiteral("FTODEMEMAKBUZUID")).asInteger();
            if (m.isVisible())
                m.findChild<QAbstractButton*>(QStringLiteral("BitBtnKapat"))->click();
        });
        EXPECT_GT(id, 0);
        return id;
    }

    // A debit note for the firm with its lines (name, amount), each through
    // the line window. Answers the note's id.
    qint64 yeniDekont(const QList<QPair<QString, QString>>& satirlar)
    {
        qint64 id = 0;
        ekranda<TfrmDekont>([&] { yeniBas(Liste::Dekont); }, [&](TfrmDekont& d) {
            sec([&] { d.findChild<QAbstractButton*>(QStringLiteral("ButtonFirmaSec"))->click(); }, kFirma);
            d.BitBtnKaydet->click();
            for (const auto& [ad, tutar] : satirlar)
                ekranda<TfrmDekontDetay>([&] { d.ActionYeni->trigger(); }, [&](TfrmDekontDetay& s) {
                    yaz(s.AlanWidget(QStringLiteral("FTBELGEADI")), ad);
                    yaz(s.AlanWidget(QStringLiteral("FTTUTAR")), tutar);
                    s.BitBtnKaydet->click();
                    if (s.isVisible())
                        s.BitBtnKapat->click();
                });
            id = d.Dekont().field(QStringLiteral("FTDEKONTID")).asInteger();
            d.BitBtnKapat->click();
        });
        EXPECT_GT(id, 0);
        return id;
    }

    // A receipt of screen T (collection or payment) for the firm, saved, its
    // first line given the amount in the line window; `once` works on the
    // new receipt before its first save. Answers the receipt's id.
    template <class T>
    qint64 yeniMakbuz(Liste liste, const QString& tutarSutunu, const QString& tutar,
                      const std::function<void(T&)>& once = {})
    {
        qint64 id = 0;
        ekranda<T>([&] { yeniBas(liste); }, [&](T& m) {
            sec([&] { m.template findChild<QAbstractButton*>(QStringLiteral("SpeedButtonFirma"))->click(); }, kFirma);
            if (once)
                once(m);
            m.BitBtnKaydet->click();
            m.GridSatirlar->selectRow(0);
            ekranda<MakbuzDetay>([&] { m.BtnSatirDegistir->click(); }, [&](MakbuzDetay& s) {
                yaz(alan(s, tutarSutunu), tutar);
                s.BitBtnKaydet->click();
                if (s.isVisible())
                    s.BitBtnKapat->click();
            });
            id = m.Belge().fields().front()->asInteger();
            m.BitBtnKapat->click();
        });
        EXPECT_GT(id, 0);
        return id;
    }

    // "Fatura &Gönder" on the saved invoice: sent at once, not as a draft.
    static void gonder(TfrmFatura& f)
    {
        ekranda<einvoice::TfrmeFaturaGonderimOnay>([&] { f.BitBtn10->click(); },
                                                   [](einvoice::TfrmeFaturaGonderimOnay& d) {
                                                       d.ChkTaslak->setChecked(false);
                                                       d.BitBtn1->click();
                                                   });
    }

    // What was said since the last look, which must hold no error.
    QStringList soylenen()
    {
        const QStringList v = mesajlar.shown().mid(gorulenMesaj);
        gorulenMesaj = int(mesajlar.shown().size());
        for (const QString& m : v)
            EXPECT_FALSE(m.startsWith(QStringLiteral("HATA"))) << m.toStdString();
        return v;
    }

    // A new invoice of kind `tur` (0 paper, 1 e-Fatura, 2 e-Arşiv) from the
    // invoice list's "Yeni": the kind and, for an e-invoice, the firm in the
    // new-invoice dialog; a paper one copies customs file `dosyaNo` of this
    // year and then takes the firm. `sonra` works on the saved invoice before
    // the screen closes. Answers the invoice's id.
    qint64 yeniFatura(int tur, const QString& firma, int dosyaNo, const QString& hizmet, const QString& tutar,
                      const std::function<void(TfrmFatura&)>& sonra = {})
    {
        qint64 id = 0;
        ekranda<TfrmFaturaTipiBelirle>([&] { yeniBas(Liste::Fatura); }, [&](TfrmFaturaTipiBelirle& d) {
            d.RadioGroupFaturaTipi->oge(tur)->click();
            if (tur > 0)
                sec([&] { d.Button1->click(); }, firma);
            modalda<TfrmFatura>([&](TfrmFatura& f) {
                QApplication::processEvents();
                if (dosyaNo > 0) {
                    yaz(alan(f, QStringLiteral("FTDOSYAYIL")), QString::number(QDate::currentDate().year()));
                    yaz(alan(f, QStringLiteral("FTDOSYANO")), QString::number(dosyaNo));
                    f.Bilesen<QAbstractButton>(QStringLiteral("BitBtn5"))->click();
                }
                if (tur == 0)
                    sec([&] { f.Bilesen<QAbstractButton>(QStringLiteral("Button1"))->click(); }, firma);
                // The office's layout is the item layout: one row of service.
                yaz(alan(f, QStringLiteral("FTSERBEST1STR")), hizmet);
                yaz(alan(f, QStringLiteral("FTSERBEST1DEGER")), tutar);
                f.BitBtn2->click();
                id = f.Fatura().field(QStringLiteral("FTFATURAID")).asInteger();
                if (sonra)
                    sonra(f);
                f.BitBtn1->click();
            });
            d.BitBtn1->click();
        });
        EXPECT_GT(id, 0);
        return id;
    }

    DemoOfisi ofis;
    QTemporaryDir klasor;
    ScriptedMessages mesajlar;
    int gorulenMesaj = 0;
    standin::IntegratorStandin entegrator;
    std::unique_ptr<TfrmMain> w;
};

TEST_F(OfisGunu, HerBelgeKendiEkranindanHerRaporaUlasir)
{
    Gun g;
    g.kdv = qRound(db().scalar(QStringLiteral("SELECT FTKDVSABITI FROM FTSABIT")).toDouble());
    ASSERT_GT(g.kdv, 0);
    const QString& bugun = gun;

    // ---- the day ------------------------------------------------------------------------
    yeniFirma();
    ASSERT_GT(firmaId(), 0);
    yeniTedarikci();
    Numaralar n;
    const qint64 kagit = yeniFatura(0, kFirma, 3, QStringLiteral("GÜMRÜK MÜŞAVİRLİK HİZMETİ"), tutarYazisi(g.kagit),
                                    [&](TfrmFatura& f) { n.kagit = f.Fatura().field(QStringLiteral("FTFATURASERI")).asString() + QStringLiteral(" - ") + f.Fatura().field(QStringLiteral("FTFATURANO")).asString(); });
    const qint64 efatura = yeniFatura(1, kFirma, 0, QStringLiteral("ANTREPO HİZMETİ"), tutarYazisi(g.efatura), [&](TfrmFatura& f) {
        gonder(f);
        n.efatura = f.Fatura().field(QStringLiteral("EFATURAINVOICEID")).asString();
    });
    const qint64 earsiv = yeniFatura(2, QStringLiteral("KARADENİZ"), 0, QStringLiteral("DANIŞMANLIK"), tutarYazisi(g.earsiv), [&](TfrmFatura& f) {
        gonder(f);
        n.earsiv = f.Fatura().field(QStringLiteral("EFATURAINVOICEID")).asString();
    });
    const qint64 dekont = yeniDekont({{QStringLiteral("ARDİYE"), tutarYazisi(g.dekontSatir1)},
                                      {QStringLiteral("LİMAN HİZMETİ"), tutarYazisi(g.dekontSatir2)}});
    const qint64 tahsil = yeniMakbuz<TfrmTahsilMakbuzu>(Liste::Tahsilat, QStringLiteral("FTTMTUTAR"), tutarYazisi(g.tahsil),
                                                       [&](TfrmTahsilMakbuzu& m) {
        // It closes the paper invoice, picked among the firm's invoices.
        ekranda<TfrmFaturaSec>([&] { m.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonFatura"))->click(); },
                               [&](TfrmFaturaSec& s) {
                                   satiriSec(s.Grid, n.kagit.section(u' ', 2));
                                   s.BtnSec->click();
                               });
    });
    const qint64 tediye = yeniMakbuz<TfrmTediye>(Liste::Tediye, QStringLiteral("FTTDTUTAR"), tutarYazisi(g.tediye));
    const qint64 odeme = yeniOdemeMakbuzu(tutarYazisi(g.odeme));
    const qint64 virman = yeniBelge<TfrmVirman>(Liste::Virman, "FTVIRMANID", [&](TfrmVirman& v) {
        sec([&] { v.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonCikis"))->click(); }, kFirma);
        sec([&] { v.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonGiris"))->click(); }, QStringLiteral("KARADENİZ"));
        yaz(alan(v, QStringLiteral("FTVTUTAR")), tutarYazisi(g.virman));
    });
    const qint64 giderFaturasi = yeniBelge<TfrmGiderFaturasi>(Liste::GiderFaturasi, "GIDERFATURASIID", [&](TfrmGiderFaturasi& e) {
        yaz(alan(e, QStringLiteral("FATURANO")), QStringLiteral("EGE2026-118"));
        sec([&] { e.findChild<QAbstractButton*>(QStringLiteral("BitBtnFirmaSec"))->click(); }, kTedarikci);
        kodSec([&] { e.findChild<QAbstractButton*>(QStringLiteral("BitBtnGiderTuru"))->click(); }, QStringLiteral("KRG"));
        yaz(alan(e, QStringLiteral("TUTAR")), tutarYazisi(g.giderFaturasi));
        yaz(alan(e, QStringLiteral("KDVORAN")), QString::number(Gun::kGiderFaturasiKdv));
    });
    const qint64 giderFisi = yeniBelge<TfrmGiderFisi>(Liste::GiderPusulasi, "GIDERFISIID", [&](TfrmGiderFisi& e) {
        kodSec([&] { e.findChild<QAbstractButton*>(QStringLiteral("BitBtnFisTuru"))->click(); }, QStringLiteral("YMK"));
        yaz(alan(e, QStringLiteral("TUTAR")), tutarYazisi(g.giderFisi));
        yaz(alan(e, QStringLiteral("KDVORAN")), QString::number(Gun::kGiderFisiKdv));
    });
    soylenen();
    n.dekont = belgeNo("FTDEKONT", "FTDSIRANO", "FTDEKONTID", dekont);
    n.tahsil = belgeNo("FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUSIRANO", "FTTAHSILMAKBUZUID", tahsil);
    n.tediye = belgeNo("FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUSIRANO", "FTTEDIYEMAKBUZUID", tediye);
    n.virman = belgeNo("FTVIRMAN", "FTVSIRANO", "FTVIRMANID", virman);
    n.odeme = QString::number(odeme);

    // What the day wrote leaves no column a report filters on empty.
    filtreSutunlariDolu({{"FTFATURA", "FTFATURAID", kagit}, {"FTFATURA", "FTFATURAID", efatura},
                         {"FTFATURA", "FTFATURAID", earsiv}, {"FTDEKONT", "FTDEKONTID", dekont},
                         {"FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", tahsil}, {"FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", tediye},
                         {"FTODEMEMAKBUZU", "FTODEMEMAKBUZUID", odeme}, {"FTVIRMAN", "FTVIRMANID", virman},
                         {"FTGIDERFATURASI", "GIDERFATURASIID", giderFaturasi}, {"FTGIDERFISI", "GIDERFISIID", giderFisi},
                         {"ADRES", "ADRESID", firmaId()}, {"ADRES", "ADRESID", tedarikciId()}});

    raporlariDenetle(g, n, bugun);

    // ---- the day reopened: a line changed, the paper invoice cancelled, the payment receipt deleted ----
    g.dekontSatir2 = para("300.00");
    dekontSatiriDegistir(n.dekont, QStringLiteral("LİMAN HİZMETİ"), tutarYazisi(g.dekontSatir2));
    g.kagitIptal = true;
    faturaIptal(n.kagit.section(u' ', 2));
    g.tediyeSilindi = true;
    belgeSil(Liste::Tediye, n.tediye, QStringLiteral("Tediye Si&l"), QStringLiteral(" nolu tediyeyi silmek istiyor musunuz?"));
    soylenen();

    raporlariDenetle(g, n, bugun);
}

} // namespace
} // namespace test_ofis_gunu
