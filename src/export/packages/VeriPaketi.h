#pragma once
// The invoice and debit-note packages: the XML files that carry one client
// firm's documents of one period to that firm's own systems ("FT_…xml" with
// root fatura_paket, "DK_…xml" with root dekont_paket). The export dialog
// builds each chosen kind and saves the bytes as they are:
//
//     const VeriPaketi p = VeriPaketiOlustur(firmaId, ilkGun, sonGun, PaketTuru::Fatura,
//                                            [&] { progress.setValue(progress.value() + 1); });
//     dosya.write(p.xml);           // UTF-8, the declaration, a line feed, then the tree
//     toplamFatura += p.belgeSayisi;
//
// Reads on the data module's connection: the documents of the firm dated from
// the first day through the whole last day, void ones left out, in date and
// number order, with their references, project codes, lines and (invoices)
// customs files. Values are written in the program's locale. Every package
// gets a new referans_guid. A firm without an address row gets an empty
// `firma`; a period without documents gives the root and its four header
// elements. A database error is thrown (DbError) and nothing is returned.

#include <QByteArray>
#include <QDate>
#include <functional>
#include <memory>

namespace kf {
class Dataset;

enum class PaketTuru { Fatura, Dekont };

struct VeriPaketi {
    QByteArray xml;
    int belgeSayisi = 0;
};

// `belgeYazildi` is called after each document (for a progress bar).
VeriPaketi VeriPaketiOlustur(qint64 firmaId, const QDate& ilkGun, const QDate& sonGun, PaketTuru tur,
                             const std::function<void()>& belgeYazildi = {});

// The documents a package of that kind would hold, opened in its order (the
// export checks their firm references before it builds anything).
std::unique_ptr<Dataset> PaketBelgeleriniAc(qint64 firmaId, const QDate& ilkGun, const QDate& sonGun,
                                            PaketTuru tur);

} // namespace kf
