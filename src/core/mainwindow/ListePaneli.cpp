#include "core/mainwindow/ListePaneli.h"
#include "platform/DatasetWindow.h"

#include "core/mainwindow/EnGenisDeger.h"
#include "core/mainwindow/AkisDuzeni.h"
#include "core/mainwindow/ListeAramasi.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/mainwindow/ListeModeli.h"
#include "platform/Dataset.h"

#include <algorithm>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kf {

namespace {

const char* const kDonemler[] = {"Son 7 gün", "Son 15 gün", "Son 30 gün", "Son 60 gün", "Son 90 gün", "Tüm yıl"};
const char* const kFaturaTurleri[] = {"Tümü", "Kağıt Faturalar", "e-Faturalar", "e-Arşiv Faturalar"};

QToolButton* gezinmeDugmesi(QWidget* parent, QStyle::StandardPixmap simge, const QString& ipucu)
{
    auto* d = new QToolButton(parent);
    d->setIcon(parent->style()->standardIcon(simge));
    d->setToolTip(ipucu);
    d->setAutoRaise(true);
    return d;
}

} // namespace

ListePaneli::ListePaneli(const ListeTanimi& tanim, Dataset* ds, int buYil, QWidget* parent)
    : QWidget(parent)
    , tanim_(tanim)
    , ds_(ds)
{
    setObjectName(QStringLiteral("ListePaneli") + QString::fromLatin1(tanim.ad));

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid") + QString::fromLatin1(tanim.ad));
    Model = new ListeModeli(tanim, ds, this);
    Grid->setModel(Model);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setHighlightSections(false);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int sutun, int, int yeni) {
        if (!sutunlarAyarlaniyor_ && baslikSurukleniyor_)
            elleAyarlanan_[sutun] = yeni;
    });
    Grid->horizontalHeader()->viewport()->installEventFilter(this);
    // Column widths come from the rows in view and up to 250 next to them,
    // all in the list's first page.
    Grid->horizontalHeader()->setResizeContentsPrecision(250);
    if (tanim.liste == Liste::Fatura)
        Grid->setItemDelegate(new FaturaSatirRenklendirici(Grid));

    // The dataset's current record follows the view, and the view follows
    // the dataset when code moves it.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& simdiki) {
                if (esitleniyor_ || !simdiki.isValid() || !ds_->isOpen())
                    return;
                if (ds_->recNo() != simdiki.row())
                    ds_->setRecNo(simdiki.row());
                Q_EMIT satirDegisti();
            });
    connect(ds_, &Dataset::afterScroll, this, [this] {
        gorunumuEsitle();
        Q_EMIT satirDegisti();
    });
    // The current row's page came in after the row was chosen.
    connect(ds_, &Dataset::dataChanged, this, [this](int satir) {
        if (satir == ds_->recNo())
            Q_EMIT satirDegisti();
    });

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(filtrePaneliKur(buYil));
    l->addWidget(Grid, 1);
    l->addWidget(altPanelKur());
    aramaTuruUygula();
}

QWidget* ListePaneli::filtrePaneliKur(int buYil)
{
    auto* panel = new QWidget(this);
    auto* dikey = new QVBoxLayout(panel);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(2);
    // The boxes wrap onto a second line on a narrow screen.
    auto* kutular = new QWidget(panel);
    auto* akis = new AkisDuzeni(kutular);
    dikey->addWidget(kutular);

    YilKutusu = new QComboBox(panel);
    for (int y = IlkYil; y <= buYil + 5; ++y)
        YilKutusu->addItem(QString::number(y));
    SiralamaKutusu = new QComboBox(panel);
    for (const SiralamaTanimi& s : tanim_.siralamalar)
        SiralamaKutusu->addItem(QString::fromUtf8(s.baslik));
    YonKutusu = new QComboBox(panel);
    YonKutusu->addItems({QStringLiteral("Büyükten küçüğe"), QStringLiteral("Küçükten büyüğe")});
    DonemKutusu = new QComboBox(panel);
    for (const char* d : kDonemler)
        DonemKutusu->addItem(QString::fromUtf8(d));
    TazeleDugmesi = new QToolButton(panel);
    TazeleDugmesi->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    TazeleDugmesi->setToolTip(QStringLiteral("Kayıtları Tazele"));

    // A caption stays on the line of its box.
    auto etiketli = [&](const char* etiket, QWidget* w, QWidget* ek = nullptr) {
        auto* grup = new QWidget(kutular);
        auto* h = new QHBoxLayout(grup);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QString::fromUtf8(etiket), grup));
        h->addWidget(w);
        if (ek)
            h->addWidget(ek);
        akis->addWidget(grup);
    };
    etiketli("Çalışma Yılı", YilKutusu);
    etiketli("Sıralama:", SiralamaKutusu);
    etiketli("Sıralama Yönü", YonKutusu);
    etiketli("Sorgu Aralığı:", DonemKutusu, TazeleDugmesi);

    for (QComboBox* k : {YilKutusu, SiralamaKutusu, YonKutusu, DonemKutusu})
        connect(k, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT filtreDegisti(); });
    connect(TazeleDugmesi, &QToolButton::clicked, this, &ListePaneli::tazeleIstendi);

    if (tanim_.liste == Liste::Fatura) {
        auto* grup = new QGroupBox(QStringLiteral("Fatura Türü"), kutular);
        auto* gh = new QHBoxLayout(grup);
        gh->setContentsMargins(4, 0, 4, 0);
        FaturaTuruGrubu = new QButtonGroup(this);
        for (int i = 0; i < 4; ++i) {
            auto* r = new QRadioButton(QString::fromUtf8(kFaturaTurleri[i]), grup);
            FaturaTuruGrubu->addButton(r, i);
            gh->addWidget(r);
        }
        FaturaTuruGrubu->button(0)->setChecked(true);
        connect(FaturaTuruGrubu, &QButtonGroup::idClicked, this, [this] { Q_EMIT filtreDegisti(); });
        akis->addWidget(grup);
    }
    akis->addWidget(aramaPaneliKur());
    return panel;
}

