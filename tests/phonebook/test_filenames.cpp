// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Name texts that SQLite or Qt would read as something other than a file (a URI, a resource),
// and names that are no plain file: each reaches the file it names, the name text stays as
// typed, and no other file changes.
#include "filesnapshot.h"
#include "messagelog.h"

#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Only the OtherBook case makes a book under this name, yet names() compares its bytes before and
// after the step in each row.
const QString bookName = QStringLiteral("book.zdx");
const MessageLog::Shown overwriteQuestion{QStringLiteral("Database already exists.Overwrite?"),
                                          292};

// What stands in the directory before the step runs. SameName makes a book under the row's own
// name, so the step meets a file that it wrote itself.
enum class Before { Nothing, OtherBook, SameName, Fifo, DanglingLink };

} // namespace

// QFETCH and addColumn keep values in a QVariant, which needs the type declared. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Before)

class TestFileNames : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cwd;

    // QDir leaves FIFOs and dangling links out of a listing unless System is given, and those rows
    // expect to see them. Sorting by name lets the result be compared with the fixed lists.
    QStringList entries() const {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    }
    // Counts as made only if the state also holds the name exactly as typed.
    static bool create(const QString& name, const MessageFn& say) {
        AppState state;
        const bool made = phonebook::createPhoneBook(name, QStringLiteral("/shown"), state, say);
        return made && state.CurrentFile == name;
    }

private slots:
    // Runs before each data row. The rows use relative names, so the fresh directory has to be the
    // current one; the old one is noted first for cleanup().
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }
    // The directory must be left before the next init() replaces m_dir, which deletes it, and
    // reads the current path again.
    void cleanup() { QDir::setCurrent(m_cwd); }

    void names_data() {
        QTest::addColumn<bool>("creating"); // else opening
        QTest::addColumn<QString>("name");
        QTest::addColumn<Before>("before");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<QStringList>("after"); // the directory's entries
        const QList<int> none;
        const QList<int> yes{MsgResult::Yes};
        const QList<int> no{MsgResult::No};
        const auto files = [](std::initializer_list<const char*> names) {
            QStringList list;
            for (const char* name : names)
                list << QString::fromUtf8(name);
            return list;
        };
        QTest::newRow("create file: URI") << true << "file:new1.zdx" << Before::Nothing << none
                                          << Messages() << files({"file:new1.zdx"});
        // Read as a URI, this name would give a database in memory and leave no file, so the
        // expected entry would be missing.
        QTest::newRow("create file: URI asking for memory")
            << true << "file:mem.zdx?mode=memory" << Before::Nothing << none << Messages()
            << files({"file:mem.zdx?mode=memory"});
        // Read as a URI, the name would mean book.zdx, which already exists. Two entries
        // afterwards and no question show that the names were kept apart.
        QTest::newRow("create file: URI of an existing book")
            << true << "file:book.zdx" << Before::OtherBook << none << Messages()
            << files({"book.zdx", "file:book.zdx"});
        QTest::newRow("create :memory:")
            << true << ":memory:" << Before::Nothing << none << Messages() << files({":memory:"});
        // Qt takes a leading colon for a resource path. The question shows that the file on disk
        // was found all the same.
        QTest::newRow("create a resource-like name again")
            << true << ":colon.zdx" << Before::SameName << no << Messages{overwriteQuestion}
            << files({":colon.zdx"});
        QTest::newRow("open a resource-like name") << false << ":colon.zdx" << Before::SameName
                                                   << none << Messages() << files({":colon.zdx"});
#ifdef Q_OS_UNIX
        QTest::newRow("open a FIFO")
            << false << "x.zdx" << Before::Fifo << none
            << Messages{{QStringLiteral("Unrecognized database format!"), 48}} << files({"x.zdx"});
        QTest::newRow("create over a FIFO") << true << "x.zdx" << Before::Fifo << yes
                                            << Messages{overwriteQuestion} << files({"x.zdx"});
        // The link's target would lie in this same directory, so a book written through the link
        // would show up as a second entry, nowhere.zdx.
        QTest::newRow("create over a dangling link")
            << true << "link.zdx" << Before::DanglingLink << yes << Messages{overwriteQuestion}
            << files({"link.zdx"});
        QTest::newRow("create over a dangling link, answer No")
            << true << "link.zdx" << Before::DanglingLink << no << Messages{overwriteQuestion}
            << files({"link.zdx"});
#endif
    }
    void names() {
        QFETCH(bool, creating);
        QFETCH(QString, name);
        QFETCH(Before, before);
        QFETCH(QList<int>, answers);
        QFETCH(Messages, messages);
        QFETCH(QStringList, after);
        const auto quiet = [](const QString&, int) { return MsgResult::Ok; };
        switch (before) {
        case Before::Nothing:
            break;
        case Before::OtherBook:
            QVERIFY(create(bookName, quiet));
            break;
        case Before::SameName:
            QVERIFY(create(name, quiet));
            break;
        case Before::Fifo:
#ifdef Q_OS_UNIX
            QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
#endif
            break;
        case Before::DanglingLink:
            QVERIFY(QFile::link(m_dir->filePath("nowhere.zdx"), name));
            break;
        }
        // Has to be taken after the setup above and before the step, or a change to the other book
        // would go unnoticed.
        const FileSnapshot other = FileSnapshot::of(bookName);

        MessageLog log;
        log.answers = answers;
        AppState state;
        const bool closes =
            creating ? phonebook::createPhoneBook(name, QStringLiteral("/shown"), state, log.fn())
                     : phonebook::openPhoneBook(name, QStringLiteral("/shown"), state, log.fn());
        QCOMPARE(log.shown, messages);
        QCOMPARE(entries(), after);
        QCOMPARE(FileSnapshot::of(bookName).bytes, other.bytes);
        // A step is refused when the answer was No, or when opening was expected to show a
        // message. Creating over a FIFO shows the question too, but with Yes it goes on, so
        // refused is false there.
        const bool refused =
            answers == QList<int>{MsgResult::No} || (!messages.isEmpty() && !creating);
        QCOMPARE(closes, !refused);
        if (refused)
            return;
        QCOMPARE(state.CurrentFile, name);
        // The file made under the name is a phone book under that very name.
        MessageLog reopened;
        QVERIFY(phonebook::openPhoneBook(name, QStringLiteral("/shown"), state, reopened.fn()));
        QCOMPARE(reopened.shown, Messages());
        // Joined by hand, the path starts with the directory, so ":colon.zdx" is looked up on disk
        // and not among the resources. isFile() also fails if the FIFO was left in place.
        QVERIFY(QFileInfo(m_dir->path() + '/' + name).isFile());
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "test_filenames.moc"
