#include "reports/coverletter/TfrmUstYazi.h"

#include "core/dm/DegerKumeleri.h"
#include "reports/coverletter/UstYaziDokumu.h"

#include <QLayout>

namespace kf {

namespace {

using namespace form;

const Block kUstYazi1{
    "PanelUstYazi",
    "the letter",
    {{"GroupDekont", nullptr,
      {amount("DEKONTTOPLAM", "Dekont Toplamı Tutarı"), button("BitBtnSil", "Üst Yazı Sil", SameLine)}},
     {"GroupIsEmri", "İş Emri",
      {date("ISEMRITARIHI", "Tarih"), text("ISEMRINO", "No", SameLine, nullptr, 12),
       amount("ALINANAVANSTUTARI", "Alınan Avans Tutarı", SameLine)}},
     {"GroupBelge", "Belge",
      {text("BELGEYER", "Yer (İl)", 0, nullptr, 20), date("BELGETARIH", "Belge Tarihi", nullptr, nullptr, SameLine)}},
     {"GroupVesaik",
      "Ekte Gönderilen Vesaikler",
      {check("BEYANNAMESURETI", "Beyanname Sureti"), check("HIZMETFATURAMIZ", "Hizmet Faturamız"),
       check("KONTROLBELGESI", "Kontrol Belgesi"), check("YATIRIMTESVIKBELGESI", "Yatırım Teşvik Belgesi"),
       check("BORCDEKONTUMUZ", "Borç Dekontumuz"), check("ONSTATUBELGESI", "Ön Statü Belgesi"),
       check("ALAN1CHECK", "."), text("ALAN1STR", nullptr, SameLine), check("ALAN2CHECK", "."),
       text("ALAN2STR", nullptr, SameLine), check("ALAN3CHECK", "."), text("ALAN3STR", nullptr, SameLine),
       check("ALAN4CHECK", "."), text("ALAN4STR", nullptr, SameLine), check("ALAN5CHECK", "."),
       text("ALAN5STR", nullptr, SameLine), check("ALAN6CHECK", "."), text("ALAN6STR", nullptr, SameLine)},
      3}}};

} // namespace

TfrmUstYazi::TfrmUstYazi(TDM1& dm, QWidget* parent)
    : UstYaziEkrani(dm, MarjinTuruKod::UstYazi1, report::OpeningZoom::Actual, parent)
{
    setObjectName(QStringLiteral("frmUstYazi"));
    setWindowTitle(QStringLiteral("Üst Yazı Dökümü"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

const form::Block& TfrmUstYazi::Blok() const
{
    return kUstYazi1;
}

std::unique_ptr<BelgeDokumu> TfrmUstYazi::DokumYap()
{
    return UstYaziDokumuYap(dm_, 1);
}

} // namespace kf