QWidget* ListePaneli::aramaPaneliKur()
{
    auto* panel = new QWidget(this);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    if (tanim_.aramalar.size() > 1) {
        AramaTuruKutusu = new QComboBox(panel);
        for (const AramaTanimi& a : tanim_.aramalar)
            AramaTuruKutusu->addItem(QString::fromUtf8(a.baslik));
        h->addWidget(AramaTuruKutusu);
        connect(AramaTuruKutusu, &QComboBox::currentIndexChanged, this, [this] {
            AramaKutusu1->clear();
            if (AramaKutusu2)
                AramaKutusu2->clear();
            if (AramaBitisKutusu)
                AramaBitisKutusu->clear();
            aramaTuruUygula();
        });
    }
    AramaEtiketi1 = new QLabel(QString::fromUtf8(tanim_.aramalar.front().etiket), panel);
    AramaKutusu1 = new QLineEdit(panel);
    BuyukHarfYaz(AramaKutusu1);
    AramaKutusu1->setFixedWidth(140);
    h->addWidget(AramaEtiketi1);
    h->addWidget(AramaKutusu1);
    if (tanim_.liste == Liste::Fatura) {
        AramaEtiketi2 = new QLabel(panel);
        AramaKutusu2 = new QLineEdit(panel);
    BuyukHarfYaz(AramaKutusu2);
        AramaKutusu2->setFixedWidth(70);
        h->addWidget(AramaEtiketi2);
        h->addWidget(AramaKutusu2);
    }
    if (tanim_.liste == Liste::Fatura || tanim_.liste == Liste::Dekont) {
        AramaBitisKutusu = new QLineEdit(panel);
    BuyukHarfYaz(AramaBitisKutusu);
        AramaBitisKutusu->setFixedWidth(70);
        h->addWidget(AramaBitisKutusu);
    }
    BulDugmesi = new QPushButton(QStringLiteral("&Bul"), panel);
    TemizleDugmesi = new QToolButton(panel);
    TemizleDugmesi->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    TemizleDugmesi->setToolTip(QStringLiteral("Aramayı temizle"));
    h->addWidget(BulDugmesi);
    h->addWidget(TemizleDugmesi);
    connect(TemizleDugmesi, &QToolButton::clicked, this, &ListePaneli::temizleIstendi);
    // Enter in a search box searches.
    for (QLineEdit* e : {static_cast<QLineEdit*>(AramaKutusu1), static_cast<QLineEdit*>(AramaKutusu2),
                         static_cast<QLineEdit*>(AramaBitisKutusu)})
        if (e)
            connect(e, &QLineEdit::returnPressed, BulDugmesi, &QPushButton::click);
    return panel;
}

