#pragma once
// A small drawing vocabulary for the bands of a stored-document layout. It
// marks what the stationery form drops (frames, rules, shapes, titles and
// fixed captions) and what it keeps (data fields and computed labels).
#include <QColor>
#include <QString>

#include "reports/engine/Band.h"
#include "reports/engine/Report.h"

#include <initializer_list>

namespace kf {

class BelgeDokumu;

class BelgeCizimi {
public:
    // Draws on the layout's detail band, or on `band` of it.
    explicit BelgeCizimi(BelgeDokumu& d);
    BelgeCizimi(BelgeDokumu& d, report::Band& band);

    // A fixed caption; its name starts "QRLabel". `tutulur`: the stationery form keeps it too.
    report::Label& baslik(double x, double y, const QString& metin, const report::Font& f, double w = 0,
                          Qt::Alignment a = Qt::AlignLeft, bool tutulur = false);
    report::Label& tutulanBaslik(double x, double y, const QString& metin, const report::Font& f, double w = 0,
                                 Qt::Alignment a = Qt::AlignLeft)
    {
        return baslik(x, y, metin, f, w, a, true);
    }
    // A label the preparation step fills; prints on both forms unless told.
    report::Label& etiket(const QString& ad, double x, double y, double w, const report::Font& f,
                          Qt::Alignment a = Qt::AlignLeft, report::On on = report::On::Both);
    report::DataField& alan(const QString& kolon, double x, double y, double w, const report::Font& f,
                            Qt::Alignment a = Qt::AlignLeft, const QString& maske = {});
    report::Shape& yatay(double x, double y, double w, const report::Pen& p = {});
    report::Shape& dikey(double x, double y, double h, const report::Pen& p = {});
    report::Shape& kutu(double x, double y, double w, double h, const report::Pen& p = {},
                        const QColor& dolgu = Qt::transparent);
    // Two concentric circles (the seal's place) around one centre.
    void daireler(double x, double y, double dis, double ic, const report::Pen& p = {});
    // The client's name (bold), street, and post code with town, from (x, y)
    // one line every `aralik`; the columns are `onEk` + ADI, CADDE,
    // POSTAKODU, ILILCE, the town `ilceX` right of the post code; read from
    // `kaynak` when given (another dataset than the layout's document).
    void musteri(double x, double y, double w, double aralik, const report::Font& f,
                 const QString& onEk = QStringLiteral("FT"), double ilceX = 15, report::RowSource* kaynak = nullptr);
    // The company's name at (x, y) and its four address lines from `adresY`,
    // one every `aralik`: labels LblUnvan, LblAdres1 to LblAdres4.
    void sirketBasligi(double x, double y, double adresY, double w, const report::Font& unvan,
                       const report::Font& adres, double aralik, report::On on);

    // The height of one line of text in the font.
    static double satir(const report::Font& f);
    // The width of a text in the font.
    static double genislik(const report::Font& f, const QString& metin);

    BelgeDokumu& d;
    report::Band& b;
};

// Marks the named elements of a layout that exist as values: amounts,
// numbers, dates and codes, which are never cut (report::Content::Value).
void DegerleriIsaretle(report::Report& r, std::initializer_list<const char*> adlar);

} // namespace kf
