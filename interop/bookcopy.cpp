// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookcopy.h"

#include "bookfile.h"

#include "engine/enginefailure.h"
#include "engine/filepath.h"
#include "engine/servername.h"
#include "phonebook/bookname.h"
#include "phonebook/entry.h"
#include "phonebook/format.h"
#include "phonebook/steps.h"

#include <QFileInfo>

namespace interop {

namespace {

// Progress is reported, and a cancel noticed, only before entries 0, 256, 512 and so on: a book of
// 600 entries calls back three times, an empty one not at all.
constexpr int progressEvery = 256;

// The file a name stands for, links followed where they lead somewhere.
QString sameFileKey(const QString& name) {
    const QFileInfo file(engine::fileSystemPath(name));
    const QString canonical = file.canonicalFilePath();
    // The canonical path is empty for a file that does not exist, as a new target does not;
    // without the absolute path in its place, two different missing files would compare as the
    // same book.
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

QString existsText(const QString& target) {
    return BookCopy::tr("\"%1\" already exists: a copy never replaces it. Choose another name.")
        .arg(phonebook::shownName(target));
}

Summary failed(const QString& failure) {
    Summary summary(Summary::Kind::Copy);
    summary.failure = failure;
    return summary;
}

} // namespace

std::optional<QString> BookCopy::refusal(const QString& source, const QString& target) {
    if (target.trimmed().isEmpty())
        return tr("The new phone book needs a name.");
    const bool sourceOnServer = engine::isServerName(source);
    const bool targetOnServer = engine::isServerName(target);
    // A file and a server book are never compared. Two server names count as the same only when
    // their text is identical, while two file names are resolved first, so that different
    // spellings of one path are caught.
    if (sourceOnServer == targetOnServer &&
        (targetOnServer ? source == target : sameFileKey(source) == sameFileKey(target)))
        return tr("\"%1\" is the phone book being copied: choose another name for the copy.")
            .arg(phonebook::shownName(target));
    if (!targetOnServer) {
        const QFileInfo file(engine::fileSystemPath(target));
        // exists() follows a link and is false when its target is gone, so isSymLink() is needed
        // to refuse a dangling link too.
        if (file.exists() || file.isSymLink())
            return existsText(target);
    }
    return std::nullopt;
}

Summary BookCopy::run(const QString& source, const QString& target, const Progress& progress) {
    if (const std::optional<QString> refused = refusal(source, target))
        return failed(*refused);
    std::unique_ptr<engine::Database> from;
    if (const std::optional<QString> problem = BookFile::open(source, true, from))
        return failed(*problem);
    Summary summary(Summary::Kind::Copy);
    std::unique_ptr<engine::Database> to;
    // An engine error from reading, creating, appending, committing or closing lands in `failure`,
    // so the cleanup below handles them alike.
    const std::optional<engine::ErrorRecord> failure = engineFailure([&] {
        const std::unique_ptr<engine::Recordset> entries =
            from->OpenRecordset(phonebook::fullListSource);
        const int total = entries->RecordCount();
        // The book is made before the transaction begins, so a rollback empties it but does not
        // remove it; that takes the drop further down.
        phonebook::createBook(target, to);
        const QStringList& fields = phonebook::Entry::fieldNames();
        to->BeginTrans();
        // The values as stored, a missing one missing still; the new book numbers its entries
        // itself.
        to->appendRows(phonebook::directoryTable, fields, [&](QVariantList& values) {
            if (entries->Eof())
                return false;
            // Asked before the entry is read, so `count` is the number already handed over.
            if (progress && summary.count % progressEvery == 0 && !progress(summary.count, total)) {
                summary.cancelled = true;
                return false;
            }
            // The values must follow the order of `fields`, which names the columns for
            // appendRows.
            values.clear();
            for (const QString& field : fields)
                values << entries->Value(field);
            entries->MoveNext();
            ++summary.count;
            return true;
        });
        // Leaves the transaction uncommitted, to be undone when `to` is released.
        if (summary.cancelled)
            return;
        to->CommitTrans();
        // Closed in here so that an error on closing also counts as a failed copy.
        to->Close();
    });
    if (!failure && !summary.cancelled)
        return summary;
    // Only a book this run made is removed, whole, once its connection has rolled back what the
    // transaction held; another's of that name is never touched.
    const bool ours = to != nullptr;
    // `ours` has to be taken before this, since `to` is null afterwards.
    to.reset();
    std::optional<engine::ErrorRecord> notRemoved;
    if (ours)
        notRemoved = engineFailure([&] { engine::Database::dropPhoneBook(target); });
    // A fresh summary, so that the count of entries rolled back is not reported as copied.
    Summary ended(Summary::Kind::Copy);
    ended.cancelled = summary.cancelled;
    // A book of that name can still turn up here, as refusal() does not look for server books.
    // Other descriptions may quote either name, so both are stripped of passwords.
    if (failure)
        ended.failure =
            failure->Number == engine::Err::DatabaseExists
                ? existsText(target)
                : phonebook::withoutPasswordIn(
                      phonebook::withoutPasswordIn(failure->Description, source), target);
    // A leftover book outranks a cancel: the run then ends as a failure, with this text after any
    // earlier one.
    if (notRemoved) {
        ended.cancelled = false;
        ended.failure = (ended.failure.isEmpty() ? QString() : ended.failure + QLatin1Char(' ')) +
                        tr("The unfinished copy could not be removed: %1")
                            .arg(phonebook::withoutPasswordIn(notRemoved->Description, target));
    }
    return ended;
}

} // namespace interop
