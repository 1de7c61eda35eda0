#include "einvoice/dp/TfrmZarfXml.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kf::einvoice {

TfrmZarfXml::TfrmZarfXml(const QString& xml, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Fatura XML"));
    setObjectName(QStringLiteral("TfrmZarfXml"));

    metin_ = new QPlainTextEdit(this);
    metin_->setObjectName(QStringLiteral("Metin"));
    metin_->setReadOnly(true);
    metin_->setLineWrapMode(QPlainTextEdit::NoWrap);
    metin_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    metin_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    metin_->setPlainText(xml);

    kopyala_ = new QPushButton(QStringLiteral("&Kopyala"), this);
    kopyala_->setObjectName(QStringLiteral("Kopyala"));
    kopyala_->setAutoDefault(false);
    tamam_ = new QPushButton(QStringLiteral("&Tamam"), this);
    tamam_->setObjectName(QStringLiteral("Tamam"));
    tamam_->setDefault(true);
    connect(kopyala_, &QPushButton::clicked, this, &TfrmZarfXml::Kopyala);
    connect(tamam_, &QPushButton::clicked, this, &QDialog::accept);

    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch();
    butonlar->addWidget(kopyala_);
    butonlar->addWidget(tamam_);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(metin_);
    yerlesim->addLayout(butonlar);

    // Most of the screen, centred on it, as the message box it stands in for was.
    const QRect ekran = (parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(qMin(900, ekran.width() * 4 / 5), qMin(700, ekran.height() * 4 / 5));
    move(ekran.center() - rect().center());
}

void TfrmZarfXml::Kopyala()
{
    QGuiApplication::clipboard()->setText(metin_->toPlainText());
}

} // namespace kf::einvoice
