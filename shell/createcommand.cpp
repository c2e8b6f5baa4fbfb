// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "createcommand.h"

#include "phonebook/bookname.h"
#include "phonebook/steps.h"
#include "state/appstate.h"
#include "state/messages.h"

#include <QDir>
#include <cstdio>

namespace {

void printError(const QString& text) {
    QString lines = text;
    lines.replace(messageLineBreak, QLatin1Char('\n'));
    std::fputs((lines + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace

CreateCommand::CreateCommand(QString book) : m_book(std::move(book)) {}

int CreateCommand::run() const {
    // The step's question is whether to replace a book that exists: from a command line, never.
    bool exists = false;
    const MessageFn say = [&exists](const QString& text, int style) {
        if (style % MsgStyle::Stop == MsgStyle::YesNo) { // the buttons, below the icons' values
            exists = true;
            return MsgResult::No;
        }
        printError(text);
        return MsgResult::Ok;
    };
    AppState state; // the window's own state is not this command's
    if (phonebook::createPhoneBook(m_book, QDir::currentPath(), state, say))
        return done;
    if (exists)
        printError(
            tr("\"%1\" exists already: nothing was changed.").arg(phonebook::shownName(m_book)));
    return failed;
}
