// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "editconflict.h"

#include "entry.h"

#include "state/messages.h"

#include <QCoreApplication>

namespace phonebook {

// Builds the text of the yes-or-no question asked after a refused save: first the refusal, then a
// "label: value" line for each field whose saved value differs from the one on screen, then what
// Yes and No do. When nothing differs, the middle part and its heading are left out.
QString editConflictQuestion(const QList<ConflictField>& fields) {
    QString text = QCoreApplication::translate(
        "EditConflict",
        "Another user saved this entry after it was shown here, so your changes were not saved.");
    QStringList differences;
    for (const ConflictField& field : fields) {
        if (field.saved == field.shown)
            continue;
        // Emptiness is tested on this one-line form, not on the value as saved.
        const QString saved = onOneLine(field.saved);
        // Both texts go into one arg call, so a "%2" typed in a label is not taken for a
        // placeholder.
        differences << QStringLiteral("%1: %2").arg(
            field.label,
            saved.isEmpty() ? QCoreApplication::translate("EditConflict", "(empty)") : saved);
    }
    if (!differences.isEmpty())
        text += messageLineBreak +
                QCoreApplication::translate("EditConflict", "The other user saved:") +
                messageLineBreak + differences.join(messageLineBreak);
    return text + messageLineBreak + messageLineBreak +
           QCoreApplication::translate(
               "EditConflict",
               "Show the other user's values instead of yours? No keeps your changes, with the "
               "other user's values in the boxes you did not change: saving again then replaces "
               "theirs with yours.");
}

} // namespace phonebook