QWidget* ListePaneli::altPanelKur()
{
    auto* panel = new QWidget(this);
    auto* dikey = new QVBoxLayout(panel);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(2);
    auto* h = new QHBoxLayout;
    dikey->addLayout(h);
    IlkDugmesi = gezinmeDugmesi(panel, QStyle::SP_MediaSkipBackward, QStringLiteral("İlk kayıt"));
    OncekiDugmesi = gezinmeDugmesi(panel, QStyle::SP_MediaSeekBackward, QStringLiteral("Önceki kayıt"));
    SonrakiDugmesi = gezinmeDugmesi(panel, QStyle::SP_MediaSeekForward, QStringLiteral("Sonraki kayıt"));
    SonDugmesi = gezinmeDugmesi(panel, QStyle::SP_MediaSkipForward, QStringLiteral("Son kayıt"));
    for (QToolButton* d : {IlkDugmesi, OncekiDugmesi, SonrakiDugmesi, SonDugmesi})
        h->addWidget(d);
    auto gezin = [this](void (Dataset::*adim)()) {
        if (ds_->isOpen() && !ds_->isEmpty())
            (ds_->*adim)();
    };
    connect(IlkDugmesi, &QToolButton::clicked, this, [=] { gezin(&Dataset::first); });
    connect(OncekiDugmesi, &QToolButton::clicked, this, [=] { gezin(&Dataset::prior); });
    connect(SonrakiDugmesi, &QToolButton::clicked, this, [=] { gezin(&Dataset::next); });
    connect(SonDugmesi, &QToolButton::clicked, this, [=] { gezin(&Dataset::last); });

    YeniDugmesi = new QToolButton(panel);
    AcDugmesi = new QToolButton(panel);
    for (QToolButton* d : {YeniDugmesi, AcDugmesi}) {
        d->setToolButtonStyle(Qt::ToolButtonTextOnly);
        h->addWidget(d);
    }
    h->addStretch();
    h->addWidget(new QLabel(QStringLiteral("Kayıt Sayısı:"), panel));
    KayitSayisi = new QLineEdit(panel);
    KayitSayisi->setReadOnly(true);
    KayitSayisi->setFixedWidth(80);
    KayitSayisi->setAlignment(Qt::AlignRight);
    h->addWidget(KayitSayisi);

    if (tanim_.liste == Liste::Fatura) {
        // The e-invoice commands take a line of their own and wrap on a narrow screen.
        EFaturaPaneli = new QWidget(panel);
        auto* akis = new AkisDuzeni(EFaturaPaneli);
        PdfGetirilenlerDahil = new QCheckBox(QStringLiteral("PDF getirilenler dahil"), EFaturaPaneli);
        akis->addWidget(PdfGetirilenlerDahil);
        dikey->addWidget(EFaturaPaneli);
    }
    return panel;
}

ListeFiltresi ListePaneli::filtre() const
{
    ListeFiltresi f;
    f.yil = secilenYil();
    f.siralama = SiralamaKutusu->currentIndex();
    f.kucuktenBuyuge = YonKutusu->currentIndex() == 1;
    f.donem = DonemKutusu->currentIndex();
    f.faturaTuru = FaturaTuruGrubu ? FaturaTuruGrubu->checkedId() : 0;
    return f;
}

int ListePaneli::secilenYil() const
{
    return YilKutusu->currentText().toInt();
}

void ListePaneli::yilSec(int yil)
{
    YilKutusu->setCurrentIndex(yil - IlkYil);
}

void ListePaneli::satiraGit(int satir)
{
    const QModelIndex i = Model->index(satir, 0);
    esitleniyor_ = true;
    Grid->selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    esitleniyor_ = false;
}

void ListePaneli::gorunumuEsitle()
{
    if (!ds_->isOpen() || ds_->isEmpty()) {
        Grid->selectionModel()->clear();
        return;
    }
    if (Grid->currentIndex().row() != ds_->recNo())
        satiraGit(ds_->recNo());
    Grid->scrollTo(Model->index(ds_->recNo(), 0));
}

void ListePaneli::kayitSayisiGoster(int sayi)
{
    // Called with -1 right after a reread, before the count: the columns get
    // their widths with the first rows, while the view holds only those.
    if (sayi < 0)
        KayitSayisi->clear();
    else
        KayitSayisi->setText(QString::number(sayi));
    if (!sutunlarOlculdu_) {
        sutunGenislikleriniAyarla();
        return;
    }
    // A reread resets the view's columns: the widths measured stay, and grow
    // where the rows now in view need more (a new document's firm of a longer
    // name than any measured before); a width the user dragged stays.
    sutunlarAyarlaniyor_ = true;
    const QList<int> gereken = gorunenSatirGenislikleri();
    for (int c = 0; c < Model->columnCount() && c < olculen_.size(); ++c) {
        if (!elleAyarlanan_.contains(c))
            olculen_[c] = std::max(olculen_[c], gereken.value(c));
        Grid->horizontalHeader()->resizeSection(c, elleAyarlanan_.value(c, olculen_[c]));
    }
    sutunlarAyarlaniyor_ = false;
}

