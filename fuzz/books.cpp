// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "books.h"

#include "phonebook/format.h"

namespace fuzz {

QList<Entry> sampleEntries() {
    using namespace phonebook;
    QList<Entry> entries = {
        entry(QStringLiteral("Παπαδόπουλος"), QStringLiteral("Γιώργος"),
              QStringLiteral("6912 345 678")),
        entry(QStringLiteral("Ζερβού"), QVariant(), QStringLiteral("210 1234567")),
        entry(QStringLiteral("Müller"), QStringLiteral("Anna"), QStringLiteral("+49 30 1234")),
        entry(QStringLiteral("Άγγελος"), QStringLiteral(" "), QStringLiteral("2310-55")),
    };
    // The indexes follow the order of the list above, so a new entry belongs at its end. The lines
    // are parted by a lone "\r".
    entries[0].insert(field::address, QStringLiteral("Ερμού 12\rΑθήνα"));
    entries[0].insert(field::email, QStringLiteral("gp@example.gr"));
    entries[2].insert(field::otherTelephones, QStringLiteral("030 1\r030 2"));
    // Puts in a null string, a different case from the QVariant() without any value given as a
    // first name above.
    entries[2].insert(field::info, QString());
    return entries;
}

bool makePhoneBook(const QString& file, const QList<Entry>& entries) {
    // The leading :: picks the global function, not this one of the same name. Its result is set
    // only on failure and then holds the text for the warning.
    const auto failure = ::makePhoneBook(file, entries);
    if (failure)
        qWarning("%s", qPrintable(*failure));
    return !failure;
}

} // namespace fuzz
