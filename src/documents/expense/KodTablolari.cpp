#include "documents/expense/KodTablolari.h"
#include "platform/ui/FileDialogs.h"

#include "core/DM1.h"
#include "documents/expense/rules/MasrafFirmaAktarimi.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Progress.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>

namespace kf {

const KodTablosuTanimi& BankaTablosu()
{
    static const KodTablosuTanimi t{
        {QStringLiteral("Bankalar"), Metinler({"FTBANKAADI", "FTBANKAHESAPNO"}),
         Metinler({"Banka Adı", "Banka Hesap No"}), QStringLiteral("FTBANKAADI"), QStringLiteral("&Güncelle (F2)")},
        &TDM1::AQFtBanka,
        {QStringLiteral("Banka Giriş & Güncelleme"),
         {form::text("FTBANKAADI", "Banka Adı"), form::text("FTBANKAHESAPNO", "Banka Hesap No")},
         {},
         {"FTBANKAADI", "HATA: Banka adı boş bırakılamaz!"}},
        &TDM1::YeniBanka,
        "Banka bilgisini silmek istiyor musunuz?"};
    return t;
}

const KodTablosuTanimi& GiderFisiTuruTablosu()
{
    static const KodTablosuTanimi t{
        {QStringLiteral("Gider Fişi Türleri"), Metinler({"KODU", "ADI", "IPTALSTR"}),
         Metinler({"Fiş Tür Kodu", "Fiş Tür Adı", "İptal"}), QStringLiteral("ADI"), QStringLiteral("&Güncelle (F2)")},
        &TDM1::AQGiderFisiTuru,
        {QStringLiteral("Gider Fişi Türü Giriş & Güncelleme"),
         {form::text("KODU", "Kodu"), form::text("ADI", "Adı"), form::check("IPTAL", "İptal")},
         {{"IPTAL", false}},
         {},
         "KODU"},
        &TDM1::YeniGiderFisiTuru,
        "Gider Fişi Türü'nü silmek istiyor musunuz?"};
    return t;
}

const KodTablosuTanimi& MasrafFirmaTablosu()
{
    static const KodTablosuTanimi t{
        {QStringLiteral("Masraf Satıcı Firmalar"),
         Metinler({"KOD1", "KOD2", "TURU", "ADI", "VERGIDAIRESI", "VERGINO"}),
         Metinler({"KOD1", "KOD2", "TÜRÜ", "ADI", "VERGİ DAIRESİ", "VERGİ NO"}), QStringLiteral("ADI"),
         QStringLiteral("&Güncelle (F2)")},
        &TDM1::AQFTMasrafFirma,
        {QStringLiteral("Masraf Satıcı Firma Giriş & Güncelleme"),
         {form::text("KOD1", "Kodu - 1"), form::text("KOD2", "Kodu - 2"), form::text("TURU", "Türü"),
          form::text("ADI", "Adı"), form::text("CADDE", "Cadde"), form::text("POSTAKODU", "Posta Kodu"),
          form::text("IL", "İl"), form::text("ILCE", "İlçe"), form::text("ULKEKODU", "Ülke Kodu"),
          form::text("VERGIDAIRESI", "Vergi Dairesi"), form::text("VERGINO", "Vergi No"),
          form::text("TELEFON", "Telefon"), form::text("FAX", "Fax")},
         {},
         {},
         "KOD1"},
        &TDM1::YeniMasrafFirma,
        "Masraf Satıcı Firma'yı silmek istiyor musunuz?"};
    return t;
}

const KodTablosuTanimi& MasrafTipiTablosu()
{
    static const KodTablosuTanimi t{
        {QStringLiteral("Masraf Tipleri"), Metinler({"KODU", "ADI", "IPTALSTR"}), Metinler({"KODU", "ADI", "İptal"}),
         QStringLiteral("ADI"), QStringLiteral("&Değiştir (F2)")},
        &TDM1::AQQVD_MasrafTipleri,
        {QStringLiteral("Masraf Tipleri Giriş & Düzenleme"),
         {form::text("KODU", "Masraf Tipi Kodu"), form::text("ADI", "Masraf Tipi Adı", 0, nullptr, 60), form::check("IPTAL", "İptal")},
         {{"IPTAL", false}},
         {},
         "KODU"},
        nullptr,
        nullptr};
    return t;
}

TfrmMasrafSatici::TfrmMasrafSatici(TDM1& dm, QWidget* parent) : KodTablosuListesi(dm, MasrafFirmaTablosu(), parent)
{
    BitBtnDosyadanYukle = new QPushButton(QStringLiteral("Dosyadan Yükle (; .csv)"), this);
    BitBtnDosyadanYukle->setObjectName(QStringLiteral("BitBtnDosyadanYukle"));
    DugmeEkle(BitBtnDosyadanYukle);
    DosyaSec = [this] {
        const QString dosya = QFileDialog::getOpenFileName(this, QStringLiteral("Masraf Satıcı Firma Dosyası Seçimi"),
                                                           dialogFolder(), QStringLiteral("*.csv (*.csv);;*.txt (*.txt)"));
        rememberDialogFolder(dosya);
        return dosya;
    };
    connect(BitBtnDosyadanYukle, &QPushButton::clicked, this, command([this] { DosyadanYukle(); }));
}

void TfrmMasrafSatici::DosyadanYukle()
{
    const QString dosya = DosyaSec();
    if (dosya.isEmpty())
        return;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        throw UserError(QStringLiteral("HATA: ") + dosya + QStringLiteral(" dosyası okunamadı!"));
    // The grid is not repainted line by line.
    DBGrid1->setUpdatesEnabled(false);
    struct Guncelle {
        QTableView* g;
        ~Guncelle() { g->setUpdatesEnabled(true); }
    } guncelle{DBGrid1};
    Progress ilerleme(this, QStringLiteral("Masraf satıcı firmalar yükleniyor: %1").arg(QFileInfo(dosya).fileName()),
                      f.size());
    const MasrafFirmaAktarimi sonuc =
        MasrafFirmalariniAktar(dataset(), f, QFileInfo(dosya).fileName(),
                               [&ilerleme](qint64 okunan, qint64) { return ilerleme.step(okunan); });
    if (sonuc.iptal)
        showInfoMessage(QStringLiteral("BİLGİ: Yükleme iptal edildi; dosyadan hiçbir kayıt yüklenmedi."));
    else
        dataset().refresh();
}

} // namespace kf
