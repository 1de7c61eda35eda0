#include "core/startup/TfrmGuncellemeSorusu.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

TfrmGuncellemeSorusu::TfrmGuncellemeSorusu(QWidget* parent, bool uygulanabilir) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Yeni Derleme"));
    resize(552, 250);
    auto* kutu = new QGroupBox(QStringLiteral(" Dosya Bilgileri "), this);
    Memo1 = new QPlainTextEdit(kutu);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* soru = new QLabel(uygulanabilir ? QStringLiteral("KelvoFatura'nın yeni derlemesi var. Güncelleme yapılsın mı?")
                                          : QStringLiteral("KelvoFatura'nın yeni derlemesi var. Program klasörüne yazma "
                                                           "izniniz olmadığından güncellemeyi sistem yöneticiniz "
                                                           "KelvoFatura paketiyle yapar."),
                            kutu);
    soru->setObjectName(QStringLiteral("lblSoru"));
    soru->setWordWrap(true);
    soru->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto* kutuDuzen = new QVBoxLayout(kutu);
    kutuDuzen->addWidget(Memo1);
    kutuDuzen->addWidget(soru);

    auto* evet = new QPushButton(QStringLiteral("&EVET"), this);
    evet->setObjectName(QStringLiteral("btnEvet"));
    evet->setDefault(true);
    auto* hayir = new QPushButton(QStringLiteral("&Hayır"), this);
    hayir->setObjectName(QStringLiteral("btnHayir"));
    connect(evet, &QPushButton::clicked, this, [this] {
        GuncellemeYap = true;
        accept();
    });
    connect(hayir, &QPushButton::clicked, this, &QDialog::reject);
    if (!uygulanabilir) {
        evet->hide();
        hayir->setText(QStringLiteral("&Tamam"));
        hayir->setDefault(true);
    }

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(evet);
    dugmeler->addWidget(hayir);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(kutu);
    duzen->addLayout(dugmeler);
}

} // namespace kf
