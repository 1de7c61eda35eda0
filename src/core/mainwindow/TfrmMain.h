#pragma once
// The program's working window: the documents of one year and period in
// eight lists on two pages, the side categories, the calendar page, the
// toolbar and menus. The lists are the data module's datasets.

#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/ListeTanimlari.h"

#include <QDate>
#include <QMainWindow>
#include <array>
#include <QVariantMap>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QCalendarWidget;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;

namespace kf {
class Dataset;
class KategoriPaneli;
class ListePaneli;
class TClock;
class TDM1;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // `bugun` gives today's date (the system's when empty).
    explicit TfrmMain(TDM1& dm, std::function<QDate()> bugun = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Shows the login and sets the window up for the user. Answers false when
    // nobody logged in: the connection is then closed and the window must
    // not be shown.
    bool FormCreate();

    // The login screen, shown modally by FormCreate.
    std::function<void(TDM1&, QWidget*)> GirisEkrani;
    // Today's date: ends the day periods and gives the current year.
    std::function<QDate()> Bugun;

    // Rebuild one list from its tab's boxes.
    void FaturaSorguOlustur() { ListeSorguOlustur(Liste::Fatura); }
    void DekontSorguOlustur() { ListeSorguOlustur(Liste::Dekont); }
    void TahsilMakbuzuSorguOlustur() { ListeSorguOlustur(Liste::Tahsilat); }
    void TediyeMakbuzuSorguOlustur() { ListeSorguOlustur(Liste::Tediye); }
    void VirmanSorguOlustur() { ListeSorguOlustur(Liste::Virman); }
    void GiderFaturasiSorguOlustur() { ListeSorguOlustur(Liste::GiderFaturasi); }
    void OdemeMakbuzuSorguOlustur() { ListeSorguOlustur(Liste::OdemeMakbuzu); }
    void GiderPusulasiSorguOlustur() { ListeSorguOlustur(Liste::GiderPusulasi); }
    void ListeSorguOlustur(Liste liste);

    // Opens a list with the given SQL pieces (a search hands its own); the
    // pieces are kept when the query opens. A query that fails is reported
    // and the list keeps the rows it showed before. Answers whether it opened.
    bool ListeAc(Liste liste, const SorguParcalari& parcalar, bool satirKorunsun = false);
    // "Kayıtları Tazele": reread with the current SQL (a search stays in
    // force), keeping the current row unless told otherwise.
    bool ListeTazele(Liste liste, bool satirKorunsun = true);
    // A list reads its rows the first time it is shown (or a command needs
    // them); until then only its SQL pieces are built.
    void ListeyiHazirla(Liste liste);
    bool ListeBekliyor(Liste liste) const { return bekleyen_[std::size_t(ListeNo(liste))]; }
    // "&Bul": the tab's search replaces the list's where piece.
    void ListeAra(Liste liste);

    // The new and open commands of a tab (the invoice's through the
    // new-invoice dialog and the invoice screen).
    void YeniBelge(Liste liste);
    void BelgeAc(Liste liste);
    void YeniFatura();
    // "F.K.B": a declaration without an invoice starts a new invoice.
    void FaturaKesilmemisBeyannameler();
    void FaturaTipiDegistir();
    // The delete of a tab's current document, and the batch printing of the
    // paper invoices and the debit notes of their lists (TfrmMainSilDok.cpp).
    void BelgeSilKomutu(Liste liste);
    void TopluFaturaDok();
    void TopluDekontDok();
    // Brings the list's page and tab to the front.
    void ListeyeGec(Liste liste);
    SorguParcalari& Parcalar(Liste liste) { return parcalar_[std::size_t(ListeNo(liste))]; }
    ListePaneli* Panel(Liste liste) const { return paneller_[std::size_t(ListeNo(liste))]; }
    Dataset* ListeDataset(Liste liste) const;

    void EkranNesneleriniSabitlereGoreTazele();
    void LokasyonAdiGoster();
    // Folds or opens the side categories by the settings.
    void KategorileriAyarla();

    // A declaration chosen among those without an invoice, carried into the
    // next new invoice.
    int FKBFirmaID = 0;
    int FKBDosyaYil = 0;
    int FKBDosyaNo = 0;

    TDM1& dm() const { return dm_; }

    // Widgets the commands and tests reach.
    QTabWidget* SayfaKontrol = nullptr;   // top-level pages
    QTabWidget* CariSekmeler = nullptr;   // "Cari Gelir/Gider" tabs
    QTabWidget* SairSekmeler = nullptr;   // "Sair Gider" tabs
    KategoriPaneli* Kategoriler = nullptr;
    QLabel* PanelDatabaseAdi = nullptr;
    std::array<QLabel*, 4> DurumPanelleri{};
    QWidget* FaturaKalemleriDugmesi = nullptr; // on the "Tablolar" page
    TClock* Clock1 = nullptr;
    QLabel* SaatPaneli = nullptr;
    QCalendarWidget* Takvim = nullptr;
    QToolBar* AracCubugu = nullptr;
    QMenu* DigerMenusu = nullptr;
    QAction* VeriCikarEylemi = nullptr;
    // "e-Fatura Sorgu [F5]" and its menu entry "e-Fatura Durumu Sorgulama".
    QAction* EFaturaSorguDugmesi = nullptr;
    QAction* EFaturaDurumuSorgulama = nullptr;

    // Enables or disables every command by its registration (the window's
    // own by the screens they show), and the single e-invoice status query
    // by the current invoice row.
    void KomutDurumlariniGuncelle();
    // "&Veri Çıkar...": on for the first invoice layout only; off, its tool tip says why.
    void VeriCikarDurumu();
    bool KomutEtkin(const QString& komut) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // Layout (TfrmMainYerlesim.cpp)
    void YerlesimKur();
    void DurumCubuguKur();
    QWidget* SolSutunKur();
    QWidget* TablolarSayfasiKur();
    QWidget* TakvimSayfasiKur();
    QWidget* DestekSayfasiKur();
    void SaatPaneliniAyarla();
    // Commands and menus (TfrmMainKomutlar.cpp)
    void KomutlariKur();
    void ListeKomutlariKur(ListePaneli* panel);
    QAction* KomutEylemi(const QString& baslik, const QString& komut, QObject* sahip = nullptr);
    void KomutCalistir(const QString& komut);
    void PencereKomutlariniKur();
    void SilmeVeDokumKomutlariniKur();
    void ProgramHakkinda();
    // Runs a registered screen; an error it raises is shown. Answers the
    // screen's result, -1 when it failed or nobody registered it.
    int EkranAc(const QString& ekran, QVariantMap& alanlar);
    // After a new document: reread and go to the last row when the tab
    // sorts upwards, else to the first.
    void YeniBelgeSonrasi(Liste liste);
    // Lists (TfrmMainListeler.cpp)
    void ListeleriKur();
    void FiltreDegisti(Liste liste);
    bool SorguyuCalistir(Liste liste, const SorguParcalari& parcalar, bool satirKorunsun);
    void EFaturaKomutDurumu();

    struct KayitliEylem {
        QAction* eylem;
        QString komut;
    };
    // A command the window runs itself, enabled while `etkin` says so.
    struct PencereKomutu {
        std::function<void()> calistir;
        std::function<bool()> etkin;
    };

    TDM1& dm_;
    std::array<SorguParcalari, ListeSayisi> parcalar_{};
    std::array<ListePaneli*, ListeSayisi> paneller_{};
    std::array<bool, ListeSayisi> bekleyen_{};
    void GorunenListeyiAc();
    std::vector<KayitliEylem> eylemler_;
    std::map<QString, PencereKomutu> pencereKomutlari_;
    bool ilkGosterim_ = true;
};

} // namespace kf
