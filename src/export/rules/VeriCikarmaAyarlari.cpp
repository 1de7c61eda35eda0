#include "export/rules/VeriCikarmaAyarlari.h"

#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"

namespace kf {

GenelVeriCikarmaAyarlari GenelVeriCikarmaAyarlariGetir()
{
    const AramaSorgusu q(Select{.columns = QStringLiteral("FTEXPORTFOLDER, FTYEDEKLENSIN, FTEXPORTFOLDER2, FTFTPHOSTNAME, "
                                                         "FTFTPPORT, FTFTPUSER, FTFTPPASSWORD, FTFTPDIR, FTFTPOTO, "
                                                         "FTEXPHATALIDEVAM"),
                                .from = {QStringLiteral("FTSABIT")}},
                         {});
    GenelVeriCikarmaAyarlari a;
    a.satirVar = q.var();
    if (!a.satirVar)
        return a;
    VeriCikarmaHedefi& h = a.hedef;
    h.dizin = q.metin(QStringLiteral("FTEXPORTFOLDER"));
    h.yedeklensin = q.tamSayi(QStringLiteral("FTYEDEKLENSIN")) != 0;
    h.yedekDizin = q.metin(QStringLiteral("FTEXPORTFOLDER2"));
    h.ftpGonder = q.tamSayi(QStringLiteral("FTFTPOTO")) != 0;
    h.ftp = {q.metin(QStringLiteral("FTFTPHOSTNAME")), q.metin(QStringLiteral("FTFTPPORT")),
             q.metin(QStringLiteral("FTFTPUSER")), q.metin(QStringLiteral("FTFTPPASSWORD")),
             q.metin(QStringLiteral("FTFTPDIR"))};
    a.hataliDevam = q.tamSayi(QStringLiteral("FTEXPHATALIDEVAM")) != 0;
    return a;
}

VeriCikarmaHedefi FirmaVeriCikarmaHedefi(qint64 firmaId, const VeriCikarmaHedefi& mevcut)
{
    if (firmaId <= 0)
        return {};
    VeriCikarmaHedefi h = mevcut;
    if (const GenelVeriCikarmaAyarlari genel = GenelVeriCikarmaAyarlariGetir(); genel.satirVar) {
        h = genel.hedef;
        h.ftpGonder = mevcut.ftpGonder;
    }
    FirmaVeriCikarAyarlari f;
    if (FirmaVeriCikarAyarlariGetir(firmaId, f)) {
        h.dizin = f.ExportFolder;
        h.yedeklensin = f.Yedeklensin;
        h.yedekDizin = f.ExportFolder2;
        h.ftp = {f.FtpHost, QString::number(f.FtpPort), f.FtpUser, f.FtpPassword, f.FtpDir};
        h.ftpGonder = f.FirmayaOzelFtpVar;
    }
    return h;
}

} // namespace kf
