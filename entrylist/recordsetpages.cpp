/*
 * Serves list entries by position from one engine record set, which it owns. Reading a page and
 * looking up a bookmark both move the record set's current row, and the row copied into an entry
 * is whichever is current. So each read sets its own start and relies on no earlier call.
 */
#include "recordsetpages.h"

#include "errors.h"

namespace {

QString text(const engine::Recordset& recordset, const QString& field) {
    return recordset.Value(field).toString();
}

} // namespace

RecordsetPages::RecordsetPages(std::unique_ptr<engine::Recordset> recordset)
    : m_recordset(std::move(recordset)) {}

int RecordsetPages::count() const {
    return m_recordset->RecordCount();
}

ListEntry RecordsetPages::current() const {
    const engine::Recordset& r = *m_recordset;
    // Matched to ListEntry's members by position, so the order here must follow theirs.
    return {r.Bookmark(),
            text(r, QStringLiteral("LastName")),
            text(r, QStringLiteral("FirstName")),
            text(r, QStringLiteral("Telephone")),
            text(r, QStringLiteral("Other_Telephones")),
            text(r, QStringLiteral("E-Mail")),
            text(r, QStringLiteral("Address")),
            text(r, QStringLiteral("Info"))};
}

QList<ListEntry> RecordsetPages::read(int first, int count) {
    QList<ListEntry> entries;
    if (first < 0 || first >= m_recordset->RecordCount())
        return entries;
    m_recordset->setAbsolutePosition(first);
    // Stops early at the end: with 10 rows, read(8, 5) gives 2 entries.
    while (entries.size() < count && !m_recordset->Eof()) {
        entries << current();
        m_recordset->MoveNext();
    }
    return entries;
}

int RecordsetPages::positionOf(const QByteArray& bookmark) {
    try {
        m_recordset->setBookmark(bookmark);
    } catch (const engine::EngineError& error) {
        // Only a bookmark that is not valid counts as "not found"; other engine failures go on to
        // the caller.
        if (error.record().Number == engine::Err::InvalidBookmark)
            return -1;
        throw;
    }
    return m_recordset->AbsolutePosition();
}

void RecordsetPages::reload() {
    m_recordset->Requery();
}
