// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
// What Copy puts on the clipboard: tab-separated text with a header, and vCards.

#include "entrycopy.h"
#include "entryvcards.h"

#include <QMimeData>
#include <QTest>

namespace {

ListEntry papadopoulos() {
    return {"1",
            QStringLiteral("Παπαδόπουλος"),
            QStringLiteral("Γιώργος"),
            "6901",
            QStringLiteral("210 555\r\n697 111"),
            "g@example.org",
            QStringLiteral("Οδός 1\r\nΑθήνα"),
            QStringLiteral("friend; since 2001, met at \\ school")};
}

} // namespace

class TestEntryCopy : public QObject {
    Q_OBJECT
private slots:
    void textHasHeaderAndOneLineAnEntry();
    void vCardsEscapeAndSplitNumbers();
    void clipboardDataOffersBoth();
};

void TestEntryCopy::textHasHeaderAndOneLineAnEntry() {
    ListEntry tabbed{"2", "Tab\tname", "Ann", "2101", {}, {}, {}, {}};
    QCOMPARE(entriesAsText({papadopoulos(), tabbed}),
             QStringLiteral("Last name\tFirst name\tTelephone\tOther telephones\tE-mail\n"
                            "Παπαδόπουλος\tΓιώργος\t6901\t210 555, 697 111\tg@example.org\n"
                            "Tab name\tAnn\t2101\t\t\n"));
}

void TestEntryCopy::vCardsEscapeAndSplitNumbers() {
    const QString cards = QString::fromUtf8(entriesAsVCards({papadopoulos()}));
    const QStringList lines = cards.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"BEGIN:VCARD", "VERSION:3.0", "N:Παπαδόπουλος;Γιώργος;;;",
                                 "FN:Γιώργος Παπαδόπουλος", "TEL;TYPE=VOICE:6901", "TEL:210 555",
                                 "TEL:697 111", "EMAIL;TYPE=INTERNET:g@example.org",
                                 "ADR:;;Οδός 1\\nΑθήνα;;;;",
                                 "NOTE:friend\\; since 2001\\, met at \\\\ school", "END:VCARD"}));
}

void TestEntryCopy::clipboardDataOffersBoth() {
    std::unique_ptr<QMimeData> data(entriesMimeData({papadopoulos(), papadopoulos()}));
    QVERIFY(data->text().startsWith("Last name\t"));
    QCOMPARE(data->text().count('\n'), 3);
    QCOMPARE(QString::fromUtf8(data->data("text/vcard")).count("BEGIN:VCARD"), 2);
    QCOMPARE(data->data("text/x-vcard"), data->data("text/vcard"));
}

QTEST_GUILESS_MAIN(TestEntryCopy)
#include "test_entrycopy.moc"
