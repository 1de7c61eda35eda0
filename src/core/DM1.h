#pragma once
// The data module: the one database connection of the run, the shared command
// object, the scratch query, every named dataset and the session state
// through which the screens talk to each other. One instance, `DM1`.
//
// Datasets are created closed, with the SQL text and parameters they start
// with; screens replace the SQL or set the parameters and open them.
//   DM1->AQFatura->setParam(...); DM1->AQFatura->open();
//   DM1->AQFatura->field("FTFATURAID").asInteger();

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "core/login/OturumKullanicisi.h"
#include "core/settings/SabitAynasi.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Money.h"

namespace kf {
namespace dm { struct HesapOnbellegi; }

// Runs statements that return no rows (DDL, UPDATE, DELETE) on the data
// module's connection. Either set CommandText and call Execute(), or pass the
// statement directly. Named ":NAME" placeholders take their values from params.
class TKVCommand {
public:
    explicit TKVCommand(Connection& baglanti) : baglanti_(baglanti) {}
    QString CommandText;
    // Runs CommandText; returns the number of rows the statement touched
    // (-1 when the database does not tell). Throws DbError.
    int Execute(const QVariantMap& params = {});
    int Execute(const QString& sql, const QVariantMap& params = {});

private:
    Connection& baglanti_;
};

class TDM1 : public QObject {
    Q_OBJECT
public:
    // Without a connection: the session fields exist, datasets are null until
    // BaglantiKur (the start-up reads the settings and opens the connection first).
    explicit TDM1(QObject* parent = nullptr);
    // With an open connection: builds the command, queries and datasets at once.
    explicit TDM1(std::unique_ptr<Connection> baglanti, QObject* parent = nullptr);
    ~TDM1() override; // closes the datasets and the connection

    // Takes over the open connection and builds every component on it.
    void BaglantiKur(std::unique_ptr<Connection> baglanti);
    // The named session defaults, as the start-up sets them first.
    void VarsayilanlariAta();
    // Closes the connection (end of the run).
    void DataModuleDestroy();

    bool bagli() const { return ADOConnection1 != nullptr; }
    // Every named dataset, in declaration order (not the scratch query).
    QList<Dataset*> Datasetler() const;
    Dataset* DatasetBul(const QString& ad) const;
    // Statements the display-text look-ups have run so far (for measurements):
    // on the window's connection, and beside it with the pages of the lists.
    int AramaSorguSayisi() const;
    int YandaAramaSorguSayisi() const;

    // ---- connection, command, scratch query --------------------------------
    Connection* ADOConnection1 = nullptr;
    TKVCommand* KVCommand = nullptr;
    Dataset* QryGenel = nullptr;

