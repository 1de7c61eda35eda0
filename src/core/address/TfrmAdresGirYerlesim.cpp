// The entry form's controls, built from the tables of its fields.
#include "core/address/TfrmAdresGir.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/MetinYardimcilari.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/ui/TextLimit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

enum Bayrak : unsigned {
    Buyuk = 1,    // typed letters in Turkish upper case
    Temizle = 2,  // cleaned on leaving
    Firma = 4,    // firms (kinds 0, 1 and 7) only
    Tarih = 8,    // a date box
    Ek = 16,      // tab "Ek Bilgiler"
    Harcama = 32, // group of the e-invoice spending unit
    Doviz = 64,   // group of the invoice currency
};

struct AlanTanimi {
    const char* sutun;
    const char* etiket;
    unsigned bayrak = 0;
    int azami = 0;
};

const AlanTanimi kAlanlar[] = {
    {"ADI", "Adı:", Buyuk | Temizle},
    {"CADDE", "Adres:", Buyuk | Temizle},
    {"POSTAKODU", "Posta Kodu:", Buyuk | Temizle},
    {"ILILCE", "İl İlçe:", Buyuk | Temizle},
    {"TELEFON1", "Telefon - 1:", Buyuk | Temizle},
    {"TELEFON2", "Telefon - 2:", Buyuk},
    {"TELEFON3", "Telefon - 3:", Buyuk},
    {"FAKSNO1", "Fax - 1:", Buyuk | Temizle},
    {"FAKSNO2", "FaxNo - 2:", Buyuk},
    {"VERGIDAIRESI", "Vergi Dairesi:"},
    {"VERGINO", "Vergi No:", Buyuk | Temizle},
    {"EMAIL", "e-Posta (e-Arşiv):"},
    {"ULKEKODU", "Ülke Kodu:", Buyuk | Temizle, 15},
    {"YETKILI1", "Yetkili -1:", Buyuk | Firma, 60},
    {"YETKILI2", "Yetkili -2:", Buyuk | Firma, 60},
    {"VEKALETBITIMTARIHI", "Vekalet Bitim Tarihi:", Tarih},
    {"NOTERBILGISI", "Vekalet Noter Bilgisi (Noter Tarih/Sayı):", Buyuk},
    {"VEKALETFDYBITISYILI", "Vekalet Firma Sonraki Dosya Yükleme Yılı:"},
    {"IMZASIRKULERIBITIMTARIHI", "İ.S. Bitim Tarihi:", Tarih},
    {"IMZASIRKULERIFDYBITISYILI", "İ.S.Dosya Yükleme Yılı:"},
    {"FIRMAREFERANS", "Firma Ref.Kodu:", Buyuk, 60},
    {"ILGILIEPOSTA", "İlgili e-Posta Adres(ler)i - 1"},
    {"ILGILIEPOSTA2", "İlgili e-Posta Adres(ler)i - 2"},
    {"ILGILICEPTEL", "İlgili Cep Telefonu"},
    {"EFATURAILCE", "e-Fatura İçin İlçe:", Temizle},
    {"EFATURAIL", "e-Fatura İçin İl:", Temizle},
    {"MUHASEBECARIKODU", "Muhasebe Cari Kodu:", 0, 60},
    {"GERCEKKISIADI", "Adı:", Buyuk, 60},
    {"GERCEKKISISOYADI", "Soyadı:", Buyuk, 60},
    {"GENELSEKRETERLIKKODU", "Genel Sekreterlik Kodu", Buyuk | Ek},
    {"BIRLIKKODU", "Genel Sekreterlik İçinde Birlik Kodu (UnionCode)", Buyuk | Ek},
    {"EFHARCAMABIRIMI", "e-Fatura (Kamu Fatura Türü İçin) Harcama Birimi Adı", Buyuk | Temizle | Ek | Harcama},
    {"EFHARCAMABIRIMIVKN", "e-Fatura (Kamu Fatura Türü İçin) Harcama Birimi VKN", Buyuk | Temizle | Ek | Harcama},
    {"EFHARCAMABIRIMIIL", "e-Fatura (Kamu Fatura Türü İçin) Harcama Birimi İl", Buyuk | Temizle | Ek | Harcama},
    {"EFHARCAMABIRIMIULKE", "e-Fatura Harcama Birimi Ülke Kodu", Buyuk | Ek | Harcama, 15},
    {"FATURADOVIZ", "Döviz Kuru", Buyuk | Ek | Doviz},
};

