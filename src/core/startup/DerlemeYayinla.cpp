#include "core/startup/DerlemeYayinla.h"

#include "core/startup/DerlemeImzasi.h"
#include "core/startup/Guncelleme.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"

namespace kf {

QByteArray DerlemeYayinla(Connection& c, YayinHedefi hedef, const QByteArray& dosya, const QDateTime& zaman,
                    const QByteArray& ozelAnahtarPem)
{
    // The workstations leave anything else alone without a word.
    if (!BuMakineninProgramiMi(dosya))
        throw UserError(QStringLiteral("HATA: Dosya bu makinenin bir programı değil (bu işlemcinin ELF programı "
                                       "olmalıdır); yayınlanmadı."));
    const bool program = hedef == YayinHedefi::Program;
    const QByteArray kayit = DerlemeyiImzala(dosya, program ? programImzaAdi() : guncelleyiciImzaAdi(), ozelAnahtarPem);
    const QVariantMap degerler{{QStringLiteral("DOSYA"), kayit},
                               {QStringLiteral("BOY"), dosya.size()},
                               {QStringLiteral("ZAMAN"), c.dialect().bindDateTime(zaman)},
                               {QStringLiteral("NAME"), programImzaAdi()}};
    Transaction t(c, true);
    if (program) {
        c.exec(QStringLiteral("UPDATE EXEUPGRADE SET EXEFILE = :DOSYA, EXESIZE = :BOY, EXEDATETIME = :ZAMAN "
                              "WHERE NAME = :NAME"),
               degerler);
        if (c.rowsAffected() == 0)
            c.exec(QStringLiteral("INSERT INTO EXEUPGRADE (NAME, EXEFILE, EXESIZE, EXEDATETIME) "
                                  "VALUES (:NAME, :DOSYA, :BOY, :ZAMAN)"),
                   degerler);
    } else {
        c.exec(QStringLiteral("UPDATE GUNCELLEDEPO SET GUNCELLEEXE = :DOSYA, GUNCELLEEXESIZE = :BOY, "
                              "GUNCELLEEXEDATETIME = :ZAMAN"),
               degerler);
        if (c.rowsAffected() == 0)
            c.exec(QStringLiteral("INSERT INTO GUNCELLEDEPO (GUNCELLEEXE, GUNCELLEEXESIZE, GUNCELLEEXEDATETIME) "
                                  "VALUES (:DOSYA, :BOY, :ZAMAN)"),
                   degerler);
    }
    t.commit();
    return kayit;
}

} // namespace kf
