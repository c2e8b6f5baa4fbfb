// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "bookname.h"
#include "format.h"
#include "overwrite.h"
#include "steps.h"
#include "trap.h"

#include "engine/database.h"
#include "engine/enginefailure.h"
#include "engine/servername.h"
#include <QCoreApplication>
#include <QScopeGuard>

#include <functional>
#include <optional>

namespace phonebook {

namespace {

// The objects the statements of the create step build on, one after another.
struct Build {
    // References, so the strings given must outlive the Build.
    const QString& nameText;
    const QString& dirPath;
    AppState* state; // none for a book made outside the chooser
    std::unique_ptr<engine::Database> db{};
    std::optional<engine::TableDef> table{};
    // One slot used in turn for each column and later for each index's field: a statement works on
    // what the one before it left here.
    engine::Field field{};
    engine::Index index{};
    // Set by the last of createStatements() alone, so it is true only when every statement has
    // run.
    bool dialogCloses = false;
};

// One statement of the step, the unit that a failure stops and a retry runs again.
// It returns false when the step ends there without a failure.
using Statement = std::function<bool(Build&)>;

// Wraps an action that has no early end; only a throw can stop the step there.
Statement always(std::function<void(Build&)> act) {
    return [act = std::move(act)](Build& b) {
        act(b);
        return true;
    };
}

// The layout is captured by value because the statements are kept in static lists and run long
// after the argument is gone.
QList<Statement> fieldStatements(const FieldLayout& layout) {
    return {
        always([layout](Build& b) {
            b.field = b.table->CreateField(layout.name, layout.type, layout.size);
        }),
        always([layout](Build& b) { setFieldProperty(b.field, layout); }),
        always([](Build& b) { b.table->AppendField(b.field); }),
    };
}

QList<Statement> indexStatements(const IndexLayout& layout) {
    return {
        always([layout](Build& b) { b.index = b.table->CreateIndex(layout.name); }),
        always([layout](Build& b) {
            // An index is always one or the other: a layout not marked primary gives a unique
            // index.
            if (layout.primary)
                b.index.Primary = true;
            else
                b.index.Unique = true;
        }),
        // A field object with no type or size only names the column.
        always([layout](Build& b) { b.field = b.table->CreateField(layout.field); }),
        always([](Build& b) { b.index.AppendField(b.field); }),
        always([](Build& b) { b.table->AppendIndex(b.index); }),
    };
}

// The statements that make the book itself, which is open when they are done.
const QList<Statement>& bookStatements() {
    static const QList<Statement> statements = [] {
        QList<Statement> s;
        s << always([](Build& b) {
            // When this throws, b.db is not assigned, so the statement can simply run again once
            // the old file is deleted.
            b.db = engine::Database::CreateDatabase(b.nameText, phoneBookLocale, phoneBookOptions);
        });
        s << always([](Build& b) { b.table = b.db->CreateTableDef(directoryTable); });
        s << always([](Build& b) { b.db->CreateQueryDef(searchQueryName, searchQueryText); });
        for (const FieldLayout& field : directoryFields())
            s << fieldStatements(field);
        // The table goes into the database with all its fields in place; the index statements that
        // follow still work on it through b.table.
        s << always([](Build& b) { b.db->AppendTableDef(*b.table); });
        for (const IndexLayout& index : directoryIndexes())
            s << indexStatements(index);
        return s;
    }();
    return statements;
}

const QList<Statement>& createStatements() {
    static const QList<Statement> statements = [] {
        QList<Statement> s;
        // An empty name ends the step quietly: no message, and dialogCloses stays false.
        s << [](Build& b) { return !b.nameText.isEmpty(); };
        s << bookStatements();
        // The book is closed before the state is touched, so a failure up to here leaves
        // CurrentPath and CurrentFile as they were.
        s << always([](Build& b) { b.db->Close(); });
        // Needs a state, which createPhoneBook gives. createBook passes none and runs
        // bookStatements() only, where no statement reads it.
        s << always([](Build& b) { b.state->CurrentPath = b.dirPath; });
        s << always([](Build& b) { b.state->CurrentFile = b.nameText; });
        s << always([](Build& b) { b.dialogCloses = true; });
        return s;
    }();
    return statements;
}

QString overwriteQuestion() {
    return QCoreApplication::translate("phonebook", "Database already exists.Overwrite?");
}
// The second button, No, is the default, so confirming without a choice does not overwrite.
constexpr int overwriteQuestionStyle =
    MsgStyle::YesNo + MsgStyle::Question + MsgStyle::SecondDefault;

Message notDeleted(const QString& name, const QString& why) {
    return {QCoreApplication::translate("phonebook", "\"%1\" was not deleted: %2.").arg(name, why) +
                messageLineBreak +
                QCoreApplication::translate("phonebook", "No file has been changed."),
            MsgStyle::Exclamation};
}

// A server's phone book is no file to delete: the user names another one.
Message existsOnServer(const QString& name) {
    return {
        QCoreApplication::translate(
            "phonebook", "The phone book \"%1\" exists already on its server: choose another name.")
            .arg(withoutPassword(name)),
        MsgStyle::Exclamation};
}

Message createFailureMessage(const QString& nameText, const engine::ErrorRecord& record) {
    if (engine::isServerName(nameText))
        return isServerRefusal(record.Number) ? serverRefusalMessage(nameText, record)
                                              : engineErrorMessage(record);
    return isInvalidPath(record.Number) ? invalidPathMessage() : engineErrorMessage(record);
}

} // namespace

// Runs the statements by index, so that one can be repeated. For a file that exists, statement 0
// passes the name and statement 1, CreateDatabase, fails with DatabaseExists; next stays 1, and
// after a Yes and the deletion statement 1 runs again, then 2 and so on. True comes back only
// after the last statement; each failure is told through `say` and gives false.
bool createPhoneBook(const QString& nameText, const QString& dirPath, AppState& state,
                     const MessageFn& say) {
    const QList<Statement>& statements = createStatements();
    Build build{nameText, dirPath, &state};
    qsizetype next = 0;
    while (next < statements.size()) {
        try {
            bool stopped = false;
            const std::optional<engine::ErrorRecord> failure = engineFailure([&] {
                stopped = !statements[next](build);
                // Not reached when the statement throws, so next still points at the one that
                // failed.
                next += stopped ? 0 : 1;
            });
            if (stopped)
                return build.dialogCloses;
            if (!failure)
                continue;
            const engine::ErrorRecord& record = *failure;
            // Must come before the general DatabaseExists case, which would ask to overwrite and
            // then try to delete a connection name as if it were a file.
            if (record.Number == engine::Err::DatabaseExists && engine::isServerName(nameText)) {
                tell(say, existsOnServer(nameText));
                return false;
            }
            if (record.Number == engine::Err::DatabaseExists) {
                // Any answer but Yes leaves the existing file alone and ends without a further
                // message.
                if (say(overwriteQuestion(), overwriteQuestionStyle) != MsgResult::Yes)
                    return false;
                // Gives the reason when the file could not be deleted, or nothing when the way is
                // free.
                if (const auto refusal = deleteForOverwrite(nameText)) {
                    tell(say, notDeleted(nameText, *refusal));
                    return false;
                }
                continue; // the same statement again, in place of the deleted file
            }
            tell(say, createFailureMessage(nameText, record));
            return false;
        } catch (const std::exception& failure) {
            // For exceptions that did not come back as an engine record. The name may be a
            // server's connection name, so its password is taken out before it is shown.
            tell(say, unexpectedFailureMessage(
                          QCoreApplication::translate("phonebook",
                                                      "The phone book \"%1\" could not be created.")
                              .arg(withoutPassword(nameText)),
                          failure));
            return false;
        }
    }
    return build.dialogCloses;
}

// Makes the book without questions or messages: a failure passes to the caller as an exception.
// The caller's db is replaced in either case, with the open book, or with null if CreateDatabase
// itself failed.
void createBook(const QString& name, std::unique_ptr<engine::Database>& db) {
    const QString noDirectory;
    Build build{name, noDirectory, nullptr};
    // Handed over on the way out, thrown or not: from its first statement on the book exists.
    const auto handOver = qScopeGuard([&] { db = std::move(build.db); });
    // The returned values can be ignored, as these statements are all built with always() and give
    // true.
    for (const Statement& statement : bookStatements())
        statement(build);
}

} // namespace phonebook
