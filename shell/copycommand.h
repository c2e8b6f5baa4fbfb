// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The headless mode `--copy SOURCE TARGET`: a new phone book TARGET with every entry of
// SOURCE, either of them a file or a book on a server. Like the import and export it takes no
// single-instance lock and shows no window; the summary goes to standard error.
class CopyCommand {
public:
    static constexpr int done = 0;   // TARGET stands with every entry
    static constexpr int failed = 1; // no TARGET was made

    CopyCommand(QString source, QString target);

    int run() const;

private:
    QString m_source;
    QString m_target;
};