struct OnayTanimi {
    const char* sutun;
    const char* metin;
    bool firma = false;
};

const OnayTanimi kOnaylar[] = {
    {"MALIMUSAVIRKENDISI", "M.M. Kendisi", true},
    {"VEKALETBITIMTARIHIVAR", "Vekalet var"},
    {"IMZASIRKULERIBITIMTARIHIVAR", "İmza Sirküleri Var"},
    {"IPTAL", "Adres iptal"},
    {"GERCEKKISI", "Gerçek Kişi"},
    {"TSC_MESAJGONDER", "Bu adrese ait beyanname tescili alındığında ilgili ePosta adres(ler)i - 1 e \"Tescil "
                        "edildi\" mesajı  oluştur."},
    {"KAPANMAMESAJGONDER", "Bu adrese ait beyanname kapanış alındığında ilgili ePosta adres(ler)i - 2 ye "
                           "\"Kapanış\" mesajı  oluştur."},
};

const char kEFaturaYardimi[] = "Bu alan sadece KelvoFatura'da e-Fatura kullanımı için gereklidir. Aksi durumda "
                               "doldurulması gerekli değildir.";

} // namespace

void TfrmAdresGir::Yerlesim()
{
    auto* ana = new QVBoxLayout(this);
    Sayfalar = new QTabWidget(this);
    ana->addWidget(Sayfalar, 1);

    auto* genel = new QWidget;
    auto* genelForm = new QFormLayout(genel);
    auto* ek = new QWidget;
    auto* ekDuzen = new QVBoxLayout(ek);
    auto* ekForm = new QFormLayout;
    ekDuzen->addLayout(ekForm);
    auto* harcama = new QGroupBox(QStringLiteral(" e-Fatura Alanları  (Adres Firma Kamu ise)"), ek);
    auto* harcamaForm = new QFormLayout(harcama);
    ekDuzen->addWidget(harcama);
    DovizGrubu = new QGroupBox(QStringLiteral(" Fatura Standart Döviz Türü "), ek);
    auto* dovizForm = new QFormLayout(DovizGrubu);
    ekDuzen->addWidget(DovizGrubu);
    ekDuzen->addStretch(1);
    // The general tab is long: it scrolls on small screens.
    auto* genelKaydirma = new QScrollArea;
    genelKaydirma->setWidgetResizable(true);
    genelKaydirma->setWidget(genel);
    Sayfalar->addTab(genelKaydirma, QStringLiteral("Adres Genel Bilgiler"));
    Sayfalar->addTab(ek, QStringLiteral("Ek Bilgiler"));

    // A box with what stands beside it (a pick button, a name).
    auto satir = [](QWidget* kutu, std::initializer_list<QWidget*> yanlar) -> QLayout* {
        auto* h = new QHBoxLayout;
        h->addWidget(kutu, 1);
        for (QWidget* w : yanlar)
            h->addWidget(w);
        return h;
    };

    for (const AlanTanimi& a : kAlanlar) {
        const QString sutun = QString::fromLatin1(a.sutun);
        QLineEdit* e = (a.bayrak & Tarih) ? new DateEdit(this) : new QLineEdit(this);
        e->setObjectName(sutun);
        if (a.bayrak & Buyuk)
            BuyukHarfYaz(e);
        if (a.azami)
            limitText(e, a.azami);
        // Names and addresses show whole up to sixty letters; longer texts scroll.
        if (const Field* f = ds_.findField(sutun); f && f->type() == FieldType::String && f->size() > 0)
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('N')) * std::min(f->size(), 60) + 14);
        kutular_.insert(sutun, e);
        binder_->bind(e, sutun);
        if (a.bayrak & Temizle) {
            // What another program reads back must hold no line breaks,
            // quotes or separators.
            connect(e, &QLineEdit::editingFinished, this, [this, sutun] {
                Field* f = ds_.findField(sutun);
                if (!f || !ds_.isEditing())
                    return;
                const QString temiz = MetinTemizle(f->asString());
                if (temiz != f->asString())
                    f->setString(temiz);
            });
        }

        QFormLayout* form = (a.bayrak & Doviz) ? dovizForm : (a.bayrak & Harcama) ? harcamaForm
                          : (a.bayrak & Ek)    ? ekForm
                                               : genelForm;
        auto* etiket = new QLabel(QString::fromUtf8(a.etiket), this);
        if (a.bayrak & Firma)
            firmaAlanlari_ << etiket << e;

        if (sutun == QLatin1String("ULKEKODU")) {
            UlkeSecDugmesi = form::smallButton(QStringLiteral(">"), QStringLiteral("UlkeSecDugmesi"), this);
            UlkeAdi = new QLabel(this);
            form->addRow(etiket, satir(e, {UlkeSecDugmesi, UlkeAdi}));
        } else if (sutun == QLatin1String("GENELSEKRETERLIKKODU")) {
            GenelSekreterlikSecDugmesi = form::smallButton(QStringLiteral(">"), QStringLiteral("GenelSekreterlikSecDugmesi"), this);
            GenelSekreterlikAdi = new QLabel(this);
            form->addRow(etiket, satir(e, {GenelSekreterlikSecDugmesi, GenelSekreterlikAdi}));
        } else if (sutun == QLatin1String("BIRLIKKODU")) {
            BirlikSecDugmesi = form::smallButton(QStringLiteral(">"), QStringLiteral("BirlikSecDugmesi"), this);
            BirlikAdi = new QLabel(this);
            form->addRow(etiket, satir(e, {BirlikSecDugmesi, BirlikAdi}));
        } else if (sutun == QLatin1String("EFHARCAMABIRIMIULKE")) {
            HarcamaUlkeSecDugmesi = form::smallButton(QStringLiteral(">"), QStringLiteral("UlkeSecDugmesi"), this);
            HarcamaUlkeAdi = new QLabel(this);
            form->addRow(etiket, satir(e, {HarcamaUlkeSecDugmesi, HarcamaUlkeAdi}));
        } else if (sutun == QLatin1String("FATURADOVIZ")) {
            DovizSecDugmesi = form::smallButton(QStringLiteral(">"), QStringLiteral("DovizSecDugmesi"), this, "Listeden seç");
            DovizAdi = new QLabel(this);
            form->addRow(etiket, satir(e, {DovizSecDugmesi, DovizAdi}));
        } else if (sutun == QLatin1String("EFATURAILCE") || sutun == QLatin1String("EFATURAIL")) {
            e->setToolTip(QString::fromUtf8(kEFaturaYardimi));
            QPushButton* yardim = form::smallButton(QStringLiteral("<?"), QStringLiteral("Yardim") + sutun, this);
            connect(yardim, &QPushButton::clicked, this, [] { showInfoMessage(QString::fromUtf8(kEFaturaYardimi)); });
            form->addRow(etiket, satir(e, {yardim}));
        } else if (sutun == QLatin1String("VERGINO")) {
            VergiNoKutusu = new QCheckBox(QStringLiteral("Vergi No"), this);
            form->addRow(etiket, satir(e, {VergiNoKutusu}));
            // The accountant is picked by id and shown by name.
            auto* musavirEtiketi = new QLabel(QStringLiteral("M./M.Müşavir:"), this);
            MusavirAdi = new QLabel(this);
            MusavirAdi->setFrameShape(QFrame::StyledPanel);
            MusavirSecDugmesi = form::smallButton(QStringLiteral(">"), QStringLiteral("MusavirSecDugmesi"), this);
            MusavirTemizleDugmesi = form::smallButton(QStringLiteral("X"), QStringLiteral("MusavirTemizleDugmesi"), this,
                                                      "Muhasebeci / Mali müşavir seçimini iptal et");
            firmaAlanlari_ << musavirEtiketi << MusavirAdi << MusavirSecDugmesi << MusavirTemizleDugmesi;
            form->addRow(musavirEtiketi, satir(MusavirAdi, {MusavirSecDugmesi, MusavirTemizleDugmesi}));
        } else {
            form->addRow(etiket, e);
        }
    }

    // The tax number type.
    auto* tipGrubu = new QGroupBox(QStringLiteral("Vergi No Alanı Tipi"), genel);
    auto* tipDuzen = new QHBoxLayout(tipGrubu);
    auto* tipler = new QButtonGroup(this);
    for (const char* t : {"Genel", "AEO - Yetkilendirilmiş Yükümlü", "YFKS - Yabancı Firma Kayıt Sistemi"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), tipGrubu);
        tipler->addButton(r, int(vergiNoTipleri_.size()));
        vergiNoTipleri_ << r;
        tipDuzen->addWidget(r);
    }
    genelForm->addRow(tipGrubu);
    connect(tipler, &QButtonGroup::idClicked, this, [this](int id) {
        if (!ds_.isEditing())
            ds_.edit();
        ds_.field(QStringLiteral("VERGINOTIPI")).setInteger(id);
    });
    connect(VergiNoKutusu, &QCheckBox::clicked, this, [this](bool isaretli) {
        if (!ds_.isEditing())
            ds_.edit();
        ds_.field(QStringLiteral("KIMLIKTURUKODU")).setInteger(isaretli ? 1 : 2);
    });
    auto kodlariGoster = [this] {
        if (!ds_.isOpen() || ds_.isEmpty())
            return;
        const QSignalBlocker b(VergiNoKutusu);
        VergiNoKutusu->setChecked(ds_.field(QStringLiteral("KIMLIKTURUKODU")).asInteger() == 1);
        const int tip = int(ds_.field(QStringLiteral("VERGINOTIPI")).asInteger());
        if (tip >= 0 && tip < vergiNoTipleri_.size())
            vergiNoTipleri_[tip]->setChecked(true);
    };
    connect(&ds_, &Dataset::bufferChanged, this, kodlariGoster);

    for (const OnayTanimi& o : kOnaylar) {
        auto* k = new QCheckBox(QString::fromUtf8(o.metin), this);
        k->setObjectName(QString::fromLatin1(o.sutun));
        binder_->bind(k, QString::fromLatin1(o.sutun));
        if (o.firma)
            firmaAlanlari_ << k;
        genelForm->addRow(k);
    }
    auto* notlar = new QPlainTextEdit(this);
    notlar->setObjectName(QStringLiteral("NOTLAR"));
    binder_->bind(notlar, QStringLiteral("NOTLAR"));
    notlar->setMaximumHeight(60);
    genelForm->addRow(new QLabel(QStringLiteral("Notlar:"), this), notlar);

    auto* notEtiketi = new QLabel(QStringLiteral("Not: Kırmızı alanlar EDI beyannamesinde kullanılacaktır!"), this);
    notEtiketi->setStyleSheet(QStringLiteral("color: red"));
    ana->addWidget(notEtiketi);
    ana->addWidget(new QLabel(
        QStringLiteral("Vergi no alanında vergi numarasından başka bilgi varsa \u26A0 kaldırılmalıdır!"), this));

    // Related companies.
    auto* iliski = new QWidget;
    auto* iliskiDuzen = new QVBoxLayout(iliski);
    iliskiDuzen->addWidget(new QLabel(
        QStringLiteral("Bu firmanın \"Alıcı Satıcı İlişkisi\" olduğu diğer firmaları buradan ekleyiniz."), iliski));
    IliskiGrid = new QTableView(iliski);
    auto* model = new DatasetModel(dm_.DsAdresAdresIliskisi, this);
    model->setColumns({QStringLiteral("ILISKILIADRESADI"), QStringLiteral("ILISKILIADRESVERGINO"),
                       QStringLiteral("ALICISATICIILISKISI")},
                      {QStringLiteral("İlişkili Firma"), QStringLiteral("İlişkili Firma Vergi No"),
                       QStringLiteral("Alıcı Satıcı İlişkisi")});
    model->setReadOnly(true);
    IliskiGrid->setModel(model);
    IliskiGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    IliskiGrid->verticalHeader()->hide();
    model->followSelection(IliskiGrid->selectionModel());
    fitColumns(IliskiGrid, 0);
    iliskiDuzen->addWidget(IliskiGrid, 1);
    auto* iliskiDugmeleri = new QHBoxLayout;
    IliskiEkleDugmesi = new QPushButton(QStringLiteral("Ekle"), iliski);
    IliskiSilDugmesi = new QPushButton(QStringLiteral("Sil"), iliski);
    IliskiEkleDugmesi->setAutoDefault(false);
    IliskiSilDugmesi->setAutoDefault(false);
    iliskiDugmeleri->addWidget(IliskiEkleDugmesi);
    iliskiDugmeleri->addWidget(IliskiSilDugmesi);
    iliskiDugmeleri->addStretch(1);
    iliskiDuzen->addLayout(iliskiDugmeleri);
    Sayfalar->addTab(iliski, QStringLiteral("Alıcı Satıcı İlişkisi"));

    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Right, true, QStringLiteral("KaydetDugmesi"),
                                               QStringLiteral("KapatDugmesi"));
    KaydetDugmesi = dugmeler.save;
    KapatDugmesi = dugmeler.close;
    ana->addLayout(dugmeler.layout);
    // The general page scrolls down only: wide enough for its boxes, so no value is cut at the right.
    genelKaydirma->setMinimumWidth(genel->minimumSizeHint().width() + genelKaydirma->verticalScrollBar()->sizeHint().width()
                                   + 2 * genelKaydirma->frameWidth());
}

} // namespace kf
