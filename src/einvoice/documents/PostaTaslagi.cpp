#include "einvoice/documents/PostaTaslagi.h"

#include "core/helpers/YerelAyarlar.h"
#include "einvoice/documents/EBelgeYollari.h"
#include "einvoice/documents/MasaustuProgramlari.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>

namespace kf::einvoice {

const QString kPostaProgramiYokMesaji = QStringLiteral(
    "HATA: Bu bilgisayarda e-posta taslağını açacak bir e-posta programı bulunamadı. "
    "Ek dosyalar bulundukları klasörde açılıyor:\n");

namespace {

// The mail program ends each line as its system does; a CR here would double it.
const QString kSatirSonu = QStringLiteral("\n");

// The attachments of every draft of this run, removed when the program ends.
// QTemporaryDir makes it (and each draft's folder in it) readable by this
// user only.
QString ekKlasoruAc()
{
    static std::unique_ptr<QTemporaryDir> kok;
    if (!kok || !kok->isValid())
        kok = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("KelvoFatura-eposta-XXXXXX")));
    QTemporaryDir taslak(QDir(kok->path()).filePath(QStringLiteral("taslak-XXXXXX")));
    if (!kok->isValid() || !taslak.isValid())
        throw std::runtime_error("HATA: E-posta ekleri için geçici klasör oluşturulamadı.");
    taslak.setAutoRemove(false);
    return taslak.path();
}

} // namespace

PostaBilgileri PostaBilgileri::Satirdan(Dataset& f)
{
    const RowReader r(f);
    PostaBilgileri b;
    b.faturaTarihi = r.date("FTFATURATARIHI");
    b.faturaNo = r.text("EFATURAINVOICEID");
    b.ettn = r.text("EFATURAUUID");
    b.musteriAdi = r.text("FTADI");
    b.musteriVergiNo = r.text("FTVERGINO");
    b.tescilNo = r.text("FTTESCILNO");
    b.tescilTarihi = r.date("FTTESCILTARIHI");
    b.referansNo = r.text("FTREFERANSNUMARASI");
    return b;
}

QString TarihSaatMetni(const QDateTime& t)
{
    if (!t.isValid())
        return {};
    const QLocale l;
    QString s = l.toString(t.date(), kisaTarihFormati());
    if (t.time() != QTime(0, 0))
        s += u' ' + l.toString(t.time(), uzunSaatFormati());
    return s;
}

QString PostaKonusu(const PostaBilgileri& b)
{
    QString k = QStringLiteral("BİLGİ: Fatura Dosyaları - ") + b.faturaNo + QStringLiteral(" (") + b.musteriAdi;
    if (!b.tescilNo.isEmpty())
        k += QStringLiteral(" / ") + b.tescilNo;
    return k + u')';
}

QString PostaMetni(const PostaBilgileri& b)
{
    QStringList s{QStringLiteral("Sayın ilgili,"),
                  QStringLiteral("Kesilmiş olan fatura bilgileri aşağıdaki gibidir;"),
                  QString(),
                  QStringLiteral("Fatura Tarihi: ") + TarihSaatMetni(b.faturaTarihi),
                  QStringLiteral("Fatura No    : ") + b.faturaNo,
                  QStringLiteral("Fatura ETTN  : ") + b.ettn,
                  QStringLiteral("Müşteri Adı  : ") + b.musteriAdi,
                  QStringLiteral("Müşteri V.No : ") + b.musteriVergiNo,
                  QString()};
    if (!b.tescilNo.isEmpty())
        s << QStringLiteral("Tescil No    : ") + b.tescilNo;
    if (b.tescilTarihi.isValid())
        s << QStringLiteral("Tescil Tarihi: ") + TarihSaatMetni(b.tescilTarihi);
    if (!b.referansNo.isEmpty())
        s << QStringLiteral("Beyan.Ref.No : ") + b.referansNo << QString();
    s << QStringLiteral("Fatura PDF ve GİB UBL XML dosyaları mesaj ekindedir.")
      << QStringLiteral("İyi çalışmalar dileriz.") << QString();
    return s.join(kSatirSonu) + kSatirSonu;
}

QStringList PostaArgumanlari(const QString& konu, const QString& metin, const QStringList& ekler)
{
    QStringList a{QStringLiteral("--utf8"), QStringLiteral("--subject"), konu, QStringLiteral("--body"), metin};
    for (const QString& e : ekler)
        a << QStringLiteral("--attach") << e;
    return a;
}

QString PostaTaslagiHazirla(Dataset& fatura, const QString& ublDosyasi, const MasaustuProgramlari& masaustu)
{
    const PostaBilgileri b = PostaBilgileri::Satirdan(fatura);
    const QString klasor = ekKlasoruAc();
    const QString ad = EBelgeDosyaAdi(b.faturaNo);
    QStringList ekler;

    const QByteArray belge = fatura.field(QStringLiteral("EFATURAFILE")).asBytes();
    if (!belge.isEmpty()) {
        const QString yol = QDir(klasor).filePath(
            ad + EBelgeUzantisi(fatura.field(QStringLiteral("EFATURAFILETYPE")).asInteger()));
        EBelgeDosyasiYaz(yol, belge);
        ekler << yol;
    }
    if (QFile::exists(ublDosyasi)) {
        const QString yol = QDir(klasor).filePath(ad + QStringLiteral(".xml"));
        QFile::remove(yol);
        if (!QFile::copy(ublDosyasi, yol))
            throw std::runtime_error(QStringLiteral("HATA: %1 dosyası e-posta eki olarak hazırlanamadı.")
                                         .arg(QDir::toNativeSeparators(ublDosyasi))
                                         .toStdString());
        ekler << yol;
    }

    const int sonuc = masaustu.epostaTaslagi(PostaArgumanlari(PostaKonusu(b), PostaMetni(b), ekler));
    if (sonuc != 0) {
        showErrorMessage(kPostaProgramiYokMesaji + QDir::toNativeSeparators(klasor));
        masaustu.dosyaAc(klasor);
    }
    return klasor;
}

} // namespace kf::einvoice
