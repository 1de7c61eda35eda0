/*
 * Counts a period's invoices and debit notes with the same selection the packages use and, for a
 * controlled firm, runs one count query per document against its reference table, listing each
 * document with no reference row. It also builds the warning text around that list and writes the
 * list to a fixed file in the data folder.
 */
#include "export/rules/ReferansListesi.h"

#include <QDir>
#include <functional>

#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "export/packages/VeriPaketi.h"
#include "export/rules/PaketDosyalari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ProgramPaths.h"
#include "platform/Select.h"

namespace kf {

namespace {

// The documents of one kind; for a controlled firm, `eksik` gets each one without a reference.
int say(Connection& an, qint64 firmaId, const QDate& ilkGun, const QDate& sonGun, PaketTuru tur, bool kontrollu,
        const std::function<void(Dataset&)>& eksik)
{
    const auto belgeler = PaketBelgeleriniAc(an, firmaId, ilkGun, sonGun, tur);
    // The count of keys the package itself would hold, since both come from PaketBelgeleriniAc.
    const int sayi = belgeler->recordCount();
    if (!kontrollu)
        return sayi;
    const bool fatura = tur == PaketTuru::Fatura;
    const QString anahtar = fatura ? QStringLiteral("FTFATURAID") : QStringLiteral("FTDEKONTID");
    // Built once and run for every document with its key bound to :ID.
    const QString sql = Select{.columns = QStringLiteral("COUNT(*)"),
                               .from = {fatura ? QStringLiteral("FTFIRMAREFERANS") : QStringLiteral("FTDFIRMAREFERANS"),
                                        {}, TableRead::Held},
                               .where = {anahtar + QStringLiteral(" = :ID")}}
                            .sql(an.dialect());
    for (belgeler->first(); !belgeler->eof(); belgeler->next())
        if (an.scalar(sql, {{QStringLiteral("ID"), belgeler->field(anahtar).value()}}).toLongLong() == 0)
            eksik(*belgeler);
    return sayi;
}

} // namespace

BelgeSayimi BelgeleriSay(Connection& an, qint64 firmaId, const QDate& ilkGun, const QDate& sonGun, bool faturalar,
                         bool dekontlar)
{
    BelgeSayimi s;
    s.kontrollu = FirmaKontroleTabi(firmaId);
    if (faturalar)
        s.fatura = say(an, firmaId, ilkGun, sonGun, PaketTuru::Fatura, s.kontrollu, [&s](Dataset& f) {
            // The heading is written only before the first invoice that lacks a reference: missing
            // A-12 and A-13 give "Fatura(lar):\rA-12, A-13, ".
            if (!s.eksikVar)
                s.liste += QStringLiteral("Fatura(lar):\r");
            s.eksikVar = true;
            s.liste += f.field(QStringLiteral("FTFATURASERI")).asString() + u'-'
                     + f.field(QStringLiteral("FTFATURANO")).asString() + QStringLiteral(", ");
        });
    if (dekontlar) {
        // This heading is written before any debit note is checked, so it stands even when none
        // lacks a reference. A carriage return separates it from the invoices' part.
        if (s.kontrollu)
            s.liste += s.liste.isEmpty() ? QStringLiteral("Dekont(lar):\r") : QStringLiteral("\rDekont(lar):\r");
        s.dekont = say(an, firmaId, ilkGun, sonGun, PaketTuru::Dekont, s.kontrollu, [&s](Dataset& d) {
            // No heading here, since the one above is already written.
            s.eksikVar = true;
            s.liste += d.field(QStringLiteral("FTDSIRANO")).asString() + QStringLiteral(", ");
        });
    }
    return s;
}

QString ReferansUyarisi(const QString& firmaAdi, const QString& liste, bool devamSorusu)
{
    return QStringLiteral("UYARI: \"") + firmaAdi + QStringLiteral("\" proje ilişkilendirmede kontrole tabi bir firmadır.\r")
         + liste + u'\r'
         + (devamSorusu
                ? QStringLiteral("Yukarıdaki belgelerde FİRMA REFERANS bilgileri girilmemiştir! Yinede devam etmek istiyor musunuz?")
                : QStringLiteral("Yukarıdaki belgelerde FİRMA REFERANS bilgileri girilmemiştir! Lütfen bilgileri tamamlayınız."));
}

QString ReferansListesiDosyasi()
{
    return QDir(dataFolder()).filePath(QStringLiteral("FirmaReferansHatalilar.txt"));
}

bool ReferansListesiYaz(const QString& liste)
{
    // The byte-order mark goes in front of the UTF-8 text, and CR LF ends the single line.
    return DosyaYaz(ReferansListesiDosyasi(), QByteArray("\xEF\xBB\xBF") + liste.toUtf8() + "\r\n");
}

} // namespace kf
