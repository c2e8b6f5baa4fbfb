// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "phonebookbuilder.h"

#include "engine/database.h"
#include "phonebook/entry.h"
#include "phonebook/format.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Phone books and files in a test's temporary directory, with entries as the import and
// export see them.
namespace bookfixture {

// Gives back the full path, which is what addEntries() and entriesOf() below take as their `book`.
inline QString newBook(const QDir& dir, const QString& name) {
    // The optional holds a reason only when creation failed, so a value here means no book; qFatal
    // then ends the whole test program instead of one test.
    if (const std::optional<QString> why = makePhoneBook(dir.filePath(name), {}))
        qFatal("could not create a phone book: %s", qPrintable(*why));
    return dir.filePath(name);
}

inline void addEntries(const QString& book, const QList<phonebook::Entry>& entries) {
    // `::Entry` is the global type keyed by field name, which the global addEntries() takes, not
    // the `phonebook::Entry` passed in.
    QList<::Entry> values;
    for (const phonebook::Entry& entry : entries) {
        ::Entry value;
        // Walks the full list of names, so a field that is empty in `entry` is still inserted.
        for (const QString& field : phonebook::Entry::fieldNames())
            value.insert(field, entry.value(field));
        values << value;
    }
    const auto db = engine::Database::OpenDatabase(book, true);
    ::addEntries(*db, values);
}

// In the phone book's order.
inline QList<phonebook::Entry> entriesOf(const QString& book) {
    const auto db = engine::Database::OpenDatabase(book, false, true);
    // Declared after `db`, so the record set is destroyed before the database it came from.
    const auto set = db->OpenRecordset(phonebook::fullListSource);
    QList<phonebook::Entry> entries;
    // Eof() is tested before the first row is read, so an empty book gives an empty list.
    for (; !set->Eof(); set->MoveNext())
        entries << phonebook::Entry::fromCurrentRow(*set);
    return entries;
}

inline phonebook::Entry entry(const QString& last, const QString& first, const QString& telephone,
                              const QString& others = {}, const QString& address = {},
                              const QString& email = {}, const QString& info = {}) {
    phonebook::Entry e;
    e.setValue(phonebook::field::lastName, last);
    e.setValue(phonebook::field::firstName, first);
    e.setValue(phonebook::field::telephone, telephone);
    e.setValue(phonebook::field::otherTelephones, others);
    e.setValue(phonebook::field::address, address);
    e.setValue(phonebook::field::email, email);
    e.setValue(phonebook::field::info, info);
    return e;
}

// WriteOnly empties a file that already has this name. Closing on return flushes the bytes, so the
// caller can open the path at once.
inline QString writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("could not write a test file");
    return file.fileName();
}

} // namespace bookfixture
