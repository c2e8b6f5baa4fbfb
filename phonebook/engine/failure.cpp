// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "failure.h"
#include <QCoreApplication>

namespace engine {

// Never returns normally. Constructing the EngineError also replaces this thread's errors() list
// with this one record, so the list is already current when a handler runs.
void fail(int number, const QString& description) {
    throw EngineError({number, description});
}

// `arg` fills %1 after the lookup, so one translation serves every field name.
void failRequired(const QString& field) {
    fail(Err::RequiredNull,
         QCoreApplication::translate(
             "engine", "The field '%1' cannot contain a Null value because its Required "
                       "property is set. Enter a value in this field.")
             .arg(field));
}

// The literal is the translation key: rewording it loses existing translations.
void failZeroLength(const QString& field) {
    fail(Err::ZeroLength,
         QCoreApplication::translate("engine", "The field '%1' cannot be a zero-length string.")
             .arg(field));
}

// Callers can test Err::TooLong, whatever the message's language.
void failTooLong(const QString& field) {
    fail(Err::TooLong, QCoreApplication::translate(
                           "engine", "The field '%1' is too small to accept the amount of data "
                                     "you attempted to add.")
                           .arg(field));
}

} // namespace engine
