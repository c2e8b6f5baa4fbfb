// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "entryvcards.h"

#include "interop/contactmapping.h"
#include "interop/vcardcodec.h"

QByteArray entriesAsVCards(const QList<phonebook::Entry>& entries) {
    // The export's own cards, so that pasting into another address book and importing an
    // exported file give the same contacts.
    QByteArray cards;
    for (const phonebook::Entry& e : entries) {
        QByteArray card;
        // Without the vCard library there are no cards to offer, only the text.
        if (interop::VCardCodec::write(interop::ContactMapping::toContact(e),
                                       interop::VCardVersion::V30, card))
            return {};
        cards += card;
    }
    return cards;
}
