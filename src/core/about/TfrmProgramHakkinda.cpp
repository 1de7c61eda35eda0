#include "core/about/TfrmProgramHakkinda.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

TfrmProgramHakkinda::TfrmProgramHakkinda(const QString& uyarlama, const QString& build,
                                         const QString& lokasyonAdi, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Program hakkında"));
    setObjectName(QStringLiteral("frmProgramHakkinda"));

    auto* ad = new QLabel(QStringLiteral("Velsokard KelvoFatura"), this);
    QFont f = ad->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.5);
    ad->setFont(f);
    auto* para = new QLabel(QStringLiteral("YTL/USD/EUR"), this);

    auto* uyarlamaBaslik = new QLabel(QStringLiteral("Uyarlama:"), this);
    LabelUyarlama = new QLabel(uyarlama + QStringLiteral("  Derleme: ") + build, this);
    auto* surum = new QHBoxLayout;
    surum->addWidget(uyarlamaBaslik);
    surum->addWidget(LabelUyarlama);
    surum->addStretch();

    LabelLokasyon = new QLabel(lokasyonAdi, this);
    LabelLokasyon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat->setDefault(true);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(kapat);

    auto* l = new QVBoxLayout(this);
    l->addWidget(ad);
    l->addWidget(para);
    l->addLayout(surum);
    l->addWidget(LabelLokasyon);
    l->addLayout(alt);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace kf
