// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "recordsetpages.h"

RecordsetPages::RecordsetPages(std::unique_ptr<engine::Recordset> recordset)
    : m_recordset(std::move(recordset)) {}

int RecordsetPages::count() const {
    return m_recordset->RecordCount();
}

phonebook::Entry RecordsetPages::current() const {
    phonebook::Entry entry = phonebook::Entry::fromCurrentRow(*m_recordset);
    entry.bookmark = m_recordset->Bookmark();
    return entry;
}

QList<phonebook::Entry> RecordsetPages::read(int first, int count) {
    QList<phonebook::Entry> entries;
    if (first < 0 || first >= m_recordset->RecordCount())
        return entries;
    m_recordset->moveTo(first);
    while (entries.size() < count && !m_recordset->Eof()) {
        entries << current();
        m_recordset->MoveNext();
    }
    return entries;
}

int RecordsetPages::positionOf(const QByteArray& bookmark) {
    return m_recordset->moveToBookmark(bookmark);
}

void RecordsetPages::reload() {
    m_recordset->Requery();
    m_readAhead = 0;
}

// A set read a page at a time keeps a key every thousand positions on the way to a position it
// reaches, so moving through it a stretch at a time, each move a few milliseconds, prepares
// a read anywhere.
bool RecordsetPages::readAhead() {
    constexpr int stretch = 16384;
    m_readAhead += stretch;
    if (m_readAhead >= m_recordset->RecordCount())
        return false;
    m_recordset->moveTo(m_readAhead);
    return true;
}
