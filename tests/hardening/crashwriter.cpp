// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Saves entries into a phone book as fast as it can, through the record set the browser
// uses, until it is killed: for each serial from the one given, it adds an entry with the
// telephone number "T<serial>" and then edits its Info. It prints "added T<serial>" once the
// addition's Update has returned and "edited T<serial>" once the edit's has, each line
// flushed; a failure prints "failed <number> <description>" and ends it.
//   crashwriter <file> <first serial>

#include "engine/database.h"
#include "phonebook/format.h"

#include <QCoreApplication>
#include <iostream>

namespace {

void say(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

void saveForever(const QString& file, qint64 serial) {
    const auto db = engine::Database::OpenDatabase(file, false);
    const auto entries = db->OpenRecordset(phonebook::fullListSource);
    for (;; ++serial) {
        const QString telephone = QStringLiteral("T%1").arg(serial);
        entries->AddNew();
        entries->SetValue(QStringLiteral("LastName"), QStringLiteral("Crash %1").arg(serial));
        entries->SetValue(QStringLiteral("FirstName"), QStringLiteral("x"));
        entries->SetValue(QStringLiteral("Telephone"), telephone);
        entries->SetValue(QStringLiteral("Info"), QStringLiteral("added"));
        entries->Update();
        say(QStringLiteral("added ") + telephone);
        entries->MoveLast(); // a new entry joins the end of the set
        entries->Edit();
        entries->SetValue(QStringLiteral("Info"), QStringLiteral("edited"));
        entries->Update();
        say(QStringLiteral("edited ") + telephone);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::cerr << "usage: crashwriter <file> <first serial>" << std::endl;
        return 2;
    }
    try {
        saveForever(args[1], args[2].toLongLong());
    } catch (const engine::EngineError& failure) {
        say(QStringLiteral("failed %1 %2")
                .arg(failure.record().Number)
                .arg(failure.record().Description));
    }
    return 1;
}
