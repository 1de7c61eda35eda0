#pragma once
// A book's shared strings, which its cells name by number. A spreadsheet
// program writes each text once there, so a long honest list of firms keeps
// millions of them (a sheet of a million rows with five text columns comes
// to about five million): held as strings they would cost hundreds of
// megabytes. The first few megabytes stay in memory; past them every string
// goes to a temporary file (its UTF-8, and where each begins in four
// bytes), which is read back a block at a time as the cells name them:
// mostly in the order the strings were written, but a column of a few
// recurring texts (a city) names the first blocks again and again, so the
// last few blocks read are kept. The file is deleted with the store.
//
// The files hold at most 256 MB (kEnFazlaBayt), what the longest honest
// list needs with room to spare: a sheet's full 1 048 576 rows of firms,
// each row's thirteen columns of the address import a text of its own
// (13.6 million strings, 55 MB of places) at about 150 bytes of text a row
// (a firm's reference, name, street, town, numbers and e-mail: 160 MB). A
// book whose strings come to more, however well they pack, is refused as
// soon as they pass it, before it fills a small disk (or a temporary folder
// kept in memory).
//
//     PaylasilanMetinler m;
//     if (!m.ekle(metin)) ...          // beyond what a book may keep
//     ... m.al(12) ...                 // "" for a number the book has not
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryFile;

namespace kf {

class PaylasilanMetinler {
public:
    PaylasilanMetinler();
    ~PaylasilanMetinler();
    PaylasilanMetinler(const PaylasilanMetinler&) = delete;
    PaylasilanMetinler& operator=(const PaylasilanMetinler&) = delete;

    // False once the strings would take more than an honest book's shared
    // strings do (kEnFazlaBayt), or the temporary file cannot be written.
    bool ekle(const QString& metin);
    qint64 size() const { return sayi_; }
    // Reading writes out what waits to be written first.
    QString al(qint64 no);

    // Bytes held in memory before the rest goes to the file, and the most
    // the strings may take in all.
    static constexpr qint64 kBellekteEnFazla = 8LL << 20;
    static constexpr qint64 kEnFazlaBayt = 256LL << 20;
    // A place takes four bytes, which the bound keeps within their range.
    static_assert(kEnFazlaBayt < (1LL << 32));
    static constexpr qint64 kYerBoyu = 4;

private:
    bool dosyayaGec();
    bool yaz();
    // The blocks of one file read last, the least recently used given up first.
    struct Bloklar {
        struct Blok {
            qint64 bas = -1;
            QByteArray veri;
            quint64 kullanim = 0;
        };
        Blok bloklar[8];
        quint64 saat = 0;
    };
    static bool oku(QTemporaryFile& f, qint64 yer, qint64 n, Bloklar& b, char* hedef);

    QStringList bellek_;
    qint64 bellektekiBayt_ = 0;
    qint64 sayi_ = 0;
    // Once in the file: the texts one after another and where each begins
    // (kYerBoyu bytes each), with what is still to be written.
    std::unique_ptr<QTemporaryFile> metinler_, yerler_;
    qint64 metinSonu_ = 0;
    QByteArray yazilacakMetin_, yazilacakYer_;
    Bloklar metinBloklari_, yerBloklari_;
};

} // namespace kf
