// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "summary.h"

namespace interop {

// Turns the result of a run into the text the user reads. Summary::text picks the failure, the
// cancellation or the full report, and builds the report's lists with noteLine. The texts are
// filled in by one arg call, so a "%1" inside a name stays as it is.
QString Summary::noteLine(const Note& note) {
    return note.who.isEmpty() ? tr("%1: %2").arg(note.item, note.why)
                              : tr("%1 (%2): %3").arg(note.item, note.who, note.why);
}

// A failure outranks a cancellation, and either one hides the count and notes. With five contacts,
// one skipped and two changed, the report says 4 added, 1 not imported and 2 with changes.
QString Summary::text() const {
    const bool import = m_kind == Kind::Import;
    if (!failure.isEmpty())
        return import ? tr("The import failed: %1\nThe phone book was not changed.").arg(failure)
                      : tr("The export failed: %1").arg(failure);
    if (cancelled)
        return import ? tr("The import was cancelled. The phone book was not changed.")
                      : tr("The export was cancelled. No file was written.");
    QStringList lines;
    lines << (import ? tr("Entries added: %1.") : tr("Entries exported: %1.")).arg(count);
    if (!skipped.isEmpty()) {
        lines << QString() << tr("Not imported (%1):").arg(skipped.size());
        for (const Note& note : skipped)
            lines << noteLine(note);
    }
    if (!changed.isEmpty()) {
        lines << QString() << tr("Imported with changes (%1):").arg(changed.size());
        for (const Note& note : changed)
            lines << noteLine(note);
    }
    return lines.join('\n');
}

} // namespace interop
