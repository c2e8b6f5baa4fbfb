// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Copying a phone book into a new one, file or server: every entry as it was, the copy a phone
// book the open step takes, and no copy at all (nor a change to anything that stood there) when
// it is refused, fails midway or is cancelled.
#include "bookfixture.h"
#include "pgcluster.h"

#include "engine/enginefailure.h"
#include "engine/greek.h"
#include "interop/bookcopy.h"
#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using interop::BookCopy;
using interop::Summary;

namespace {

// Every field of every entry as stored, Null apart from empty, in the book's order.
QList<QVariantList> storedRows(const QString& book) {
    const auto db = engine::Database::OpenDatabase(book, false, true);
    const auto set = db->OpenRecordset(phonebook::fullListSource);
    QList<QVariantList> rows;
    for (; !set->Eof(); set->MoveNext()) {
        QVariantList row;
        for (const QString& field : phonebook::Entry::fieldNames())
            row << set->Value(field);
        rows << row;
    }
    return rows;
}

// Greek and Latin names, some without a first name, some with empty optional fields, some
// with every field at its full size.
QList<Entry> manyEntries(int count) {
    QList<Entry> entries;
    const QStringList names{"Παπαδόπουλος", "Müller", "Ζαχαρίου", "Adams", "Άλφα", "ΣΙΣΥΦΟΣ"};
    for (int i = 0; i < count; ++i) {
        Entry e = entry(names[i % names.size()] + QString::number(i % 7),
                        i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("Νίκος %1").arg(i)),
                        QStringLiteral("210-%1").arg(i));
        if (i % 3 == 0)
            e.insert(phonebook::field::info, QString());
        if (i % 50 == 0) {
            e.insert(phonebook::field::address, QString(200, QChar(0x03B1)));
            e.insert(phonebook::field::email, QString(50, 'e'));
        }
        entries << e;
    }
    return entries;
}

