#include "EkranSigmasi.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/MoneyText.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EditRoom.h"
#include "platform/ui/MoneyEdit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace kf::test {

namespace {

// Texts longer than this scroll in their edit by design (addresses, notes);
// names, document names and codes up to it show whole.
constexpr int kMetinSiniri = 60;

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

QRect pencereCercevesi(QWidget* pencere)
{
    QRect c = pencere->frameGeometry();
    const QRect g = pencere->geometry();
    const QStyle* stil = pencere->style();
    const int kenar = stil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int baslik = stil->pixelMetric(QStyle::PM_TitleBarHeight) + kenar;
    c.setTop(std::min(c.top(), g.top() - baslik));
    c.setLeft(std::min(c.left(), g.left() - kenar));
    c.setRight(std::max(c.right(), g.right() + kenar));
    c.setBottom(std::max(c.bottom(), g.bottom() + kenar));
    return c;
}

namespace {

QString bilesenAdi(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) + QStringLiteral("(adsız)")
                                     : w->objectName();
}

bool gorunur(QWidget* w, QWidget* pencere)
{
    return w->isVisibleTo(pencere) && w->window() == pencere;
}

// Columns narrower than their header or a value of their rows, rows and
// headers lower than their letters.
void gridler(QWidget* pencere, const QString& ad, QStringList& hatalar)
{
    constexpr int kSatirSiniri = 300;
    for (QTableView* g : pencere->findChildren<QTableView*>()) {
        QAbstractItemModel* m = g->model();
        if (!gorunur(g, pencere) || !m)
            continue;
        QHeaderView* baslik = g->horizontalHeader();
        // A grid shows what its columns are also before it has rows to show.
        if (!baslik->isHidden() && m->columnCount() == 0)
            hatalar << QStringLiteral("%1: %2 sütun başlığı göstermiyor").arg(ad, bilesenAdi(g));
        const int satirlar = std::min(m->rowCount(), kSatirSiniri);
        for (int c = 0; c < m->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            const int olan = g->columnWidth(c);
            const QString sutun = m->headerData(c, Qt::Horizontal).toString();
            if (baslik->isVisible() && olan < baslik->sectionSizeHint(c))
                hatalar << QStringLiteral("%1: %2 sütunu \"%3\" %4 px, başlığı %5 px ister")
                               .arg(ad, bilesenAdi(g), sutun)
                               .arg(olan)
                               .arg(baslik->sectionSizeHint(c));
            int gereken = 0;
            QString enGenis;
            for (int r = 0; r < satirlar; ++r) {
                const QModelIndex i = m->index(r, c);
                const QSize boy = g->sizeHintForIndex(i);
                if (boy.width() > gereken) {
                    gereken = boy.width();
                    enGenis = i.data().toString();
                }
                if (g->rowHeight(r) < boy.height())
                    hatalar << QStringLiteral("%1: %2 satırı %3 %4 px yüksek, \"%5\" %6 px ister")
                                   .arg(ad, bilesenAdi(g))
                                   .arg(r)
                                   .arg(g->rowHeight(r))
                                   .arg(i.data().toString())
                                   .arg(boy.height());
            }
            if (olan < gereken)
                hatalar << QStringLiteral("%1: %2 sütunu \"%3\" %4 px, \"%5\" %6 px ister")
                               .arg(ad, bilesenAdi(g), sutun)
                               .arg(olan)
                               .arg(enGenis)
                               .arg(gereken);
        }
        if (baslik->isVisible() && m->columnCount() > 0 && baslik->height() < baslik->sizeHint().height())
            hatalar << QStringLiteral("%1: %2 başlığı %3 px yüksek, %4 px ister")
                           .arg(ad, bilesenAdi(g))
                           .arg(baslik->height())
                           .arg(baslik->sizeHint().height());
    }
}

// Captions whose letters do not all show: too narrow or too low for the text.
void yazilar(QWidget* pencere, const QString& ad, QStringList& hatalar)
{
    const auto ekle = [&](QWidget* w, const QString& metin, QSize gereken, QSize olan) {
        if (olan.width() < gereken.width() || olan.height() < gereken.height())
            hatalar << QStringLiteral("%1: %2 \"%3\" %4×%5 px, %6×%7 px ister")
                           .arg(ad, bilesenAdi(w), metin)
                           .arg(olan.width())
                           .arg(olan.height())
                           .arg(gereken.width())
                           .arg(gereken.height());
    };
    for (QLabel* l : pencere->findChildren<QLabel*>()) {
        if (!gorunur(l, pencere) || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(l->text()))
            continue;
        ekle(l, l->text(), l->sizeHint(), l->size());
    }
    for (QAbstractButton* b : pencere->findChildren<QAbstractButton*>()) {
        const QString metin = QString(b->text()).remove(u'&');
        if (!gorunur(b, pencere) || metin.trimmed().isEmpty() || qobject_cast<QToolButton*>(b))
            continue;
        // A caption that wraps to its width needs only the height its lines take there.
        if (b->sizePolicy().hasHeightForWidth()) {
            ekle(b, metin, QSize(b->width(), b->heightForWidth(b->width())), b->size());
            continue;
        }
        const QFontMetrics fm = b->fontMetrics();
        QSize gereken = fm.size(0, metin);
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            gereken.rwidth() += b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        else
            gereken.rwidth() += 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        ekle(b, metin, gereken, b->size());
    }
    for (QGroupBox* k : pencere->findChildren<QGroupBox*>()) {
        const QString metin = QString(k->title()).remove(u'&');
        if (!gorunur(k, pencere) || metin.trimmed().isEmpty())
            continue;
        const QFontMetrics fm = k->fontMetrics();
        ekle(k, metin, fm.size(0, metin) + QSize(2 * fm.horizontalAdvance(u' '), 0), k->size());
    }
    // The edits inside spin and combo boxes are their box's to size.
    for (QLineEdit* e : pencere->findChildren<QLineEdit*>())
        if (gorunur(e, pencere) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
            !qobject_cast<QComboBox*>(e->parentWidget()) && e->height() < e->minimumSizeHint().height())
            hatalar << QStringLiteral("%1: %2 %3 px yüksek, harfleri %4 px ister")
                           .arg(ad, bilesenAdi(e))
                           .arg(e->height())
                           .arg(e->minimumSizeHint().height());
}

} // namespace

