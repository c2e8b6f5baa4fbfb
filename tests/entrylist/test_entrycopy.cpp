// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// What Copy puts on the clipboard: tab-separated text with a header, and vCards.

#include "entrylist/entrycopy.h"
#include "entrylist/entryvcards.h"
#include "interop/contactmapping.h"
#include "interop/contactsource.h"
#include "phonebook/format.h"

#include <QBuffer>
#include <QMimeData>
#include <QTest>
#include <map>

namespace {

// The values hold what the two formats have to treat specially: line ends within a field, and the
// semicolon, comma and backslash that a vCard escapes. The first value is the bookmark, which is
// no field of the entry.
phonebook::Entry papadopoulos() {
    return {"1",
            QStringLiteral("Παπαδόπουλος"),
            QStringLiteral("Γιώργος"),
            "6901",
            QStringLiteral("210 555\r\ncell: 697 111\r\n2310 999"),
            "g@example.org",
            QStringLiteral("Οδός 1\r\nΑθήνα"),
            QStringLiteral("friend; since 2001, met at \\ school")};
}

} // namespace

class TestEntryCopy : public QObject {
    Q_OBJECT
private slots:
    void textHasHeaderAndOneLineAnEntry();
    void vCardsReadBackAsTheSameEntries();
    void clipboardDataOffersBoth();
};

void TestEntryCopy::textHasHeaderAndOneLineAnEntry() {
    // A tab kept inside the name would start a new column, so the text must show a blank in its
    // place. The empty fields still get their tabs, which keeps the columns in line.
    phonebook::Entry tabbed{"2", "Tab\tname", "Ann", "2101", {}, {}, {}, {}};
    // Line ends within the other telephones become ", ", so an entry stays on one line. Address
    // and info have no column here.
    QCOMPARE(entriesAsText({papadopoulos(), tabbed}),
             QStringLiteral(
                 "Last name\tFirst name\tTelephone\tOther telephones\tE-mail\n"
                 "Παπαδόπουλος\tΓιώργος\t6901\t210 555, cell: 697 111, 2310 999\tg@example.org\n"
                 "Tab name\tAnn\t2101\t\t\n"));
}

// The cards are the export's: read back as an import reads them, they give the same entries.
void TestEntryCopy::vCardsReadBackAsTheSameEntries() {
    // The second entry shows that the reader goes on past the first card, and that fields without
    // a value come back as empty strings.
    phonebook::Entry plain{"2", "Smith", "Ann", "2101", {}, {}, {}, {}};
    QBuffer cards;
    cards.setData(entriesAsVCards({papadopoulos(), plain}));
    QVERIFY(cards.open(QIODevice::ReadOnly));
    std::unique_ptr<interop::ContactSource> source;
    const std::optional<QString> problem =
        interop::ContactSource::open(cards, interop::InteropFormat::VCard30, {}, source);
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    QList<std::map<QString, QString>> read;
    interop::SourceItem item;
    while (source->next(item)) {
        // An item without a contact carries a problem instead, so this check must come before the
        // contact is used.
        QVERIFY2(item.contact, qPrintable(item.problem));
        const interop::ContactMapping::Result mapped =
            interop::ContactMapping::toEntry(*item.contact);
        QVERIFY2(mapped.entry, qPrintable(mapped.skipReason));
        // The mapping reports what it had to alter, and a round trip must alter nothing.
        QVERIFY2(mapped.changes.isEmpty(), qPrintable(mapped.changes.join('\n')));
        std::map<QString, QString> values;
        // Collected by field name, the values leave out the bookmark, which the cards are not
        // expected to bring back.
        for (const QString& name : phonebook::Entry::fieldNames())
            values[name] = mapped.entry->value(name);
        read << values;
    }
    // The loop also ends when next() gives up on bad input, so a failure has to be ruled out
    // before the entries are compared.
    QVERIFY2(source->failure().isEmpty(), qPrintable(source->failure()));
    namespace field = phonebook::field;
    // Line ends come back as the import stores them, "\n".
    const QList<std::map<QString, QString>> expected{
        {{field::lastName, QStringLiteral("Παπαδόπουλος")},
         {field::firstName, QStringLiteral("Γιώργος")},
         {field::telephone, "6901"},
         {field::otherTelephones, "210 555\ncell: 697 111\n2310 999"},
         {field::email, "g@example.org"},
         {field::address, QStringLiteral("Οδός 1\nΑθήνα")},
         {field::info, QStringLiteral("friend; since 2001, met at \\ school")}},
        {{field::lastName, "Smith"},
         {field::firstName, "Ann"},
         {field::telephone, "2101"},
         {field::otherTelephones, ""},
         {field::email, ""},
         {field::address, ""},
         {field::info, ""}}};
    QCOMPARE(read, expected);
}

void TestEntryCopy::clipboardDataOffersBoth() {
    // The same entry twice must give two lines and two cards, not one merged entry. The three line
    // ends are the header's and one for each entry.
    std::unique_ptr<QMimeData> data(entriesMimeData({papadopoulos(), papadopoulos()}));
    QVERIFY(data->text().startsWith("Last name\t"));
    QCOMPARE(data->text().count('\n'), 3);
    QCOMPARE(QString::fromUtf8(data->data("text/vcard")).count("BEGIN:VCARD"), 2);
    // Programs ask for vCards under either of these names, so both must carry the same bytes.
    QCOMPARE(data->data("text/x-vcard"), data->data("text/vcard"));
}

QTEST_GUILESS_MAIN(TestEntryCopy)
#include "test_entrycopy.moc"
