/*
 * Makes a real phone book file in a temporary directory for the list's tests to open, filter and
 * print. The constructor creates the file first and then adds the entries. Later reads and writes
 * each go through open(), which gives a new connection to the same file, so a test can hold one
 * connection while another writes. The file lasts as long as the object that owns its directory.
 */
#include "listbook.h"

#include "appstate.h"
#include "bookentries.h"
#include "format.h"
#include "searchquery.h"
#include "steps.h"

#include <QDir>
#include <QTest>

BookEntry bookEntry(const QString& lastName, const QVariant& firstName, const QString& telephone,
                    const QString& email) {
    BookEntry e{{QStringLiteral("LastName"), lastName}, {QStringLiteral("Telephone"), telephone}};
    // An invalid variant leaves the field out of the entry, while a valid but empty string is
    // inserted.
    if (firstName.isValid())
        e.insert(QStringLiteral("FirstName"), firstName);
    if (!email.isEmpty())
        e.insert(QStringLiteral("E-Mail"), email);
    return e;
}

ListBook::ListBook(const QList<BookEntry>& entries) {
    AppState state;
    const bool created =
        phonebook::createPhoneBook(filePath(), m_dir.path(), state, [](const QString& text, int) {
            qWarning("creating the book said: %s", qPrintable(text));
            return 1;
        });
    if (!created)
        QTest::qFail("the test's phone book was not created", __FILE__, __LINE__);
    add(entries);
}

QString ListBook::fileName() const {
    return QStringLiteral("book.zdx");
}

QString ListBook::filePath() const {
    return QDir(m_dir.path()).filePath(fileName());
}

std::unique_ptr<engine::Database> ListBook::open() const {
    return engine::Database::OpenDatabase(filePath(), false);
}

void ListBook::add(const QList<BookEntry>& entries) const {
    addEntries(*open(), entries);
}

QStringList ListBook::searchLastNames(const QString& last, const QString& first,
                                      const QString& tele) const {
    auto db = open();
    auto found = phonebook::openSearchResult(*db, {last, first, tele});
    QStringList names;
    // The count is asked first, so an empty result ends the loop before a record is read.
    for (; found->RecordCount() > 0 && !found->Eof(); found->MoveNext())
        names << found->Value(phonebook::field::lastName).toString();
    return names;
}
