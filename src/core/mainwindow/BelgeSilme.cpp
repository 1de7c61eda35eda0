#include "core/mainwindow/BelgeSilme.h"

#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"
#include "platform/ui/Messages.h"

#include <QStringList>
#include <stdexcept>

namespace kf {

namespace {

const std::vector<SilmeTanimi>& Tanimlar()
{
    static const std::vector<SilmeTanimi> t = {
        {Liste::Fatura,
         {&TDM1::AQFtProjeKodu, &TDM1::AQFtFirmaReferans, &TDM1::AQFaturaEK},
         "FTFATURAID",
         {"FTFATURASERI", "FTFATURANO"},
         " nolu faturayı silmek istiyor musunuz?",
         "HATA: Fatura silinemedi! Tekrar deneyin..."},
        {Liste::Tahsilat,
         {&TDM1::AQTahsilMakbuzuDetay},
         "FTTAHSILMAKBUZUID",
         {"FTTAHSILMAKBUZUSIRANO"},
         " nolu tahsil makbuzunu silmek istiyor musunuz?",
         "HATA: Tahsil makbuzu silinemedi! Tekrar deneyin...",
         &TDM1::AQTahsilMakbuzuDetay},
        {Liste::Dekont,
         {&TDM1::AQDProjeKodu, &TDM1::AQFtdFirmaReferans, &TDM1::AQDekontDetay, &TDM1::AQUstYazi},
         "FTDEKONTID",
         {"FTDSIRANO"},
         " nolu dekontu silmek istiyor musunuz?",
         "HATA: Dekont silinemedi! Tekrar deneyin...",
         &TDM1::AQDekontDetay},
        {Liste::Tediye,
         {&TDM1::AQTediyeMakbuzuDetail},
         "FTTEDIYEMAKBUZUID",
         {"FTTEDIYEMAKBUZUSIRANO"},
         " nolu tediyeyi silmek istiyor musunuz?",
         "HATA: Tediye silinemedi! Tekrar deneyin...",
         &TDM1::AQTediyeMakbuzuDetail},
        {Liste::Virman, {}, nullptr, {"FTVSIRANO"}, " nolu virman kaydını silmek istiyor musunuz?", nullptr},
        {Liste::GiderFaturasi,
         {},
         nullptr,
         {"FATURANO"},
         " nolu gider faturasını silmek istiyor musunuz?",
         "HATA: Gider Faturası silinemedi! Tekrar deneyin..."},
        {Liste::OdemeMakbuzu,
         {&TDM1::AQOdemeMakbuzuDetail},
         "FTODEMEMAKBUZUID",
         {},
         "Ödeme makbuzunu silmek istiyor musunuz?",
         "HATA: Ödeme makbuzu silinemedi! Tekrar deneyin..."},
        {Liste::GiderPusulasi,
         {},
         nullptr,
         {"FISNO"},
         " nolu gider fişini silmek istiyor musunuz?",
         "HATA: Gider Fişi silinemedi! Tekrar deneyin..."},
    };
    return t;
}

QString Soru(Dataset& ds, const SilmeTanimi& t)
{
    QStringList parcalar;
    for (const char* alan : t.soruAlanlari)
        parcalar << ds.field(QString::fromLatin1(alan)).asString();
    return parcalar.join(u' ') + QString::fromUtf8(t.soru);
}

void BagliSatirlariSil(Dataset& ds, const QString& parametre, const QVariant& id)
{
    ds.reopen(parametre, id);
    while (!ds.isEmpty()) {
        ds.first();
        ds.remove();
    }
    ds.close();
}

} // namespace

const SilmeTanimi& SilmeTanimiGetir(Liste liste)
{
    for (const SilmeTanimi& t : Tanimlar())
        if (t.liste == liste)
            return t;
    throw std::logic_error("no delete for this list");
}

bool EFaturaGonderilmis(Dataset& f)
{
    if (f.field(QStringLiteral("EFATURATYPE")).asInteger() <= 0)
        return false;
    const qint64 durum = f.field(QStringLiteral("EFATURASTATUS")).asInteger();
    return durum >= 0 && durum != 10;
}

bool BelgeSil(TDM1& dm, Liste liste, const std::function<void()>& sekmeyeGec)
{
    const SilmeTanimi& t = SilmeTanimiGetir(liste);
    Dataset* ds = dm.*(ListeTanimiGetir(liste).dataset);
    if (!ds || !ds->isOpen() || ds->isEmpty())
        return false;
    if (liste == Liste::Fatura) {
        if (!dm.Kullanici.FaturaSilebilir) {
            showErrorMessage(QStringLiteral("HATA: Fatura silme yetkiniz yok! Fatura silinemez."));
            return false;
        }
        if (EFaturaGonderilmis(*ds)) {
            showInfoMessage(QStringLiteral("BİLGİ: Bu fatura e-Fatura yada e-Arşiv faturasıdır ve gönderilmiştir.Silinemez."));
            return false;
        }
    }
    if (sekmeyeGec)
        sekmeyeGec();
    if (!askOkCancel(Soru(*ds, t)))
        return false;

    if (!t.hataMesaji) {
        // A transfer has no dependent rows; its failure is the caller's.
        ds->remove();
        return true;
    }

    try {
        Transaction islem(*dm.ADOConnection1, true);
        if (t.parametre) {
            const QString parametre = QString::fromLatin1(t.parametre);
            const QVariant id = ds->field(parametre).value();
            for (Dataset* TDM1::*bagli : t.bagliDatasetler)
                BagliSatirlariSil(*(dm.*bagli), parametre, id);
        }
        ds->remove();
        islem.commit();
        return true;
    } catch (const std::exception&) {
        // The rollback has put the rows back, in the database and in the list.
        if (t.kapatilacak)
            (dm.*(t.kapatilacak))->close();
        showErrorMessage(QString::fromUtf8(t.hataMesaji));
        return false;
    }
}

} // namespace kf
