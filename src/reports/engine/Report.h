#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/Clock.h"
#include "reports/engine/Band.h"
#include "reports/engine/PageSetup.h"
#include "reports/engine/RowSource.h"

namespace kf {
class Dataset;
}

namespace kf::report {

// A banded layout: page, bands with their elements and handlers, the rows it
// runs over. A layout is written once for both of its forms; each element
// says which form prints it, and a short list of changes per form moves or
// alters what differs (applied once, by setForm).
class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString title; // preview caption and print job name
    QString name;  // the layout's name; names the print job of a layout without a title
    // The document printed ("Dekont 2026-000123"): the file name a save suggests.
    QString documentName;
    PageSetup page;
    // Without rows the header, summary and footer bands still print.
    bool printIfEmpty = true;
    bool firstPageHeader = true;
    bool lastPageFooter = true;
    // Run at the start and at the end of every preparation.
    std::function<void(Report&)> beforePrint;
    std::function<void(Report&)> afterPrint;
    // The print date and time (the machine's clock unless set).
    Clock clock;

    // The rows of the detail band; none prints the detail band once.
    void setRows(RowSource* rows) { rows_ = rows; }
    void setRows(Dataset& ds) { rows_ = rowsOf(ds); }
    RowSource* rows() const { return rows_; }
    // A row source over a dataset, kept by the report (for data fields bound
    // to another dataset than the report's rows).
    RowSource* rowsOf(Dataset& ds);

    Band& addBand(BandType type, double height);
    struct Group {
        Band& header;
        Band& footer;
    };
    // Groups nest in the order they are added (the first is the outermost).
    Group addGroup(const QString& column, double headerHeight, double footerHeight);

    // Elements added while a Marking lives print only on the forms it names.
    class Marking {
    public:
        Marking(Report& r, On on) : r_(r), old_(r.marking_) { r.marking_ = on; }
        ~Marking() { r_.marking_ = old_; }
        Marking(const Marking&) = delete;
        Marking& operator=(const Marking&) = delete;

    private:
        Report& r_;
        On old_;
    };
    On marking() const { return marking_; }

    Form form() const { return form_; }
    // Chooses the form and applies its changes; a layout takes one form for its life.
    void setForm(Form f);
    void whenForm(Form f, std::function<void(Report&)> change);

    Element* find(const QString& name) const;
    // The named element of that kind; throws std::logic_error when missing.
    Label& label(const QString& name) const { return get<Label>(name); }
    DataField& dataField(const QString& name) const { return get<DataField>(name); }
    Shape& shape(const QString& name) const { return get<Shape>(name); }
    TextElement& text(const QString& name) const { return get<TextElement>(name); }
    Band* band(const QString& name) const;

    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }
    std::vector<Band*> bandsOf(BandType type) const;
    // Group headers, outermost first.
    const std::vector<Band*>& groups() const { return groups_; }

private:
    template <class T>
    T& get(const QString& name) const
    {
        if (auto* t = dynamic_cast<T*>(find(name)))
            return *t;
        throw std::logic_error("layout element missing: " + name.toStdString());
    }

    std::vector<std::unique_ptr<Band>> bands_;
    std::vector<Band*> groups_;
    std::vector<std::unique_ptr<RowSource>> owned_;
    RowSource* rows_ = nullptr;
    On marking_ = On::Both;
    Form form_ = Form::Full;
    bool formApplied_ = false;
    std::vector<std::pair<Form, std::function<void(Report&)>>> formChanges_;
};

} // namespace kf::report
