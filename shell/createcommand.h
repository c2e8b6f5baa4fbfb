// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

// The headless mode `--create BOOK`: makes a new, empty phone book (a file, or one on a
// server) as the New Directory window does, and never replaces one that exists. What went
// wrong goes to standard error.
class CreateCommand {
    Q_DECLARE_TR_FUNCTIONS(CreateCommand)
public:
    static constexpr int done = 0;
    static constexpr int failed = 1; // nothing was made or changed

    explicit CreateCommand(QString book);

    int run() const;

private:
    QString m_book;
};
