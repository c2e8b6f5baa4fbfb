// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "csvdialect.h"

#include <QByteArray>
#include <QStringList>

namespace interop {

// What the start of a CSV file says about how it was written.
struct CsvGuess {
    CsvDialect dialect; // both filled
    int byteOrderMarkBytes = 0;
    bool encodingSure = true;
    bool separatorSure = true;
    bool sure() const { return encodingSure && separatorSure; }
};

// Finds a CSV file's character set (its byte-order mark, else UTF-8 when it reads as such,
// else ICU's detector among the sets spreadsheets save in) and its separator (the one that
// splits the header row into the most columns we know).
class CsvSniffer {
public:
    // What `given` leaves open is guessed; what it names is taken as sure.
    static CsvGuess guess(const QByteArray& sample, const CsvDialect& given = {});
    // The first `count` rows of the sample read as `guess` says, for the user to judge.
    static QList<QStringList> rows(const QByteArray& sample, const CsvGuess& guess, int count);
    // How much of a file the guess reads.
    static constexpr qsizetype sampleBytes = 64 * 1024;

private:
    static void guessEncoding(const QByteArray& sample, CsvGuess& guess);
    static void guessSeparator(const QByteArray& sample, CsvGuess& guess);
};

} // namespace interop
