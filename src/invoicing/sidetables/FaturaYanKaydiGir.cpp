#include "invoicing/sidetables/FaturaYanKaydiGir.h"

#include "core/DM1.h"

namespace kf {

TfrmFTProjeKoduGir::TfrmFTProjeKoduGir(TDM1& dm, QWidget* parent)
    : YanKaydiGir(*dm.AQFtProjeKodu, *dm.AQFatura, "FTFATURAID", dm.YeniProjeKodu,
                  {QStringLiteral("Fatura Proje Kodu Giriş & Güncelleme"), QStringLiteral("Proje Kodu"),
                   QStringLiteral("KODU")},
                  parent)
{
}

TfrmFTFirmaReferansGir::TfrmFTFirmaReferansGir(TDM1& dm, QWidget* parent)
    : YanKaydiGir(*dm.AQFtFirmaReferans, *dm.AQFatura, "FTFATURAID", dm.YeniFirmaReferans,
                  {QStringLiteral("Firma Referans Giriş & Güncelleme"), QStringLiteral("Firma Referans"),
                   QStringLiteral("FIRMAREFERANSNO")},
                  parent)
{
}

} // namespace kf
