#include "einvoice/dp/TfrmZarfXml.h"
#include "einvoice/viewers/SatirGorunumu.h"

#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kf::einvoice {

TfrmZarfXml::TfrmZarfXml(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Fatura XML"));
    setObjectName(QStringLiteral("TfrmZarfXml"));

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
    yerlesim->addLayout(butonlar);

    // Most of the screen, centred on it, as the message box it stands in for was.
    const QRect ekran = (parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(qMin(900, ekran.width() * 4 / 5), qMin(700, ekran.height() * 4 / 5));
    move(ekran.center() - rect().center());
}

TfrmZarfXml::TfrmZarfXml(const QString& xml, QWidget* parent) : TfrmZarfXml(parent) { MetinGoster(xml); }

TfrmZarfXml::TfrmZarfXml(QFile& xml, QWidget* parent) : TfrmZarfXml(parent)
{
    const qint64 boy = xml.size();
    uchar* baytlar = boy > kMetinEnFazla ? xml.map(0, boy) : nullptr;
    if (!baytlar) {
        xml.seek(0);
        MetinGoster(QString::fromUtf8(xml.readAll()));
        return;
    }
    // The file's own pages, mapped: the system reads them as they are shown
    // and may let them go again.
    satirlar_ = new SatirGorunumu(this);
    satirlar_->setObjectName(QStringLiteral("Satirlar"));
    satirlar_->MetniAyarla(QByteArray::fromRawData(reinterpret_cast<const char*>(baytlar), boy));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, satirlar_);
}

void TfrmZarfXml::MetinGoster(const QString& xml)
{
    metin_ = new QPlainTextEdit(this);
    metin_->setObjectName(QStringLiteral("Metin"));
    metin_->setReadOnly(true);
    metin_->setLineWrapMode(QPlainTextEdit::NoWrap);
    metin_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    metin_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    metin_->setPlainText(xml);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, metin_);
}

void TfrmZarfXml::Kopyala()
{
    QGuiApplication::clipboard()->setText(metin_ ? metin_->toPlainText() : satirlar_->Metin());
}

} // namespace kf::einvoice
