// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "importer.h"

#include "bookfile.h"
#include "contactmapping.h"
#include "contactsource.h"
#include "enginefailure.h"
#include "exporttarget.h"
#include "format.h"

#include <QFile>
#include <cstdio>

namespace interop {

namespace field = phonebook::field;

namespace {

// How often the progress is told: often enough for a smooth bar, rarely enough to cost
// nothing.
constexpr int progressEvery = 256;

QString nameOf(const Contact& contact) {
    const QString name =
        (contact.givenName.trimmed() + ' ' + contact.familyName.trimmed()).trimmed();
    return name.isEmpty() ? contact.formattedName.trimmed() : name;
}

bool breaksARule(int number) {
    using namespace engine::Err;
    return number == RequiredNull || number == ZeroLength || number == TooLong;
}

} // namespace

Summary Importer::run(const QString& book, const QString& file, InteropFormat format,
                      const Progress& progress) {
    Summary summary(Summary::Kind::Import);
    QFile input(file);
    if (!(ExportTarget::isStandardStream(file) ? input.open(stdin, QIODevice::ReadOnly)
                                               : input.open(QIODevice::ReadOnly))) {
        summary.failure = tr("Cannot read \"%1\": %2.").arg(file, input.errorString());
        return summary;
    }
    std::unique_ptr<ContactSource> source = ContactSource::open(input, format, &summary.failure);
    if (!source)
        return summary;
    std::unique_ptr<engine::Database> db = BookFile::open(book, false, &summary.failure);
    if (!db)
        return summary;
    try {
        std::unique_ptr<engine::Recordset> entries = db->OpenRecordset(phonebook::fullListSource);
        db->BeginTrans();
        SourceItem item;
        int added = 0;
        for (int read = 0; source->next(item); ++read) {
            if (progress && read % progressEvery == 0 && !progress(input.pos(), input.size())) {
                db->Rollback();
                summary.cancelled = true;
                return summary;
            }
            const QString title = source->itemTitle(item.number);
            if (!item.contact) {
                summary.skipped << Summary::Note{title, {}, item.problem};
                continue;
            }
            const QString who = nameOf(*item.contact);
            const ContactMapping::Result mapped = ContactMapping::toEntry(*item.contact);
            if (!mapped.entry) {
                summary.skipped << Summary::Note{title, who, mapped.skipReason};
                continue;
            }
            const std::optional<engine::ErrorRecord> refused = saveEntry(*entries, [&] {
                entries->AddNew();
                for (const QString& name : Entry::fieldNames())
                    entries->SetValue(name, mapped.entry->value(name));
            });
            if (refused) {
                if (refused->Number == engine::Err::DuplicateKey)
                    summary.skipped
                        << Summary::Note{title, who,
                                         tr("its telephone number %1 is already in the phone book")
                                             .arg(mapped.entry->value(field::telephone))};
                else if (breaksARule(refused->Number))
                    summary.skipped << Summary::Note{title, who, refused->Description};
                else
                    throw engine::EngineError(*refused);
                continue;
            }
            ++added;
            if (!mapped.changes.isEmpty())
                summary.changed << Summary::Note{title, who,
                                                 mapped.changes.join(QLatin1String("; "))};
        }
        if (!source->failure().isEmpty()) {
            db->Rollback();
            summary.skipped.clear();
            summary.changed.clear();
            summary.failure = source->failure();
            return summary;
        }
        db->CommitTrans();
        summary.count = added;
    } catch (const engine::EngineError& failure) {
        // Closing the file rolls back what the transaction held.
        summary.skipped.clear();
        summary.changed.clear();
        summary.failure = failure.record().Description;
    }
    return summary;
}

} // namespace interop
