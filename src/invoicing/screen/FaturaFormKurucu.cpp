#include "invoicing/screen/FaturaFormKurucu.h"

#include "platform/ui/DateEdit.h"
#include "platform/ui/MoneyEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

QString metin(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// The style puts a group's title at the top edge of the box, top-aligned, so
// the dots and accents that Turkish capitals ("Ö", "İ", "Ş") carry above the
// font's ascent fall outside the box and are cut. The title and the frame
// below it move down by that overshoot; the title's rectangle also takes its
// padding spaces (" Ödeme Şekli "), as text wider than it is clipped to it.
class GrupBasligiStili : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                         const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, o, sc, w);
        const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(o);
        if (cc != CC_GroupBox || !g || g->text.isEmpty())
            return r;
        const int pay = std::max(0, -(o->fontMetrics.ascent() +
                                      o->fontMetrics.tightBoundingRect(QStringLiteral("ÖÜİŞĞÇ")).top()));
        switch (sc) {
        case SC_GroupBoxLabel:
            r.translate(0, pay);
            r.setWidth(std::max(r.width(), o->fontMetrics.horizontalAdvance(g->text) + 2));
            break;
        case SC_GroupBoxCheckBox: r.translate(0, pay); break;
        case SC_GroupBoxFrame:
        case SC_GroupBoxContents: r.setTop(r.top() + pay); break;
        default: break;
        }
        return r;
    }
};

QGroupBox* grupKutusu(const QString& baslik, QWidget* ust)
{
    auto* g = new QGroupBox(baslik, ust);
    auto* stil = new GrupBasligiStili; // over the application's style, which it does not own
    stil->setParent(g);
    g->setStyle(stil);
    return g;
}

// Room for `karakter` capitals or digits (codes and numbers are typed in capitals).
int karakterGenisligi(const QWidget* w, int karakter)
{
    return w->fontMetrics().horizontalAdvance(QLatin1Char('N')) * karakter + 14;
}

QPushButton* kucukDugme(const QString& baslik, const QString& ad, QWidget* ust, const char* ipucu = nullptr)
{
    auto* d = new QPushButton(baslik, ust);
    d->setObjectName(ad);
    d->setAutoDefault(false);
    if (ipucu)
        d->setToolTip(QString::fromUtf8(ipucu));
    if (baslik.size() <= 5 && !baslik.contains(u'&'))
        d->setFixedWidth(std::max(26, d->fontMetrics().horizontalAdvance(baslik) + 14));
    return d;
}

// Amounts and rates in a money edit, dates in a date edit, the rest in a plain one.
QLineEdit* satirEditi(const QString& ad, QWidget* ust, int karakter, AlanTuru tur = AlanTuru::Metin)
{
    QLineEdit* e = tur == AlanTuru::Tutar                                ? new MoneyEdit(ust)
                   : tur == AlanTuru::Tarih || tur == AlanTuru::TarihSaat ? static_cast<QLineEdit*>(new DateEdit(ust))
                                                                          : new QLineEdit(ust);
    e->setObjectName(ad);
    if (karakter > 0)
        e->setFixedWidth(karakterGenisligi(e, karakter));
    return e;
}

// Default width in characters by the kind of field.
int varsayilanGenislik(const AlanTanimi& a)
{
    if (a.genislik > 0)
        return a.genislik;
    switch (a.tur) {
    case AlanTuru::Sayi: return 8;
    case AlanTuru::Tutar: return 14;
    case AlanTuru::Tarih: return 11;
    case AlanTuru::TarihSaat: return 19;
    default: return 0;
    }
}

} // namespace

QString KurulanAlan::sutun() const
{
    return tanim && tanim->sutun ? QString::fromLatin1(tanim->sutun) : QString();
}

void KurulanAlan::setGorunur(bool gorunur) const
{
    for (QWidget* w : {widget, static_cast<QWidget*>(etiket), static_cast<QWidget*>(secimDugmesi),
                       static_cast<QWidget*>(adKutusu), static_cast<QWidget*>(bugunDugmesi)})
        if (w)
            w->setVisible(gorunur);
}

QWidget* FaturaFormKurucu::BlokKur(const BlokTanimi& blok, QWidget* ust)
{
    auto* cerceve = new QFrame(ust);
    cerceve->setObjectName(QString::fromLatin1(blok.ad));
    cerceve->setFrameShape(QFrame::StyledPanel);
    auto* dikey = new QVBoxLayout(cerceve);
    dikey->setContentsMargins(4, 4, 4, 4);
    dikey->setSpacing(4);
    for (const GrupTanimi& g : blok.gruplar)
        dikey->addWidget(grupKur(g, cerceve));
    return cerceve;
}

