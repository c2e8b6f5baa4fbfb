// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A process that saves entries is killed at random moments; after each kill the phone book
// is sound, is still a phone book, and holds every save that the process had reported.

#include "childprocess.h"

#include "engine/database.h"
#include "engine/greek.h"
#include "phonebook/format.h"
#include "phonebook/steps.h"
#include "state/appstate.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sqlite3.h>

namespace {

// What SQLite's own check says of the file, read as any later program reads it: with the
// collations its indexes use.
QString integrityOf(const QString& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("cannot open");
    }
    engine::registerGreekCollations(db);
    QStringList verdict;
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    while (sqlite3_step(check) == SQLITE_ROW)
        verdict << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    if (verdict.isEmpty())
        verdict << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict.join('\n');
}

// Info of every entry, by telephone number; nothing when the file is not a phone book.
std::optional<QHash<QString, QString>> entriesOf(const QString& file) {
    QHash<QString, QString> infos;
    const auto db = engine::Database::OpenDatabase(file, true);
    if (!phonebook::isPhoneBook(*db))
        return std::nullopt;
    const auto entries = db->OpenRecordset(phonebook::fullListSource);
    for (; entries->RecordCount() > 0 && !entries->Eof(); entries->MoveNext())
        infos.insert(entries->Value(QStringLiteral("Telephone")).toString(),
                     entries->Value(QStringLiteral("Info")).toString());
    return infos;
}

} // namespace

class TestCrash : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLosesNothingReported() {
#ifndef Q_OS_UNIX
        QSKIP("killing a process at once (SIGKILL) is tested on Unix only");
#else
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("crash.zdx"));
        AppState state;
        QVERIFY(phonebook::createPhoneBook(file, dir.path(), state, [](const QString& text, int) {
            qWarning("%s", qPrintable(text));
            return MsgResult::Ok;
        }));
        QRandomGenerator random(20261218);
        QHash<QString, QString> reported; // telephone: what its last reported save wrote
        constexpr int rounds = 120;
        constexpr int serialsPerRound = 100000; // more than one round ever saves
        for (int round = 0; round < rounds; ++round) {
            ChildProcess writer(QStringLiteral(ZD_CRASHWRITER),
                                {file, QString::number(qint64(round) * serialsPerRound)});
            // None: killed while it starts and opens the file.
            const int linesToRead = int(random.bounded(12));
            for (int i = 0; i < linesToRead; ++i) {
                const QStringList words = writer.nextLine().split(' ');
                QVERIFY2(words.size() == 2 && words[0] != QLatin1String("failed"),
                         qPrintable(words.join(' ') + writer.errorOutput()));
                reported.insert(words[1], words[0]);
            }
            writer.kill();

            const QString integrity = integrityOf(file);
            QVERIFY2(integrity == QLatin1String("ok"),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(integrity)));
            const auto stored = entriesOf(file);
            QVERIFY2(stored,
                     qPrintable(QStringLiteral("round %1: no longer a phone book").arg(round)));
            for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
                QVERIFY2(stored->contains(it.key()),
                         qPrintable(QStringLiteral("round %1: %2 lost").arg(round).arg(it.key())));
                if (it.value() == QLatin1String("edited"))
                    QCOMPARE(stored->value(it.key()), QStringLiteral("edited"));
            }
        }
        QVERIFY(!reported.isEmpty());
#endif
    }
};

QTEST_MAIN(TestCrash)
#include "test_crash.moc"
