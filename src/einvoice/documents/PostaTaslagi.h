#pragma once
// "Mail Gönder" of the UBL viewer: a draft in the desktop's mail program with
// the invoice's document and its UBL file attached. Nothing is sent; the user
// completes the draft there.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kf {
class Dataset;
}

namespace kf::einvoice {

struct MasaustuProgramlari;

// The row's values the mail text names.
struct PostaBilgileri {
    QDateTime faturaTarihi;
    QString faturaNo; // EFATURAINVOICEID
    QString ettn;     // EFATURAUUID
    QString musteriAdi;
    QString musteriVergiNo;
    QString tescilNo;
    QDateTime tescilTarihi; // invalid when empty
    QString referansNo;

    static PostaBilgileri Satirdan(Dataset& fatura);
};

// "BİLGİ: Fatura Dosyaları - <no> (<customer>[ / <registration no>])"
QString PostaKonusu(const PostaBilgileri& b);
// The lines of the body, each ending in CR LF; the registration lines and the
// reference (with the blank line after it) only when they have a value.
QString PostaMetni(const PostaBilgileri& b);
// A date as the locale writes it, with the time of day unless it is midnight.
QString TarihSaatMetni(const QDateTime& t);

// The arguments of xdg-email for the draft.
QStringList PostaArgumanlari(const QString& konu, const QString& metin, const QStringList& ekler);

// Prepares the draft of the invoice row: the stored document (EFATURAFILE, as
// <no><extension of EFATURAFILETYPE>) and the UBL file at `ublDosyasi`, when
// it exists, are copied into a folder of their own that only this user can
// read and that stays until the program ends, because the mail program reads
// the attachments after xdg-email has returned. When no mail program takes
// the draft, the user is told and the folder is opened. Returns the folder.
QString PostaTaslagiHazirla(Dataset& fatura, const QString& ublDosyasi, const MasaustuProgramlari& masaustu);

extern const QString kPostaProgramiYokMesaji;

} // namespace kf::einvoice
