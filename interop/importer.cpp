// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "importer.h"

#include "bookfile.h"
#include "contactmapping.h"
#include "contactsource.h"
#include "exporttarget.h"

#include "engine/enginefailure.h"
#include "phonebook/format.h"

#include <QFile>
#include <cstdio>

namespace interop {

namespace field = phonebook::field;

namespace {

// How often the progress is told: often enough for a smooth bar, rarely enough to cost
// nothing.
constexpr int progressEvery = 256;

// The outer trim removes the joining space when one part is missing: an empty given name and
// "Smith" give "Smith". The formatted name serves only when both parts are blank.
QString nameOf(const Contact& contact) {
    const QString name =
        (contact.givenName.trimmed() + ' ' + contact.familyName.trimmed()).trimmed();
    return name.isEmpty() ? contact.formattedName.trimmed() : name;
}

// These refusals concern the one entry, so the import goes on after them. A duplicate number is
// handled apart in addItem(), which words its own reason.
bool breaksARule(int number) {
    using namespace engine::Err;
    return number == RequiredNull || number == ZeroLength || number == TooLong;
}

// One card or row added to an open phone book, inside its transaction: nothing, or the
// engine's failure that ends the import (a refusal by the phone book's rules is noted instead).
std::optional<engine::ErrorRecord> addItem(const ContactSource& source, const SourceItem& item,
                                           engine::Recordset& entries, Summary& summary) {
    const QString title = source.itemTitle(item.number);
    // Without a contact there is no name to show, so the note has only the title and the source's
    // reason.
    if (!item.contact) {
        summary.skipped << Summary::Note{title, {}, item.problem};
        return std::nullopt;
    }
    const QString who = nameOf(*item.contact);
    const ContactMapping::Result mapped = ContactMapping::toEntry(*item.contact);
    if (!mapped.entry) {
        summary.skipped << Summary::Note{title, who, mapped.skipReason};
        return std::nullopt;
    }
    const std::optional<engine::ErrorRecord> refused = saveEntry(entries, [&] {
        entries.AddNew();
        for (const QString& name : phonebook::Entry::fieldNames())
            entries.SetValue(name, mapped.entry->value(name));
    });
    // The number is quoted as an excerpt because it comes from the file at any length.
    // Importer::tr gives this free function a translation context.
    if (refused && refused->Number == engine::Err::DuplicateKey) {
        summary.skipped << Summary::Note{
            title, who,
            Importer::tr("its telephone number %1 is already in the phone book")
                .arg(Summary::excerpt(mapped.entry->value(field::telephone)))};
        return std::nullopt;
    }
    if (refused && breaksARule(refused->Number)) {
        summary.skipped << Summary::Note{title, who, refused->Description};
        return std::nullopt;
    }
    // What is left is no fault of this one card or row, so it goes back to run() and ends the
    // import.
    if (refused)
        return refused;
    // Reached only by a saved entry, so skipped items add neither to the count nor to the
    // properties left out. An entry can be counted here and noted as changed as well.
    ++summary.count;
    summary.countLeftOut(item.contact->leftOut);
    if (!mapped.changes.isEmpty())
        summary.changed << Summary::Note{title, who, mapped.changes.join(QLatin1String("; "))};
    return std::nullopt;
}

// Everything said of a run that changed nothing is taken back; the failure stands alone.
Summary failed(Summary summary, const QString& failure) {
    summary.count = 0;
    summary.skipped.clear();
    summary.changed.clear();
    summary.leftOut.clear();
    summary.failure = failure;
    return summary;
}

} // namespace

Summary Importer::run(const QString& book, const QString& file, InteropFormat format,
                      const CsvDialect& csv, const Progress& progress) {
    Summary summary(Summary::Kind::Import);
    QFile input(file);
    if (!(ExportTarget::isStandardStream(file) ? input.open(stdin, QIODevice::ReadOnly)
                                               : input.open(QIODevice::ReadOnly)))
        return failed(summary, tr("Cannot read \"%1\": %2.").arg(file, input.errorString()));
    std::unique_ptr<ContactSource> source;
    // The source is opened before the phone book, so a file that cannot be read as contacts ends
    // the run with the phone book untouched.
    if (const std::optional<QString> problem = ContactSource::open(input, format, csv, source))
        return failed(summary, *problem);
    summary.howRead = source->howRead().value_or(QString());
    std::unique_ptr<engine::Database> db;
    if (const std::optional<QString> problem = BookFile::open(book, false, db))
        return failed(summary, *problem);
    // Closing the file on a failure rolls back what the transaction held.
    std::optional<engine::ErrorRecord> refused;
    // Trouble arrives by two ways: `refused` holds what addItem() returned, `failure` what
    // engineFailure() reports for the rest of the lambda.
    const std::optional<engine::ErrorRecord> failure = engineFailure([&] {
        std::unique_ptr<engine::Recordset> entries = db->OpenRecordset(phonebook::fullListSource);
        db->BeginTrans();
        SourceItem item;
        // `read` counts skipped items too, so progress is still told, and a cancel still heard,
        // through a long run of items that add nothing.
        for (int read = 0; source->next(item); ++read) {
            if (progress && read % progressEvery == 0 && !progress(input.pos(), input.size())) {
                db->Rollback();
                summary.cancelled = true;
                return;
            }
            // The assignment is meant: a record here leaves the loop before CommitTrans().
            if ((refused = addItem(*source, item, *entries, summary)))
                return;
        }
        // next() returns false at the end of the file and on a failure alike; only failure() tells
        // them apart. Without this check the entries read before the failure would be committed as
        // if the file were whole.
        if (!source->failure().isEmpty()) {
            db->Rollback();
            return;
        }
        db->CommitTrans();
    });
    if (failure || refused)
        return failed(summary, (failure ? failure : refused)->Description);
    // A new summary drops the counts and notes gathered for entries that have been rolled back.
    if (summary.cancelled) {
        Summary cancelled(Summary::Kind::Import);
        cancelled.cancelled = true;
        return cancelled;
    }
    // The lambda rolled back for this case but left no other sign of it, so the source is asked
    // again.
    if (!source->failure().isEmpty())
        return failed(summary, source->failure());
    return summary;
}

} // namespace interop
