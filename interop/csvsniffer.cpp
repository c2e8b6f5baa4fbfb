// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "csvsniffer.h"

#include "csvcolumns.h"
#include "textcodec.h"

#include <QStringDecoder>
#include <csv.h>
#include <memory>
#include <unicode/ucsdet.h>

namespace interop {

namespace {

// The sets a spreadsheet saves CSV in here; the detector's Latin-1 is read as Windows-1252,
// its superset, which spreadsheets write.
QString spreadsheetSet(const char* detected) {
    const QByteArrayView name(detected);
    if (name == "windows-1253" || name == "ISO-8859-7" || name == "windows-1252")
        return QString::fromLatin1(name);
    if (name == "ISO-8859-1")
        return QStringLiteral("windows-1252");
    return {};
}

// UTF-16 without a byte-order mark: every other byte of Latin or Greek text is a zero.
QString utf16Without(const QByteArray& sample) {
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i + 1 < sample.size(); i += 2) {
        even += sample[i] == 0;
        odd += sample[i + 1] == 0;
    }
    const qsizetype half = sample.size() / 2;
    if (half > 0 && odd * 3 > half && even * 10 < half)
        return QStringLiteral("UTF-16LE");
    if (half > 0 && even * 3 > half && odd * 10 < half)
        return QStringLiteral("UTF-16BE");
    return {};
}

bool readsAsUtf8(const QByteArray& sample) {
    // Stateful, so that a character cut at the sample's end is no error.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(sample); // decoded only when taken as a QString
    return !decoder.hasError();
}

QString decoded(QByteArrayView bytes, const QString& encoding) {
    return TextCodec(encoding).decode(bytes, false);
}

// The two Greek sets differ where a capital with an accent stands (Ά is A2 in one, B6 in the
// other): the one whose reading puts such a capital before a small letter is the set.
QString greekSetOf(const QByteArray& sample) {
    int windows = 0, iso = 0;
    for (qsizetype i = 0; i + 1 < sample.size(); ++i) {
        const auto byte = uchar(sample[i]);
        const bool smallFollows = uchar(sample[i + 1]) >= 0xDC && uchar(sample[i + 1]) <= 0xFE;
        windows += byte == 0xA2 && smallFollows;
        iso += byte == 0xB6 && smallFollows;
    }
    if (windows == iso)
        return {};
    return windows > iso ? QStringLiteral("windows-1253") : QStringLiteral("ISO-8859-7");
}

// Words written wholly in letters above 0xC0 are Greek in either Greek set, where Western
// text has an accented letter here and there among plain ones. Short samples fool the
// detector; words do not.
struct WordCount {
    int greek = 0;
    int western = 0;
};

WordCount wordsOf(const QByteArray& sample) {
    WordCount words;
    int high = 0, plain = 0;
    const auto endWord = [&] {
        if (high > 0)
            ++(plain == 0 && high > 1 ? words.greek : words.western);
        high = plain = 0;
    };
    for (const char c : sample) {
        const auto byte = uchar(c);
        if (byte >= 0xC0)
            ++high;
        else if (byte < 0x80 && QChar::isLetter(byte))
            ++plain;
        else
            endWord();
    }
    endWord();
    return words;
}

struct Splitter {
    QList<QStringList> rows;
    QStringList current;
    int wanted = 0;
};

} // namespace

