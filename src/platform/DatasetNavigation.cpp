// Moving the current record: first/last/next/prior, by number and by value.
#include "platform/Dataset.h"
#include "platform/Connection.h"
#include "platform/DatasetCells.h"
#include "platform/DatasetWindow.h"

namespace kf {

void Dataset::checkBrowseMode()
{
    if (!isEditing())
        return;
    // Nothing is written behind the screen's back: a change waits for post().
    if (isModified())
        throw pendingChangesError();
    cancel();
}

void Dataset::moveTo(int row, bool eof, bool bof)
{
    requireOpen("move");
    checkBrowseMode();
    const bool moved = row != m_cur;
    m_cur = row;
    m_eof = eof;
    m_bof = bof;
    if (moved)
        emit afterScroll();
}

void Dataset::setRecNo(int row)
{
    requireOpen("recNo");
    if (m_rows.empty())
        return moveTo(-1, true, true);
    moveTo(std::clamp(row, 0, recordCount() - 1), false, false);
}

void Dataset::first() { moveTo(m_rows.empty() ? -1 : 0, m_rows.empty(), true); }

void Dataset::last() { moveTo(recordCount() - 1, true, m_rows.empty()); }

void Dataset::next()
{
    requireOpen("next");
    checkBrowseMode();
    if (m_cur + 1 < recordCount())
        moveTo(m_cur + 1, false, false);
    else
        m_eof = true;
}

void Dataset::prior()
{
    requireOpen("prior");
    checkBrowseMode();
    if (m_cur > 0)
        moveTo(m_cur - 1, false, false);
    else
        m_bof = true;
}

bool Dataset::locate(const QString& column, const QVariant& value)
{
    requireOpen("locate");
    Field& f = field(column);
    checkBrowseMode();
    QVariant wanted;
    try {
        wanted = f.toCanonical(value);
    } catch (const DbError&) {
        return false;
    }
    if (m_windowed && m_window->isKey(f.name())) {
        // The row's place from the rows before it in the list's order, not
        // by reading the list up to it.
        const int r = m_window->placeOf(*this, wanted);
        if (r < 0)
            return false;
        moveTo(r, false, false);
        return true;
    }
    for (int r = 0; r < recordCount(); ++r) {
        if (sameCell(cell(r, f.index()), wanted)) {
            moveTo(r, false, false);
            return true;
        }
    }
    return false;
}

} // namespace kf
