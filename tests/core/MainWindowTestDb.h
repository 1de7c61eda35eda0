#pragma once
// A program database with a user and documents dated around a fixed day, and
// a main window created on it after a login, for the main window's tests.

#include "GirisYazici.h"
#include "SchemaTestDb.h"

#include "core/DM1.h"
#include "core/login/LoginAyarlari.h"
#include "core/login/TfrmLogon.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/settings/SabitleriYukle.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace kf::test {

class AnaPencereDb {
public:
    static inline const QDate Bugun{2024, 6, 15};

    QTemporaryDir dir;
    std::unique_ptr<TDM1> dm;

    // Invoices of 2024 the tests pick by their part.
    qint64 iptalKagit = 0, kagit = 0, gonderilmemisEFatura = 0, reddedilenEFatura = 0, earsiv = 0,
           ulasanEFatura = 0;
    // Three invoices of one day in the order "Tarih, Tip, No" descending lists them.
    QList<qint64> ayniGunFaturalari;

    AnaPencereDb()
    {
        auto c = openProgramDb(dir);
        db_ = c.get();
        kullaniciEkle();
        faturalariEkle();
        digerBelgeleriEkle();
        dm = std::make_unique<TDM1>(std::move(c));
        SabitleriYukle();
    }

    static QString tarih(const QDate& gun, const char* saat = "10:00:00")
    {
        return gun.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + QLatin1String(saat);
    }
    static QString gunOnce(int gun, const char* saat = "10:00:00") { return tarih(Bugun.addDays(-gun), saat); }

    qint64 fatura(const QDate& gun, int tur, const QVariant& durum, bool iptal, int no, const char* saat = "10:00:00")
    {
        db_->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, FTADI, "
                                 "FTTOPLAMTUTAR, FTLIRATURU, FTIPTAL, EFATURATYPE, EFATURASERVICE, EFATURASTATUS, "
                                 "FTFATURATIPKODU, FTKAPALI, EFATURAINVOICEID, FTKDV) VALUES ('A', :NO, :TARIH, :ADI, "
                                 ":TUTAR, 1, :IPTAL, :TUR, :SERVIS, :DURUM, 0, 0, :EFNO, 18)"),
                  {{"NO", no},
                   {"TARIH", tarih(gun, saat)},
                   {"ADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                   {"TUTAR", QStringLiteral("1180.00")},
                   {"IPTAL", iptal ? 1 : 0},
                   {"TUR", tur},
                   {"SERVIS", tur > 0 ? 2 : 0},
                   {"DURUM", durum},
                   {"EFNO", tur > 0 ? QStringLiteral("EFA2024%1").arg(no, 9, 10, QLatin1Char('0')) : QString()}});
        return db_->scalar(QStringLiteral("SELECT MAX(FTFATURAID) FROM FTFATURA")).toLongLong();
    }

    // Key values of a list's rows in the order shown.
    QList<qint64> anahtarlar(Liste liste) { return sutun(liste, ListeTanimiGetir(liste).anahtar); }
    QList<qint64> sutun(Liste liste, const char* alan)
    {
        Dataset* ds = dm.get()->*(ListeTanimiGetir(liste).dataset);
        const int i = ds->field(QString::fromLatin1(alan)).index();
        QList<qint64> v;
        for (int r = 0; r < ds->recordCount(); ++r)
            v << ds->cell(r, i).toLongLong();
        return v;
    }
    QStringList metinler(Liste liste, const char* alan)
    {
        Dataset* ds = dm.get()->*(ListeTanimiGetir(liste).dataset);
        const int i = ds->field(QString::fromLatin1(alan)).index();
        QStringList v;
        for (int r = 0; r < ds->recordCount(); ++r)
            v << ds->cellText(r, i).trimmed();
        return v;
    }

    // The main window after the user logged in through the login screen.
    std::unique_ptr<TfrmMain> pencere(int acilisKacGunluk)
    {
        dm->Sabit.AcilisKacGunluk = acilisKacGunluk;
        auto w = std::make_unique<TfrmMain>(*dm, [] { return Bugun; });
        GirisiYaz(QStringLiteral("deneme"), QStringLiteral("GIZLI"));
        if (!w->FormCreate())
            return nullptr;
        return w;
    }

    // The database goes away under the open window.
    void veritabaniniKaldir() { dm->ADOConnection1->db().close(); }

