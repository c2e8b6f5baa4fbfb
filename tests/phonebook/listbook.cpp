// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "listbook.h"

#include "phonebook/format.h"
#include "phonebook/searchquery.h"

#include <QDir>
#include <QTest>

// Supplies entries and throwaway phone books: the constructor writes a book into the object's own
// temporary directory, and each search opens that file afresh and collects last names in result
// order.
Entry entry(const QString& lastName, const QVariant& firstName, const QString& telephone,
            const QString& email) {
    Entry e = entry(lastName, firstName, telephone);
    e.insert(phonebook::field::email, email);
    return e;
}

QList<Entry> mixedBook() {
    // Deliberately unsorted, so insertion order can't pass for the Greek order; Brown is also a
    // prefix of Brownson.
    return {entry(QStringLiteral("Brownson"), QStringLiteral("Betty"), "3103"),
            entry(QStringLiteral("Παπαδόπουλος"), QStringLiteral("Γιώργος"), "6901"),
            entry(QStringLiteral("Adams"), QStringLiteral("Ann"), "2101"),
            entry(QStringLiteral("Κωστόπουλος"), QStringLiteral("Κώστας"), "2310"),
            entry(QStringLiteral("Brown"), QStringLiteral("Bob"), "2102"),
            entry(QStringLiteral("Müller"), QStringLiteral("Jörg"), "0049"),
            entry(QStringLiteral("Παπαδάκης"), QStringLiteral("Μαρία"), "6902")};
}

ListBook::ListBook(const QList<Entry>& entries) {
    // qFail records the failure but doesn't leave the test function, so the caller carries on
    // after it.
    if (const auto failure = makePhoneBook(QDir(m_dir.path()).filePath(fileName()), entries))
        QTest::qFail(qPrintable("the test's phone book was not made: " + *failure), __FILE__,
                     __LINE__);
}

QString ListBook::fileName() const {
    return QStringLiteral("book.zdx");
}

// The ListBook must outlive the returned database, since its temporary directory is removed with
// it.
std::unique_ptr<engine::Database> ListBook::open() const {
    return engine::Database::OpenDatabase(QDir(m_dir.path()).filePath(fileName()), false);
}

QStringList ListBook::searchLastNames(const QString& last, const QString& first,
                                      const QString& tele) const {
    auto db = open();
    // Declared after db, so the result is destroyed before the database it came from.
    auto found = phonebook::openSearchResult(*db, {last, first, tele});
    QStringList names;
    // An empty result stops at the count, before Eof or Value is asked.
    for (; found->RecordCount() > 0 && !found->Eof(); found->MoveNext())
        names << found->Value(phonebook::field::lastName).toString();
    return names;
}
