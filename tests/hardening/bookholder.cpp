// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// A second process on a phone book, for the tests that need two.
//   bookholder hold <file>     opens the file exclusively, as the open step does, and holds it
//   bookholder browse <file>   opens it through a data control, as the record browser does;
//                              then "edit <telephone> <info>" writes Info of that entry back,
//                              and "type <info>" writes Info of the entry shown without moving
//                              and, when that fails, says "box <info>" with the box's text
// It prints "held", "opened <entries>" or "failed <number>" once it has tried, answers each
// command with "saved" or "failed <number>", and ends when its input closes.

#include "controls/boundtextbox.h"
#include "controls/datacontrol.h"
#include "engine/database.h"
#include "engine/enginefailure.h"
#include "phonebook/format.h"

#include <QApplication>
#include <QVBoxLayout>
#include <iostream>
#include <string>

namespace {

void say(const QString& line) {
    std::cout << line.toStdString() << std::endl; // flushed: the test waits for it
}

void sayFailure(const engine::ErrorRecord& record) {
    say(QStringLiteral("failed %1").arg(record.Number));
}

int hold(const QString& file) {
    std::unique_ptr<engine::Database> db;
    if (const auto failure =
            engineFailure([&] { db = engine::Database::OpenDatabase(file, true); }))
        sayFailure(*failure);
    else
        say(QStringLiteral("held"));
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}

TextBox* boundBox(QWidget* window, const QString& field) {
    auto* box = new TextBox(window);
    box->setDataSource(QStringLiteral("Data1"));
    box->setDataField(field);
    window->layout()->addWidget(box);
    return box;
}

// Makes the entry with `telephone` current by the navigation buttons' steps; false if the
// walk reached the last entry without it.
bool moveTo(DataControl& data, const TextBox& telephoneBox, const QString& telephone) {
    data.move(DataControl::Move::First);
    QString seen;
    while (telephoneBox.text() != telephone) {
        seen = telephoneBox.text();
        data.move(DataControl::Move::Next);
        if (telephoneBox.text() == seen)
            return false;
    }
    return true;
}

int browse(const QString& file) {
    QWidget window;
    window.setLayout(new QVBoxLayout);
    auto* data = new DataControl(&window);
    data->setObjectName(QStringLiteral("Data1"));
    window.layout()->addWidget(data);
    const TextBox* telephone = boundBox(&window, QStringLiteral("Telephone"));
    TextBox* info = boundBox(&window, QStringLiteral("Info"));
    data->setDatabaseName(file);
    data->setRecordSource(phonebook::fullListSource);
    data->setExclusive(false);
    data->setFailureReport(sayFailure);
    window.show(); // the data control opens the file as it comes up
    if (data->Recordset())
        say(QStringLiteral("opened %1").arg(data->Recordset()->RecordCount()));
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList words = QString::fromStdString(line).split(' ');
        if (words.size() == 2 && words[0] == QLatin1String("type")) {
            info->setText(words[1]);
            say(data->writeBack() ? QStringLiteral("saved") : "box " + info->text());
            continue;
        }
        if (words.size() != 3 || words[0] != QLatin1String("edit"))
            continue;
        if (!moveTo(*data, *telephone, words[1])) {
            say(QStringLiteral("failed no entry"));
            continue;
        }
        info->setText(words[2]);
        if (data->writeBack()) // a failure has been said by the report
            say(QStringLiteral("saved"));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("hold"))
        return hold(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("browse"))
        return browse(args[2]);
    std::cerr << "usage: bookholder hold|browse <file>" << std::endl;
    return 2;
}