QWidget* FaturaFormKurucu::grupKur(const GrupTanimi& g, QWidget* ust)
{
    QWidget* kutu;
    if (g.baslik) {
        kutu = grupKutusu(QString::fromUtf8(g.baslik), ust);
    } else {
        auto* f = new QFrame(ust);
        f->setFrameShape(QFrame::NoFrame);
        kutu = f;
    }
    kutu->setObjectName(QString::fromLatin1(g.ad));
    gruplar_[kutu->objectName()] = kutu;

    auto* izgara = new QGridLayout(kutu);
    izgara->setContentsMargins(4, g.baslik ? 6 : 2, 4, 2);
    izgara->setHorizontalSpacing(6);
    izgara->setVerticalSpacing(3);
    int satir = 0;
    serbestSatirlariKur(g, kutu, izgara, satir);

    const int sutunCifti = std::max(1, g.sutunSayisi);
    QHBoxLayout* hat = nullptr;
    bool hatGenis = false;
    int hatSayisi = 0;
    auto hattiBitir = [&] {
        if (hat && !hatGenis)
            hat->addStretch(1);
    };
    for (const AlanTanimi& a : g.alanlar) {
        KurulanAlan k = alanKur(a, kutu);
        k.grup = kutu;
        const bool yeniHat = !(a.bayrak & AyniSatir) || !hat;
        if (yeniHat) {
            hattiBitir();
            hatGenis = false;
            const int r = satir + hatSayisi / sutunCifti;
            const int c = (hatSayisi % sutunCifti) * 2;
            ++hatSayisi;
            hat = new QHBoxLayout;
            hat->setSpacing(4);
            izgara->addLayout(hat, r, c + 1);
            // The caption takes the row's height: a label cut to its own text
            // height loses the dots of capitals such as "Ö" and "Ü".
            if (k.etiket) {
                k.etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                izgara->addWidget(k.etiket, r, c, Qt::AlignRight);
            }
        } else if (k.etiket) {
            hat->addSpacing(8);
            hat->addWidget(k.etiket);
        }
        // Text edits without a width of their own, and fields marked wide, take the line's rest.
        const bool esnek = (a.bayrak & Genis) ||
                           (varsayilanGenislik(a) == 0 && (a.tur == AlanTuru::Metin || a.tur == AlanTuru::Memo ||
                                                           a.tur == AlanTuru::Kombo || a.tur == AlanTuru::Izgara));
        hat->addWidget(k.widget, esnek ? 1 : 0);
        hatGenis = hatGenis || esnek;
        for (QWidget* ek : {static_cast<QWidget*>(k.bugunDugmesi), static_cast<QWidget*>(k.secimDugmesi),
                            static_cast<QWidget*>(k.adKutusu)})
            if (ek)
                hat->addWidget(ek, ek == k.adKutusu ? 1 : 0);
        if (k.adKutusu)
            hatGenis = true;
        if (a.bayrak & Gizli)
            k.setGorunur(false);
        alanlar_.push_back(k);
    }
    hattiBitir();
    izgara->setColumnStretch(1, 1);
    if (sutunCifti > 1)
        izgara->setColumnStretch(3, 1);
    return kutu;
}

void FaturaFormKurucu::serbestSatirlariKur(const GrupTanimi& g, QWidget* kutu, QGridLayout* izgara, int& satir)
{
    for (int n = 1; n <= g.serbestSatirSayisi; ++n) {
        SerbestSatirWidgetlari s;
        s.no = n;
        auto* hat = new QHBoxLayout;
        hat->setSpacing(4);
        auto* no = new QLabel(QString::number(n) + u'.', kutu);
        if (g.serbestBicim == SerbestSatirBicimi::Tam) {
            s.secim = kucukDugme(QStringLiteral(">"), QStringLiteral("SerbestSec%1").arg(n), kutu, "Listeden seç");
            s.aciklama = satirEditi(QStringLiteral("DB") + SerbestSutun(n, "STR"), kutu, 0);
            s.kod = satirEditi(QStringLiteral("DB") + SerbestSutun(n, "KODU"), kutu, 12);
            s.kilitAc = kucukDugme(QStringLiteral("X"), QStringLiteral("SerbestKilit%1").arg(n), kutu,
                                   "Fatura kalem alan kilidini kaldırır. (Tablodan çekilen alanların "
                                   "değiştirilmesi tavsiye edilmez)");
            // The unlock button keeps its place while hidden, so the codes of
            // locked and free rows stand in one column under their title.
            QSizePolicy kilitYeri = s.kilitAc->sizePolicy();
            kilitYeri.setRetainSizeWhenHidden(true);
            s.kilitAc->setSizePolicy(kilitYeri);
            s.kilitAc->setVisible(false);
            hat->addWidget(s.secim);
            hat->addWidget(s.aciklama, 1);
            hat->addWidget(s.kod);
            hat->addWidget(s.kilitAc);
        } else {
            s.aciklama = satirEditi(QStringLiteral("DB") + SerbestSutun(n, "STR"), kutu, 40);
            hat->addWidget(s.aciklama);
        }
        auto* tutar = satirEditi(QStringLiteral("DB") + SerbestSutun(n, "DEGER"), kutu, 14, AlanTuru::Tutar);
        tutar->setAlignment(Qt::AlignRight);
        s.tutar = tutar;
        hat->addWidget(tutar);
        if (g.serbestBicim != SerbestSatirBicimi::Tam)
            hat->addStretch(1);
        if (n == 1 && g.sutunBaslikNotu)
            sutunBasliklariKur(g, s, kutu, izgara, satir++);
        izgara->addWidget(no, satir, 0, Qt::AlignRight | Qt::AlignVCenter);
        izgara->addLayout(hat, satir++, 1);
        satirlar_[n] = s;
    }
}

