// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "benchbook.h"

#include "appstate.h"
#include "database.h"
#include "fill.h"
#include "measure.h"
#include "messages.h"
#include "steps.h"

#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

void reportFigure(const char* what, double value, const char* unit, std::optional<double> limit) {
    std::printf("  %-46s %10.2f %s", what, value, unit);
    if (limit)
        std::printf("   (target %g %s: %s)", *limit, unit, value <= *limit ? "met" : "OVER TARGET");
    std::printf("\n");
}

int sayToConsole(const QString& text, int style) {
    std::printf("  message [%d]: %s\n", style, qPrintable(QString(text).replace('\r', ' ')));
    return MsgResult::Ok;
}

void ensureFilledPhoneBook(const QString& dir, const QString& name, int entries) {
    const QString path = dir + '/' + name;
    if (QFileInfo::exists(path))
        return;
    const double ms = millisecondsOf([&] {
        AppState state;
        if (!phonebook::createPhoneBook(path, dir, state, sayToConsole))
            throw std::runtime_error("the phone book could not be created");
        const auto db = engine::Database::OpenDatabase(path, true);
        fillDirectory(*db, entries);
        db->Close();
    });
    reportFigure("making the phone book (one transaction; not a target)", ms, "ms");
    std::printf("  opened once and closed: its order and its rows' letters %s\n",
                firstSession(path).kept ? "are kept for the next opening" : "were NOT kept");
}
