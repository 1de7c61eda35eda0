#include "core/startup/VeritabaniHazirla.h"

#include "core/DM1.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "core/settings/SabitleriYukle.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

namespace kf {

BaslangicSonucu VeritabaniniHazirla(TDM1& dm, const std::function<void()>& tablolardanSonra,
                                    const std::function<void(const QString& adim, int yuzde)>& ilerleme)
{
    try {
        schema::TablolariOlustur(*dm.ADOConnection1);
    } catch (const DbError& e) {
        showErrorMessage(QStringLiteral("HATA: KelvoFatura tabloları oluşturulamadı! Program çalıştırılamaz...\n")
                   + e.databaseMessage());
        return BaslangicSonucu::ProgramBitsin;
    }

    runCommand([&] {
        if (tablolardanSonra)
            tablolardanSonra();
        schema::SchemaUpgradeOptions secenekler;
        secenekler.ilerleme = ilerleme;
        schema::upgradeSchemaAside(*dm.ADOConnection1, secenekler);
        SabitleriYukle();
    });
    return BaslangicSonucu::Devam;
}

} // namespace kf
