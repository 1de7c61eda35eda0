#include "core/address/TFrmAdresSilUyari.h"

#include "platform/ui/Messages.h"
#include "platform/ui/ReadOnlyBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

TFrmAdresSilUyari::TFrmAdresSilUyari(const QString& AdresStr, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Uyarı !"));
    auto* ana = new QVBoxLayout(this);
    auto* adSatiri = new QHBoxLayout;
    adSatiri->addWidget(new QLabel(QStringLiteral("Silinecek Adres Ünvanı:"), this));
    auto* ad = new QLineEdit(AdresStr, this);
    readOnlyBox(ad);
    adSatiri->addWidget(ad, 1);
    ana->addLayout(adSatiri);
    auto* uyari = new QLabel(
        QStringLiteral("UYARI : Yukarıdaki adres bilgisini silmeniz durumunda herhangi bir beyanname içerisindeki "
                       "alanlarda bu adres bilgisi kullanılmış\n"
                       "ise kullanıldığı tüm beyannameler de bu adresin kullanıldığı alanlar görüntülenemez "
                       "olacaktır! Adres bilgisini ancak hiçbir beyanname\n"
                       "içerisinde kullanmamışsanız silmeniz doğrudur. Aksi durumda adres bilgisini silmek yerine "
                       "\"Adres İptal\" seçeneğini seçerek adresi \n"
                       "kaydediniz. Bu şekilde adres seçim listesinde görüntülenmez fakat eski beyannamelerde "
                       "bilgilerine erişilebilir."),
        this);
    uyari->setStyleSheet(QStringLiteral("color: red"));
    ana->addWidget(uyari);
    OnayKutusu = new QCheckBox(QStringLiteral("Yukarıdaki bilgileri okudum. Yine de adres bilgisini silmek istiyorum."),
                               this);
    ana->addWidget(OnayKutusu);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    SilDugmesi = new QPushButton(QStringLiteral("&Sil"), this);
    VazgecDugmesi = new QPushButton(QStringLiteral("&Vazgeç"), this);
    VazgecDugmesi->setDefault(true);
    dugmeler->addWidget(SilDugmesi);
    dugmeler->addWidget(VazgecDugmesi);
    ana->addLayout(dugmeler);

    connect(SilDugmesi, &QPushButton::clicked, this, [this] {
        if (!OnayKutusu->isChecked()) {
            showErrorMessage(QStringLiteral("HATA: Adresi silmek için onay kutucuğunu işaretlemeniz gerekir!"));
            OnayKutusu->setFocus();
            return;
        }
        Onaylandi = true;
        accept();
    });
    connect(VazgecDugmesi, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace kf