    // ---- named datasets ------------------------------------------------------
    Dataset* AQSabit = nullptr;
    Dataset* AQFatura = nullptr;
    Dataset* AQFaturaListe = nullptr;
    Dataset* DsAdresTek = nullptr;
    Dataset* DsAdres = nullptr;
    Dataset* DsAdresAdresIliskisi = nullptr;
    Dataset* AQKelvoDosya = nullptr;
    Dataset* AQKelvoKalem = nullptr;
    Dataset* AQKelvoProjeKodu = nullptr;
    Dataset* AQKelvoFirmaReferans = nullptr;
    Dataset* AQGiderPusulasi = nullptr;
    Dataset* AQGiderPusulasiKalem = nullptr;
    Dataset* AQDovizKuru = nullptr;
    Dataset* DsKelvoSabitler = nullptr;
    Dataset* DsExeUpgrade = nullptr;
    Dataset* DsGuncelle = nullptr;
    Dataset* DsGuncelleBilgi = nullptr;
    Dataset* AQDekont = nullptr;
    Dataset* AQDekontDetay = nullptr;
    Dataset* AQDekontBelge = nullptr;
    Dataset* AQDProjeKodu = nullptr;
    Dataset* AQFtdFirmaReferans = nullptr;
    Dataset* AQUstYazi = nullptr;
    Dataset* AQBelgeArastir = nullptr;
    Dataset* AQTahsilMakbuzu = nullptr;
    Dataset* AQTahsilMakbuzuDetay = nullptr;
    Dataset* AQTediyeMakbuzu = nullptr;
    Dataset* AQTediyeMakbuzuDetail = nullptr;
    Dataset* AQOdemeMakbuzu = nullptr;
    Dataset* AQOdemeMakbuzuDetail = nullptr;
    Dataset* AQFTVirman = nullptr;
    Dataset* AQGiderFaturasi = nullptr;
    Dataset* AQGiderFisi = nullptr;
    Dataset* AQGiderFisiTuru = nullptr;
    Dataset* QryGiderFisi = nullptr;
    Dataset* AQFTMasrafFirma = nullptr;
    Dataset* AQQVD_MasrafTipleri = nullptr;
    Dataset* AQFtBanka = nullptr;
    Dataset* AQCariHareket = nullptr;
    Dataset* AQCariGenel = nullptr;
    Dataset* AQFTGiderRaporTemp = nullptr;
    Dataset* AQFTGelirGiderRaporTemp = nullptr;
    Dataset* AQFtMarjin = nullptr;
    Dataset* AQFaturaKalem = nullptr;
    Dataset* AQFTFKFormulCIF = nullptr;
    Dataset* AQFTFKFormulKSayi = nullptr;
    Dataset* AQFTFKBeyannameKalem = nullptr;
    Dataset* AQFaturaKalemIndirim = nullptr;
    Dataset* AQFaturaKalemIndirimFirma = nullptr;
    Dataset* AQKomisyonTipi = nullptr;
    Dataset* AQFtProjeKodu = nullptr;
    Dataset* AQFtFirmaReferans = nullptr;
    Dataset* AQFaturaEK = nullptr;
    Dataset* AQEFaturaSira = nullptr;
    Dataset* AQIBANListe = nullptr;
    Dataset* AQKDVIstisna = nullptr;
    Dataset* AQProjeFirmaKontrol = nullptr;

    // ---- session state -------------------------------------------------------
    // The fields through which the screens talk to each other, in the groups
    // and with the names the program has always had. Values of our own that
    // pass between screens go through the screen registry's parameters or a
    // typed request, never through a new field here.

    // program and connection
    QString Uyarlama = QStringLiteral("1.0");
    QString Build = QStringLiteral("246");
    QString SunucuAdi;
    QString DatabaseAdi;
    QString DatabaseKullanici;
    QString DatabaseSifre;

    // the logged-in user and his rights (the login sets them)
    OturumKullanicisi Kullanici;
    // the settings row FTSABIT as last loaded or saved
    SabitAynasi Sabit;

    // from the customs application's SABITLER
    QString LOKASYONADI;
    bool DOMAINUSERKULLANILACAK = false;

    // new-or-edit flags of the entry screens
    bool YeniFatura = false;
    bool YeniDekont = false;
    bool YeniDekontDetay = false;
    bool YeniDekontBelge = false;
    bool YeniTahsilMakbuzu = false;
    bool YeniTahsilMakbuzuDetay = false;
    bool YeniTediyeMakbuzu = false;
    bool YeniTediyeMakbuzuDetay = false;
    bool YeniOdemeMakbuzu = false;
    bool YeniOdemeMakbuzuDetail = false;
    bool YeniGiderFaturasi = false;
    bool YeniGiderFisi = false;
    bool YeniGiderFisiTuru = false;
    bool YeniFaturaKalem = false;
    bool YeniKomisyonTipi = false;
    bool YeniProjeKodu = false;
    bool YeniFirmaReferans = false;
    bool YeniProjeFirmaKontrol = false;
    bool YeniBanka = false;
    bool YeniMasrafFirma = false;
    bool YeniAdres = false;

    int CalisilanFaturaID = 0;
    bool OtomatikFaturaDok = false;
    bool OtomatikDekontDok = false;
    int AyarlanacakMarjinId = 0;

