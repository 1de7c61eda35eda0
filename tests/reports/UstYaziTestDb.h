#pragma once
// A debit-note database for the cover letters: the note of 5 March 2024
// with a total of 1000, the service invoice A 12 it names (total 500, a
// declaration of customs file 2024/000123), a further debit note 15 and an
// invoice A 13 of the same year.
#include "../documents/DekontEkraniTestDb.h"
#include "ModalEkran.h"

#include "platform/Dataset.h"
#include "reports/coverletter/UstYaziKomutlari.h"


namespace kf::test {

class UstYaziTest : public DekontEkraniTest {
protected:
    qint64 dekontId = 0;

    void SetUp() override
    {
        DekontEkraniTest::SetUp();
        UstYaziKomutlariniKaydet();
        ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 12}, {"FTFATURATARIHI", "2024-03-01 10:00:00"},
                          {"FTTOPLAMTUTAR", "500.00"}, {"FTFATURATUTARI", "12345.60"}, {"FTFATURADK", "EUR"},
                          {"FTTESCILNO", "24340100IM000123"}, {"FTTESCILTARIHI", "2024-02-28 00:00:00"},
                          {"EFATURATYPE", 0}, {"FTLIRATURU", 1}});
        ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 123}, {"TESCILNO", "24340100IM000123"},
                          {"FATURATUTARI", "12345.60"}, {"FATURADK", "EUR"}});
        ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 13}, {"FTFATURATARIHI", "2024-03-02 10:00:00"},
                          {"FTTOPLAMTUTAR", "1234.56"}, {"EFATURATYPE", 0}, {"FTLIRATURU", 1}});
        dekontEkle({{"FTDSIRANO", 15}, {"FTDTARIH", "2024-02-01 00:00:00"}, {"FTDTOPLAMTUTAR", "250.50"}});
        dekontId = dekontEkle({{"FTDTOPLAMTUTAR", "1000.00"},
                               {"FTDCADDE", QStringLiteral("LİMAN CAD. NO:5")},
                               {"FTDPOSTAKODU", "35210"},
                               {"FTDILILCE", QStringLiteral("KONAK / İZMİR")},
                               {"FTDFATURASERI", "A"},
                               {"FTDFATURANO", 12},
                               {"FTDFATURAYIL", 2024},
                               {"FTDTESCILNO", "24340100IM000123"},
                               {"FTDTESCILTARIHI", "2024-02-28 00:00:00"}});
    }

    void TearDown() override
    {
        DekontKomutlari::remove({DekontKomutu::UstYazi});
        DekontKomutlari::remove({DekontKomutu::UstYazi2});
        DekontEkraniTest::TearDown();
    }

    qint64 ustYaziSayisi() { return sayi(QStringLiteral("SELECT COUNT(*) FROM USTYAZI")); }
};

} // namespace kf::test
