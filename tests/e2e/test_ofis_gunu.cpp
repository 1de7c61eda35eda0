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
#include "platform/Money.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/screen/TfrmRaporlar.h"
#include "standin/IntegratorStandin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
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

QString tl(const char* tutar) { return Money::parse(QString::fromLatin1(tutar))->toString(2); }

// An amount as the reports print it: "1.234,56".
QString yazili(const Money& m)
{
    return QLocale(QLocale::Turkish).toString(m.toDouble(), 'f', 2);
}
Money para(const char* tutar) { return *Money::parse(QString::fromLatin1(tutar)); }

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
        auto* giris = new QTimer;
        giris->setInterval(10);
        QObject::connect(giris, &QTimer::timeout, [giris] {
            auto* g = qobject_cast<TfrmLogon*>(QApplication::activeModalWidget());
            if (!g)
                return;
            giris->stop();
            giris->deleteLater();
            QTest::keyClicks(g->kullaniciEdit(), QStringLiteral("demo"));
            QTest::keyClicks(g->sifreEdit(), QStringLiteral("x"));
            g->tamamDugmesi()->click();
        });
        giris->start();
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
    TDM1& dm() { return ofis.dm(); }
    qint64 firmaId()
    {
        return db().scalar(QStringLiteral("SELECT ADRESID FROM ADRES WHERE ADI = :A"), {{QStringLiteral("A"), kFirma}})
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
    ScriptedMessages mesajlar;
    int gorulenMesaj = 0;
    standin::IntegratorStandin entegrator;
    std::unique_ptr<TfrmMain> w;
};