QStringList sigmayanlar(QWidget* pencere)
{
    QStringList hatalar;
    const QString ad = pencereAdi(pencere);
    const QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran->availableGeometry();
    const QRect cerceve = pencereCercevesi(pencere);
    // A maximised window is the window manager's to fit.
    const bool buyutulmus = pencere->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!buyutulmus && (cerceve.width() > alan.width() || cerceve.height() > alan.height()))
        hatalar << QStringLiteral("%1: pencere çerçevesiyle %2×%3, ekran %4×%5")
                       .arg(ad)
                       .arg(cerceve.width())
                       .arg(cerceve.height())
                       .arg(alan.width())
                       .arg(alan.height());
    for (QLineEdit* e : pencere->findChildren<QLineEdit*>()) {
        if (!gorunur(e, pencere) || e->echoMode() != QLineEdit::Normal)
            continue;
        const QString deger = enUzunDeger(e, pencere, kMetinSiniri);
        if (deger.isEmpty())
            continue;
        const int gereken = widthToShow(e, deger);
        const int olan = std::min(e->width(), gorunenGenislik(e, pencere));
        if (olan < gereken)
            hatalar << QStringLiteral("%1: %2 %3 px gösteriyor, \"%4\" %5 px ister")
                           .arg(ad, bilesenAdi(e))
                           .arg(olan)
                           .arg(deger)
                           .arg(gereken);
    }
    gridler(pencere, ad, hatalar);
    yazilar(pencere, ad, hatalar);
    return hatalar;
}

} // namespace kf::test
