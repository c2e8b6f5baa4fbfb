// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "greek.h"

#include "primaryranks.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <unicode/ucol.h>

namespace engine {

namespace {

using OwnedCollator = std::unique_ptr<UCollator, decltype(&ucol_close)>;

OwnedCollator openGreek(UColAttributeValue strength) {
    UErrorCode status = U_ZERO_ERROR;
    OwnedCollator collator(ucol_open("el", &status), ucol_close);
    ucol_setStrength(collator.get(), strength);
    return collator;
}

// One of each for every thread that compares: ICU does not promise that one collator may
// compare on several threads at once, and a scan of the file runs on several
// (parallelscan.h).
// Tertiary strength is the secondary order with letter case breaking its ties.
UCollator* orderCollator() {
    thread_local const OwnedCollator collator = openGreek(UCOL_TERTIARY);
    return collator.get();
}

UCollator* keyCollator() {
    thread_local const OwnedCollator collator = openGreek(UCOL_SECONDARY);
    return collator.get();
}

// A bulk load compares each new entry's name and telephone number some forty times.
const PrimaryRanks& greekRanks() {
    static const PrimaryRanks ranks(openGreek(UCOL_PRIMARY).get());
    return ranks;
}

int collate(UCollator* collator, int length1, const void* text1, int length2,
            const void* text2) noexcept {
    // Equal texts are equal at every strength; a bulk load compares many equal names.
    if (length1 == length2 && (length1 == 0 || std::memcmp(text1, text2, size_t(length1)) == 0))
        return 0;
    if (const std::optional<int> order =
            greekRanks().compare(length1, static_cast<const unsigned char*>(text1), length2,
                                 static_cast<const unsigned char*>(text2)))
        return *order;
    UErrorCode status = U_ZERO_ERROR;
    return ucol_strcollUTF8(collator, static_cast<const char*>(text1), length1,
                            static_cast<const char*>(text2), length2, &status);
}

// SQLite calls these from C; ICU's C interface and memcmp throw nothing, and a failing
// comparison has no way to report itself, so they promise not to throw.
int compareOrder(void*, int length1, const void* text1, int length2, const void* text2) noexcept {
    if (const int order = collate(orderCollator(), length1, text1, length2, text2))
        return order;
    const int bytes = std::memcmp(text1, text2, size_t(std::min(length1, length2)));
    if (bytes != 0)
        return bytes < 0 ? -1 : 1;
    return length1 < length2 ? -1 : (length1 > length2 ? 1 : 0);
}

int compareKey(void*, int length1, const void* text1, int length2, const void* text2) noexcept {
    return collate(keyCollator(), length1, text1, length2, text2);
}

} // namespace

int compareGreekOrder(std::string_view text1, std::string_view text2) {
    return compareOrder(nullptr, int(text1.size()), text1.data(), int(text2.size()), text2.data());
}

void prepareGreekOrder() {
    static const std::future<void> made = std::async(std::launch::async, [] { greekRanks(); });
}

void registerGreekCollations(sqlite3* db) {
    sqlite3_create_collation_v2(db, greekCollation.toUtf8().constData(), SQLITE_UTF8, nullptr,
                                compareOrder, nullptr);
    sqlite3_create_collation_v2(db, greekKeyCollation.toUtf8().constData(), SQLITE_UTF8, nullptr,
                                compareKey, nullptr);
}

QString greekCollatorVersion() {
    UVersionInfo version;
    ucol_getVersion(orderCollator(), version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return QString::fromLatin1(text);
}

} // namespace engine
