// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "entryvcards.h"

#include "contactmapping.h"
#include "format.h"
#include "vcardcodec.h"

namespace {

interop::Entry interopEntry(const ListEntry& e) {
    interop::Entry entry;
    entry.setValue(phonebook::field::lastName, e.lastName);
    entry.setValue(phonebook::field::firstName, e.firstName);
    entry.setValue(phonebook::field::telephone, e.telephone);
    entry.setValue(phonebook::field::otherTelephones, e.otherTelephones);
    entry.setValue(phonebook::field::email, e.email);
    entry.setValue(phonebook::field::address, e.address);
    entry.setValue(phonebook::field::info, e.info);
    return entry;
}

} // namespace

QByteArray entriesAsVCards(const QList<ListEntry>& entries) {
    // The export's own cards, so that pasting into another address book and importing an
    // exported file give the same contacts.
    QByteArray cards;
    for (const ListEntry& e : entries) {
        QByteArray card;
        // Without the vCard library there are no cards to offer, only the text.
        if (interop::VCardCodec::write(interop::ContactMapping::toContact(interopEntry(e)),
                                       interop::VCardVersion::V30, card))
            return {};
        cards += card;
    }
    return cards;
}
