#pragma once
// An invoice row open as the invoice screen holds it (AQFatura in edit mode)
// on a throw-away database with the code tables the e-invoice builds read,
// and a fixed clock in Turkish time.
#include <QTimeZone>

#include "LookupFixture.h"
#include "core/DM1.h"
#include "einvoice/object/EFaturaSaati.h"
#include "platform/Dataset.h"
#include "platform/Select.h"

namespace kftest {

inline const QTimeZone& istanbul()
{
    static const QTimeZone z("Europe/Istanbul");
    return z;
}

// 5 March 2024, 15:30 in Istanbul.
inline kf::einvoice::EFaturaSaati sabitSaat()
{
    return {[] { return QDateTime(QDate(2024, 3, 5), QTime(15, 30), istanbul()); }, istanbul()};
}

class FaturaFixture : public kf::test::LookupFixture {
protected:
    static constexpr qint64 kAliciAdresi = 7;
    static constexpr qint64 kSirketAdresi = 8;

    void SetUp() override
    {
        LookupFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO KDVISTISNALARI (KODU, ADI) VALUES ('301', '11/1-a Mal ihracatı')"));
        db().exec(QStringLiteral("INSERT INTO GUMRUKLER (KODU, ADI) VALUES ('340100', 'İSTANBUL GÜMRÜK MÜDÜRLÜĞÜ')"));
        db().exec(QStringLiteral("INSERT INTO OLCUBIRIMLERI (KODU, ADI) VALUES ('KG', 'KİLOGRAM')"));
        db().exec(QStringLiteral("INSERT INTO ULKELER (KODU, ADI, ISO_KOD_A2, EFATURAULKEKOD) "
                                 "VALUES ('052', 'TÜRKİYE', 'TR', '792'), ('400', 'ABD', 'US', '840')"));
        ekle(QStringLiteral("ADRES"), {{"ADRESID", kAliciAdresi}, {"ADI", "ÖZGÜR DIŞ TİCARET A.Ş."},
                                       {"TELEFON1", "0212 555 00 00"}, {"FAKSNO1", "0212 555 00 01"},
                                       {"EMAIL", "muhasebe@ozgur.com.tr"}, {"VERGIDAIRESI", "ZİNCİRLİKUYU"},
                                       {"VERGINO", "1234567890"}, {"MUHASEBECARIKODU", "120.01.042"},
                                       {"ULKEKODU", "052"}});
        ekle(QStringLiteral("ADRES"), {{"ADRESID", kSirketAdresi}, {"ADI", "KELVO GÜMRÜK MÜŞAVİRLİĞİ"},
                                       {"CADDE", "Atatürk Cad. No:5"}, {"POSTAKODU", "33010"},
                                       {"EFATURAIL", "MERSİN"}, {"EFATURAILCE", "AKDENİZ"},
                                       {"EMAIL", "fatura@kelvo.com.tr"}, {"VERGIDAIRESI", "URAY"},
                                       {"VERGINO", "9876543210"}, {"ULKEKODU", "052"}});
    }

    // The invoice every case starts from: an e-Fatura of layout 0 in lira,
    // 1 000.00 commission with 20 % VAT, not linked to the address book.
    static QVariantMap temelFatura()
    {
        return {
            {"FTFATURATARIHI", QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9))},
            {"FTADRESID", 0},
            {"FTADI", "ÖZGÜR DIŞ TİCARET A.Ş."},
            {"FTCADDE", "Büyükdere Cad. No:1"},
            {"FTILILCE", "İSTANBUL"},
            {"FTILCE", "ŞİŞLİ"},
            {"FTULKE", "TÜRKİYE"},
            {"FTULKEISOA2KODU", "TR"},
            {"FTPOSTAKODU", "34394"},
            {"FTVERGINO", "1234567890"},
            {"FTVERGIDAIRESI", "ZİNCİRLİKUYU"},
            {"FTFATURATIPKODU", 0},
            {"FTLIRATURU", 1},
            {"FTKDV", 20},
            {"FTKOMISYONTUTARI", 1000},
            {"FTKDVTUTARI", 200},
            {"FTONTOPLAMTUTAR", 1000},
            {"FTTOPLAMTUTAR", 1200},
            {"FTTOPLAMISKONTO", 0},
            {"EFATURATYPE", 1},
            {"EFATURATEMELTICARI", 0},
            {"EFATURASERVICE", 2},
            {"EFATURAINVOICEID", "KLV2024000000042"},
            {"EFFATURAISLEMTIPI", 1},
            {"EARSIVEPOSTA", "urn:mail:defaultpk@ozgur.com.tr"},
        };
    }

    // Stores the base invoice, opens it and types the changes into the edit
    // buffer without saving them: the builds read what the screen holds.
    kf::Dataset& faturaAc(const QVariantMap& degisiklikler = {}, const QVariantMap& kayitli = {})
    {
        QVariantMap satir = temelFatura();
        for (auto it = kayitli.cbegin(); it != kayitli.cend(); ++it)
            satir.insert(it.key(), it.value());
        faturaId = ekle(QStringLiteral("FTFATURA"), satir);
        kf::Dataset& ds = *dm().AQFatura;
        ds.setSql(kf::Select{.from = {QStringLiteral("FTFATURA")}, .where = {QStringLiteral("FTFATURAID = :FTFATURAID")}});
        ds.reopen(QStringLiteral("FTFATURAID"), faturaId);
        ds.edit();
        for (auto it = degisiklikler.cbegin(); it != degisiklikler.cend(); ++it)
            ds.field(it.key()).setValue(it.value());
        return ds;
    }

    qint64 faturaId = 0;
};

} // namespace kftest
