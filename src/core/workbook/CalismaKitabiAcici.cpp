#include "core/workbook/CalismaKitabiAcici.h"

#include "core/helpers/ExcelKurulu.h"

#include <QDesktopServices>
#include <QUrl>

namespace kf {

namespace {

class MasaustuAcici : public CalismaKitabiAcici {
public:
    bool programVar() override { return ExcelKurulu(); }
    void ac(const QString& dosya) override
    {
        if (programVar())
            QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
    }
};

CalismaKitabiAcici* gecerli = nullptr;

} // namespace

CalismaKitabiAcici& calismaKitabiAcici()
{
    static MasaustuAcici masaustu;
    return gecerli ? *gecerli : masaustu;
}

void calismaKitabiAciciAyarla(CalismaKitabiAcici* acici)
{
    gecerli = acici;
}

KayitliCalismaKitabiAcici::KayitliCalismaKitabiAcici(bool programVar) : program_(programVar), onceki_(gecerli)
{
    gecerli = this;
}

KayitliCalismaKitabiAcici::~KayitliCalismaKitabiAcici()
{
    gecerli = onceki_;
}

void KayitliCalismaKitabiAcici::ac(const QString& dosya)
{
    if (program_)
        acilanlar_ << dosya;
}

} // namespace kf
