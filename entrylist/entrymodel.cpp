// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "entrymodel.h"

#include "controls/plaintext.h"
#include "engine/enginefailure.h"

#include <QTimer>

namespace {

// Serves the table's cells from a cache of pages over the entries. A view's request goes from
// data() through entryAt() to page(), which reads from the entries only when the page is not held.
// Setting, taking and reloading the entries all go through resetWith(), which empties the cache
// and counts again. Engine failures are caught where they arise and, except in the background
// read-ahead, passed to report().
constexpr int pageSize = 64;
// With 64 rows a page, at most 4096 rows are held at once.
constexpr size_t pagesKept = 64;

} // namespace

QString EntryModel::columnText(const phonebook::Entry& entry, int column) {
    switch (column) {
    case EntryModel::LastName:
        return entry.lastName;
    case EntryModel::FirstName:
        return entry.firstName;
    case EntryModel::Telephone:
        return entry.telephone;
    case EntryModel::OtherTelephones:
        return phonebook::onOneLine(entry.otherTelephones);
    case EntryModel::Email:
        return entry.email;
    }
    return {};
}

EntryModel::EntryModel(QObject* parent) : QAbstractTableModel(parent) {
    // Between the user's events, a step at a time.
    m_readAhead.setSingleShot(true);
    m_readAhead.setInterval(0);
    connect(&m_readAhead, &QTimer::timeout, this, &EntryModel::readAhead);
}

EntryModel::~EntryModel() = default;

// `change` runs inside the model reset, so views drop their indexes before the rows go. Its
// failure is caught, so that endResetModel() is still reached; the count then stays 0 and the
// table is empty.
void EntryModel::resetWith(const std::function<void()>& change) {
    beginResetModel();
    m_pages.clear();
    m_pageOrder.clear();
    m_reported = false;
    m_count = 0;
    const auto failure = engineFailure([&] {
        change();
        m_count = m_entries ? m_entries->count() : 0;
    });
    endResetModel();
    if (failure)
        report(*failure);
    else if (m_entries)
        m_readAhead.start();
}

// A step that fails is left: the read that needs it meets the failure again and reports it.
void EntryModel::readAhead() {
    // The entries may be gone by the time a started timer fires, hence the check.
    bool more = false;
    if (m_entries && !engineFailure([&] { more = m_entries->readAhead(); }) && more)
        m_readAhead.start();
}

void EntryModel::setEntries(std::unique_ptr<EntryPages> entries) {
    resetWith([&] { m_entries = std::move(entries); });
}

std::unique_ptr<EntryPages> EntryModel::takeEntries() {
    std::unique_ptr<EntryPages> taken;
    // Moved out within the reset, so that the count taken after it finds no entries and becomes 0.
    resetWith([&] { taken = std::move(m_entries); });
    return taken;
}

void EntryModel::reload() {
    resetWith([&] {
        if (m_entries)
            m_entries->reload();
    });
}

int EntryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

int EntryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

void EntryModel::report(const engine::ErrorRecord& record) const {
    if (m_reported || !m_report)
        return;
    // Set before the message is queued: one paint may fail for many cells, and only the first may
    // queue one.
    m_reported = true;
    // Not from inside a paint: a message box there would run an event loop mid-paint.
    QTimer::singleShot(0, this, [this, record] { m_report(record); });
}

// The pointer leads into the cache and holds only until the next page is read or the model is
// reset; entryAt() copies the entry out at once.
const QList<phonebook::Entry>* EntryModel::page(int number) const {
    if (const auto found = m_pages.constFind(number); found != m_pages.constEnd())
        return &*found;
    if (!m_entries)
        return nullptr;
    QList<phonebook::Entry> read;
    if (const auto failure =
            engineFailure([&] { read = m_entries->read(number * pageSize, pageSize); })) {
        // A failed page is not cached, so the next request for it reads again.
        report(*failure);
        return nullptr;
    }
    // The page read longest ago goes first, however recently it was used, since a hit does not
    // change the order.
    if (m_pageOrder.size() >= pagesKept) {
        m_pages.remove(m_pageOrder.front());
        m_pageOrder.pop_front();
    }
    m_pageOrder.push_back(number);
    return &*m_pages.insert(number, std::move(read));
}

std::optional<phonebook::Entry> EntryModel::entryAt(int row) const {
    if (row < 0 || row >= m_count)
        return std::nullopt;
    // Row 130 is on page 2, which starts at row 128, at offset 2. A page may come back shorter
    // than the count promised, so the offset is checked too.
    const QList<phonebook::Entry>* entries = page(row / pageSize);
    const int offset = row % pageSize;
    if (!entries || offset >= entries->size())
        return std::nullopt;
    return entries->at(offset);
}

QVariant EntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const std::optional<phonebook::Entry> entry = entryAt(index.row());
    if (!entry)
        return {};
    // The cell joins the other telephones on one line; the tooltip gets the field as it is stored.
    if (role == Qt::ToolTipRole)
        return index.column() == OtherTelephones ? plainToolTip(entry->otherTelephones)
                                                 : QVariant();
    return columnText(*entry, index.column());
}

QVariant EntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return columnTitle(section);
}

QString EntryModel::columnTitle(int column) {
    switch (column) {
    case LastName:
        return tr("Last name");
    case FirstName:
        return tr("First name");
    case Telephone:
        return tr("Telephone");
    case OtherTelephones:
        return tr("Other telephones");
    case Email:
        return tr("E-mail");
    }
    return {};
}

// Asks the entries, not the cache, so rows not yet read are found too; a failed search is reported
// and also gives -1.
int EntryModel::rowOf(const QByteArray& bookmark) const {
    if (!m_entries)
        return -1;
    int row = -1;
    if (const auto failure = engineFailure([&] { row = m_entries->positionOf(bookmark); }))
        report(*failure);
    return row;
}