// A line over the free rows with each title over its column: blanks as wide
// as the buttons, the titles as wide as the edits below them.
void FaturaFormKurucu::sutunBasliklariKur(const GrupTanimi& g, const SerbestSatirWidgetlari& ilk, QWidget* kutu,
                                          QGridLayout* izgara, int satir)
{
    auto* hat = new QHBoxLayout;
    hat->setSpacing(4);
    auto bosluk = [&](QWidget* altindaki) {
        auto* b = new QWidget(kutu);
        b->setFixedWidth(altindaki->minimumWidth() > 0 ? altindaki->minimumWidth() : altindaki->sizeHint().width());
        hat->addWidget(b);
    };
    auto baslik = [&](const char* metin, const QString& ad, QWidget* altindaki, Qt::Alignment yon) {
        auto* l = new QLabel(QString::fromUtf8(metin), kutu);
        l->setObjectName(ad);
        l->setAlignment(yon | Qt::AlignVCenter);
        if (altindaki)
            l->setFixedWidth(altindaki->minimumWidth());
        hat->addWidget(l);
        return l;
    };
    if (ilk.secim)
        bosluk(ilk.secim);
    baslik("Açıklama", QStringLiteral("LabelSutunAciklama"), nullptr, Qt::AlignLeft);
    baslik(g.sutunBaslikNotu, QStringLiteral("LabelSutunNotu"), nullptr, Qt::AlignLeft);
    hat->addStretch(1);
    if (ilk.kod)
        baslik("Kodu", QStringLiteral("LabelSutunKodu"), ilk.kod, Qt::AlignLeft);
    if (ilk.kilitAc)
        bosluk(ilk.kilitAc);
    baslik("Tutar", QStringLiteral("LabelSutunTutar"), ilk.tutar, Qt::AlignRight);
    izgara->addLayout(hat, satir, 1);
}

