// The invoice screen's copy from a customs file: "No'dan Ge&tir" by file year
// and number, "<< Dosya &Listele" through the customs-file search, and the
// copy itself. Both commands save the invoice first and stop when the save
// did not store it. A new invoice is stored only once the file is found and
// the user still wants it after the earlier-invoice question: a copy turned
// down or impossible leaves nothing numbered behind. What the copy writes is
// decided in invoicing/copy; this file asks the questions, shows the messages
// and refreshes the widgets.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/copy/DosyaAtamalari.h"
#include "invoicing/copy/DosyaOku.h"
#include "invoicing/copy/OncekiFatura.h"
#include "invoicing/copy/ReferansAktarimi.h"
#include "invoicing/copy/TfrmKelvoDosyaArastir.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

#include <QAbstractButton>

namespace kf {

namespace {

QString bulunamadi(qint64 yil, qint64 no)
{
    return QStringLiteral("HATA: ") + DosyaNoStrOlustur(int(yil), no) + QStringLiteral(" numaralı Kelvo dosyası bulunamadı!");
}

} // namespace

void TfrmFatura::DosyaKomutlariniBagla()
{
    if (auto* b = Bilesen<QAbstractButton>(QStringLiteral("BitBtn5")))
        connect(b, &QAbstractButton::clicked, this, command([this] { BitBtn5Click(); }));
    if (auto* b = Bilesen<QAbstractButton>(QStringLiteral("BitBtn4")))
        connect(b, &QAbstractButton::clicked, this, command([this] { BitBtn4Click(); }));
}

void TfrmFatura::BitBtn5Click()
{
    Dataset& f = Fatura();
    const qint64 yil = f.field(QStringLiteral("FTDOSYAYIL")).asInteger();
    const qint64 no = f.field(QStringLiteral("FTDOSYANO")).asInteger();
    if (yil <= 0 || no <= 0)
        return;
    const bool yeni = dm_.YeniFatura;
    if (!yeni && !BitBtn2Click(Bilesen(QStringLiteral("BitBtn5"))))
        return;
    AramaSorgusu dosya(Select{.columns = QStringLiteral("DOSYAID,DOSYAYIL,DOSYANO"),
                              .from = {QStringLiteral("DOSYALAR")},
                              .where = {QStringLiteral("DOSYAYIL = :DOSYAYIL"),
                                        QStringLiteral("DOSYANO = :DOSYANO")}},
                       {{QStringLiteral("DOSYAYIL"), yil}, {QStringLiteral("DOSYANO"), no}});
    if (!dosya.var()) {
        showErrorMessage(bulunamadi(yil, no));
        if (QWidget* w = Bilesen(QStringLiteral("DBEditDosyaNo")))
            w->setFocus();
        return;
    }
    dm_.SecimYili = int(yil);
    dm_.SecilenKelvoDosyaNo = int(dosya.tamSayi(QStringLiteral("DOSYAID")));
    if (yeni && !YeniFaturayaDosyaOnayi(QStringLiteral("BitBtn5")))
        return;
    DosyaBilgileriAktar(yeni);
    AlanKontrol();
}

void TfrmFatura::BitBtn4Click()
{
    const bool yeni = dm_.YeniFatura;
    if (!yeni && !BitBtn2Click(Bilesen(QStringLiteral("BitBtn4"))))
        return;
    Dataset& f = Fatura();
    dm_.SecilenKelvoDosyaNo = 0;
    dm_.SecimYili = int(f.field(QStringLiteral("FTDOSYAYIL")).asInteger());
    dm_.SecimFirma = int(f.field(QStringLiteral("FTADRESID")).asInteger());
    dm_.SecimTescilNo.clear();
    {
        TfrmKelvoDosyaArastir arama(dm_, this);
        arama.exec();
    }
    if (dm_.SecilenKelvoDosyaNo == 0)
        return;
    if (yeni && !YeniFaturayaDosyaOnayi(QStringLiteral("BitBtn4")))
        return;
    DosyaBilgileriAktar(yeni);
    AlanKontrol();
}

bool TfrmFatura::YeniFaturayaDosyaOnayi(const QString& komut)
{
    if (!OncedenFaturaVarDevamEt()) {
        dm_.SecilenKelvoDosyaNo = 0;
        Fatura().field(QStringLiteral("FTDOSYANO")).clear();
        return false;
    }
    // The file's references are stored under the invoice's id: the copy needs the stored row.
    if (!BitBtn2Click(Bilesen(komut))) {
        dm_.SecilenKelvoDosyaNo = 0;
        return false;
    }
    return true;
}

bool TfrmFatura::OncedenFaturaVarDevamEt()
{
    const QString onceki =
        OncekiFaturaMetni(dm_.SecilenKelvoDosyaNo, Fatura().field(QStringLiteral("FTFATURAID")).asInteger());
    return onceki.isEmpty() || askYesNo(OncekiFaturaSorusu(onceki));
}

void TfrmFatura::DosyaBilgileriAktar(bool oncekiSoruldu)
{
    const qint64 dosyaId = dm_.SecilenKelvoDosyaNo;
    if (dosyaId <= 0)
        return;
    Dataset& f = Fatura();
    if (!oncekiSoruldu && !OncedenFaturaVarDevamEt()) {
        dm_.SecilenKelvoDosyaNo = 0;
        f.field(QStringLiteral("FTDOSYANO")).clear();
        return;
    }
    const auto girdi = DosyaAktarimGirdisiOku(dm_, dosyaId, faturaTuru_);
    if (!girdi) {
        showErrorMessage(bulunamadi(f.field(QStringLiteral("FTDOSYAYIL")).asInteger(),
                              f.field(QStringLiteral("FTDOSYANO")).asInteger()));
        if (QWidget* w = Bilesen(QStringLiteral("DBEditDosyaNo")))
            w->setFocus();
        return;
    }
    AtamalariUygula(f, DosyaAtamalari(*girdi));
    FirmaBilgileriniAktar(FirmaKopyaKaynagi::KelvoDosyasi);
    KodAdiniGoster(QStringLiteral("FTGUMRUGU"));
    if (faturaTuru_ == 0) {
        const bool referansVar = ReferanslariDegistir(dm_, dosyaId, f.field(QStringLiteral("FTFATURAID")).asInteger());
        if (!referansVar && FirmaKontroleTabi(FaturalananFirma(girdi->dosya)))
            showErrorMessage(QString::fromUtf8(kProjeKontroluMesaji));
    }
    if (faturaTuru_ == 3)
        KodAdiniGoster(QStringLiteral("FTGELDIGIGITTIGIULKE"));
}

} // namespace kf
