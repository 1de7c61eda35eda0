#include "core/address/TfrmAdres.h"
#include "platform/ui/FileDialogs.h"

#include "core/DM1.h"
#include "core/address/AdresIceAktarma.h"
#include "core/address/AdresTurleri.h"
#include "core/address/TFrmAdresSilUyari.h"
#include "core/address/TfrmAdresGir.h"
#include "core/helpers/BeklemeImleci.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/GridAra.h"
#include "platform/ui/GridColumns.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/sidetables/KodListesiEkrani.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Progress.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace kf {

namespace {

// Find-as-you-type: the key goes into the search before the box shows it.
class AramaTuslari : public QObject {
public:
    AramaTuslari(QLineEdit* kutu, std::function<void(QChar)> ara)
        : QObject(kutu)
        , ara_(std::move(ara))
    {
        kutu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (t.size() == 1 && t[0].isPrint())
                ara_(TurkceBuyukHarf(t[0]));
        }
        return false;
    }

private:
    std::function<void(QChar)> ara_;
};

QString dosyaSorarak(QWidget* ust)
{
    QFileDialog d(ust, QStringLiteral("Adres Listesi Yükleme (Excel formatı)"), dialogFolder());
    d.setNameFilters({QStringLiteral("Excel Dosyaları (*.xls*)"), QStringLiteral("Tüm Dosyalar (*)")});
    d.setDefaultSuffix(QStringLiteral("xlsx"));
    d.setFileMode(QFileDialog::ExistingFile);
    const QString dosya = d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
    rememberDialogFolder(dosya);
    return dosya;
}

} // namespace

