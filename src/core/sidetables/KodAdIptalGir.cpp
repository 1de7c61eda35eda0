#include "core/sidetables/KodAdIptalGir.h"

namespace kf {

namespace {

KayitGirTanimi tanim(const KodAdIptalGir::Etiketler& e)
{
    // The captions live as long as the window: the form keeps pointers to them.
    KayitGirTanimi t{e.baslik, {}, {{"IPTAL", false}}, {}, "KODU", e.buyukHarf};
    t.etiketler = {e.kodu.toUtf8(), e.adi.toUtf8()};
    t.alanlar = {form::text("KODU", t.etiketler[0].constData()), form::text("ADI", t.etiketler[1].constData()),
                 form::check("IPTAL", "İptal")};
    return t;
}

} // namespace

KodAdIptalGir::KodAdIptalGir(Dataset& ds, bool yeni, const Etiketler& e, QWidget* parent)
    : KayitGir(ds, yeni, tanim(e), parent)
{
    EditKodu = Edit(QStringLiteral("KODU"));
    EditAdi = Edit(QStringLiteral("ADI"));
    CheckBoxIptal = Onay(QStringLiteral("IPTAL"));
}

} // namespace kf
