// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/errors.h"
#include "engine/recordset.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Every fuzz target defines this. libFuzzer drives it with mutated inputs; the corpus replay
// under ctest calls it on each committed input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// A broken promise is a crash to the fuzzer: it keeps the input that led to it.
inline void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

// A failure the engine reports must say what it is: a number of its own and a description.
inline void requireReported(const engine::EngineError& failure) {
    require(failure.record().Number > 0, "an engine failure carries its number");
    require(!failure.record().Description.isEmpty(), "an engine failure carries a description");
}

// Reads every field of the rows, up to `mostRows` of them, as a browser moving on would.
inline void readRows(engine::Recordset& rows, int mostRows) {
    for (int n = 0; n < mostRows && rows.RecordCount() > 0 && !rows.Eof(); ++n) {
        for (const QString& field : rows.FieldNames())
            rows.Value(field);
        rows.MoveNext();
    }
}

} // namespace fuzz
