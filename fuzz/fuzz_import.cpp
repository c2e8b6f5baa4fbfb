// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// Mutated vCard and CSV files through the import's readers and mapping: the first byte picks
// the format (even: vCard, odd: CSV), the rest is the file. Nothing crashes or hangs, and
// every entry a file gives comes back the same when it is written out (vCard 3.0, 4.0 and a
// CSV row) and read in again: the round trip the import and export promise.

#include "fuzztarget.h"

#include "interop/contactmapping.h"
#include "interop/contactsource.h"
#include "interop/csvwriter.h"
#include "interop/vcardcodec.h"

#include <QBuffer>

namespace {

using interop::ContactMapping;
using phonebook::Entry;

std::optional<Entry> readBack(const QByteArray& file, interop::InteropFormat format) {
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<interop::ContactSource> source;
    fuzz::require(!interop::ContactSource::open(buffer, format, {}, source),
                  "a file we wrote can be read");
    interop::SourceItem item;
    fuzz::require(source->next(item) && item.contact, "a file we wrote gives its contact");
    return ContactMapping::toEntry(*item.contact).entry;
}

void requireRoundTrip(const Entry& entry) {
    using interop::VCardCodec;
    using interop::VCardVersion;
    const interop::Contact contact = ContactMapping::toContact(entry);
    for (const auto version : {VCardVersion::V30, VCardVersion::V40}) {
        QByteArray card;
        fuzz::require(!VCardCodec::write(contact, version, card), "an entry can be written");
        fuzz::require(readBack(card, version == VCardVersion::V30
                                         ? interop::InteropFormat::VCard30
                                         : interop::InteropFormat::VCard40) == entry,
                      "an entry comes back the same through vCard 3.0 and 4.0");
    }
    QStringList values;
    for (const QString& field : Entry::fieldNames())
        values << entry.value(field);
    interop::CsvWriter writer;
    fuzz::require(readBack(writer.start() + writer.line(Entry::fieldNames()) + writer.line(values),
                           interop::InteropFormat::Csv) == entry,
                  "an entry comes back the same through CSV");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const auto format =
        data[0] % 2 == 0 ? interop::InteropFormat::VCard30 : interop::InteropFormat::Csv;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<interop::ContactSource> source;
    if (const std::optional<QString> problem =
            interop::ContactSource::open(buffer, format, {}, source)) {
        fuzz::require(!problem->isEmpty(), "a file that cannot be read says why");
        return 0;
    }
    interop::SourceItem item;
    while (source->next(item)) {
        fuzz::require(item.contact || !item.problem.isEmpty(), "a card left out says why");
        if (!item.contact)
            continue;
        const ContactMapping::Result mapped = ContactMapping::toEntry(*item.contact);
        fuzz::require(mapped.entry || !mapped.skipReason.isEmpty(),
                      "a contact that is no entry says why");
        if (mapped.entry)
            requireRoundTrip(*mapped.entry);
    }
    return 0;
}