TfrmAdres::TfrmAdres(TDM1& dm, QWidget* parent)
    : QDialog(parent)
    , DosyaSec(dosyaSorarak)
    , dm_(dm)
{
    setWindowTitle(QStringLiteral("Adres Bilgileri"));
    auto* ana = new QVBoxLayout(this);

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Adres Türü:"), this));
    AdresTuruKutusu = new QComboBox(this);
    for (int t = 0; t < AdresTuruSayisi; ++t)
        AdresTuruKutusu->addItem(QString::fromUtf8(AdresTuruGetir(t)->listeAdi));
    ust->addWidget(AdresTuruKutusu, 1);
    ana->addLayout(ust);

    auto* model = new DatasetModel(dm_.DsAdres, this);
    model->setColumns({QStringLiteral("ADI"), QStringLiteral("CADDE"), QStringLiteral("ILILCE"),
                       QStringLiteral("VERGINO"), QStringLiteral("FIRMAREFERANS"), QStringLiteral("IPTALSTR")},
                      {QStringLiteral("İsim"), QStringLiteral("Adres"), QStringLiteral("İl İlçe"),
                       QStringLiteral("Vergi No"), QStringLiteral("Firma Ref.Kodu"), QStringLiteral("Geçerlilik")});
    model->setReadOnly(true);
    Grid = KodGridiKur(this, model);
    ana->addWidget(Grid, 1);

    auto* arama = new QHBoxLayout;
    AramaKutusu = new QLineEdit(this);
    BuyukHarfYaz(AramaKutusu); // names are kept in capitals: the box shows what it looks for
    ArastirDugmesi = new QPushButton(QStringLiteral("&Araştır"), this);
    SonrakiDugmesi = new QPushButton(QStringLiteral("S&onraki"), this);
    arama->addWidget(AramaKutusu, 1);
    arama->addWidget(ArastirDugmesi);
    arama->addWidget(SonrakiDugmesi);
    ana->addLayout(arama);

    auto* alt = new QHBoxLayout;
    YeniDugmesi = new QPushButton(QStringLiteral("&Yeni (F6)"), this);
    GuncelleDugmesi = new QPushButton(QStringLiteral("&Güncelle (F2)"), this);
    SilDugmesi = new QPushButton(QStringLiteral("&Sil (F9)"), this);
    alt->addWidget(YeniDugmesi);
    alt->addWidget(GuncelleDugmesi);
    alt->addWidget(SilDugmesi);
    alt->addStretch(1);
    alt->addWidget(new QLabel(QStringLiteral("Excel İçin İlk Satır:"), this));
    IlkSatirKutusu = new QSpinBox(this);
    IlkSatirKutusu->setRange(1, 1048576);
    IlkSatirKutusu->setValue(2);
    alt->addWidget(IlkSatirKutusu);
    YardimDugmesi = new QPushButton(QStringLiteral("?"), this);
    ExcelDugmesi = new QPushButton(QStringLiteral("Excel Dosyasından Yükle"), this);
    alt->addWidget(YardimDugmesi);
    alt->addWidget(ExcelDugmesi);
    KapatDugmesi = new QPushButton(QStringLiteral("&Kapat"), this);
    alt->addWidget(KapatDugmesi);
    ana->addLayout(alt);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    // Context menu and keys.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto eylem = [this](const QString& metin, QKeySequence tus, auto yap) {
        auto* a = new QAction(metin, this);
        a->setShortcut(tus);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, yap);
        Grid->addAction(a);
        addAction(a);
    };
    eylem(QStringLiteral("&Yeni"), QKeySequence(Qt::Key_F6), [this] { if (YeniDugmesi->isEnabled()) Yeni(); });
    eylem(QStringLiteral("Değiştir"), QKeySequence(Qt::Key_F2), [this] { if (GuncelleDugmesi->isEnabled()) Guncelle(); });
    eylem(QStringLiteral("Kayıt &Sil"), QKeySequence(Qt::Key_F9), [this] { if (SilDugmesi->isEnabled()) Sil(); });

    connect(AdresTuruKutusu, &QComboBox::activated, this, [this](int i) {
        dm_.SecilenAdresTipi = i;
        ListeyiOku();
    });
    connect(YeniDugmesi, &QPushButton::clicked, this, &TfrmAdres::Yeni);
    connect(GuncelleDugmesi, &QPushButton::clicked, this, &TfrmAdres::Guncelle);
    connect(Grid, &QTableView::doubleClicked, this, &TfrmAdres::Guncelle);
    connect(SilDugmesi, &QPushButton::clicked, this, &TfrmAdres::Sil);
    connect(KapatDugmesi, &QPushButton::clicked, this, &QDialog::accept);
    connect(ArastirDugmesi, &QPushButton::clicked, this, [this] { Ara(AramaKutusu->text(), QChar(), true); });
    connect(SonrakiDugmesi, &QPushButton::clicked, this, [this] { Ara(AramaKutusu->text(), QChar(), false); });
    new AramaTuslari(AramaKutusu, [this](QChar tus) { Ara(AramaKutusu->text(), tus, true); });
    connect(YardimDugmesi, &QPushButton::clicked, this, [] { showInfoMessage(AdresAktarimYardimi()); });
    connect(ExcelDugmesi, &QPushButton::clicked, this, &TfrmAdres::ExcelDosyasindanYukle);
    resize(900, 560);
}

TfrmAdres::~TfrmAdres() = default;

void TfrmAdres::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    const int tur = std::clamp(dm_.SecilenAdresTipi, 0, AdresTuruSayisi - 1);
    AdresTuruKutusu->setCurrentIndex(tur);
    // Suppliers, as the main window opens the book, stay suppliers.
    AdresTuruKutusu->setEnabled(tur != Tedarikci);
    ListeyiOku();
    Dataset* ds = dm_.DsAdres;
    if (dm_.AdresGirID > 0 && ds->isOpen() && !ds->locate(QStringLiteral("ADRESID"), dm_.AdresGirID))
        ds->first();
    Grid->setFocus();
}

void TfrmAdres::done(int r)
{
    dm_.DsAdres->close();
    QDialog::done(r);
}

