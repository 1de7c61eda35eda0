#pragma once
// Sample layouts shared by the report tests: a one-page invoice-like form in
// both forms and a paged list.
#include "platform/Money.h"
#include "reports/engine/NumberText.h"
#include "reports/engine/Report.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace kf::test {

inline QByteArray sampleLogo()
{
    QImage img(120, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(10, 10, 100, 60);
    p.end();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

// A one-page service invoice on A4 with Turkish letters in every font the
// layouts use; the fixed clock makes the output the same on every run.
class SampleInvoice : public report::Report {
public:
    explicit SampleInvoice(report::Form form = report::Form::Full)
    {
        using namespace report;
        title = QStringLiteral("Örnek Fatura");
        page = PageSetup{PaperSize::A4};
        clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(10, 30, 0)); };
        Band& d = addBand(BandType::Detail, 250);
        d.name = QStringLiteral("DetailBand1");
        {
            Marking full(*this, On::FullOnly);
            d.label({0, 0, 90, 6}, QStringLiteral("ÇAĞDAŞ GÜMRÜK MÜŞAVİRLİĞİ A.Ş."), times(12).bold());
            d.label({0, 6, 90, 5}, QStringLiteral("İstiklal Cad. No: 1 Şişli / İSTANBUL"), times(10));
            d.image({150, 0, 30, 20}, sampleLogo());
            d.ellipse({100, 2, 20, 20}, Pen{0.5});
            d.label({120, 25, 60, 8}, QStringLiteral("FATURA"), times(16).bold());
            d.rect({0, 40, 190, 160});
            d.hline(0, 80, 190);
            d.vline(120, 40, 40);
            d.label({2, 42, 20, 5}, QStringLiteral("Sayın:"), arial(9));
            d.label({2, 85, 100, 5}, QStringLiteral("AÇIKLAMA"), arial(9).bold());
            d.label({150, 85, 38, 5}, QStringLiteral("TUTAR"), arial(9).bold(), Qt::AlignRight);
            d.label({124, 60, 40, 5}, QStringLiteral("TASTİKLİ FATURA"), arialNarrow(8));
            d.roundRect({165, 59, 6, 6}, 1, Pen{}, QColor(230, 230, 230));
            d.label({2, 190, 20, 5}, QStringLiteral("Yalnız:"), arial(9).italic());
        }
        d.label({24, 42, 90, 5}, QStringLiteral("ÖZGÜR İTHALAT İHRACAT LTD. ŞTİ.")).name = QStringLiteral("ADI");
        d.label({24, 47, 90, 5}, QStringLiteral("Gül Sok. 5/3 Çankaya ANKARA"));
        d.label({130, 45, 50, 5}, QStringLiteral("05.03.2024"), {}, Qt::AlignRight).name = QStringLiteral("TARIH");
        d.label({166, 59, 5, 5}, QStringLiteral("Ö"), symbol(10).bold()).name = QStringLiteral("TIK");
        const struct {
            const char* text;
            long double amount;
        } lines[] = {{"Gümrük müşavirliği hizmet bedeli", 1250}, {"Kontrol belgesi işlemleri", 350.5L},
                     {"Özet beyan işlemleri", 99.99L}};
        Label& what = d.label({2, 92, 110, 5});
        what.name = QStringLiteral("KALEMLER");
        what.autoStretch = true;
        Label& amount = d.label({120, 92, 68, 5}, {}, {}, Qt::AlignRight);
        amount.name = QStringLiteral("TUTARLAR");
        amount.autoStretch = true;
        long double total = 0;
        for (const auto& l : lines) {
            what.text += QString::fromUtf8(l.text) + u'\r';
            amount.text += report::formatN(QStringLiteral("%20.2n"), l.amount).trimmed() + QStringLiteral(" TL\r");
            total += l.amount;
        }
        d.label({120, 180, 68, 5}, report::formatN(QStringLiteral("%20.2n"), total).trimmed() + QStringLiteral(" TL"),
                arial(10).bold(), Qt::AlignRight)
            .name = QStringLiteral("TOPLAM");
        d.label({24, 190, 160, 5}, QStringLiteral("BİNYEDİYÜZ TÜRK LİRASI KIRKDOKUZ KURUŞ'tur."), arial(9)).name = QStringLiteral("YAZI");
        d.system({2, 240, 60, 5}, SystemData::DateTime, arial(7));
        Label& frame = d.label({2, 210, 60, 6}, QStringLiteral("çerçeveli ğüşıöç"), arial(8).underline());
        frame.frame = Frame::all();
        frame.autoSize = false;
        whenForm(Form::Stationery, [](Report& r) { r.label(QStringLiteral("TARIH")).box.y += 1; });
        setForm(form);
    }
};

} // namespace kf::test