// A value longer than its field, as a program that ignores the file's checks can write it.
void spoilAnEntry(const QString& book) {
    sqlite3* db = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(book).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    engine::registerGreekCollations(db);
    const int changed = sqlite3_exec(db,
                                     "PRAGMA ignore_check_constraints = 1; "
                                     "UPDATE Directory SET Address = printf('%.201c', 'x') "
                                     "WHERE Telephone = '210-280'",
                                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(changed, SQLITE_OK);
}

bool opensAsPhoneBook(const QString& book) {
    AppState state;
    QStringList said;
    const bool opened = phonebook::openPhoneBook(book, {}, state, [&](const QString& text, int) {
        said << text;
        return MsgResult::Ok;
    });
    if (!said.isEmpty())
        qWarning("%s", qPrintable(said.join('\n')));
    return opened && said.isEmpty();
}

QByteArray digestOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestBookCopy : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_source;
    std::unique_ptr<testsupport::PgCluster> m_cluster; // started by the first test that needs it
    int m_books = 0;

    // A name for a new book on the test's own server.
    QString serverBook() {
        if (!m_cluster) {
            m_cluster = std::make_unique<testsupport::PgCluster>();
            if (!m_cluster->ok() || !m_cluster->createDatabase("books"))
                qFatal("no test server: %s", qPrintable(m_cluster->failure()));
        }
        return m_cluster->uri("books", QStringLiteral("book%1").arg(++m_books));
    }

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // What the directory holds, names and contents, to show that a run left it as it was.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& file :
             QDir(m_dir->path())
                 .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            files.insert(file.fileName(), file.isSymLink() ? file.symLinkTarget().toUtf8()
                                                           : digestOf(file.filePath()));
        return files;
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_source = path("source.zdx");
        QCOMPARE(makePhoneBook(m_source, manyEntries(300)), std::nullopt);
    }

    void copiesEveryEntryIntoABookTheOpenStepTakes() {
        QList<std::pair<qint64, qint64>> told;
        const Summary summary = BookCopy::run(m_source, path("copy.zdx"), [&](qint64 d, qint64 t) {
            told.append({d, t});
            return true;
        });
        QVERIFY2(summary.succeeded(), qPrintable(summary.text()));
        QCOMPARE(summary.count, 300);
        QCOMPARE(summary.text(), QStringLiteral("Entries copied: 300."));
        QCOMPARE(storedRows(path("copy.zdx")), storedRows(m_source));
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.first(), (std::pair<qint64, qint64>{0, 300}));
        QVERIFY(std::is_sorted(told.begin(), told.end()));

        QVERIFY(opensAsPhoneBook(path("copy.zdx")));
        // The copy takes entries of its own and keeps its unique telephone numbers.
        const auto copy = engine::Database::OpenDatabase(path("copy.zdx"), false);
        const auto set = copy->OpenRecordset(phonebook::fullListSource);
        set->AddNew();
        set->SetValue(phonebook::field::lastName, "Νέος");
        set->SetValue(phonebook::field::telephone, "210-7");
        QVERIFY_THROWS_EXCEPTION(engine::EngineError, set->Update());
    }

    void anEmptyBookCopiesToAnEmptyBook() {
        const QString empty = bookfixture::newBook(QDir(m_dir->path()), "empty.zdx");
        const Summary summary = BookCopy::run(empty, path("copy.zdx"));
        QVERIFY2(summary.succeeded(), qPrintable(summary.text()));
        QCOMPARE(summary.text(), QStringLiteral("Entries copied: 0."));
        QVERIFY(storedRows(path("copy.zdx")).isEmpty());
    }

    // Nothing is made, and what stood at either name stays exactly as it was.
    void refusedTargets_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("told");
        QTest::newRow("a file that exists") << "other.txt"
                                            << "already exists";
        QTest::newRow("a link that points nowhere") << "dangling.zdx"
                                                    << "already exists";
        QTest::newRow("a directory") << "folder"
                                     << "already exists";
        QTest::newRow("the source itself") << "source.zdx"
                                           << "is the phone book being copied";
        QTest::newRow("the source by a link") << "link.zdx"
                                              << "is the phone book being copied";
        QTest::newRow("the source by another spelling") << "folder/../source.zdx"
                                                        << "is the phone book being copied";
        QTest::newRow("no name") << ""
                                 << "needs a name";
        QTest::newRow("a folder that is not there") << "missing/copy.zdx"
                                                    << "";
    }
    void refusedTargets() {
        QFETCH(QString, target);
        QFETCH(QString, told);
        QVERIFY(QDir(m_dir->path()).mkdir("folder"));
        bookfixture::writeFile(QDir(m_dir->path()), "other.txt", "not a phone book");
        QVERIFY(QFile::link(path("nowhere.zdx"), path("dangling.zdx")));
        QVERIFY(QFile::link(m_source, path("link.zdx")));
        const auto before = snapshot();
        const Summary summary = BookCopy::run(m_source, target.isEmpty() ? target : path(target));
        QVERIFY(!summary.succeeded());
        QVERIFY2(summary.failure.contains(told), qPrintable(summary.failure));
        QVERIFY(summary.text().startsWith("The copy failed: "));
        QCOMPARE(snapshot(), before);
    }

    void aSourceThatIsNoPhoneBookIsRefused() {
        const QString text = bookfixture::writeFile(QDir(m_dir->path()), "notes.zdx", "hello");
        const Summary summary = BookCopy::run(text, path("copy.zdx"));
        QVERIFY(!summary.succeeded());
        QVERIFY(!QFileInfo::exists(path("copy.zdx")));
    }

    // A row the new book refuses (a value longer than its field, written by a program that
    // ignores the file's checks) half-way through, and a cancel at the second report: no copy
    // is left, no file nor its journal, no schema on the server.
    void aCopyThatStopsMidwayLeavesNothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("toServer");
        QTest::newRow("a row refused, to a file") << false << false;
        QTest::newRow("cancelled, to a file") << true << false;
        QTest::newRow("a row refused, to a server") << false << true;
        QTest::newRow("cancelled, to a server") << true << true;
    }
    void aCopyThatStopsMidwayLeavesNothing() {
        QFETCH(bool, cancel);
        QFETCH(bool, toServer);
        if (!cancel)
            spoilAnEntry(m_source);
        const QString target = toServer ? serverBook() : path("copy.zdx");
        const auto before = snapshot();
        int reports = 0;
        const Summary summary = BookCopy::run(
            m_source, target, [&](qint64, qint64) { return !cancel || ++reports < 2; });
        QVERIFY(!summary.succeeded());
        QCOMPARE(summary.cancelled, cancel);
        QCOMPARE(summary.text().startsWith("The copy was cancelled."), cancel);
        QVERIFY2(cancel || summary.failure.contains("Address"), qPrintable(summary.failure));
        QCOMPARE(summary.count, 0);
        QCOMPARE(snapshot(), before);
        const std::optional<engine::ErrorRecord> opened =
            engineFailure([&] { engine::Database::OpenDatabase(target, false); });
        QVERIFY(opened);
        QCOMPARE(opened->Number, engine::Err::FileNotFound);
    }

    // File to server, server to server, server to file: the same entries at every step, each
    // copy a phone book the open step takes; a book that stands on the server is refused and
    // keeps its entries.
    void roundTripThroughAServer() {
        const QString onServer = serverBook();
        const QString again = serverBook();
        const QString back = path("back.zdx");
        const QList<QVariantList> expected = storedRows(m_source);
        for (const auto& [from, to] :
             {std::pair{m_source, onServer}, std::pair{onServer, again}, std::pair{again, back}}) {
            const Summary summary = BookCopy::run(from, to);
            QVERIFY2(summary.succeeded(), qPrintable(summary.text()));
            QCOMPARE(summary.count, 300);
            QCOMPARE(storedRows(to), expected);
            QVERIFY(opensAsPhoneBook(to));
        }
        const Summary refused = BookCopy::run(back, onServer);
        QVERIFY2(refused.failure.contains("already exists"), qPrintable(refused.text()));
        QCOMPARE(storedRows(onServer), expected);
    }
};

QTEST_GUILESS_MAIN(TestBookCopy)
#include "test_bookcopy.moc"
