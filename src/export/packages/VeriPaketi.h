#pragma once
// The invoice and debit-note packages: the XML files that carry one client
// firm's documents of one period to that firm's own systems ("FT_…xml" with
// root fatura_paket, "DK_…xml" with root dekont_paket). The export writes
// each chosen kind straight into its file as the documents are read, so a
// package of any size costs the memory of a few documents:
//
//     QSaveFile dosya(yol);
//     dosya.open(QIODevice::WriteOnly);
//     ReadingMoment an(baglanti());
//     toplamFatura += VeriPaketiYaz(an.connection(), dosya, firmaId, ilkGun, sonGun, PaketTuru::Fatura,
//                                   [&] { progress.setValue(progress.value() + 1); });
//     dosya.commit();               // UTF-8, the declaration, a line feed, then the tree
//
// Reads on the connection of a moment (ReadingMoment.h), so that a package is
// its documents as they stood together while another desk saves, changes
// and deletes between the groups it reads: the documents of the firm dated from
// the first day through the whole last day, void ones left out, in date and
// number order, with their references, project codes, lines and (invoices)
// customs files. Values are written in the program's locale. Every package
// gets a new referans_guid. A firm without an address row gets an empty
// `firma`; a period without documents gives the root and its four header
// elements. A database error is thrown (DbError) with the package half
// written: the caller drops the file.

#include <QByteArray>
#include <QIODevice>
#include <QDate>
#include <functional>
#include <memory>

namespace kf {
class Connection;
class Dataset;

enum class PaketTuru { Fatura, Dekont };

struct VeriPaketi {
    QByteArray xml;
    int belgeSayisi = 0;
};

// Writes the package to `hedef`; the number of documents it holds.
// `belgeYazildi` is called after each document (for a progress bar).
int VeriPaketiYaz(Connection& an, QIODevice& hedef, qint64 firmaId, const QDate& ilkGun, const QDate& sonGun, PaketTuru tur,
                  const std::function<void()>& belgeYazildi = {});

// The same package in memory, read in a moment of its own (a small one:
// tests, a look at one document).
VeriPaketi VeriPaketiOlustur(qint64 firmaId, const QDate& ilkGun, const QDate& sonGun, PaketTuru tur,
                             const std::function<void()>& belgeYazildi = {});

// Documents read together (100); tests make it small to cross its edges.
void PaketBelgeGrubunuAyarla(int belge);

// The documents a package of that kind would hold, in its order: their key
// and the columns that name them (the invoice's series and number, the debit
// note's sequence number). The export counts them and checks their firm
// references before it writes anything.
std::unique_ptr<Dataset> PaketBelgeleriniAc(Connection& an, qint64 firmaId, const QDate& ilkGun, const QDate& sonGun,
                                            PaketTuru tur);

} // namespace kf
