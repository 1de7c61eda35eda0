#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "reports/engine/Elements.h"

namespace kf::report {

class Report;

// Printing order on a page: page header, title (first page), column header,
// then per row group headers, detail and group footers, the summary after the
// last row, and the page footer at the foot of every page.
enum class BandType { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

class Band {
public:
    Band(Report& report, BandType type, double height);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandType type() const { return type_; }
    Report& report() const { return report_; }
    // Width between the report's left and right margins.
    double width() const;

    QString name;
    // mm; a stretching text can make the printed band taller. At 0 the band
    // prints nothing and takes no room, yet its handlers and sums run.
    double height;
    Frame frame;
    bool enabled = true;
    // Runs each time the band is about to print, before it is measured; set
    // `print` to false to leave the band out this time.
    std::function<void(Band&, bool& print)> beforePrint;
    std::function<void(Band&, bool printed)> afterPrint;

    // Group headers: the column whose change of value starts a group.
    QString groupField;
    Band* groupFooter = nullptr;

    Label& label(Box at, const QString& text = {}, const Font& font = {}, Qt::Alignment align = Qt::AlignLeft);
    DataField& field(Box at, const QString& column, const Font& font = {}, Qt::Alignment align = Qt::AlignLeft,
                     const QString& mask = {});
    SystemField& system(Box at, SystemData data, const Font& font = {}, Qt::Alignment align = Qt::AlignLeft);
    SumField& sum(Box at, const QString& column, const QString& mask = {}, const Font& font = {},
                  Qt::Alignment align = Qt::AlignRight);
    // Lines are drawn along the box's top edge (horizontal) or left edge (vertical).
    Shape& hline(double x, double y, double w, const Pen& pen = {});
    Shape& vline(double x, double y, double h, const Pen& pen = {});
    Shape& rect(Box at, const Pen& pen = {}, const QColor& brush = Qt::transparent);
    Shape& roundRect(Box at, double radius, const Pen& pen = {}, const QColor& brush = Qt::transparent);
    Shape& ellipse(Box at, const Pen& pen = {}, const QColor& brush = Qt::transparent);
    Image& image(Box at, const QByteArray& bytes = {});
    Image& imageField(Box at, const QString& column);

    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

private:
    template <class T>
    T& add(Box at);

    Report& report_;
    BandType type_;
    std::vector<std::unique_ptr<Element>> elements_;
};

} // namespace kf::report