KurulanAlan FaturaFormKurucu::alanKur(const AlanTanimi& a, QWidget* kutu)
{
    KurulanAlan k;
    k.tanim = &a;
    const QString ad = a.ad ? QString::fromLatin1(a.ad) : QStringLiteral("DB") + QString::fromLatin1(a.sutun);
    const QString baslik = metin(a.baslik);
    const bool etiketli = a.tur != AlanTuru::Onay && a.tur != AlanTuru::Secenek && a.tur != AlanTuru::Dugme &&
                          a.tur != AlanTuru::Etiket && !baslik.isEmpty();
    switch (a.tur) {
    case AlanTuru::Metin:
    case AlanTuru::Sayi:
    case AlanTuru::Tutar:
    case AlanTuru::Tarih:
    case AlanTuru::TarihSaat: {
        QLineEdit* e = satirEditi(ad, kutu, varsayilanGenislik(a), a.tur);
        if (a.tur == AlanTuru::Tutar || a.tur == AlanTuru::Sayi)
            e->setAlignment(Qt::AlignRight);
        e->setReadOnly(a.bayrak & SaltOkunur);
        if (varsayilanGenislik(a) == 0)
            e->setMinimumWidth(karakterGenisligi(e, 20));
        k.widget = e;
        break;
    }
    case AlanTuru::Memo: {
        auto* m = new QPlainTextEdit(kutu);
        m->setObjectName(ad);
        m->setFixedHeight(m->fontMetrics().lineSpacing() * 3 + 12);
        m->setTabChangesFocus(true);
        m->setReadOnly(a.bayrak & SaltOkunur);
        k.widget = m;
        break;
    }
    case AlanTuru::Onay: {
        auto* c = new QCheckBox(baslik, kutu);
        c->setObjectName(ad);
        k.widget = c;
        break;
    }
    case AlanTuru::Secenek: {
        auto* g = grupKutusu(baslik, kutu);
        g->setObjectName(ad);
        auto* h = new QHBoxLayout(g);
        h->setContentsMargins(6, 2, 6, 2);
        auto* grup = new QButtonGroup(g);
        grup->setObjectName(ad + QStringLiteral("Grubu"));
        int i = 0;
        for (const SecenekOgesi& s : a.secenekler) {
            auto* r = new QRadioButton(QString::fromUtf8(s.metin), g);
            r->setObjectName(ad + QString::number(i));
            grup->addButton(r, i++);
            h->addWidget(r);
        }
        if (a.bayrak & SaltOkunur)
            g->setEnabled(false);
        k.widget = g;
        break;
    }
    case AlanTuru::Kombo: {
        auto* c = new QComboBox(kutu);
        c->setObjectName(ad);
        c->setMinimumWidth(karakterGenisligi(c, 30));
        k.widget = c;
        break;
    }
    case AlanTuru::Etiket: {
        auto* l = new QLabel(baslik, kutu);
        l->setObjectName(ad);
        k.widget = l;
        break;
    }
    case AlanTuru::Dugme:
        k.widget = kucukDugme(baslik, ad, kutu, a.ipucu);
        // A button without a caption shows the style's bin (the draft delete).
        if (baslik.isEmpty())
            static_cast<QPushButton*>(k.widget)->setIcon(kutu->style()->standardIcon(QStyle::SP_TrashIcon));
        break;
    case AlanTuru::Izgara: {
        auto* t = new QTableView(kutu);
        t->setObjectName(ad);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->setVisible(false);
        t->horizontalHeader()->setStretchLastSection(true);
        t->setFixedHeight(t->fontMetrics().lineSpacing() * 5 + 16);
        k.widget = t;
        break;
    }
    }
    if (a.bayrak & DevreDisi)
        k.widget->setEnabled(false);
    if (a.ipucu && a.tur != AlanTuru::Dugme)
        k.widget->setToolTip(QString::fromUtf8(a.ipucu));
    if (etiketli) {
        k.etiket = new QLabel(baslik, kutu);
        k.etiket->setObjectName(QStringLiteral("Label") + ad);
        k.etiket->setBuddy(k.widget);
    }
    if (a.bugunDugmesi)
        k.bugunDugmesi = kucukDugme(QStringLiteral("Bugün"), QString::fromLatin1(a.bugunDugmesi), kutu, "Günün Tarihi");
    if (a.dugme)
        k.secimDugmesi = kucukDugme(QStringLiteral(">"), QString::fromLatin1(a.dugme), kutu);
    if (a.adKutusu || a.adTablosu) {
        k.adKutusu = satirEditi(a.adKutusu ? QString::fromLatin1(a.adKutusu) : ad + QStringLiteral("Adi"), kutu, 0);
        k.adKutusu->setReadOnly(true);
        k.adKutusu->setFocusPolicy(Qt::NoFocus);
        k.adKutusu->setMinimumWidth(karakterGenisligi(k.adKutusu, 24));
    }
    return k;
}

std::vector<const KurulanAlan*> FaturaFormKurucu::SutunAlanlari(const QString& sutun) const
{
    std::vector<const KurulanAlan*> v;
    for (const KurulanAlan& k : alanlar_)
        if (k.tanim->sutun && k.tanim->tur != AlanTuru::Izgara &&
            sutun.compare(QLatin1String(k.tanim->sutun), Qt::CaseInsensitive) == 0)
            v.push_back(&k);
    return v;
}

const KurulanAlan* FaturaFormKurucu::AdlaAlan(const QString& ad) const
{
    for (const KurulanAlan& k : alanlar_) {
        for (QWidget* w : {k.widget, static_cast<QWidget*>(k.secimDugmesi), static_cast<QWidget*>(k.adKutusu),
                           static_cast<QWidget*>(k.bugunDugmesi)})
            if (w && w->objectName() == ad)
                return &k;
    }
    return nullptr;
}

QWidget* FaturaFormKurucu::Grup(const QString& ad) const
{
    const auto it = gruplar_.find(ad);
    return it == gruplar_.end() ? nullptr : it->second;
}

} // namespace kf
