// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "vcardlibrary.h"

#include <QLibrary>

namespace interop {

namespace {

// Opens the vCard library at run time and fills a table of pointers to its functions, once for the
// whole program. Both public methods go through one static result: the first call of either does
// the loading, and later calls only read what it found, a failure included. An empty problem text
// is the one mark of success; with a text set, load() gives null even if some functions were
// found.
struct Loaded {
    VCardLibrary functions;
    QString problem;
};

Loaded loadOnce() {
    Loaded loaded;
    // Kept loaded for as long as the program runs: the functions stay in use.
    QLibrary library(QStringLiteral(ZD_VCARD_LIBRARY));
    if (!library.load()) {
        loaded.problem = VCardLibrary::tr("vCard files cannot be read or written: %1.")
                             .arg(library.errorString());
        return loaded;
    }
    QStringList missing;
    const auto resolve = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        if (!function)
            missing << QString::fromLatin1(name);
    };
// For e_vcard_new this becomes resolve(loaded.functions.e_vcard_new, "e_vcard_new"), so a member
// and the symbol looked up for it share one spelling.
#define ZD_VCARD_RESOLVE(name) resolve(loaded.functions.name, #name);
    ZD_VCARD_FUNCTIONS(ZD_VCARD_RESOLVE)
#undef ZD_VCARD_RESOLVE
    if (!missing.isEmpty())
        loaded.problem = VCardLibrary::tr("vCard files cannot be read or written: %1 lacks %2.")
                             .arg(library.fileName(), missing.join(QLatin1String(", ")));
    return loaded;
}

const Loaded& loaded() {
    static const Loaded once = loadOnce();
    return once;
}

} // namespace

const VCardLibrary* VCardLibrary::load() {
    return loaded().problem.isEmpty() ? &loaded().functions : nullptr;
}

std::optional<QString> VCardLibrary::loadFailure() {
    if (loaded().problem.isEmpty())
        return std::nullopt;
    return loaded().problem;
}

} // namespace interop
