// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "trap.h"
#include "bookname.h"

#include <QCoreApplication>

#include "state/appstate.h"
#include "state/messages.h"

namespace phonebook {

// The last line alone goes through arg(), so a "%1" inside the engine's description is shown as it
// stands and never replaced by the address.
QString engineErrorReport(int number, const QString& description) {
    return QCoreApplication::translate("phonebook", "Error #") + QString::number(number) +
           messageLineBreak + description + messageLineBreak +
           QCoreApplication::translate("phonebook", "E-Mail %1 and report this error, please.")
               .arg(contactEmail);
}

// Hands the parts of a Message to whatever callback shows it, so the functions here that build
// messages need no window.
void tell(const MessageFn& say, const Message& message) {
    say(message.text, message.style);
}

QString unrecognizedFormatText() {
    return QCoreApplication::translate("phonebook", "Unrecognized database format!");
}

// Both numbers are also in isServerRefusal, so a caller that uses the two tests must settle first
// whether the phone book is a file or on a server.
bool isInvalidPath(int number) {
    return number == engine::Err::DiskIO || number == engine::Err::InvalidPath;
}

Message invalidPathMessage() {
    return {QCoreApplication::translate("phonebook", "Invalid Drive Letter or Path."),
            MsgStyle::Exclamation};
}

// The number alone does not prove that a server is involved: showEngineFailure asks isServerName
// first and calls this only for a server's phone book.
bool isServerRefusal(int number) {
    using namespace engine::Err;
    for (const int refusal : {DiskIO, InvalidPath, CannotOpen, FileNotFound, InvalidName, Locked,
                              ReadOnly, FileInUse, ResourceExceeded, TooMuchWork, Syntax})
        if (number == refusal)
            return true;
    // Any other number counts as the program's own failure, and showEngineFailure then shows the
    // "Error #" report.
    return false;
}

Message serverRefusalMessage(const QString& name, const engine::ErrorRecord& record) {
    return {withoutPasswordIn(record.Description, name), MsgStyle::Exclamation};
}

Message engineErrorMessage(const engine::ErrorRecord& record) {
    return {engineErrorReport(record.Number, record.Description), engineErrorReportStyle};
}

// what() returns plain bytes, which are read in the local 8-bit encoding, as Application::notify
// does.
Message unexpectedFailureMessage(const QString& doing, const std::exception& failure) {
    return {doing + messageLineBreak + QString::fromLocal8Bit(failure.what()),
            MsgStyle::Exclamation};
}

} // namespace phonebook
