#include "invoicing/dialogs/TfrmFormulDetayGosterOnayla.h"

#include "core/DM1.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

TfrmFormulDetayGosterOnayla::TfrmFormulDetayGosterOnayla(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Onay"));
    auto* ana = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The log lines up its labels with blanks.
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo_->setPlainText(DM1->SecilenFaturaKalemFormul.join(u'\n'));
    ana->addWidget(memo_, 1);

    auto* dugmeler = new QHBoxLayout;
    tek_ = new QPushButton(QStringLiteral("Tek Satır Olarak Aktar"), this);
    her_ = new QPushButton(QStringLiteral("Her Satırı Ayrı Aktar"), this);
    vazgec_ = new QPushButton(QStringLiteral("&Vazgeç"), this);
    tek_->setDefault(true);
    her_->setAutoDefault(false);
    vazgec_->setAutoDefault(false);
    dugmeler->addStretch(1);
    dugmeler->addWidget(tek_);
    dugmeler->addWidget(her_);
    dugmeler->addWidget(vazgec_);
    ana->addLayout(dugmeler);

    connect(tek_, &QPushButton::clicked, this, [this] { OnaySonuc = 1; accept(); });
    connect(her_, &QPushButton::clicked, this, [this] { OnaySonuc = 2; accept(); });
    // Escape and the title bar's button leave OnaySonuc at 0 as well.
    connect(vazgec_, &QPushButton::clicked, this, [this] { OnaySonuc = 0; reject(); });
    resize(820, 480);
}

} // namespace kf
