#include "documents/receipt/TfrmTediye.h"

#include "documents/receipt/rules/MakbuzTanimi.h"

namespace kf {

namespace {

const form::ChoiceItem kDovizler[] = {{"TRY", "1"}, {"USD", "2"}, {"EUR", "3"}, {"TL(E)", "0"}};

const form::Block kUst{
    "PanelUst", "number and currency",
    {{"GroupNo", nullptr,
      {form::text("FTTEDIYEMAKBUZUSERINO", "Seri", 0, nullptr, 4),
       form::integer("FTTEDIYEMAKBUZUSIRANO", "Makbuz Sıra No", form::SameLine),
       form::date("FTTEDIYEMAKBUZUTARIHI", "Tarih", nullptr, "SpeedButtonTarih", form::SameLine),
       form::choice("FTTDLIRATURU", " Döviz ", kDovizler, form::SameLine, "RadioGroupDoviz")}}}};

const form::GridColumn kSatirSutunlari[] = {
    {"FTTDSIRANO", "Sıra No", form::Align::Center},
    {"FTTDACIKLAMA", "Açıklama", form::Align::Left, true},
    {"FTTDTUTARSTR", "Tutar", form::Align::Right}};

const MakbuzEkranTanimi kEkran{
    .baslik = "Tediye",
    .satirBasligi = "Tediye Makbuzu Detay",
    .satirSutunlari = kSatirSutunlari,
    .basliktaBuyukHarf = false,
    .satirdaBuyukHarf = false,
    .yaziSorusu = "Tediye makbuzu dökümü doğrudan yazıcıya gönderilecektir! Döküm almak istiyor musunuz?",
};

} // namespace

TfrmTediye::TfrmTediye(TDM1& dm, QWidget* parent) : MakbuzEkrani(dm, kTediyeMakbuzu, kEkran, parent)
{
    kur({&kUst}, {});
    ac();
}

} // namespace kf
