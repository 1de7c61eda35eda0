/*
 * Modal calculator dialog whose display and 5x4 button grid drive a HesapMakinasiDurumu. Every
 * clicked or typed key goes through tus, which forwards it to the state and refreshes the display.
 * "Aktar" first closes the operand with "=". Unless that division failed, it then copies the
 * display into Sonuc, sets Aktar and accepts. "X" and Escape reject, and the caller reads Sonuc
 * and Aktar after exec returns.
 */
#include "core/calculator/TfrmCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kf {

TfrmCalculator::TfrmCalculator(QWidget* owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    // The dialog itself holds the focus, so typed keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    ekran_ = new QLineEdit(this);
    ekran_->setReadOnly(true);
    ekran_->setFocusPolicy(Qt::NoFocus);
    ekran_->setAlignment(Qt::AlignRight);
    ekran_->setObjectName(QStringLiteral("ekran"));

    auto* izgara = new QGridLayout(this);
    izgara->addWidget(ekran_, 0, 0, 1, 4);

    const QString ayirac(durum_.ondalikAyirac());
    const QStringList satirlar[] = {
        {QStringLiteral("C"), QStringLiteral("\u2190"), QStringLiteral("/"), QStringLiteral("x")},
        {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("-")},
        {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("+")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("=")},
        {QStringLiteral("0"), QStringLiteral("."), QStringLiteral("Aktar"), QStringLiteral("X")},
    };
    // Row 0 holds the display, so buttons start at row 1.
    int satir = 1;
    for (const QStringList& s : satirlar) {
        for (int sutun = 0; sutun < s.size(); ++sutun) {
            const QString& metin = s.at(sutun);
            QPushButton* b = nullptr;
            if (metin == QLatin1String("X")) {
                b = dugmeEkle(metin, QStringLiteral("Kapat"));
                connect(b, &QPushButton::clicked, this, &QDialog::reject);
            } else if (metin == QLatin1String("Aktar")) {
                b = dugmeEkle(metin);
                connect(b, &QPushButton::clicked, this, &TfrmCalculator::aktarTikla);
            } else {
                b = dugmeEkle(metin);
                QChar t = metin.at(0);
                // The arrow label is one character, but the state knows back-space as '\b'.
                if (metin == QLatin1String("\u2190"))
                    t = QLatin1Char('\b');
                // The "." button sends '.', which the state maps to the locale's separator.
                connect(b, &QPushButton::clicked, this, [this, t] { tus(t); });
            }
            izgara->addWidget(b, satir, sutun);
        }
        ++satir;
    }
    ekranYenile();
}

QPushButton* TfrmCalculator::dugmeEkle(const QString& metin, const QString& ipucu)
{
    auto* b = new QPushButton(metin, this);
    // No button takes focus or acts as default, so Return and Enter reach keyPressEvent and mean
    // "=" rather than clicking a button.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    if (!ipucu.isEmpty())
        b->setToolTip(ipucu);
    // Keyed by label so dugme() can find a button, e.g. "Aktar".
    dugmeler_.insert(metin, b);
    return b;
}

void TfrmCalculator::tus(QChar t)
{
    durum_.tus(t);
    ekranYenile();
}

void TfrmCalculator::ekranYenile() { ekran_->setText(durum_.ekran()); }

void TfrmCalculator::aktarTikla()
{
    // Applies the pending operation, so "2 + 3" then Aktar transfers "5".
    durum_.esittir();
    ekranYenile();
    // A display that holds no result (a failed division) is not transferred.
    if (durum_.ekran() == HesapMakinasiDurumu::sifiraBolmeHatasi())
        return;
    Sonuc = durum_.ekran();
    Aktar = true;
    accept();
}

void TfrmCalculator::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
        tus(QLatin1Char('\b'));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tus(QLatin1Char('='));
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        break;
    }
    const QString metin = e->text();
    // Keys without exactly one character of text, such as arrows, are ignored.
    if (metin.size() != 1)
        return;
    const QChar c = metin.at(0);
    // '*', 'x' and 'X' all mean multiply; characters not listed here are dropped.
    if (c == QLatin1Char('*') || c == QLatin1Char('x') || c == QLatin1Char('X'))
        tus(QLatin1Char('x'));
    else if (c == QLatin1Char('c') || c == QLatin1Char('C'))
        tus(QLatin1Char('C'));
    else if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char('+') || c == QLatin1Char('-')
             || c == QLatin1Char('/') || c == QLatin1Char('='))
        tus(c);
}

void TfrmCalculator::done(int r)
{
    // Any close but accept clears the transfer flag.
    if (r != QDialog::Accepted)
        Aktar = false;
    // Runs on every close, accepted or not.
    durum_.pending_operation.clear();
    QDialog::done(r);
}

} // namespace kf
