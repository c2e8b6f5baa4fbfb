// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Prints every entry of a phone book in the browser's order, one line each:
// LastName|FirstName|Telephone (a Null field prints as <null>). Used by the end-to-end road
// to see what the program saved, through the same engine the program uses.
#include "engine/database.h"
#include "phonebook/format.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
QString shown(const QVariant& v) {
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: dumpbook FILE\n";
        return 2;
    }
    try {
        auto db = engine::Database::OpenDatabase(QString::fromLocal8Bit(argv[1]), false);
        auto rows = db->OpenRecordset(phonebook::fullListSource);
        for (; rows->RecordCount() > 0 && !rows->Eof(); rows->MoveNext())
            out << shown(rows->Value("LastName")) << '|' << shown(rows->Value("FirstName")) << '|'
                << shown(rows->Value("Telephone")) << '\n';
    } catch (const engine::EngineError& e) {
        out << "error " << e.record().Number << ": " << e.record().Description << '\n';
        return 1;
    }
    return 0;
}
