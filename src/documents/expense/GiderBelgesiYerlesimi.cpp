#include "documents/expense/GiderBelgesiYerlesimi.h"

namespace kf {

using namespace form;

namespace {

Field zaman(const char* column, const char* caption, unsigned flags = 0)
{
    return {.kind = Kind::DateTime, .column = column, .caption = caption, .flags = ReadOnly | flags, .width = 19};
}

Group tutarlar()
{
    return {"PanelTutar",
            nullptr,
            {amount("TUTAR", "Tutar"), rate("KDVORAN", "Kdv%"), amount("KDVTUTAR", "KDV", ReadOnly),
             amount("TOPLAMTUTAR", "Toplam Tutar")},
            2};
}

Group denetim()
{
    return {"PanelDenetim",
            nullptr,
            {zaman("OLUSTURMAZAMANI", "Giriş Zamanı"), text("OLUSTURAN", "Giriş Yapan Kullanıcı", ReadOnly, nullptr, 12),
             zaman("SONGUNCELLEMEZAMANI", "Güncelleme Zamanı"),
             text("SONGUNCELLEYEN", "Son Güncelleyen", ReadOnly, nullptr, 12)},
            2};
}

} // namespace

const Block& GiderFaturasiYerlesimi()
{
    static const Block b{
        "PanelGiderFaturasi",
        "expense invoice",
        {{"PanelBelge",
          nullptr,
          {integer("GIDERFATURASIID", "Kayıt No", ReadOnly),
           text("FATURANO", "Fatura No", 0, nullptr, 20),
           date("FATURATARIHI", "Fatura Tarihi", nullptr, "SpeedButtonFaturaTarihi"),
           check("KAPALI", "Kapalı", SameLine),
           date("VADETARIHI", "Ödeme/Vade Tarihi", nullptr, "SpeedButtonVadeTarihi"),
           // As wide as the sixty letters of an address's name.
           text(nullptr, "Cari Firma", ReadOnly, "EditFirmaAdi", 60),
           button("BitBtnFirmaSec", ">", SameLine),
           button("BitBtnFirmaSil", "X", SameLine),
           text(nullptr, "Vergi No", ReadOnly | SameLine, "EditVergiNo", 12),
           code("GIDERTURU", "Gider Türü", "BitBtnGiderTuru", nullptr, "EditGiderTuruAdi"),
           text("ACIKLAMA", "Açıklama", Wide),
           check("DEMIRBAS", "Demirbaş")}},
         tutarlar(),
         denetim()}};
    return b;
}

const Block& GiderFisiYerlesimi()
{
    static const Block b{
        "PanelGiderFisi",
        "expense slip",
        {{"PanelBelge",
          nullptr,
          {integer("GIDERFISIID", "Kayıt No", ReadOnly),
           text("FISNO", "Pusula/Fiş No", 0, nullptr, 20),
           date("FISTARIHI", "Tarihi", nullptr, "SpeedButtonFisTarihi"),
           code("FISTURU", "Pusula/Fiş Türü", "BitBtnFisTuru", nullptr, "EditFisTuruAdi"),
           text("ACIKLAMA", "Açıklama", Wide),
           check("DEMIRBAS", "Demirbaş")}},
         tutarlar(),
         denetim()}};
    return b;
}

} // namespace kf