private:
    void kullaniciEkle()
    {
        db_->exec(QStringLiteral("INSERT INTO KULLANICI (LOGONADI, ADISOYADI, SIFRE, SUPERUSER) "
                                 "VALUES ('DENEME', :ADI, :SIFRE, 1)"),
                  {{"ADI", QStringLiteral("Deneme Kullanıcı")}, {"SIFRE", KullaniciSifresiSifrele("GIZLI")}});
    }

    void faturalariEkle()
    {
        iptalKagit = fatura(Bugun, 0, {}, true, 101);
        kagit = fatura(Bugun.addDays(-3), 0, {}, false, 9, "08:00:00");
        const qint64 kagit2 = fatura(Bugun.addDays(-3), 0, {}, false, 2, "17:00:00");
        gonderilmemisEFatura = fatura(Bugun.addDays(-3), 1, {}, false, 5, "12:00:00");
        ayniGunFaturalari = {kagit, kagit2, gonderilmemisEFatura};
        reddedilenEFatura = fatura(Bugun.addDays(-7), 1, 8, false, 6, "00:00:00");
        earsiv = fatura(Bugun.addDays(-8), 2, 4, false, 7);
        ulasanEFatura = fatura(Bugun.addDays(-20), 1, 6, false, 8);
        fatura(Bugun.addDays(-45), 0, {}, false, 10);
        fatura(Bugun.addDays(-75), 0, {}, false, 11);
        fatura(Bugun.addDays(-120), 0, {}, false, 12);
        fatura(QDate(2023, 11, 1), 0, {}, false, 13);
        fatura(QDate(2023, 3, 1), 0, {}, false, 14);
    }

    void digerBelgeleriEkle()
    {
        // Debit notes 10, 12 and 13 share a day.
        for (auto [id, gun] : {std::pair{10, 3}, {11, 20}, {12, 3}, {13, 3}})
            db_->exec(QStringLiteral("INSERT INTO FTDEKONT (FTDEKONTID, FTDSIRANO, FTDTARIH, FTDADI, FTDLIRATURU) "
                                     "VALUES (:ID, :ID, :TARIH, 'FİRMA', 1)"),
                      {{"ID", id}, {"TARIH", gunOnce(gun)}});
        db_->exec(QStringLiteral("INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI) VALUES (1, 7, 'ZEYTİN A.Ş.')"));
        db_->exec(QStringLiteral("INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI) VALUES (2, 7, 'ARMUT LTD.')"));
        const struct {
            const char* tablo;
            const char* tarihAlani;
            const char* ek;
            const char* ekDeger;
        } tablolar[] = {
            {"FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUTARIHI", "FTTMLIRATURU", "1"},
            {"FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUTARIHI", "FTTDLIRATURU", "1"},
            {"FTVIRMAN", "FTVTARIH", "FTVLIRATURU", "1"},
            {"FTGIDERFATURASI", "FATURATARIHI", "ADRESID", nullptr},
            {"FTODEMEMAKBUZU", "TARIHI", "ADRESID", nullptr},
            {"FTGIDERFISI", "FISTARIHI", "FISTURU", "'GF'"},
        };
        for (const auto& t : tablolar) {
            int adres = 1;
            for (int gun : {3, 20}) {
                db_->exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:TARIH, %4)")
                              .arg(QLatin1String(t.tablo), QLatin1String(t.tarihAlani), QLatin1String(t.ek),
                                   t.ekDeger ? QLatin1String(t.ekDeger) : QString::number(adres++)),
                          {{"TARIH", gunOnce(gun)}});
            }
        }
    }

    Connection* db_ = nullptr;
};

} // namespace kf::test
