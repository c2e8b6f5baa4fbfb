// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <random>

// Texts that test an order: telephone numbers and names that differ first at a letter, a digit
// or a mark, with accents, case, final sigma, contractions and characters out of the ranked
// ones, and random texts of such pieces (the same on every run).
inline QList<QByteArray> orderTestTexts() {
    QList<QByteArray> texts = {"",
                               "0",
                               "9",
                               "21",
                               "210",
                               "2101",
                               "210 1",
                               "210-1",
                               "210.1",
                               "210/1",
                               "(210) 1",
                               "+30 210",
                               "210 12a",
                               "210 12A",
                               "69 12",
                               "69-12",
                               "69(1",
                               "ΑΒΓ 1",
                               "αβγ 1",
                               "ά 1",
                               "abc-1",
                               "ABC-1",
                               "2101 ",
                               " 2101",
                               QByteArray("210\0 1", 6),
                               "210 ½",
                               "210 1٣",
                               "69)1",
                               "Παπαδόπουλος",
                               "ΠΑΠΑΔΟΠΟΥΛΟΣ",
                               "Παπαδάκης",
                               "Παπαδοπούλου",
                               "Ζαχαρίου",
                               "Άλφα",
                               "Αλφα",
                               "Ελληνικός",
                               "Ελληνικοσ",
                               "ΐ",
                               "ϊ",
                               "ι\u0308",
                               "Müller",
                               "Mueller",
                               "Muller",
                               "Lluís",
                               "L·l",
                               "Ll",
                               "æ",
                               "ae",
                               "af",
                               "Straße",
                               "Strasse",
                               "Øre",
                               "Ore",
                               "и\u0306",
                               "й"};
    // Each piece is a whole UTF-8 character, so joining them cannot give malformed text. The
    // combining marks stand alone, so they may land after a letter, after a space or at the very
    // start.
    const QList<QByteArray> pieces = {
        "α",      "ά", "Α", "Ά", "ο", "ό", "σ", "ς", "Σ",      "ι", "ϊ", "ΐ", "\u0301",
        "\u0308", "ω", "ώ", "a", "A", "e", "é", "l", "L",      "·", "æ", "ß", "o",
        "ö",      " ", "-", "1", "9", "½", "€", "и", "\u0306", "٣", "ḁ", "z"};
    // The standard fixes this generator's output for a given seed, and plain `%` keeps the picks
    // the same across standard libraries, which a distribution class would not promise.
    std::mt19937 random(20261218);
    for (int i = 0; i < 300; ++i) {
        QByteArray text;
        // The count is drawn once, from 0 to 5 pieces: a draw of 17 gives 5, a draw of 12 gives 0
        // and so an empty text. Adding or removing a piece changes the texts made from the same
        // seed.
        for (int n = int(random() % 6); n > 0; --n)
            text += pieces[int(random() % pieces.size())];
        // Nothing filters repeats, so the list can hold equal texts, and "" may come up again.
        texts << text;
    }
    return texts;
}