void TfrmAdres::ListeyiOku()
{
    // The data module's list of the kind, read a page at a time by name: an
    // import of a million firms leaves the rows on screen in memory, not the
    // firms.
    Dataset* ds = dm_.DsAdres;
    runCommand([&] { ds->reopen(QStringLiteral("CINS"), AdresTuruKutusu->currentIndex()); });
    // The firm's name (the first column) takes what the other columns leave.
    fitColumns(Grid, 0);
}

void TfrmAdres::Ara(const QString& metin, QChar tus, bool bastan)
{
    Dataset* ds = dm_.DsAdres;
    if (!ds->isOpen() || ds->isEmpty())
        return;
    // Names are kept in Turkish upper case: so is what is looked for, however typed.
    GridAra(*ds, QStringLiteral("ADI"), TurkceBuyukHarfeCevir(metin), tus, QString(), QString(), QChar(), bastan, true);
}

void TfrmAdres::GirisFormu(bool yeni)
{
    dm_.YeniAdres = yeni;
    TfrmAdresGir f(dm_, this);
    f.DsAdresKontrolBaglantisi = dm_.DsAdres->connection();
    f.exec();
    dm_.YeniAdres = false;
}

void TfrmAdres::Yeni()
{
    GirisFormu(true);
}

void TfrmAdres::Guncelle()
{
    Dataset* ds = dm_.DsAdres;
    if (!ds->isOpen() || ds->isEmpty())
        return;
    GirisFormu(false);
}

void TfrmAdres::Sil()
{
    if (dm_.Kullanici.SuperKullanici != 1) {
        showErrorMessage(QStringLiteral("HATA: Adres bilgisini silebilmeniz için TAM YETKİLİ kullanıcı olmanız gerekir!"));
        return;
    }
    Dataset* ds = dm_.DsAdres;
    if (!ds->isOpen() || ds->isEmpty())
        return;
    TFrmAdresSilUyari uyari(ds->field(QStringLiteral("ADI")).asString(), this);
    uyari.exec();
    if (!uyari.Onaylandi)
        return;
    runCommand([&] { ds->remove(); });
}

void TfrmAdres::DugmelerEtkin(bool etkin)
{
    for (QPushButton* b : {YeniDugmesi, GuncelleDugmesi, SilDugmesi, KapatDugmesi, ArastirDugmesi, SonrakiDugmesi})
        b->setEnabled(etkin);
}

void TfrmAdres::ExcelDosyasindanYukle()
{
    const QString dosya = DosyaSec ? DosyaSec(this) : QString();
    if (dosya.isEmpty() || !QFileInfo::exists(dosya))
        return;
    if (!askOkCancel(AdresAktarimOnayi(dosya)))
        return;
    DugmelerEtkin(false);
    AdresAktarimi sonuc;
    const bool aktarildi = runCommand([&] {
        // The sheet's bytes read, in thousandths.
        Progress ilerleme(this, QStringLiteral("Adres listesi yükleniyor: %1").arg(QFileInfo(dosya).fileName()), 1000);
        sonuc = AdresleriAktar(*dm_.ADOConnection1, dosya, IlkSatirKutusu->value(), AdresTuruKutusu->currentIndex(),
                               [&ilerleme](qint64 okunan, qint64 toplam) {
                                   return ilerleme.step(toplam > 0 ? std::min<qint64>(1000, okunan * 1000 / toplam) : 0);
                               });
    });
    DugmelerEtkin(true);
    // A refused file has already said why; "done" would contradict it.
    if (!aktarildi)
        return;
    if (sonuc.iptal) {
        showInfoMessage(QStringLiteral("BİLGİ: Yükleme iptal edildi; dosyadan hiçbir adres yüklenmedi."));
        return;
    }
    ListeyiOku();
    showInfoMessage(QStringLiteral("İşlem Tamamlandı."));
}

void AdresDefteriniKaydet()
{
    ScreenRegistry::instance().add(QStringLiteral("TfrmAdres"), [](QWidget* ust, QVariantMap&) {
        TfrmAdres f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
