#pragma once
// The invoice screen with a breaking proxy between it and the stand-in
// integrator, the e-invoice pool ready, the send confirmed as a real (not
// draft) send, and counts of what the stand-in took per e-invoice number.
#include "EFaturaEkraniTest.h"
#include "KesiciVekil.h"

#include "einvoice/send/EFaturaKomutlari.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "platform/soap/transport/SoapHttpTransport.h"
#include "standin/IntegratorStandin.h"

#include <QPushButton>

namespace kf::test {

const QString kEtiket = QStringLiteral("urn:mail:defaultpk@cagdas.com.tr");
// What a desk used to say of a send whose outcome it did not know.
const QString kFaturaIdYok = QStringLiteral("HATA: FaturaID alınamadı! (Fatura gönderilemedi)");
// What it says now: not known, and the next press asks the integrator first.
const QString kSonucBilinmiyor = QStringLiteral("HATA: FaturaID alınamadı! Faturanın entegratöre ulaşıp ulaşmadığı "
                                                "bilinmiyor; fatura gönderilmiş olabilir.");
const QString kSorulamadi = QStringLiteral("HATA: Faturanın daha önce başlatılan gönderiminin sonucu entegratörden "
                                           "öğrenilemedi.");
const QString kBuIstasyonunGonderimi = QStringLiteral("bu bilgisayardan başlatılan gönderiminin yanıtı gelmedi");
constexpr int kZamanAsimiMs = 2500;

class TekGonderim : public EFaturaEkraniTest {
protected:
    std::unique_ptr<KesiciVekil> vekil;

    void SetUp() override
    {
        EFaturaEkraniTest::SetUp();
        entegrator.etiketleriAyarla("1234567890", {kEtiket});
        vekil = std::make_unique<KesiciVekil>(entegrator.port());
        dm().Sabit.EFaturaTURKKEPServiceUrl = vekil->adres().toString();
        db().exec(QStringLiteral("UPDATE FTSABIT SET EFATURAHARFGRUBU = 'KLV', EARSIVHARFGRUBU = 'KLA'"));
        soap::SoapHttpTransport::setDefaultTimeoutMs(kZamanAsimiMs);
        einvoice::EFaturaGonderimKomutlariniKaydet(ortam());
    }

    void TearDown() override
    {
        soap::SoapHttpTransport::setDefaultTimeoutMs(soap::SoapHttpTransport::kDefaultTimeoutMs);
        EFaturaEkraniTest::TearDown();
        vekil.reset();
    }

    static einvoice::EFaturaOrtami ortam()
    {
        einvoice::EFaturaOrtami o;
        o.diyaloglar.gonderimOnayi = [](QWidget*, const QStringList&, const std::function<QStringList()>&) {
            return einvoice::GonderimOnayi{1, false};
        };
        o.diyaloglar.isaretCozumu = [](QWidget*, const QString&, bool) { return einvoice::IsaretCozumu{}; };
        return o;
    }

    // FaturaGonder requests the stand-in took for an e-invoice number.
    int gonderimler(const QString& no)
    {
        int n = 0;
        for (const auto& i : entegrator.istekler())
            if (i.islem == u"FaturaGonder" && i.govde.contains(">" + no.toUtf8() + "<"))
                ++n;
        return n;
    }
    int saklanan(const QString& no)
    {
        int n = 0;
        for (const auto& f : entegrator.faturalar())
            n += f.faturaNo == no;
        return n;
    }

    // Presses a button of the stored invoice's screen; requests stay
    // recorded. `cevaplar`: the questions it may put, with their answers.
    void bas(qint64 id, bool durumSor = false, const QList<QPair<QString, bool>>& cevaplar = {})
    {
        auto f = kayitliAc(id);
        goster(*f);
        AliciEtiketSorgulariniBekle();
        QCoreApplication::processEvents();
        mesajlar.clear();
        for (const auto& [soru, cevap] : cevaplar)
            mesajlar.expectQuestion(soru, cevap);
        (durumSor ? f->BitBtn11 : f->BitBtn10)->click();
        f->close();
    }

    qint64 efatura(int n, QVariantMap ek = {})
    {
        ek.insert("FTFATURANO", n);
        if (!ek.contains("EFATURAINVOICEID"))
            ek.insert("EFATURAINVOICEID", QStringLiteral("EFA2024%1").arg(n, 9, 10, QChar('0')));
        ek.insert("EARSIVEPOSTA", kEtiket);
        return faturaEkle(1, 3, ek);
    }

    qint64 entegratordeVar(const QString& no)
    {
        standin::StandinFatura t;
        t.kullanici = "kelvo";
        t.faturaNo = no;
        t.durum = 4;
        t.uuid = QStringLiteral("6A1B7C3E-0000-4000-8000-%1").arg(no.right(12));
        t.duzenlemeTarihi = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15));
        t.ubl = "<Invoice/>";
        return entegrator.faturaEkle(t);
    }
};

} // namespace kf::test
