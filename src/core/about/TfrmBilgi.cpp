#include "core/about/TfrmBilgi.h"

#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

namespace {

struct NotTanimi {
    const char* tur; // the note kind a screen asks for
    Dataset* TDM1::*dataset;
    const char* alan;
};

const NotTanimi kNotlar[] = {
    {"FATURA", &TDM1::AQFatura, "FTACIKLAMA"},
    {"TAHSİL MAKBUZU", &TDM1::AQTahsilMakbuzu, "FTTMACIKLAMA"},
    {"DEKONT", &TDM1::AQDekont, "FTDACIKLAMA"},
    {"TEDİYE", &TDM1::AQTediyeMakbuzu, "FTTDACIKLAMA"},
};

bool satirVar(Dataset* ds)
{
    return ds && (ds->state() == Dataset::State::Edit || ds->state() == Dataset::State::Insert ||
                  (ds->isOpen() && !ds->isEmpty()));
}

} // namespace

TfrmBilgi::TfrmBilgi(TDM1& dm, const QString& tur, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Bilgi"));
    setObjectName(QStringLiteral("frmBilgi"));
    resize(520, 320);

    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QStringLiteral("Memo") + QString::number(i + 1));
        m->setVisible(false);
        m->setEnabled(false);
        m->installEventFilter(this);
        memolar_[std::size_t(i)] = m;
        datasetler_[std::size_t(i)] = dm.*(kNotlar[i].dataset);
        l->addWidget(m, 1);
        if (QString::fromUtf8(kNotlar[i].tur) == tur)
            etkin_ = i;
    }
    if (etkin_ >= 0) {
        QPlainTextEdit* m = memolar_[std::size_t(etkin_)];
        m->setVisible(true);
        m->setEnabled(true);
        Dataset* ds = datasetler_[std::size_t(etkin_)];
        if (satirVar(ds))
            m->setPlainText(ds->field(QString::fromLatin1(kNotlar[etkin_].alan)).asString());
        m->setFocus();
    } else {
        l->addStretch(1);
    }

    TamamDugmesi = new QPushButton(QStringLiteral("&Tamam"), this);
    TamamDugmesi->setDefault(true);
    connect(TamamDugmesi, &QPushButton::clicked, this, &TfrmBilgi::Tamam);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(TamamDugmesi);
    l->addLayout(alt);
}

QPlainTextEdit* TfrmBilgi::etkinMemo() const
{
    return etkin_ >= 0 ? memolar_[std::size_t(etkin_)] : nullptr;
}

bool TfrmBilgi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Enter in the memo does not break the line: it presses "&Tamam".
    if (olay->type() == QEvent::KeyPress && nesne == etkinMemo()) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            TamamDugmesi->click();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

bool TfrmBilgi::MetniAlanaYaz()
{
    QPlainTextEdit* m = etkinMemo();
    Dataset* ds = etkin_ >= 0 ? datasetler_[std::size_t(etkin_)] : nullptr;
    if (!m || !satirVar(ds))
        return true;
    Field& alan = ds->field(QString::fromLatin1(kNotlar[etkin_].alan));
    const QString metin = m->toPlainText();
    if (metin == alan.asString())
        return true;
    try {
        if (ds->state() == Dataset::State::Browse)
            ds->edit();
        alan.setString(metin);
    } catch (const DbError& e) {
        // The text stays in the memo for the user to shorten.
        showErrorMessage(e.databaseMessage());
        m->setFocus();
        return false;
    }
    return true;
}

void TfrmBilgi::Tamam()
{
    TamamDugmesi->setFocus();
    if (MetniAlanaYaz())
        QDialog::accept();
}

void TfrmBilgi::reject()
{
    Tamam();
}

} // namespace kf
