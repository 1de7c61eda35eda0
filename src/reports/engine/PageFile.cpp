#include "reports/engine/PageFile.h"

#include <QDataStream>
#include <algorithm>
#include <stdexcept>
#include <fcntl.h>

#include "platform/FreeInSteps.h"

namespace kf::report {

namespace {
const char* const kNotWritten = "HATA: Döküm sayfaları geçici dosyaya yazılamadı.";
const char* const kNotRead = "HATA: Döküm sayfası geçici dosyadan okunamadı.";
} // namespace

PageFile::PageFile()
{
    if (!file_->open())
        throw std::runtime_error("HATA: Döküm sayfaları için geçici dosya açılamadı.");
    writes_ = std::make_unique<QueuedWrites>(file_->handle());
}

PageFile::~PageFile()
{
    // A year's report leaves a file of a gigabyte, whose removal alone takes
    // most of a second and, freed in one go, holds the other desks' syncs
    // behind the disk's discard of it: a thread of the pool removes it and
    // frees it a step at a time (FreeInSteps.h) through a handle of its own,
    // and the preview closes at once.
    const QString path = file_->fileName();
    writes_.reset(); // pages still queued are not written
    const int held = ::fcntl(file_->handle(), F_DUPFD_CLOEXEC, 0);
    file_->setAutoRemove(false);
    file_.reset();
    freeInSteps(held, [path] { QFile::remove(path); });
}

void PageFile::append(const Page& page)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(page.number) << page.overfull << quint32(page.items.size());
        for (const Primitive& p : page.items) {
            qint32 image = -1;
            if (p.image) {
                auto it = std::find(images_.begin(), images_.end(), p.image);
                if (it == images_.end())
                    it = images_.insert(images_.end(), p.image);
                image = qint32(it - images_.begin());
            }
            out << quint8(p.type) << p.clipped << quint8(p.content) << quint16(p.font) << qint32(p.align.toInt()) << p.rect
                << p.clip << p.text << p.pen.width << p.pen.color << qint32(p.pen.style) << p.fill << p.radius << image
                << p.source;
        }
    }
    const qint64 at = writes_->append(bytes);
    if (at < 0)
        throw std::runtime_error(kNotWritten);
    offsets_.push_back(at);
    for (const QString& name : page.overfull)
        if (!overfull_.contains(name))
            overfull_ << name;
}

const Page& PageFile::page(int index)
{
    if (index == currentIndex_)
        return current_;
    const qint64 from = offsets_.at(std::size_t(index));
    const qint64 to = std::size_t(index) + 1 < offsets_.size() ? offsets_[std::size_t(index) + 1] : writes_->size();
    QByteArray bytes;
    if (!writes_->read(from, to - from, bytes))
        throw std::runtime_error(writes_->error() != 0 ? kNotWritten : kNotRead);
    QDataStream in(bytes);
    Page page;
    qint32 number = 0;
    quint32 items = 0;
    in >> number >> page.overfull >> items;
    page.number = number;
    page.items.resize(items);
    for (Primitive& p : page.items) {
        quint8 type = 0, content = 0;
        quint16 font = 0;
        qint32 align = 0, style = 0, image = -1;
        in >> type >> p.clipped >> content >> font >> align >> p.rect >> p.clip >> p.text >> p.pen.width >> p.pen.color
            >> style >> p.fill >> p.radius >> image >> p.source;
        p.type = Primitive::Type(type);
        p.content = Content(content);
        p.font = font;
        p.align = Qt::Alignment(align);
        p.pen.style = Qt::PenStyle(style);
        if (image >= 0)
            p.image = images_.at(std::size_t(image));
    }
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error(kNotRead);
    current_ = std::move(page);
    currentIndex_ = index;
    return current_;
}

} // namespace kf::report
