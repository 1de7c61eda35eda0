#include "einvoice/mainwindow/AnaPencereEFatura.h"

#include "core/DM1.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/MainKomutlari.h"
#include "core/mainwindow/TfrmMain.h"
#include "einvoice/documents/EBelgeOngoruntu.h"
#include "einvoice/documents/EBelgeYollari.h"
#include "einvoice/send/EntegratorOturumu.h"
#include "einvoice/status/DurumKomutlari.h"
#include "einvoice/status/TfrmProgressWait.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ProgramPaths.h"
#include "platform/Transaction.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/Select.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QTableView>

namespace kf::einvoice {

const QString kUuidYokMesaji =
    QStringLiteral("HATA: TURKKEP faturanın bilgilerini UUID olmadan gönderdi; fatura güncellenmedi.");

namespace {

constexpr qint64 kTurkkep = 2;

// One row at a time: the commands that could start another wait until the
// row's progress window has closed.
bool calisiyor = false;

// The row's work with the hourglass, the invoice tab's commands off and the
// progress window on screen; however it ends, the window is marked done and
// waited for, and everything comes back.
class SatirIslemi {
public:
    explicit SatirIslemi(QWidget* pencere) : pencere_(pencere)
    {
        calisiyor = true;
        if (auto* w = qobject_cast<TfrmMain*>(pencere)) {
            panel_ = w->Panel(Liste::Fatura);
            panel_->setEnabled(false);
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bekle_.emplace(pencere);
    }
    ~SatirIslemi()
    {
        bekle_.reset();
        QApplication::restoreOverrideCursor();
        if (panel_)
            panel_->setEnabled(true);
        calisiyor = false;
    }
    SatirIslemi(const SatirIslemi&) = delete;
    SatirIslemi& operator=(const SatirIslemi&) = delete;

private:
    QWidget* pencere_;
    ListePaneli* panel_ = nullptr;
    std::optional<BeklemePenceresi> bekle_;
};

// Reports a message: shown for one row, collected for a bulk run.
void bildir(QString& sonuc, TekliCoklu tc, const QString& m)
{
    if (tc == Tekli)
        showErrorMessage(m);
    else
        sonuc += u'\r' + m;
}

// Reads the list row's invoice into AQFatura and puts it in edit mode.
Dataset& faturayiAc(TDM1& dm, qint64 id)
{
    Dataset& f = *dm.AQFatura;
    f.setSql(Select{.from = {QStringLiteral("FTFATURA")}, .where = {QStringLiteral("FTFATURAID = :FTFATURAID")}});
    f.clearParams();
    f.reopen(QStringLiteral("FTFATURAID"), id);
    QCoreApplication::processEvents();
    f.edit();
    return f;
}

// Counts the rows passing `uygun` from the first, leaving the current row where it was.
int say(Dataset& ds, const std::function<bool(Dataset&)>& uygun)
{
    const int kalinan = ds.recNo();
    int n = 0;
    for (int r = 0; r < ds.recordCount(); ++r) {
        ds.setRecNo(r);
        if (uygun(ds))
            ++n;
    }
    ds.setRecNo(kalinan);
    return n;
}

// Runs `satir` for every row passing `uygun` with the list following, and
// returns the collected text; the list returns to its row afterwards.
QString topluCalistir(TfrmMain& w, const std::function<bool(Dataset&)>& uygun,
                      const std::function<QString()>& satir)
{
    Dataset& ds = *w.ListeDataset(Liste::Fatura);
    const int kalinan = ds.recNo();
    QString toplanan;
    for (int r = 0; r < ds.recordCount(); ++r) {
        ds.setRecNo(r);
        if (uygun(ds))
            toplanan += satir();
    }
    if (ds.isOpen() && kalinan >= 0 && kalinan < ds.recordCount())
        ds.setRecNo(kalinan);
    return toplanan;
}

bool satirVar(Dataset* ds) { return ds && ds->isOpen() && !ds->isEmpty(); }

bool pdfDahil(TfrmMain& w)
{
    QCheckBox* c = w.Panel(Liste::Fatura)->PdfGetirilenlerDahil;
    return c && c->isChecked();
}

} // namespace

bool TopluStatuSorgulanabilir(Dataset& l)
{
    const RowReader r(l);
    if (r.integer("EFATURAPROVIDERID") <= 0)
        return false;
    switch (r.integer("EFATURASTATUS")) {
    case 0: case 1: case 2: case 4: case 5:
        return true;
    default:
        return false;
    }
}

bool PDFGetirilebilir(Dataset& l, bool pdfDahil, bool servisDahil)
{
    const RowReader r(l);
    const qint64 durum = r.integer("EFATURASTATUS");
    return (!servisDahil || r.integer("EFATURASERVICE") == kTurkkep) && !r.text("EFATURAUUID").isEmpty() &&
           r.integer("EFATURAPROVIDERID") > 0 && durum != 10 && durum != -1 &&
           (r.integer("EFATURAFILETYPE") == 0 || pdfDahil);
}

QString StatuSorgula(TDM1& dm, TekliCoklu tc, QWidget* pencere, const AnaPencereEFaturaOrtami& o)
{
    QString sonuc;
    const RowReader satir(*dm.AQFaturaListe);
    if (satir.integer("EFATURASERVICE") != kTurkkep || satir.integer("EFATURAPROVIDERID") <= 0)
        return sonuc;
    const SatirIslemi islem(pencere);
    const QString no = satir.text("EFATURAINVOICEID");
    try {
        sonuc += QStringLiteral("\rSorgulanan Fatura: ") + no;
        QCoreApplication::processEvents();
        Dataset& f = faturayiAc(dm, satir.integer("FTFATURAID"));
        const auto kapat = qScopeGuard([&f] { f.close(); });
        const DurumSorgusuSonucu s = GidenFaturaDurumunuSorgula(f, o.baglanti(), o.faaliyetDamgasi);
        switch (s.sonuc) {
        case DurumSorgusuSonucu::Sonuc::TokenYok:
            bildir(sonuc, tc, kTokenAlinamadiTurkkep);
            break;
        case DurumSorgusuSonucu::Sonuc::UuidYok:
            bildir(sonuc, tc, kUuidYokMesaji);
            break;
        default:
            break;
        }
        if (!s.bildirim.isEmpty()) {
            if (tc == Tekli)
                showInfoMessage(s.bildirim);
            else
                sonuc += u'\r' + s.bildirim;
        }
    } catch (const std::exception& e) {
        bildir(sonuc, tc, IstisnaMesaji(e));
    }
    return sonuc;
}

QString FaturaPDFSorgula(TDM1& dm, TekliCoklu tc, bool pdfDahil, QWidget* pencere, const AnaPencereEFaturaOrtami& o)
{
    QString sonuc;
    Dataset& l = *dm.AQFaturaListe;
    if (!PDFGetirilebilir(l, pdfDahil))
        return sonuc;
    const SatirIslemi islem(pencere);
    const QString no = RowReader(l).text("EFATURAINVOICEID");
    try {
        sonuc += QStringLiteral("\rPDF Getirilen Fatura: ") + no;
        QCoreApplication::processEvents();
        Dataset& f = faturayiAc(dm, RowReader(l).integer("FTFATURAID"));
        const auto kapat = qScopeGuard([&f] { f.close(); });
        const RowReader fatura(f);
        switch (EBelgeyiGetir(f, fatura.integer("EFATURAPROVIDERID"), o.baglanti(), true)) {
        case EBelgeGetirmeSonucu::TokenYok:
            bildir(sonuc, tc, kTokenAlinamadiTurkkep);
            return sonuc;
        case EBelgeGetirmeSonucu::UuidYok:
            bildir(sonuc, tc, kUuidYokMesaji);
            return sonuc;
        case EBelgeGetirmeSonucu::Bos:
            bildir(sonuc, tc, kEBelgeBosMesaji);
            return sonuc;
        case EBelgeGetirmeSonucu::Getirildi:
            break;
        }
        const QString tipi = fatura.integer("EFATURATYPE") == 1 ? QStringLiteral("eFatura") : QStringLiteral("eArsiv");
        const QString kok = o.kokKlasor ? o.kokKlasor() : dataFolder();
        EBelgeDosyasiYaz(EBelgeTarihliYol(kok, tipi, fatura.date("FTFATURATARIHI").date(),
                                          fatura.text("EFATURAINVOICEID"), fatura.integer("EFATURAFILETYPE")),
                         f.field(QStringLiteral("EFATURAFILE")).asBytes());
    } catch (const std::exception& e) {
        bildir(sonuc, tc, IstisnaMesaji(e));
    }
    return sonuc;
}

void TekliStatuSorgula(TfrmMain& w, const AnaPencereEFaturaOrtami& o)
{
    if (calisiyor || !satirVar(w.ListeDataset(Liste::Fatura)))
        return;
    if (!StatuSorgula(w.dm(), Tekli, &w, o).isEmpty())
        w.ListeTazele(Liste::Fatura);
}

void TopluStatuSorgula(TfrmMain& w, const AnaPencereEFaturaOrtami& o)
{
    Dataset* ds = w.ListeDataset(Liste::Fatura);
    if (calisiyor || !satirVar(ds))
        return;
    const int n = say(*ds, &TopluStatuSorgulanabilir);
    if (n == 0) {
        showErrorMessage(QStringLiteral("HATA: Toplu fatura durum sorgulama işlemi sadeece 0,1,2,4 ve 5 statüsündeki "
                                  "faturalar için yapılabilir! Listenizde bu statüde fatura yok."));
        return;
    }
    if (!askOkCancel(QStringLiteral("Toplam %1 adet 0,1,2,4 yada 5 statüsündeki faturanın durumu "
                                       "sorgulanacaktır. Devam etmek istiyor musunuz?")
                            .arg(n)))
        return;
    const QString toplanan = topluCalistir(w, &TopluStatuSorgulanabilir,
                                           [&] { return StatuSorgula(w.dm(), Coklu, &w, o); });
    if (!toplanan.isEmpty())
        showInfoMessage(toplanan);
    w.ListeTazele(Liste::Fatura);
}

void TekliPDFSorgula(TfrmMain& w, const AnaPencereEFaturaOrtami& o)
{
    if (calisiyor || !satirVar(w.ListeDataset(Liste::Fatura)))
        return;
    if (!FaturaPDFSorgula(w.dm(), Tekli, pdfDahil(w), &w, o).isEmpty())
        w.ListeTazele(Liste::Fatura);
}

void TopluPDFSorgula(TfrmMain& w, const AnaPencereEFaturaOrtami& o)
{
    Dataset* ds = w.ListeDataset(Liste::Fatura);
    if (calisiyor || !satirVar(ds))
        return;
    const bool dahil = pdfDahil(w);
    const auto uygun = [dahil](Dataset& l) { return PDFGetirilebilir(l, dahil, false); };
    const int n = say(*ds, uygun);
    if (n == 0) {
        showErrorMessage(QStringLiteral("HATA: Toplu fatura PDF getirme işlemi gönderimi tamamlanmış ve önceden "
                                  "getirilmemiş faturalar için yapılabilir! Listenizde bu statüde fatura yok."));
        return;
    }
    if (n > kTopluPDFSiniri) {
        showErrorMessage(QStringLiteral("HATA: Toplu fatura PDF getirme işlemi en fazla 100 fatura için "
                                  "çalıştırılabilir! Lütfen daha sınırlı bir aralık için işlemi tekrarlayınız.")
                   + QStringLiteral("\rSorgu Toplamı: ") + QString::number(n));
        return;
    }
    if (!askOkCancel(QStringLiteral("Toplam %1 adet faturanın PDF i getirilmeye çalışılacaktır. Devam etmek "
                                       "istiyor musunuz?")
                            .arg(n)))
        return;
    const QString toplanan =
        topluCalistir(w, uygun, [&] { return FaturaPDFSorgula(w.dm(), Coklu, dahil, &w, o); });
    if (!toplanan.isEmpty())
        showInfoMessage(toplanan);
    w.ListeTazele(Liste::Fatura);
}

void EFaturaStatuSifirla(TfrmMain& w)
{
    Dataset* ds = w.ListeDataset(Liste::Fatura);
    if (calisiyor || !satirVar(ds))
        return;
    const RowReader r(*ds);
    const qint64 durum = r.integer("EFATURASTATUS");
    if (r.integer("EFATURATYPE") < 1 || durum < 0 || durum == 10)
        return;
    // Status 10 makes a sent invoice deletable: it takes the right to delete.
    if (!w.dm().Kullanici.FaturaSilebilir) {
        showErrorMessage(QStringLiteral("HATA: Fatura silme yetkiniz yok! Fatura statüsü değiştirilemez."));
        return;
    }
    if (!askOkCancel(QStringLiteral("Bu elektronik faturanın statüsü 10 gönderilmedi, iptal edildi olarak "
                                       "değiştirilecektir! Onaylıyor musunuz?")))
        return;
    try {
        Transaction t(*w.dm().ADOConnection1, true);
        ds->edit();
        ds->field(QStringLiteral("EFATURASTATUS")).setInteger(10);
        ds->post();
        t.commit();
    } catch (const std::exception& e) {
        if (ds->isEditing())
            ds->cancel();
        showErrorMessage(IstisnaMesaji(e));
        return;
    }
    showInfoMessage(QStringLiteral("BİLGİ: Fatura statüsü 10 olarak değiştirilmiştir."));
}

void AnaPencereEFaturaKomutlariniKaydet(const AnaPencereEFaturaOrtami& o)
{
    EntegratorHataMetniniKaydet();
    using Komut = void (*)(TfrmMain&, const AnaPencereEFaturaOrtami&);
    const std::pair<const char*, Komut> komutlar[] = {
        {komut::EFaturaStatuSorgula, &TekliStatuSorgula},
        {komut::EFaturaTopluStatuSorgula, &TopluStatuSorgula},
        {komut::EFaturaPDFSorgula, &TekliPDFSorgula},
        {komut::EFaturaTopluPDFSorgula, &TopluPDFSorgula},
    };
    for (const auto& [ad, calistir] : komutlar) {
        ScreenRegistry::instance().add(QString::fromLatin1(ad), [o, calistir](QWidget* ust, QVariantMap&) {
            if (auto* w = qobject_cast<TfrmMain*>(ust))
                calistir(*w, o);
            return 0;
        });
    }
    ScreenRegistry::instance().add(QString::fromLatin1(komut::EFaturaStatuSifirla), [](QWidget* ust, QVariantMap&) {
        if (auto* w = qobject_cast<TfrmMain*>(ust))
            EFaturaStatuSifirla(*w);
        return 0;
    });
}

} // namespace kf::einvoice