void CsvSniffer::guessEncoding(const QByteArray& sample, CsvGuess& guess) {
    for (const TextCodec::ByteOrderMark& mark : TextCodec::byteOrderMarks)
        if (sample.startsWith(mark.bytes)) {
            guess.byteOrderMarkBytes = int(mark.bytes.size());
            if (guess.dialect.encoding.isEmpty())
                guess.dialect.encoding = QString::fromLatin1(mark.encoding);
            return;
        }
    if (!guess.dialect.encoding.isEmpty())
        return;
    if (const QString wide = utf16Without(sample); !wide.isEmpty()) {
        guess.dialect.encoding = wide;
        guess.encodingSure = false;
        return;
    }
    if (readsAsUtf8(sample)) {
        guess.dialect.encoding = QStringLiteral("UTF-8");
        return;
    }
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&error),
                                                                              ucsdet_close);
    ucsdet_setText(detector.get(), sample.constData(), int32_t(sample.size()), &error);
    int32_t found = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &found, &error);
    QString best;
    int confidence = 0;
    for (int32_t i = 0; U_SUCCESS(error) && i < found && best.isEmpty(); ++i) {
        best = spreadsheetSet(ucsdet_getName(matches[i], &error));
        confidence = ucsdet_getConfidence(matches[i], &error);
    }
    if (best.isEmpty()) {
        guess.dialect.encoding = QStringLiteral("windows-1252");
        guess.encodingSure = false;
        return;
    }
    const WordCount words = wordsOf(sample);
    const bool greekWords = words.greek > words.western;
    const bool onlyGreekWords = words.greek >= 3 && words.western == 0;
    guess.encodingSure = confidence >= 30 || (best != QLatin1String("windows-1252") && greekWords);
    if (best == QLatin1String("windows-1252") && greekWords) {
        best = QStringLiteral("windows-1253");
        guess.encodingSure = onlyGreekWords;
    }
    if (best != QLatin1String("windows-1252")) {
        // The detector tells the two Greek sets apart only by bytes one of them lacks.
        const bool differ =
            decoded(sample, QStringLiteral("windows-1253")) != decoded(sample, "ISO-8859-7");
        const QString greek = greekSetOf(sample);
        if (differ && !greek.isEmpty())
            best = greek;
        guess.encodingSure = guess.encodingSure && (!differ || !greek.isEmpty());
    }
    guess.dialect.encoding = best;
}

void CsvSniffer::guessSeparator(const QByteArray& sample, CsvGuess& guess) {
    if (!guess.dialect.separator.isNull())
        return;
    int bestKnown = -1;
    qsizetype bestColumns = 0;
    int bestCount = 0; // separators that know as many
    for (const QChar separator : {QChar(','), QChar(';'), QChar('\t')}) {
        CsvGuess trial = guess;
        trial.dialect.separator = separator;
        const QList<QStringList> header = rows(sample, trial, 1);
        const QStringList names = header.value(0);
        const int known = CsvColumns(names).knownCount();
        if (known > bestKnown || (known == bestKnown && names.size() > bestColumns)) {
            bestCount = known == bestKnown ? bestCount : 0;
            bestKnown = known;
            bestColumns = names.size();
            guess.dialect.separator = separator;
        }
        bestCount += known == bestKnown;
    }
    // Sure when the header row names a column we know that way and in no other.
    guess.separatorSure = bestKnown > 0 && bestCount == 1;
}

CsvGuess CsvSniffer::guess(const QByteArray& sample, const CsvDialect& given) {
    CsvGuess guess;
    guess.dialect = given;
    guessEncoding(sample, guess);
    guessSeparator(sample, guess);
    return guess;
}

QList<QStringList> CsvSniffer::rows(const QByteArray& sample, const CsvGuess& guess, int count) {
    const QByteArray text =
        TextCodec(guess.dialect.encoding)
            .decode(QByteArrayView(sample).sliced(guess.byteOrderMarkBytes), false)
            .toUtf8();
    csv_parser parser;
    csv_init(&parser, CSV_APPEND_NULL);
    csv_set_delim(&parser, char(guess.dialect.separator.toLatin1()));
    Splitter splitter;
    splitter.wanted = count;
    const auto field = [](void* bytes, size_t length, void* self) {
        static_cast<Splitter*>(self)->current
            << QString::fromUtf8(static_cast<char*>(bytes), qsizetype(length));
    };
    const auto row = [](int, void* self) {
        auto* splitter = static_cast<Splitter*>(self);
        if (splitter->rows.size() < splitter->wanted)
            splitter->rows << splitter->current;
        splitter->current.clear();
    };
    csv_parse(&parser, text.constData(), size_t(text.size()), field, row, &splitter);
    if (splitter.rows.size() < count)
        csv_fini(&parser, field, row, &splitter);
    csv_free(&parser);
    return splitter.rows;
}

} // namespace interop
