// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "summary.h"

#include <QSet>

namespace interop {

namespace {

// Counted in UTF-16 units, without the ellipsis that excerpt() adds.
constexpr int excerptCharacters = 40;

} // namespace

QString Summary::excerpt(const QString& value) {
    if (value.size() <= excerptCharacters)
        return value;
    qsizetype end = excerptCharacters;
    // A cut after a high surrogate would leave half a character, so the excerpt then keeps 39
    // units instead of 40.
    if (value[end - 1].isHighSurrogate())
        --end;
    return value.left(end) + QChar(0x2026);
}

// `seen` lasts for one call, which stands for one card or row: the names "FAX", "FAX" and "" raise
// the count of "FAX" by 1.
void Summary::countLeftOut(const QStringList& names) {
    QSet<QString> seen;
    for (const QString& name : names) {
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        // The list is searched in place of a hash so that names stay in the order they were first
        // met, which is how text() shows them.
        const auto it = std::find_if(leftOut.begin(), leftOut.end(),
                                     [&](const LeftOut& l) { return l.what == name; });
        if (it != leftOut.end())
            ++it->count;
        else
            leftOut << LeftOut{name, 1};
    }
}

// Only the name is shortened here; a caller that quotes a value in `why` has to pass it through
// excerpt() itself.
QString Summary::noteLine(const Note& note) {
    return note.who.isEmpty() ? tr("%1: %2").arg(note.item, note.why)
                              : tr("%1 (%2): %3").arg(note.item, excerpt(note.who), note.why);
}

void Summary::appendNotes(QStringList& lines, const QString& heading, const QList<Note>& notes) {
    if (notes.isEmpty())
        return;
    // The empty string makes a blank line between parts. The heading gives the full number: of 53
    // notes, 50 are listed and the last line says 3 more.
    lines << QString() << heading.arg(notes.size());
    for (qsizetype i = 0; i < notes.size() && i < listed; ++i)
        lines << noteLine(notes[i]);
    if (notes.size() > listed)
        lines << tr("… and %1 more.").arg(notes.size() - listed);
}

QString Summary::text() const {
    // Copies are dealt with first because the rest takes whatever is not an import to be an
    // export.
    if (m_kind == Kind::Copy) {
        if (!failure.isEmpty())
            return tr("The copy failed: %1").arg(failure);
        return cancelled ? tr("The copy was cancelled. No phone book was made.")
                         : tr("Entries copied: %1.").arg(count);
    }
    const bool import = m_kind == Kind::Import;
    // A failure is told ahead of a cancel, and either one hides the counts and notes.
    if (!failure.isEmpty())
        return import ? tr("The import failed: %1\nThe phone book was not changed.").arg(failure)
                      : tr("The export failed: %1").arg(failure);
    if (cancelled)
        return import ? tr("The import was cancelled. The phone book was not changed.")
                      : tr("The export was cancelled. No file was written.");
    QStringList lines;
    lines << (import ? tr("Entries added: %1.") : tr("Entries exported: %1.")).arg(count);
    if (!howRead.isEmpty())
        lines << howRead;
    // An empty list adds no lines, not even its heading, so a run without remarks gives little
    // more than its count.
    appendNotes(lines, tr("Not imported (%1):"), skipped);
    appendNotes(lines,
                import ? tr("Imported with changes (%1):") : tr("Exported with changes (%1):"),
                changed);
    if (!leftOut.isEmpty()) {
        lines << QString()
              << tr("Not kept, as the phone book has no place for them (with how many cards or "
                    "rows held each):");
        for (qsizetype i = 0; i < leftOut.size() && i < listed; ++i)
            lines << tr("\"%1\": %2").arg(excerpt(leftOut[i].what)).arg(leftOut[i].count);
        if (leftOut.size() > listed)
            lines << tr("… and %1 more.").arg(leftOut.size() - listed);
    }
    return lines.join('\n');
}

} // namespace interop
