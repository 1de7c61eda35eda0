#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace kf {
class Dataset;
}

namespace kf::report {

// The rows a layout runs over. Values come in the dataset layer's canonical
// forms (kf::Money inside the QVariant for amounts, QDateTime for dates, an
// invalid QVariant for NULL).
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int rowCount() = 0;
    // Makes `row` (0-based) the current row.
    virtual void seek(int row) = 0;
    virtual QVariant value(const QString& field) = 0;
    // The field's own display text (its display format), used when an element
    // names no mask of its own.
    virtual QString text(const QString& field) = 0;
    // A source that reads its rows in parts reads the next part: true once
    // rowCount() has grown, false when every row was there already. The
    // preparation asks before it prints the last row it knows of, so that
    // only the rows in use are read first.
    virtual bool readMore() { return false; }
    // After readMore() answered false: true when the source has more to read
    // but gave the window its turn first (its time was up). The preparation
    // then stops for this turn and asks again at the next; one that prepares
    // without turns asks again at once.
    virtual bool moreLater() const { return false; }
};

// A dataset of the data layer; the layout leaves it on its last row.
class DatasetRows : public RowSource {
public:
    explicit DatasetRows(Dataset& ds) : ds_(ds) {}
    int rowCount() override;
    void seek(int row) override;
    QVariant value(const QString& field) override;
    QString text(const QString& field) override;

private:
    Dataset& ds_;
};

// Rows held in memory (tests, generated lists).
class TableRows : public RowSource {
public:
    TableRows(QStringList columns, std::vector<QVariantList> rows);
    int rowCount() override { return int(rows_.size()); }
    void seek(int row) override { cur_ = row; }
    QVariant value(const QString& field) override;
    QString text(const QString& field) override;

private:
    QStringList columns_;
    std::vector<QVariantList> rows_;
    int cur_ = 0;
};

// Text of a value as a field without a display format shows it.
QString defaultValueText(const QVariant& v);

} // namespace kf::report