    // customs-file search
    int SecimFirma = 0;
    int SecimYili = 0;
    QString SecimTescilNo;
    int SecilenKelvoDosyaNo = 0;

    // document-type chooser of debit-note lines
    QString SecilenBelgeAdi;
    Money SecilenBelgeUcret;
    int SecilenUcretTipi = 0;
    QString SecilenBeyannameVergiKodu;
    QString SecilenMasrafFirmaKodu;
    QString SecilenMasrafFirmaAdi;
    QString SecilenMasrafTuru;

    // service-item chooser
    QString SecilenFaturaKalemAdi;
    QString SecilenFaturaKalemKodu;
    Money SecilenFaturaKalemUcret;
    QStringList SecilenFaturaKalemFormul;
    QStringList SecilenFaturaKalemFormul_DetayKodu;
    QStringList SecilenFaturaKalemFormul_DetayAciklama;
    QList<Money> SecilenFaturaKalemFormul_DetayDeger;

    // address book
    int SecilenAdresTipi = 0;
    int AdresGirID = 0;

    // new-invoice dialog
    int SecilenYeniFaturaTipi = 0;
    int SecilenYeniFaturaTemelTicari = 0;
    QString SecilenFTBFirmaID;

    // Set to 1 at creation and never changed: the account reports take
    // old-lira amounts in the new lira and caption Turkish lira "TRY".
    int RG_TL_YTL = 1;

    // ---- calculated display texts (one handler per dataset) ---------------------
    void AQFaturaCalcFields(Dataset& DataSet);
    void AQFaturaListeCalcFields(Dataset& DataSet);
    void AQKelvoDosyaCalcFields(Dataset& DataSet);
    void AQDekontCalcFields(Dataset& DataSet);
    void AQDekontDetayCalcFields(Dataset& DataSet);
    void AQDekontBelgeCalcFields(Dataset& DataSet);
    void AQTahsilMakbuzuCalcFields(Dataset& DataSet);
    void AQTahsilMakbuzuDetayCalcFields(Dataset& DataSet);
    void AQTediyeMakbuzuCalcFields(Dataset& DataSet);
    void AQTediyeMakbuzuDetailCalcFields(Dataset& DataSet);
    void AQOdemeMakbuzuCalcFields(Dataset& DataSet);
    void AQOdemeMakbuzuDetailCalcFields(Dataset& DataSet);
    void AQFTVirmanCalcFields(Dataset& DataSet);
    void AQGiderFaturasiCalcFields(Dataset& DataSet);
    void AQGiderFisiCalcFields(Dataset& DataSet);
    void AQGiderFisiTuruCalcFields(Dataset& DataSet);
    void AQQVD_MasrafTipleriCalcFields(Dataset& DataSet);
    void AQCariHareketCalcFields(Dataset& DataSet);
    void AQCariGenelCalcFields(Dataset& DataSet);
    void AQFaturaKalemCalcFields(Dataset& DataSet);
    void AQFTFKFormulCIFCalcFields(Dataset& DataSet);
    void AQFaturaKalemIndirimFirmaCalcFields(Dataset& DataSet);
    void AQKomisyonTipiCalcFields(Dataset& DataSet);
    void AQIBANListeCalcFields(Dataset& DataSet);
    void AQKDVIstisnaCalcFields(Dataset& DataSet);
    void AQProjeFirmaKontrolCalcFields(Dataset& DataSet);
    // Texts of the address book's lists, which the customs application's
    // address rows leave to us.
    void DsAdresCalcFields(Dataset& DataSet);
    void DsAdresAdresIliskisiCalcFields(Dataset& DataSet);

private:
    void BilesenleriOlustur();

    std::unique_ptr<Connection> baglanti_;
    std::unique_ptr<TKVCommand> komut_;
    QList<Dataset*> datasetler_;
    std::unique_ptr<dm::HesapOnbellegi> onbellek_;

    friend struct dm::HesapOnbellegi;
};

} // namespace kf

using kf::TDM1;

// The one data module of the run (set by the TDM1 constructor, cleared by its destructor).
extern TDM1* DM1;