QList<int> ListePaneli::gorunenSatirGenislikleri() const
{
    // Only rows the list holds: measuring one not read yet would read its
    // page now, beside the list's own reading.
    QList<int> gereken(Model->columnCount(), 0);
    const int ilk = std::max(0, Grid->rowAt(0));
    int son = Grid->rowAt(Grid->viewport()->height() - 1);
    if (son < 0)
        son = Model->rowCount() - 1;
    for (int r = ilk; r <= son && r < Model->rowCount(); ++r) {
        if (ds_->isWindowed() && !DatasetWindow::isRowInMemory(*ds_, r))
            continue;
        for (int c = 0; c < Model->columnCount(); ++c)
            gereken[c] = std::max(gereken[c], Grid->sizeHintForIndex(Model->index(r, c)).width() + 1);
    }
    return gereken;
}

void ListePaneli::sutunGenislikleriniAyarla()
{
    // The first rows read size the columns to them and the captions; later
    // reads keep those widths (a list of a year is not measured again at
    // every reread), and a width the user dragged stays for the session.
    sutunlarAyarlaniyor_ = true;
    Grid->resizeColumnsToContents();
    // An amount column holds the largest amount of its column, wherever in
    // the list it stands: the rows measured are only the first ones.
    const int kenar = 2 * (Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid) + 1) + 1;
    for (int c = 0; c < Model->columnCount() && c < int(tanim_.sutunlar.size()) && ds_->isOpen(); ++c) {
        int gereken = 0;
        for (const QString& m : EnGenisDegerler(*ds_, QLatin1String(tanim_.sutunlar[std::size_t(c)].alan)))
            gereken = std::max(gereken, Grid->fontMetrics().horizontalAdvance(m) + kenar);
        if (gereken > Grid->horizontalHeader()->sectionSize(c))
            Grid->horizontalHeader()->resizeSection(c, gereken);
    }
    for (auto it = elleAyarlanan_.cbegin(); it != elleAyarlanan_.cend(); ++it)
        if (it.key() < Model->columnCount())
            Grid->horizontalHeader()->resizeSection(it.key(), it.value());
    sutunlarAyarlaniyor_ = false;
    // An empty list is sized to its captions and measured again at its first rows.
    sutunlarOlculdu_ = ds_->isOpen() && !ds_->isEmpty();
    olculen_.clear();
    for (int c = 0; c < Model->columnCount(); ++c)
        olculen_ << Grid->horizontalHeader()->sectionSize(c);
}

bool ListePaneli::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == Grid->horizontalHeader()->viewport()) {
        if (olay->type() == QEvent::MouseButtonPress || olay->type() == QEvent::MouseButtonDblClick)
            baslikSurukleniyor_ = true;
        else if (olay->type() == QEvent::MouseButtonRelease)
            baslikSurukleniyor_ = false;
    }
    return QWidget::eventFilter(nesne, olay);
}

void ListePaneli::aramayiTemizle()
{
    if (AramaTuruKutusu)
        AramaTuruKutusu->setCurrentIndex(0); // empties the boxes when it changes
    AramaKutusu1->clear();
    if (AramaKutusu2)
        AramaKutusu2->clear();
    if (AramaBitisKutusu)
        AramaBitisKutusu->clear();
}

void ListePaneli::aramaTuruUygula()
{
    if (!AramaTuruKutusu)
        return;
    const AramaTanimi* a = AramaTanimiBul(tanim_, AramaTuruKutusu->currentText());
    if (!a)
        return;
    AramaEtiketi1->setText(QString::fromUtf8(a->etiket));
    if (tanim_.liste == Liste::Fatura) {
        const bool seriNo = a->deger == AramaDegeri::SeriNo;
        const bool dosya = a->deger == AramaDegeri::DosyaYilNo;
        AramaEtiketi2->setText(seriNo ? QStringLiteral("Fat.No Baş/Bit") : QStringLiteral("Dosya No"));
        AramaKutusu1->setFixedWidth(seriNo ? 58 : 140);
        AramaEtiketi2->setVisible(seriNo || dosya);
        AramaKutusu2->setVisible(seriNo || dosya);
        AramaBitisKutusu->setVisible(seriNo);
    } else if (AramaBitisKutusu) {
        AramaBitisKutusu->setVisible(a->deger == AramaDegeri::SiraNo);
    }
}

AramaKutulari ListePaneli::aramaKutulari() const
{
    AramaKutulari k;
    if (AramaTuruKutusu)
        k.tur = AramaTuruKutusu->currentText();
    k.metin1 = AramaKutusu1->text();
    if (AramaKutusu2 && AramaKutusu2->isVisibleTo(this))
        k.metin2 = AramaKutusu2->text();
    if (AramaBitisKutusu && AramaBitisKutusu->isVisibleTo(this))
        k.bitis = AramaBitisKutusu->text();
    return k;
}

void ListePaneli::aramaKutusunaOdaklan(int kutu)
{
    QLineEdit* e = kutu == 2 ? AramaKutusu2 : kutu == 3 ? AramaBitisKutusu : AramaKutusu1;
    if (e)
        e->setFocus();
}

} // namespace kf
