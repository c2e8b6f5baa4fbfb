// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "benchbook.h"

#include "fill.h"
#include "measure.h"

#include "engine/database.h"
#include "engine/recordset.h"
#include "phonebook/steps.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QFileInfo>
#include <QtGlobal>
#include <cstdio>
#include <stdexcept>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

// Makes the phone books that benchmarks run on and prints their figures. ensureFilledPhoneBook
// creates and loads a book, sets a copy aside, then runs a first session on the original;
// freshCopyOfFilledPhoneBook copies the one set aside, so it has to be called afterwards. An
// existing pair of files is reused without a look at its entry count, so names must differ by
// size.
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

namespace {

QString filledCopy(const QString& path) {
    return path + QStringLiteral(".filled");
}

} // namespace

void copyFile(const QString& from, const QString& to) {
    // QFile::copy does not overwrite, so an older file has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error(qPrintable(QStringLiteral("%1 could not be copied").arg(from)));
#if defined(Q_OS_UNIX)
    // A user's book has long been on disk: a copy still in the cache unwritten would make the
    // first commit's sync write it all out, and could not be dropped for a cold opening.
    QFile copy(to);
    if (copy.open(QIODevice::ReadOnly))
        ::fsync(copy.handle());
#endif
}

void readCurrent(const engine::Recordset& rows) {
    // The values are dropped: fetching every field is the work being timed.
    for (const QString& field : rows.FieldNames())
        rows.Value(field);
}

void ensureFilledPhoneBook(const QString& dir, const QString& name, int entries) {
    const QString path = dir + '/' + name;
    // Both files are required: a run stopped before the copy was made leaves a book that is not
    // reused.
    if (QFileInfo::exists(path) && QFileInfo::exists(filledCopy(path)))
        return;
    const double ms = millisecondsOf([&] {
        AppState state;
        if (!phonebook::createPhoneBook(path, dir, state, sayToConsole))
            throw std::runtime_error("the phone book could not be created");
        loadAsTheImportDoes(path, entries);
    });
    reportFigure("making the phone book (one transaction; not a target)", ms, "ms");
    // Copied before firstSession below opens the book, since that session may store the order and
    // letters a fresh copy must lack.
    copyFile(path, filledCopy(path));
    std::printf("  opened once and closed: its order and its rows' letters %s\n",
                firstSession(path).kept ? "are kept for the next opening" : "were NOT kept");
}

QString freshCopyOfFilledPhoneBook(const QString& dir, const QString& name) {
    const QString fresh = QStringLiteral("fresh-") + name;
    copyFile(filledCopy(dir + '/' + name), dir + '/' + fresh);
    return fresh;
}
