#include "export/packages/PaketAgaci.h"

namespace kf::paket {

namespace {

using D = Deger;

// ---- the invoice package ------------------------------------------------------

const Satirlar kTcgbAcmalar{
    .liste = "tcgb_acmalar", .oge = "tcgb_acma", .tablo = "TCGBACMA",
    .kosul = "KALEMID = :KALEMID",
    .parametreler = {{"KALEMID", "KALEMID"}},
    .cocuklar = {
        {"acilacak_beyanname_no", D::Sutun, "ACILACAKBEYANNAMENUMARASI"},
        {"acilacak_kalem_sira_no", D::Sutun, "ACILACAKKALEMSIRANO"},
        {"acma_miktari", D::Sutun, "ACMAMIKTARI"},
    }};

const Satirlar kKalemler{
    .liste = "kalemler", .oge = "kalem", .tablo = "KALEMLER",
    .kosul = "DOSYAID = :DOSYAID",
    .parametreler = {{"DOSYAID", "DOSYAID"}},
    .cocuklar = {
        {"kalem_sira_no", D::Sutun, "KALEMSIRANO"},
        {"gtip", D::Sutun, "GTIP"},
        {"fatura_tutari", D::Sutun, "FATURATUTARI"},
        {"fatura_dovizi", D::Sutun, "FATURADK"},
        {"fatura_tl", D::Sutun, "FATURATLKARSILIGI"},
        {.ad = "tcgb_acmalar", .satirlar = &kTcgbAcmalar},
    }};

const Satirlar kNavlunlar{
    .liste = "navlunlar", .oge = "navlun", .tablo = "NAVLUN",
    .kosul = "DOSYAID = :DOSYAID",
    .parametreler = {{"DOSYAID", "DOSYAID"}},
    .cocuklar = {
        {"navlun_no", D::Sutun, "NAVLUNNO"},
        {"navlun_tarihi", D::Sutun, "NAVLUNTARIHI"},
        {"navlun_doviz_miktari", D::Sutun, "DOVIZMIKTARI"},
        {"navlun_doviz_cinsi", D::Sutun, "DOVIZCINSI"},
        {"navlun_tl", D::Sutun, "TLKARSILIGI"},
    }};

const Satirlar kBeyannameFaturalari{
    .liste = "beyannamefaturalar", .oge = "beyannamefatura", .tablo = "FATURA",
    .kosul = "DOSYAID = :DOSYAID",
    .parametreler = {{"DOSYAID", "DOSYAID"}},
    .cocuklar = {
        {"beyanname_fatura_no", D::Sutun, "FATURANO"},
        {"beyanname_fatura_tarihi", D::Sutun, "FATURATARIHI"},
        {"beyanname_fatura_doviz_miktari", D::Sutun, "DOVIZMIKTARI"},
        {"beyanname_fatura_doviz_cinsi", D::Sutun, "DOVIZCINSI"},
        {"beyanname_fatura_tl", D::Sutun, "TLKARSILIGI"},
    }};

// The invoice's customs file: only the first row found.
const Satirlar kBeyanname{
    .liste = nullptr, .oge = "beyanname", .tablo = "DOSYALAR",
    .kosul = "DOSYAYIL = :DOSYAYIL AND DOSYANO = :DOSYANO",
    .parametreler = {{"DOSYAYIL", "FTDOSYAYIL"}, {"DOSYANO", "FTDOSYANO"}},
    .yalnizIlkSatir = true,
    .cocuklar = {
        {"tescil_no", D::Sutun, "TESCILNO"},
        {"tescil_tarihi", D::Sutun, "TESCILTARIHI"},
        {"teslim_sekli", D::Sutun, "TESLIMSEKLI"},
        {"gumruk_kodu", D::Sutun, "GONDERILENGUMRUKKODU"},
        {"gumruk_adi", D::KodAdi, "GONDERILENGUMRUKKODU", "GUMRUKLER"},
        {"kap_adeti", D::Sutun, "KAPADEDI"},
        {"brut_kg", D::Sutun, "BRUTAGIRLIK"},
        {"net_kg", D::Sutun, "NETAGIRLIK"},
        {"antrepo_beyanname_no1", D::Sutun, "ANTREPOBEYANNAMETESCILNO"},
        {"antrepo_beyanname_tarihi1", D::Sutun, "ANTREPOBEYANNAMETARIHI"},
        {"antrepo_beyanname_no2", D::Sutun, "ANTREPOBEYANNAMETESCILNO2"},
        {"antrepo_beyanname_tarihi2", D::Sutun, "ANTREPOBEYANNAMETARIHI2"},
        {"cikistaki_aracin_kimligi", D::Sutun, "CIKISTAKIARACINKIMLIGI"},
        {"sinirdaki_aracin_kimligi", D::Sutun, "SINIRDAKIARACINKIMLIGI"},
        {"fatura_tutari", D::Sutun, "FATURATUTARI"},
        {"fatura_dovizi", D::Sutun, "FATURADK"},
        {"fatura_fob_dolar", D::Sutun, "FATURAFOBDOLAR"},
        {"navlun_toplam_tutar", D::Sutun, "NAVLUNTUTARI"},
        {"navlun_doviz_kuru", D::Sutun, "NAVLUNDK"},
        {"navlun_tl_karsiligi", D::Sutun, "NAVLUNTLKARSILIGI"},
        {.ad = "beyannamefaturalar", .satirlar = &kBeyannameFaturalari},
        {.ad = "navlunlar", .satirlar = &kNavlunlar},
        {.ad = "kalemler", .satirlar = &kKalemler},
    }};

const Satirlar kFaturaReferanslari{
    .liste = "firma_referans_nolar", .oge = "firma_referans_no", .tablo = "FTFIRMAREFERANS",
    .kosul = "FTFATURAID = :FTFATURAID",
    .parametreler = {{"FTFATURAID", "FTFATURAID"}},
    .metinKolonu = "FIRMAREFERANSNO"};

const Satirlar kFaturaProjeKodlari{
    .liste = "proje_kodlari", .oge = "proje_kodu", .tablo = "FTPROJEKODU",
    .kosul = "FTFATURAID = :FTFATURAID",
    .parametreler = {{"FTFATURAID", "FTFATURAID"}},
    .metinKolonu = "KODU"};

const PaketTanimi kFaturaPaketi{
    .kok = "fatura_paket",
    .firmaParametresi = "FTADRESID",
    .anahtar = "FTFATURAID",
    .kimlik = "FTFATURAID,FTFATURASERI,FTFATURANO",
    // The period runs to the end of its last day, whatever the time.
    .secim = {"FTADRESID = :FTADRESID", "FTFATURATARIHI >= :TARIH1 AND FTFATURATARIHI < :TARIH2", "FTIPTAL <> 1"},
    .sira = {{"FTFATURATARIHI"}, {"FTFATURASERI", true}, {"FTFATURANO"}, {"FTFATURAID"}},
    .belgeler = {
        .liste = "faturalar", .oge = "fatura", .tablo = "FTFATURA",
        .cocuklar = {
            {"fatura_tarihi", D::TarihSaat, "FTFATURATARIHI"},
            {"fatura_seri", D::Metin, "FTFATURASERI"},
            {"fatura_no", D::TamSayi, "FTFATURANO"},
            {"aciklama", D::Metin, "FTACIKLAMA"},
            {.ad = "firma_referans_nolar", .satirlar = &kFaturaReferanslari},
            {"proje_adi", D::Metin, "FTPROJEADI"},
            {.ad = "proje_kodlari", .satirlar = &kFaturaProjeKodlari},
            {"komisyon_tutari", D::Tutar, "FTKOMISYONTUTARI"},
            {"fatura_doviz", D::Doviz, "FTLIRATURU"},
            {"kdv", D::Tutar, "FTKDV"},
            {"toplam_tutar", D::Tutar, "FTTOPLAMTUTAR"},
            {"beyanname_tescil_no", D::Metin, "FTTESCILNO"},
            {"beyanname_tescil_tarihi", D::TarihSaat, "FTTESCILTARIHI"},
            {"gumruk_kodu", D::Metin, "FTGUMRUGU"},
            {"gumruk_adi", D::KodAdi, "FTGUMRUGU", "GUMRUKLER"},
            {"cif_kiymeti", D::Tutar, "FTCIFKIYMETI"},
            {"doviz_tutari", D::Tutar, "FTFATURATUTARI"},
            {"doviz_kuru", D::Metin, "FTFATURADK"},
            {"kap_adedi", D::TamSayi, "FTKAPADETI"},
            {"gtip_satir1", D::Metin, "FTGTIPSATIR1"},
            {"gtip_satir2", D::Metin, "FTGTIPSATIR2"},
            {"malin_cinsi_satir1", D::Metin, "FTMALCINSISATIR1"},
            {"malin_cinsi_satir2", D::Metin, "FTMALCINSISATIR2"},
            {"miktar", D::Tutar, "FTMIKTARI"},
            {"miktar_birimi", D::Metin, "FTMIKTARBIRIMI"},
            {"antrepo", D::Metin, "FTANTREPOKODU"},
            {"ithalatci_ihracatci_firma", D::Metin, "FTITHALATCIIHRACACATCI"},
            {"komisyon_tipi_kodu", D::Metin, "FTKOMISYONTIPIKODU"},
            {"komisyon_tipi", D::KodAdi, "FTKOMISYONTIPIKODU", "KOMISYONTIPI"},
            {.ad = "beyanname", .satirlar = &kBeyanname},
        }}};

// ---- the debit-note package -----------------------------------------------------

const Satirlar kDekontReferanslari{
    .liste = "firma_referans_nolar", .oge = "firma_referans_no", .tablo = "FTDFIRMAREFERANS",
    .kosul = "FTDEKONTID = :FTDEKONTID",
    .parametreler = {{"FTDEKONTID", "FTDEKONTID"}},
    .metinKolonu = "FIRMAREFERANSNO"};

const Satirlar kDekontProjeKodlari{
    .liste = "proje_kodlari", .oge = "proje_kodu", .tablo = "FTDPROJEKODU",
    .kosul = "FTDEKONTID = :FTDEKONTID",
    .parametreler = {{"FTDEKONTID", "FTDEKONTID"}},
    .metinKolonu = "KODU"};

const Satirlar kBelgeler{
    .liste = "belgeler", .oge = "belge", .tablo = "FTDEKONTDETAIL",
    .kosul = "FTDEKONTID = :FTDEKONTID",
    .parametreler = {{"FTDEKONTID", "FTDEKONTID"}},
    .cocuklar = {
        {"belge_adi", D::Metin, "FTBELGEADI"},
        {"belge_no", D::Metin, "FTBELGEKODU"},
        {"belge_tarihi", D::TarihSaat, "FTBELGETARIHI"},
        {"belge_tutari", D::Tutar, "FTTUTAR"},
    }};

const PaketTanimi kDekontPaketi{
    .kok = "dekont_paket",
    .firmaParametresi = "FTDFIRMA",
    .anahtar = "FTDEKONTID",
    .kimlik = "FTDEKONTID,FTDSIRANO",
    .secim = {"FTDFIRMA = :FTDFIRMA", "FTDTARIH >= :TARIH1 AND FTDTARIH < :TARIH2", "FTDIPTAL <> 1"},
    .sira = {{"FTDTARIH"}, {"FTDSIRANO"}, {"FTDEKONTID"}},
    .belgeler = {
        .liste = "dekontlar", .oge = "dekont", .tablo = "FTDEKONT",
        .cocuklar = {
            {"dekont_tarihi", D::TarihSaat, "FTDTARIH"},
            // The whole number as stored: sequence numbers pass 65535.
            {"dekont_sira_no", D::TamSayi, "FTDSIRANO"},
            {.ad = "firma_referans_nolar", .satirlar = &kDekontReferanslari},
            {"proje_adi", D::Metin, "FTDPROJEADI"},
            {.ad = "proje_kodlari", .satirlar = &kDekontProjeKodlari},
            {"genel_toplam", D::Tutar, "FTDTOPLAMTUTAR"},
            {"dekont_doviz", D::Doviz, "FTDLIRATURU"},
            {.ad = "belgeler", .satirlar = &kBelgeler},
        }}};

} // namespace

const PaketTanimi& faturaPaketi() { return kFaturaPaketi; }
const PaketTanimi& dekontPaketi() { return kDekontPaketi; }

} // namespace kf::paket
