#include "invoicing/dialogs/TfrmHesapAciklama.h"

#include "core/DM1.h"
#include "invoicing/pricing/HesapLogBelgesi.h"
#include "platform/ui/Messages.h"
#include "platform/ProgramPaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kf {

TfrmHesapAciklama::TfrmHesapAciklama(QWidget* parent)
    : QDialog(parent)
    , acici_([](const QString& yol) { QDesktopServices::openUrl(QUrl::fromLocalFile(yol)); })
{
    setWindowTitle(QStringLiteral("Hesap Açıklama"));
    auto* ana = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Dataset* fatura = DM1->AQFatura;
    if (fatura->isOpen() && !fatura->isEmpty()) {
        // The stored log ends its lines with CR LF.
        QString log = fatura->field(QStringLiteral("HESAPACIKLAMA")).asString();
        memo_->setPlainText(log.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    ana->addWidget(memo_, 1);

    auto* dugmeler = new QHBoxLayout;
    aktar_ = new QPushButton(QStringLiteral("Word'e Aktar"), this);
    kapat_ = new QPushButton(QStringLiteral("&Kapat"), this);
    aktar_->setAutoDefault(false);
    kapat_->setDefault(true);
    dugmeler->addWidget(aktar_);
    dugmeler->addStretch(1);
    dugmeler->addWidget(kapat_);
    ana->addLayout(dugmeler);

    connect(aktar_, &QPushButton::clicked, this, &TfrmHesapAciklama::WordeAktar);
    connect(kapat_, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 520);
}

QString TfrmHesapAciklama::LogDosyasi()
{
    return QDir(dataFolder()).filePath(QStringLiteral("HesapLog.doc"));
}

void TfrmHesapAciklama::WordeAktar()
{
    const QString yol = LogDosyasi();
    const QStringList satirlar = memo_->toPlainText().split(u'\n');
    if (!HesapLogKaydet(satirlar, yol)) {
        showErrorMessage(QStringLiteral("HATA: ") + yol + QStringLiteral(" dosyası yazılamadı!"));
        return;
    }
    if (QFileInfo::exists(yol))
        acici_(yol);
}

} // namespace kf
