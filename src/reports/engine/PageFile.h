#pragma once
// The pages of a long report kept in a temporary file instead of memory: a
// year's detailed report runs to tens of thousands of pages, which the preview
// shows one at a time. Each finished page is written as it comes; a page read
// back is the page that was written, primitive for primitive (images stay in
// memory, once each, as the preparation shares them).
//
//     auto file = std::make_shared<PageFile>();
//     prepare(report, [&](Page&& p, const PageModel&) { file->append(p); });
//     const Page& p = file->page(12); // valid until the next page() call
//
// The pages are written on a thread of their own (QueuedWrites): a write the
// disk holds never holds the window that prepares them. A write or a read
// the system refuses throws std::runtime_error, a write at the next append()
// or page() after it.
#include <QFile>
#include <QTemporaryFile>
#include <memory>
#include <vector>

#include "platform/QueuedWrites.h"
#include "reports/engine/PageModel.h"

namespace kf::report {

class PageFile {
public:
    PageFile();
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    void append(const Page& page);
    int count() const { return int(offsets_.size()); }
    const Page& page(int index);
    // The values of every page printed beyond their box, each named once.
    const QStringList& overfull() const { return overfull_; }
    // Where the pages lie (removed once this object is gone).
    QString fileName() const { return file_->fileName(); }

private:
    std::unique_ptr<QTemporaryFile> file_ = std::make_unique<QTemporaryFile>();
    std::unique_ptr<QueuedWrites> writes_;
    std::vector<qint64> offsets_;
    std::vector<std::shared_ptr<const QImage>> images_;
    QStringList overfull_;
    Page current_;
    int currentIndex_ = -1;
};

} // namespace kf::report