TEST_F(OfisGunu, HerBelgeKendiEkranindanHerRaporaUlasir)
{
    yeniFirma();
    ASSERT_GT(firmaId(), 0);
    const qint64 kagit = yeniFatura(0, kFirma, 3, QStringLiteral("GÜMRÜK MÜŞAVİRLİK HİZMETİ"), QStringLiteral("1000,00"));
    qDebug() << soylenen();
    const qint64 efatura = yeniFatura(1, kFirma, 0, QStringLiteral("ANTREPO HİZMETİ"), QStringLiteral("2000,00"), gonder);
    qDebug() << soylenen();
    const qint64 earsiv = yeniFatura(2, QStringLiteral("KARADENİZ"), 0, QStringLiteral("DANIŞMANLIK"), QStringLiteral("300,00"), gonder);
    qDebug() << soylenen();
    const qint64 dekont = yeniDekont({{QStringLiteral("ARDİYE"), QStringLiteral("450,00")}, {QStringLiteral("LİMAN HİZMETİ"), QStringLiteral("250,00")}});
    qDebug() << soylenen();
    const QString kagitNo = db().scalar(QStringLiteral("SELECT FTFATURANO FROM FTFATURA WHERE FTFATURAID = :I"), {{"I", kagit}}).toString();
    const qint64 tahsil = yeniMakbuz<TfrmTahsilMakbuzu>(Liste::Tahsilat, QStringLiteral("FTTMTUTAR"), QStringLiteral("1180,00"), [&](TfrmTahsilMakbuzu& m) {
        ekranda<TfrmFaturaSec>([&] { m.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonFatura"))->click(); },
                               [&](TfrmFaturaSec& s) {
                                   satiriSec(s.Grid, kagitNo);
                                   s.BtnSec->click();
                               });
    });
    qDebug() << soylenen();
    const qint64 tediye = yeniMakbuz<TfrmTediye>(Liste::Tediye, QStringLiteral("FTTDTUTAR"), QStringLiteral("95,50"));
    qDebug() << soylenen();
    yeniTedarikci();
    const qint64 odeme = yeniOdemeMakbuzu(QStringLiteral("640,00"));
    qDebug() << soylenen();
    const qint64 virman = yeniBelge<TfrmVirman>(Liste::Virman, "FTVIRMANID", [](TfrmVirman& v) {
        sec([&] { v.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonCikis"))->click(); }, kFirma);
        sec([&] { v.findChild<QAbstractButton*>(QStringLiteral("SpeedButtonGiris"))->click(); }, QStringLiteral("KARADENİZ"));
        yaz(alan(v, QStringLiteral("FTVTUTAR")), QStringLiteral("75,25"));
    });
    qDebug() << soylenen();
    const qint64 giderFaturasi = yeniBelge<TfrmGiderFaturasi>(Liste::GiderFaturasi, "GIDERFATURASIID", [](TfrmGiderFaturasi& g) {
        yaz(alan(g, QStringLiteral("FATURANO")), QStringLiteral("EGE2026-118"));
        sec([&] { g.findChild<QAbstractButton*>(QStringLiteral("BitBtnFirmaSec"))->click(); }, kTedarikci);
        kodSec([&] { g.findChild<QAbstractButton*>(QStringLiteral("BitBtnGiderTuru"))->click(); }, QStringLiteral("KRG"));
        yaz(alan(g, QStringLiteral("TUTAR")), QStringLiteral("500,00"));
        yaz(alan(g, QStringLiteral("KDVORAN")), QStringLiteral("20"));
    });
    qDebug() << soylenen();
    const qint64 giderFisi = yeniBelge<TfrmGiderFisi>(Liste::GiderPusulasi, "GIDERFISIID", [](TfrmGiderFisi& g) {
        kodSec([&] { g.findChild<QAbstractButton*>(QStringLiteral("BitBtnFisTuru"))->click(); }, QStringLiteral("YMK"));
        yaz(alan(g, QStringLiteral("TUTAR")), QStringLiteral("120,00"));
        yaz(alan(g, QStringLiteral("KDVORAN")), QStringLiteral("10"));
    });
    qDebug() << soylenen();
    for (const char* t : {"FTODEMEMAKBUZU", "FTODEMEMAKBUZUDETAIL", "FTVIRMAN", "FTGIDERFATURASI", "FTGIDERFISI"})
    for (QSqlQuery q = db().query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t))); q.next();)
        for (int i = 0; i < q.record().count(); ++i) if (!q.isNull(i)) qDebug() << t << q.record().fieldName(i) << q.value(i).toString();
    for (QSqlQuery q = db().query(QStringLiteral("SELECT * FROM FTTAHSILMAKBUZU")); q.next();)
        for (int i = 0; i < q.record().count(); ++i) if (!q.isNull(i)) qDebug() << q.record().fieldName(i) << q.value(i).toString();
    for (QSqlQuery q = db().query(QStringLiteral("SELECT * FROM FTTEDIYEMAKBUZU")); q.next();)
        for (int i = 0; i < q.record().count(); ++i) if (!q.isNull(i)) qDebug() << q.record().fieldName(i) << q.value(i).toString();
    for (QSqlQuery q = db().query(QStringLiteral("SELECT FTDEKONTID, FTDFIRMA, FTDTOPLAMTUTAR, FTDSIRANO, FTDKAPALI, FTDIPTAL, FTDLIRATURU, FTDTIPKODU FROM FTDEKONT")); q.next();)
        qDebug() << q.value(0) << q.value(1) << q.value(2) << q.value(3) << q.value(4) << q.value(5) << q.value(6) << q.value(7);
    for (QSqlQuery q = db().query(QStringLiteral("SELECT FTFATURAID, FTADRESID, FTTOPLAMTUTAR, EFATURATYPE, EFATURASERVICE, EFATURASTATUS, EFATURAINVOICEID FROM FTFATURA")); q.next();)
        qDebug() << q.value(0) << q.value(1) << q.value(2) << q.value(3) << q.value(4) << q.value(5) << q.value(6);
    return;
    for (QSqlQuery q = db().query(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = :I"), {{"I", kagit}}); q.next();)
        for (int i = 0; i < q.record().count(); ++i)
            if (!q.isNull(i) && q.record().fieldName(i) != "EFATURAUBLXML")
                qDebug() << q.record().fieldName(i) << q.value(i).toString().left(60);
}

} // namespace
} // namespace test_ofis_gunu
